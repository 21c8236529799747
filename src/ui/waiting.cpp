#include "waiting.h"

#include "connect_dialog.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace ardentide::ui {

Waiter::Waiter(QObject* parent) : QObject(parent) {
    thread_.setMaxThreadCount(1);
    connect(&watcher_, &QFutureWatcher<void>::finished, this, &Waiter::Ended);
}

Waiter::~Waiter() {
    if (!busy_)
        return;
    // Blocks without handling events: nothing of the window runs while it goes.
    cancel_ = true;
    watcher_.disconnect(this);
    watcher_.waitForFinished();
    QApplication::restoreOverrideCursor();
}

bool Waiter::Start(const QString& what, bool cancellable, Work work, Then then) {
    if (busy_)
        return false;
    busy_ = true;
    cancellable_ = cancellable;
    cancelled_ = false;
    cancel_ = false;
    then_ = std::move(then);
    thrown_ = nullptr;
    // The arrow with an hourglass: the window still takes a click on Cancel.
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    emit started(what, cancellable);
    watcher_.setFuture(QtConcurrent::run(&thread_, [this, work = std::move(work)] {
        try {
            work(cancel_);
        } catch (...) {
            thrown_ = std::current_exception();
        }
    }));
    return true;
}

void Waiter::Ended() {
    QApplication::restoreOverrideCursor();
    busy_ = false;
    const Then then = std::exchange(then_, nullptr);
    const std::exception_ptr thrown = std::exchange(thrown_, nullptr);
    emit finished();
    // Thrown past the engine's own reports: the application's last word on it (see EditorApp).
    if (thrown)
        std::rethrow_exception(thrown);
    if (then)
        then(!cancelled_);
}

void Waiter::cancel() {
    if (!busy_ || !cancellable_ || cancelled_)
        return;
    cancelled_ = true;
    cancel_ = true;
    emit cancelling();
}

QString ReadingText(const QString& path) {
    if (IsLivePath(path))
        return Waiter::tr("Reading the running game at %1...").arg(path);
    return Waiter::tr("Reading %1...").arg(QFileInfo(path).fileName());
}

QString SavingText(const QString& path) {
    if (IsLivePath(path))
        return Waiter::tr("Writing into the running game at %1...").arg(path);
    return Waiter::tr("Saving %1...").arg(QFileInfo(path).fileName());
}

QString RestoringText(const QString& path) {
    if (IsLivePath(path))
        return Waiter::tr("Putting the backup back into the running game at %1...").arg(path);
    return Waiter::tr("Restoring %1 from its backup...").arg(QFileInfo(path).fileName());
}

} // namespace ardentide::ui
