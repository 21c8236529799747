#include "list_box.h"

#include "model/item_search.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QKeyEvent>
#include <QListView>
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

// A new font is passed on to the opened list by QComboBox, which makes that list to do so: a zoom
// would make the opened lists of every box in the window at once (most never opened, each a
// view of 320 entries). Until the list is first opened, it takes the box's font then instead.
void ListBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange && !PopupMade()) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}

// The opened list's frame is the box's one child window, made by the first call of view().
bool ListBox::PopupMade() const {
    return findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

void ListBox::setNoSelectionText(const QString& text) {
    noSelectionText_ = text;
    update();
}

void ListBox::PopupWidth() {
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, view()->fontMetrics().horizontalAdvance(itemText(i)));
    const int margins = 4 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12;
    view()->setMinimumWidth(widest + margins + view()->verticalScrollBar()->sizeHint().width());
}

void ListBox::showPopup() {
    if (findsByName_ && !watchesView_) {
        view()->installEventFilter(this);
        watchesView_ = true;
    }
    // Made now, or before at another font: the box's font, as QComboBox gives it on a change.
    QWidget* frame = view()->window();
    if (frame != window() && frame->font() != font()) {
        frame->setFont(font());
        view()->doItemsLayout();
    }
    PopupWidth();
    QComboBox::showPopup();
}

void ListBox::hidePopup() {
    QComboBox::hidePopup();
    if (!typed_.isEmpty())
        Narrow(QString()); // the next opening shows every entry again
}

// The opened list is made on its first opening (asking for the view makes it): the keys typed
// into it are watched from then on.
void ListBox::setFindsByName(bool finds) {
    findsByName_ = finds;
}

// Only the entries that contain what was typed stay in the opened list, the first of them
// current, so that Enter (the opened list's own) picks it.
void ListBox::Narrow(const QString& typed) {
    typed_ = typed;
    auto* list = qobject_cast<QListView*>(view());
    if (list == nullptr)
        return;
    const std::vector<int> found = ItemsContaining(typed.toStdString());
    std::vector<bool> shown(static_cast<std::size_t>(count()), typed.isEmpty());
    for (const int index : found)
        if (index < count())
            shown[static_cast<std::size_t>(index)] = true;
    for (int row = 0; row < count(); ++row)
        list->setRowHidden(row, !shown[static_cast<std::size_t>(row)]);
    if (!typed.isEmpty() && !found.empty())
        list->setCurrentIndex(model()->index(found.front(), modelColumn(), rootModelIndex()));
}

bool ListBox::FindKey(QKeyEvent* key) {
    if (!findsByName_)
        return false;
    const Qt::KeyboardModifiers modifiers =
        key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    if (key->key() == Qt::Key_Backspace) {
        if (typed_.isEmpty())
            return false;
        Narrow(typed_.chopped(1));
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (text == QStringLiteral(" ") && typed_.isEmpty()))
        return false;
    const QString wanted = typed_ + text;
    // A text that no entry holds is not taken: the list keeps what it shows.
    if (ItemsContaining(wanted.toStdString()).empty())
        return true;
    // Shown again to be sized to the entries that stay; the showing makes the list's own entry
    // current, so the first found is made current after it.
    if (!view()->isVisible())
        showPopup();
    Narrow(wanted);
    QComboBox::showPopup();
    Narrow(wanted);
    return true;
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (FindKey(event))
        return;
    QComboBox::keyPressEvent(event);
}

bool ListBox::eventFilter(QObject* watched, QEvent* event) {
    if (findsByName_ && watched == view() && event->type() == QEvent::KeyPress &&
        FindKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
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
