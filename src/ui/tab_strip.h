#pragma once
// The tab strip "tbsOptions": a click selects a tab and takes the keyboard focus, as a native tab
// strip does; Ctrl+Tab on the strip selects the next tab and wraps from the last to the first.

#include <QTabBar>

namespace ardentide::ui {

class TabStrip : public QTabBar {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace ardentide::ui
