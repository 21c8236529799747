#include "list_box.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

namespace ardentide::ui {

ListBox::ListBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setMaxVisibleItems(16);
}

bool ListBox::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) // the whole label, however narrow the list
        setToolTip(currentIndex() < 0 ? noSelectionText_ : currentText());
    return QComboBox::event(event);
}

void ListBox::setNoSelectionText(const QString& text) {
    noSelectionText_ = text;
    update();
}

void ListBox::showPopup() {
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
    const int margins = 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12;
    view()->setMinimumWidth(widest + margins + view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

void ListBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (currentIndex() < 0)
        option.currentText = noSelectionText_;
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ListBox::wheelEvent(QWheelEvent* event) {
    // The open list is a popup of its own; this is the closed list, which the wheel leaves alone.
    event->ignore();
}

} // namespace ardentide::ui
