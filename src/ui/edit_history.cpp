#include "edit_history.h"

#include "fields/field_table.h"
#include "widget_factory.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>

#include <utility>

namespace ardentide::ui {
namespace {

// The keys of the window's Undo and Redo, which a box would otherwise take for its own undo of
// single keystrokes.
bool IsUndoOrRedoKey(const QKeyEvent* key) {
    const QKeySequence pressed(key->keyCombination());
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
           pressed == QKeySequence(Qt::CTRL | Qt::Key_Y) ||
           pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

} // namespace

EditHistory::EditHistory(Collect collect, Show show, QObject* parent)
    : QObject(parent), collect_(std::move(collect)), show_(std::move(show)) {
    // Typing is finished when the focus leaves the box.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (old != nullptr && old->property("editHistory").value<QObject*>() == this)
            Finish();
    });
}

void EditHistory::Watch(QWidget* panel) {
    const auto edited = [this] {
        if (applying_)
            return;
        pending_ = true;
        emit changed();
    };
    const auto finished = [this] {
        if (!applying_)
            Finish();
    };
    // One pass over the panel's widgets, not a search of the whole panel for each of the form's
    // hundreds of controls (most of them on other panels).
    static const QSet<QString> controls = [] {
        QSet<QString> names;
        for (const Field& row : FormControls())
            for (int element = 0; element < row.elements; ++element)
                names.insert(ControlName(row.name, element, row.elements));
        return names;
    }();
    for (QWidget* control : panel->findChildren<QWidget*>()) {
        if (!controls.contains(control->objectName()))
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setProperty("editHistory", QVariant::fromValue<QObject*>(this));
            box->installEventFilter(this);
            connect(box, &QLineEdit::textChanged, this, edited);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            connect(list, &QComboBox::currentIndexChanged, this, finished);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // A toggle changes its caption as it is clicked; checks and options change state.
            if (button->isCheckable())
                connect(button, &QAbstractButton::toggled, this, finished);
            else
                connect(button, &QAbstractButton::clicked, this, finished);
        }
    }
}

bool EditHistory::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        IsUndoOrRedoKey(static_cast<QKeyEvent*>(event))) {
        // Left to the window's Undo and Redo, which take the box's typing as one step.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            Finish();
    }
    return QObject::eventFilter(watched, event);
}

void EditHistory::Restart() {
    undo_.clear();
    redo_.clear();
    current_ = collect_();
    pending_ = false;
    emit changed();
}

void EditHistory::Finish() {
    if (applying_)
        return;
    EditorForm now = collect_();
    const bool wasPending = std::exchange(pending_, false);
    if (now == current_) {
        if (wasPending)
            emit changed();
        return;
    }
    undo_.push_back(std::move(current_));
    current_ = std::move(now);
    redo_.clear();
    emit changed();
}

bool EditHistory::canUndo() const {
    return !undo_.empty() || pending_;
}

void EditHistory::Undo() {
    Finish();
    Apply(undo_, redo_);
}

void EditHistory::Redo() {
    Finish();
    Apply(redo_, undo_);
}

void EditHistory::Apply(std::vector<EditorForm>& from, std::vector<EditorForm>& to) {
    if (from.empty())
        return;
    EditorForm before = current_;
    to.push_back(std::move(current_));
    EditorForm wanted = std::move(from.back());
    from.pop_back();
    Quietly([&] { show_(wanted); });
    current_ = collect_();
    emit applied(before, current_);
    emit changed();
}

void EditHistory::Quietly(const std::function<void()>& work) {
    const bool was = applying_;
    applying_ = true;
    work();
    applying_ = was;
}

int PanelOfChange(const EditorForm& a, const EditorForm& b) {
    if (a == b)
        return -1;
    EditorForm left = a, right = b; // the table's accessors hand out writable fields
    for (const Field& row : FormControls()) {
        if (row.group != FieldGroup::Slot)
            continue;
        for (int slot = 0; slot < row.elements; ++slot) {
            if (ShownText(row, left, slot) != ShownText(row, right, slot))
                return slot + 1;
        }
    }
    return 0;
}

} // namespace ardentide::ui
