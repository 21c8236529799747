/*
 * Showing and collecting reach a value through the same accessor, given the element number stored
 * with the widget, so both directions use the same place in the form.
 */
#include "bound_controls.h"

#include "box_range.h"

namespace ardentide::ui {

void BoundControls::AddBox(QLineEdit* box, const Field& info, int element) {
    // Only the address of info is kept, so the field must outlive this object.
    boxes_.push_back({box, &info, element});
}

void BoundControls::AddList(QComboBox* list, const Field& info, int element) {
    lists_.push_back({list, &info, element});
}

void BoundControls::Show(const EditorForm& form) const {
    EditorForm source = form; // the table's accessors hand out writable fields
    for (const auto& box : boxes_)
        ShowText(box.widget, QString::fromStdString(*box.info->text(source, box.element)));
    for (const auto& list : lists_)
        list.widget->setCurrentIndex(*list.info->index(source, list.element));
}

void BoundControls::Collect(EditorForm& form) const {
    for (const auto& box : boxes_)
        *box.info->text(form, box.element) = box.widget->text().toStdString();
    // A list with nothing selected stores -1.
    for (const auto& list : lists_)
        *list.info->index(form, list.element) = list.widget->currentIndex();
}

} // namespace ardentide::ui
