#include "status_bar.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace ardentide::ui {
namespace {

// Qt's own margins of a status bar's message.
constexpr int kMessageLeft = 6, kMessageRight = 12, kWidgetGap = 2;

} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    connect(this, &QStatusBar::messageChanged, this, &StatusBar::ShowWholeInToolTip);
}

// While a message shows, Qt hides the bar's other widgets but for the permanent ones on its right:
// the message ends before the first widget still visible.
QRect StatusBar::MessageRect() const {
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    int left = kMessageLeft, right = width() - kMessageRight;
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        if (rightToLeft)
            left = std::max(left, child->geometry().right() + 1 + kWidgetGap);
        else
            right = std::min(right, child->x() - kWidgetGap);
    }
    return QRect(left, 0, std::max(0, right - left), height());
}

QString StatusBar::shownMessage() const {
    return fontMetrics().elidedText(currentMessage(), Qt::ElideMiddle, MessageRect().width());
}

void StatusBar::ShowWholeInToolTip() {
    const QString message = currentMessage();
    setToolTip(shownMessage() == message ? QString() : message);
}

void StatusBar::resizeEvent(QResizeEvent* event) {
    QStatusBar::resizeEvent(event);
    ShowWholeInToolTip();
}

// Draws what QStatusBar draws, with the message elided.
void StatusBar::paintEvent(QPaintEvent* event) {
    if (currentMessage().isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &painter, this);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible())
            continue;
        QStyleOption frame(0);
        frame.rect = child->geometry().adjusted(-2, -1, 2, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &painter, child);
    }
    painter.setPen(palette().windowText().color());
    painter.drawText(MessageRect(), Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
                     shownMessage());
}

} // namespace ardentide::ui
