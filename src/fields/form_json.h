#pragma once
// Every value control of the form as one JSON object, each key named after its control; control
// arrays become arrays in element order. The command line's "show --json" prints it, and the page
// takes the values it shows from it.

#include "fields/editor_form.h"

#include <string>

namespace ardentide {

// The object, indented by two spaces, with a final newline.
std::string FormJson(const EditorForm& form);

} // namespace ardentide
