#pragma once
// Engine work that can take a while (a running game that answers slowly or not at all, a large
// file) runs on a thread of its own, so that the window goes on repainting meanwhile; the window
// says what it waits for and offers Cancel (see EditorWindow).

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

namespace ardentide::ui {

class Waiter : public QObject {
    Q_OBJECT
public:
    // The work gets the flag that Cancel sets; it must touch nothing the window uses while it
    // runs (it works on copies, or on what the caller keeps aside until it ends).
    using Work = std::function<void(const std::atomic<bool>& cancel)>;

    explicit Waiter(QObject* parent = nullptr);

    // Runs work on a thread of its own and returns once it has ended, handling the window's
    // events meanwhile. what names it for the status bar ("Saving g.zst..."); cancellable offers
    // Cancel. Returns false when the player cancelled (the work has ended then too, and the caller
    // decides what of its outcome stands). Refuses, returning false without running work, while
    // another wait goes on.
    bool Run(const QString& what, bool cancellable, const Work& work);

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
    std::atomic<bool> cancel_{false};
    bool busy_ = false;
    bool cancellable_ = false;
    bool cancelled_ = false;
};

// What the status bar says while a state is read: "Reading the running game at retroarch://...",
// "Reading g.zst...".
QString ReadingText(const QString& path);
// While a state is saved: "Writing into the running game at ...", "Saving g.zst...".
QString SavingText(const QString& path);
// While a backup is put back in place of a state.
QString RestoringText(const QString& path);

} // namespace ardentide::ui
