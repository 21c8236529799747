#pragma once
// The stored names of the seven playable characters. Each name is eight one-byte game codes: a
// letter's code is its character code (Windows-1252) minus 32; positions after the name hold 255.

#include "layout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ardentide {

using RosterName = std::array<std::uint8_t, layout::kRosterNameWidth>;
// Element c - 1 holds the stored name of character id c (1..7).
using RosterBytes = std::array<RosterName, layout::kCharacterCount>;
using RosterNameTexts = std::array<std::string, layout::kCharacterCount>;

inline constexpr std::uint8_t kNoNameCharacter = 255;

// What one party slot contributes to the names: the selected character id (0 for none, -1 for no
// selection) and the text of its name box, in UTF-8.
struct SlotName {
    int character = -1;
    std::string name;
};

// Decoded name of every character: the letters up to the first byte that is not a letter code.
RosterNameTexts DecodeRosterNames(const RosterBytes& bytes);

// Writes the name box of the lowest slot that shows each character into that character's stored
// name, then turns every 0 byte of every name into 255. Characters in no slot keep their bytes;
// a character that cannot be encoded keeps the byte of its position.
void EncodeRosterNames(RosterBytes& bytes, const std::array<SlotName, layout::kSlotCount>& slots);

// Whether the game shows a character in a name: the letters A-Z and a-z alone. Any other byte
// ends the name where the game shows it, so a name stored with one would lose the rest.
bool IsNameLetter(char32_t c);

// The first character of a name's text (UTF-8) that is no such letter, as the text spells it (one
// byte alone where the text is no well-formed UTF-8); nothing when every character is a letter.
std::optional<std::string> FirstNonLetter(std::string_view name);

// Whether the game shows a text whole as a name: one letter at least, and letters only. (How
// many it holds is the name box's length limit.)
bool IsShowableName(std::string_view name);

// Game code of a character code: 0 for 0, otherwise code - 32; nothing outside 0..255.
std::optional<std::uint8_t> CharToGameCode(int code);

// Windows-1252 code of a Unicode code point; nothing for a code point the code page lacks.
std::optional<int> Windows1252Code(char32_t codePoint);

} // namespace ardentide
