/*
 * Turns a portrait or a slot's character selection into the text shown for it.
 */
#include "fields/editor_form.h"

namespace ardentide {

std::string_view PortraitName(Portrait portrait) {
    static constexpr std::array<std::string_view, kPortraitCount> kNames{
        "imgDefault", "imgCless",   "imgMint",   "imgArche",
        "imgChester", "imgRambard", "imgKlarth", "imgLia"};
    return kNames[static_cast<std::size_t>(portrait)];
}

std::string_view CharacterListText(const EditorForm& form, int slot) {
    const auto s = static_cast<std::size_t>(slot);
    const int index = form.cboCharacter[s];
    if (index >= 0 && index < layout::kCharacterListSize)
        return kCharacterLabels[static_cast<std::size_t>(index)];
    // The flag counts only once the index has no label: -1 with the flag set gives "Unknown",
    // without it an empty text.
    return form.cboCharacterUnknown[s] ? kUnknownCharacter : std::string_view{};
}

} // namespace ardentide
