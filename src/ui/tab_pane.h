#pragma once
// The raised pane under the tab strip on which the selected tab's panel lies.

#include <QWidget>

class QTabBar;

namespace ardentide::ui {

class TabPane : public QWidget {
    Q_OBJECT
public:
    TabPane(const QTabBar* tabs, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QTabBar* tabs_;
};

} // namespace ardentide::ui
