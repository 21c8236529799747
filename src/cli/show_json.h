#pragma once
// "show --json": every value control of the form as one JSON object, each key named after its
// control; control arrays become arrays in element order.

#include "fields/editor_form.h"

#include <string>

namespace ardentide::cli {

// The object, indented by two spaces, with a final newline.
std::string FormJson(const EditorForm& form);

} // namespace ardentide::cli
