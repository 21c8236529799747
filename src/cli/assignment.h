#pragma once
// Assignments of the "set" command: NAME=VALUE for a single control, NAME.INDEX=VALUE for an
// element of a control array. Each one is checked completely before anything is loaded or saved,
// then applied to the form as a player would type, paste or pick it.

#include "fields/editor_form.h"
#include "fields/form_controls.h"

#include <string>
#include <string_view>
#include <variant>

namespace ardentide::cli {

using Edit = ControlEdit;

// The edit an assignment stands for, or a message (without the file name) saying why it is not
// allowed: unknown control, index missing, not allowed or out of range, value not allowed, text
// too long.
std::variant<Edit, std::string> ParseAssignment(std::string_view assignment);

} // namespace ardentide::cli
