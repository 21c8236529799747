#pragma once
// What a control does by itself when its value changes, shared by the loading code, the window and
// the command-line tool so that they cannot drift apart.

#include "fields/editor_form.h"
#include "model/name_codec.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ardentide {

inline constexpr std::int32_t kFoodLimit = 65534;
inline constexpr std::int32_t kStatisticLimit = 255;

// Text a numeric box keeps after a change: a leading number above the limit becomes the limit, a
// negative one becomes "0", and anything else stays as typed ("12x", "abc", "2.5").
std::string ClampToRange(std::string_view text, std::int32_t upperLimit);

// Play time as the time boxes show it: at least two digits ("05", "123").
std::string TimeText(std::uint8_t value);

// Shows the portrait of character id in a slot; an id without a portrait changes nothing.
void ShowPortrait(EditorForm& form, int id, int slot);

// Shows the stored name of character id (1..7) in a slot's name box, "Unknown" for any other id.
void ShowRosterName(EditorForm& form, const RosterNameTexts& names, int id, int slot);

// Picks an entry of a slot's character list, as a click does: the portrait and the name box follow
// (the character's stored name, "Unknown" for no character), so that a save never writes one
// character's name over another's.
void PickCharacter(EditorForm& form, int slot, int id, const RosterNameTexts& names);

} // namespace ardentide
