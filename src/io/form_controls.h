#pragma once
// A table of the window's value controls by name, so that every face of the editor (the window,
// the command line, the fuzzers) reaches the same control the same way.

#include "editor_form.h"
#include "model/name_codec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ardentide {

enum class ControlKind {
    Box,     // a text box: text
    List,    // a drop-down list: selection index
    Toggle,  // cmdTres: caption "OFF" or "ON"
    Options, // optItem: which option button is selected
    Checks,  // chkSkills: checked or not
};

struct ControlInfo {
    std::string_view name;
    ControlKind kind;
    int elements;                // 1 for a single control, the array's size for a control array
    int maxLength = 0;           // boxes: most characters accepted
    std::int32_t clampLimit = 0; // boxes kept within 0..limit as they change; 0 for none
    std::span<const std::string_view> entries{};      // lists: their entries in order
    std::string* (*text)(EditorForm&, int) = nullptr; // boxes
    int* (*index)(EditorForm&, int) = nullptr;        // lists
    // Name boxes: they take only the letters the game shows in a name (IsShowableName).
    bool nameLetters = false;
};

std::span<const ControlInfo> FormControls();

const ControlInfo* FindControl(std::string_view name);

// Whether two forms hold the same values in every box and list (the General panel's orders and
// what follows from the values, such as portraits, are not compared).
bool SameValues(const EditorForm& a, const EditorForm& b);

// Sets a box's text as typing or pasting would, then applies the box's own range (if any).
// The caller checks the length limit.
void SetBoxText(EditorForm& form, const ControlInfo& box, int element, std::string_view text);

// Selects an entry of a list as a click would; a character list shows the character's portrait and
// stored name (from names).
void PickListEntry(EditorForm& form, const ControlInfo& list, int element, int entry,
                   const RosterNameTexts& names);

// One change of one control, as a player makes it.
struct ControlEdit {
    const ControlInfo* control = nullptr;
    int element = 0;  // 0 for a single control
    std::string text; // boxes: the new text
    int choice = 0;   // lists: the entry (kNoSelection for none); cmdTres: 1 for "ON";
                      // optItem: the option; chkSkills: 1 for checked
};

// Makes the change: a box takes the text and keeps its own range, a list selects the entry (a
// character list shows the portrait and the stored name from names), a choice of the General
// panel is set.
void ApplyControlEdit(EditorForm& form, const ControlEdit& edit, const RosterNameTexts& names);

} // namespace ardentide
