#pragma once
// The hourglass while the program reads or writes a file; restored however the work ends.

#include <QApplication>
#include <QCursor>

namespace ardentide::ui {

class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace ardentide::ui
