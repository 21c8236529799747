#pragma once
// The boxes and lists of a panel, each tied to its value in an EditorForm through the table of
// controls, so that showing a form and collecting it back are one loop each.

#include "fields/form_controls.h"

#include <QComboBox>
#include <QLineEdit>

#include <vector>

namespace ardentide::ui {

class BoundControls {
public:
    void AddBox(QLineEdit* box, const Field& info, int element);
    void AddList(QComboBox* list, const Field& info, int element);

    // Sets every box's text and every list's selection; boxes with a range apply it as they change.
    void Show(const EditorForm& form) const;
    void Collect(EditorForm& form) const;

private:
    template <typename Widget> struct Binding {
        Widget* widget;
        const Field* info;
        int element;
    };
    std::vector<Binding<QLineEdit>> boxes_;
    std::vector<Binding<QComboBox>> lists_;
};

} // namespace ardentide::ui
