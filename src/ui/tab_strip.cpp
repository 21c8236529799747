#include "tab_strip.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace ardentide::ui {

TabStrip::TabStrip(QWidget* parent) : QTabBar(parent) {
    setObjectName(QStringLiteral("tbsOptions"));
    setFocusPolicy(Qt::StrongFocus);
    setDrawBase(false); // the pane below draws the frame the tabs stand on
    setExpanding(false);
    setUsesScrollButtons(false);
}

void TabStrip::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_Tab && modifiers == Qt::ControlModifier) {
        setCurrentIndex(currentIndex() + 1 < count() ? currentIndex() + 1 : 0);
        event->accept();
        return;
    }
    const bool backwards = (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_Tab) &&
                           modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    if (backwards) {
        setCurrentIndex(currentIndex() > 0 ? currentIndex() - 1 : count() - 1);
        event->accept();
        return;
    }
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) &&
        (modifiers & Qt::ControlModifier)) {
        // Other Tab chords with Ctrl stop here: they neither switch tabs nor move on.
        event->accept();
        return;
    }
    QTabBar::keyPressEvent(event);
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
    QTabBar::mousePressEvent(event);
    if (event->button() == Qt::LeftButton && tabAt(event->position().toPoint()) >= 0)
        setFocus(Qt::MouseFocusReason);
}

} // namespace ardentide::ui
