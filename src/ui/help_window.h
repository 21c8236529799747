#pragma once
// The help the F1 key opens: pages compiled into the program, shown in a window of their own.

#include <QWidget>

class QTextBrowser;

namespace ardentide::ui {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace ardentide::ui
