#include "waiting.h"

#include "connect_dialog.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFileInfo>

#include <exception>
#include <thread>

namespace ardentide::ui {

Waiter::Waiter(QObject* parent) : QObject(parent) {}

bool Waiter::Run(const QString& what, bool cancellable, const Work& work) {
    if (busy_)
        return false;
    busy_ = true;
    cancellable_ = cancellable;
    cancelled_ = false;
    cancel_ = false;
    // The arrow with an hourglass: the window still takes a click on Cancel.
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    emit started(what, cancellable);

    QEventLoop loop;
    std::atomic<bool> done{false};
    std::exception_ptr thrown;
    std::thread worker([&] {
        try {
            work(cancel_);
        } catch (...) {
            thrown = std::current_exception();
        }
        done = true;
        // Posted to the loop, which lives until the thread has been joined.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    // The loop also ends when the application quits: the work then stops where it can.
    if (!done)
        cancel_ = true;
    worker.join();

    QApplication::restoreOverrideCursor();
    busy_ = false;
    emit finished();
    if (thrown)
        std::rethrow_exception(thrown);
    return !cancelled_;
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
