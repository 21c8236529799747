#pragma once
// View > Follow the Game: while a running game is open, its values are read again about once a
// second on a thread of their own (one pause and read in RetroArch, two agreeing reads behind
// usb2snes) and what changed is shown, marked for a moment; a box the player edited and has not
// saved keeps the player's value, and its tooltip and the status bar say what the game holds.
// Following waits while a dialog is open or the window waits for the engine, and stops, saying
// why, when the game no longer answers; the values shown stay.

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <memory>

class QAction;
class QWidget;

namespace ardentide::ui {

class EditorWindow;

class GameFollower : public QObject {
    Q_OBJECT
public:
    // toggle: View > Follow the Game, checkable and checked at the start.
    GameFollower(EditorWindow* window, QAction* toggle);
    ~GameFollower() override;

    // How long a changed value stays marked.
    static constexpr int kMarkedMs = 2500;
    // Tests read sooner.
    void setInterval(int ms) { timer_.setInterval(ms); }
    bool following() const;

private:
    struct Read;
    void Tick();
    void Finished();
    // Ends a read under way before the window's own work talks to the game.
    void StopReading();
    void Mark(const QString& objectName, const QString& tip, bool kept);

    EditorWindow* window_;
    QAction* toggle_;
    QTimer timer_;
    std::shared_ptr<Read> read_;
    QFutureWatcher<void> watcher_;
    QList<QPointer<QWidget>> keptMarks_; // until the window's next load or save
    QString stoppedAt_; // the game that stopped answering; followed again once loaded anew
    QString loadedPath_;
};

} // namespace ardentide::ui
