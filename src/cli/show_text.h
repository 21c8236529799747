#pragma once
// "show": what a window shows, as text grouped like the window (the General tab, then Chr#1 to
// Chr#5), with the panels' labels and lists shown by their entries' labels.

#include "fields/editor_form.h"

#include <iosfwd>

namespace ardentide::cli {

void WriteFormText(const EditorForm& form, std::ostream& out);

} // namespace ardentide::cli
