#pragma once
// Edits of the form decoded from a fuzzer's input: any control, any element, any text within the
// box's length limit (ill-formed UTF-8 included, as the command line can pass it), any list entry
// or none, and every General-panel choice; plus the draws for a random item list.

#include "fields/bulk_changes.h"
#include "fields/editor_form.h"
#include "fields/form_controls.h"
#include "fuzz_input.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ardentide::fuzz {

using Edit = ControlEdit;

struct EditScript {
    std::vector<Edit> edits;
    std::uint32_t drawSeed = 0;
};

inline constexpr int kMostEdits = 48;

EditScript DecodeEditScript(ByteReader& reader);

// Makes the edits the way the window and the command line make them.
void ApplyEdits(const EditScript& script, EditorForm& form, const RosterNameTexts& names);

// Draws in 0 <= r < 1 from the seed, reaching both ends (0 and the largest float below 1).
RandomDraw SeededDraw(std::uint32_t seed);

} // namespace ardentide::fuzz
