#pragma once
// What a control of the table of fields does when the player changes it, so that every face of the
// editor (the window, the command line, the fuzzers) changes the same control the same way.

#include "fields/editor_form.h"
#include "fields/field_table.h"
#include "model/name_codec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ardentide {

// Whether two forms hold the same values in every box and list and in the item list (the General
// panel's orders and what follows from the values, such as portraits, are not compared).
bool SameValues(const EditorForm& a, const EditorForm& b);

// Sets a box's text as typing or pasting would, then applies the box's own range (if any).
// The caller checks the length limit.
void SetBoxText(EditorForm& form, const Field& box, int element, std::string_view text);

// Selects an entry of a list as a click would; a character list shows the character's portrait and
// stored name (from names).
void PickListEntry(EditorForm& form, const Field& list, int element, int entry,
                   const RosterNameTexts& names);

// One change of one control, as a player makes it.
struct ControlEdit {
    const Field* control = nullptr;
    int element = 0;  // 0 for a single control
    std::string text; // boxes: the new text
    int choice = 0;   // lists: the entry (kNoSelection for none); cmdTres: 1 for "ON";
                      // optItem: the option; chkSkills: 1 for checked; itemList: the catalogue
                      // index put into the entry (0 empties it)
};

// Makes the change: a box takes the text and keeps its own range, a list selects the entry (a
// character list shows the portrait and the stored name from names), a choice of the General
// panel is set.
void ApplyControlEdit(EditorForm& form, const ControlEdit& edit, const RosterNameTexts& names);

} // namespace ardentide
