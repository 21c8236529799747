#pragma once
// Assignments of the "set" command: NAME=VALUE for a single control, NAME.INDEX=VALUE for an
// element of a control array. Each one is checked completely before anything is loaded or saved,
// then applied to the form as a player would type, paste or pick it.

#include "io/editor_form.h"
#include "io/form_controls.h"

#include <string>
#include <string_view>
#include <variant>

namespace ardentide::cli {

struct Edit {
    const ControlInfo* control = nullptr;
    int element = 0;  // 0 for a single control
    std::string text; // boxes: the new text
    int choice = 0;   // lists: entry index; cmdTres: 1 for ON; optItem: option; chkSkills: 0/1
};

// The edit an assignment stands for, or a message (without the file name) saying why it is not
// allowed: unknown control, index missing, not allowed or out of range, value not allowed, text
// too long.
std::variant<Edit, std::string> ParseAssignment(std::string_view assignment);

// Makes the edit on the form: a box takes the text and then keeps its own range, a list selects
// the entry (a character list shows the portrait), a choice of the General panel is set.
void ApplyEdit(EditorForm& form, const Edit& edit);

} // namespace ardentide::cli
