#pragma once
// The table of fields applied to a state's work memory: its bytes into the form's controls, and
// the controls the player changed back into its bytes, each field by its codec.

#include "fields/editor_form.h"
#include "model/name_codec.h"

#include <cstdint>
#include <span>

namespace ardentide {

// Fills every value control from the work memory (the stored names, decoded, come with names).
void ReadFields(std::span<const std::uint8_t> memory, EditorForm& form,
                const RosterNameTexts& names);

// Writes every value control whose value differs from shown (the form as its load showed it) into
// the work memory; without shown, every control. The stored names and the General panel's orders
// are written elsewhere. A text that does not convert keeps the field's bytes.
void WriteFields(std::span<std::uint8_t> memory, const EditorForm& form, const EditorForm* shown);

} // namespace ardentide
