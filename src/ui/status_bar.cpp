/*
 * Paints a status message wrapped over two lines, shortened to the room left beside the visible
 * child widgets. Painting and the tooltip both take their text from shownMessage(), so the tooltip
 * appears exactly when the bar shows less than the whole message. That is worked out again
 * whenever the message or the bar's size changes.
 */
#include "status_bar.h"

#include <QPainter>
#include <QStyleOption>

#include <algorithm>

namespace ardentide::ui {
namespace {

// Qt's own margins of a status bar's message.
constexpr int kMessageLeft = 6, kMessageRight = 12, kWidgetGap = 2, kMessageMargin = 3;
constexpr int kTextFlags = Qt::AlignLeading | Qt::AlignVCenter | Qt::TextWordWrap;

} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setFixedHeight(TwoLines());
    connect(this, &QStatusBar::messageChanged, this, &StatusBar::ShowWholeInToolTip);
}

// While a message shows, Qt hides the bar's other widgets but for the permanent ones on its right:
// the message ends before the first widget still visible.
QRect StatusBar::MessageRect() const {
    // In a bar 400 wide with a widget at x 300, right drops from 388 to 298, and the message gets
    // 292 pixels from x 6. Right to left, widgets push the left edge instead.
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

int StatusBar::TwoLines() const {
    return 2 * fontMetrics().lineSpacing() + 2 * kMessageMargin;
}

QSize StatusBar::sizeHint() const {
    return QSize(QStatusBar::sizeHint().width(), TwoLines());
}

QSize StatusBar::minimumSizeHint() const {
    return QSize(QStatusBar::minimumSizeHint().width(), TwoLines());
}

// The bounding height may exceed the room's, which is how a text needing a third line is noticed.
// Wrapping at words leaves line ends unused, so a text elided to twice the width can still need
// three lines; the width shrinks by about a character until one fits. If none does, the text is
// elided to a single line's width.
QString StatusBar::shownMessage() const {
    const QString message = currentMessage();
    const QRect room = MessageRect();
    const auto fits = [&](const QString& text) {
        return fontMetrics().boundingRect(room, kTextFlags, text).height() <= room.height();
    };
    if (fits(message))
        return message;
    // Left out from the middle until both ends fit the two lines.
    for (int width = 2 * room.width(); width > 0; width -= fontMetrics().averageCharWidth()) {
        const QString shorter = fontMetrics().elidedText(message, Qt::ElideMiddle, width);
        if (fits(shorter))
            return shorter;
    }
    return fontMetrics().elidedText(message, Qt::ElideMiddle, room.width());
}

// An empty tooltip shows nothing, so clearing the message also clears its tooltip.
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
    // Without a message the base class paints everything; with one, it would draw its own text, so
    // panel and frames are drawn here first.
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
    painter.drawText(MessageRect(), kTextFlags, shownMessage());
}

} // namespace ardentide::ui
