/*
 * Holds the rules by which a change in one control settles its own text or fills its neighbours:
 * PickCharacter stores the choice, then lets the portrait and name helpers follow it.
 */
#include "fields/control_behaviour.h"

#include "model/number_text.h"

#include <cstdio>

namespace ardentide {

std::string ClampToRange(std::string_view text, std::int32_t upperLimit) {
    const double value = LenientNumber(text);
    if (value > upperLimit) {
        const std::string limit = DecimalText(upperLimit);
        // A negative limit would itself break the lower bound, so it gives 0 as well.
        return LenientNumber(limit) < 0 ? std::string("0") : limit;
    }
    return value < 0 ? std::string("0") : std::string(text);
}

std::string TimeText(std::uint8_t value) {
    // Room for the three digits of the largest byte, 255, and the terminating zero.
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02u", static_cast<unsigned>(value));
    return buffer;
}

void ShowPortrait(EditorForm& form, int id, int slot) {
    if (id >= 0 && id < kPortraitCount)
        form.imgSlot[static_cast<std::size_t>(slot)] = static_cast<Portrait>(id);
}

void ShowRosterName(EditorForm& form, const RosterNameTexts& names, int id, int slot) {
    auto& box = form.txtName[static_cast<std::size_t>(slot)];
    if (id >= 1 && id <= layout::kCharacterCount)
        box = names[static_cast<std::size_t>(id - 1)];
    else
        box = kUnknownCharacter;
}

void PickCharacter(EditorForm& form, int slot, int id, const RosterNameTexts& names) {
    const auto s = static_cast<std::size_t>(slot);
    form.cboCharacter[s] = id;
    form.cboCharacterUnknown[s] = false;
    ShowPortrait(form, id, slot);
    // With no selection the name already in the box stays.
    if (id != kNoSelection)
        ShowRosterName(form, names, id, slot);
}

} // namespace ardentide
