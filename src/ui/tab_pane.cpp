#include "tab_pane.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

namespace ardentide::ui {

TabPane::TabPane(const QTabBar* tabs, QWidget* parent) : QWidget(parent), tabs_(tabs) {
    setObjectName(QStringLiteral("tbsOptionsPane"));
}

void TabPane::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = tabs_->shape();
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.tabBarSize = tabs_->size();
    option.tabBarRect = QRect(tabs_->geometry().left() - geometry().left(), 0, tabs_->width(), 0);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

} // namespace ardentide::ui
