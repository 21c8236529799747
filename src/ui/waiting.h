#pragma once
// Engine work that can take a while (a running game that answers slowly or not at all, a large
// file) runs on a thread of its own, so that the window goes on repainting meanwhile; the window
// says what it waits for and offers Cancel (see EditorWindow). No wait holds up another: what
// follows a wait runs once its work has ended, whatever other windows wait for meanwhile.

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <exception>
#include <functional>

namespace ardentide::ui {

class Waiter : public QObject {
    Q_OBJECT
public:
    // The work gets the flag that Cancel sets; it must touch nothing the window uses while it
    // runs (it works on copies that it shares with what follows it).
    using Work = std::function<void(const std::atomic<bool>& cancel)>;
    // What follows the work, on the window's thread once the work has ended: completed is false
    // when the player cancelled (the work has ended then too, and then decides what of its
    // outcome stands).
    using Then = std::function<void(bool completed)>;

    explicit Waiter(QObject* parent = nullptr);
    // Work still running is told to stop where it can and waited for (a file being replaced is
    // replaced whole); what would have followed it is dropped with the window.
    ~Waiter() override;

    // Starts work on a thread of its own and returns at once; the window's events go on as
    // before. what names it for the status bar ("Saving g.zst..."); cancellable offers Cancel.
    // Refuses, returning false without running work or then, while another wait goes on.
    bool Start(const QString& what, bool cancellable, Work work, Then then);

    bool busy() const { return busy_; }
    bool cancellable() const { return busy_ && cancellable_; }

public slots:
    // Stops the wait where the work allows it: the work sees its flag set.
    void cancel();

signals:
    void started(const QString& what, bool cancellable);
    void cancelling();
    void finished();

private:
    void Ended();

    std::atomic<bool> cancel_{false};
    bool busy_ = false;
    bool cancellable_ = false;
    bool cancelled_ = false;
    Then then_;
    std::exception_ptr thrown_;
    // One thread of the window's own: a wait never queues behind another window's.
    QThreadPool thread_;
    QFutureWatcher<void> watcher_;
};

// What the status bar says while a state is read: "Reading the running game at retroarch://...",
// "Reading g.zst...".
QString ReadingText(const QString& path);
// While a state is saved: "Writing into the running game at ...", "Saving g.zst...".
QString SavingText(const QString& path);
// While a backup is put back in place of a state.
QString RestoringText(const QString& path);

} // namespace ardentide::ui
