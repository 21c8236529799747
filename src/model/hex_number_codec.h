#pragma once
// Two- and three-byte unsigned values of the save state, converted through hexadecimal text: a
// number is formatted as hexadecimal digits, padded with zeros to two digits per byte and cut into
// two-digit groups, one per byte.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ardentide {

// Unsigned value of the text's last eight hexadecimal digits (an optional "&H" in front is
// dropped); 0 when any of them is not a hexadecimal digit. Never fails.
std::uint64_t HexToValue(std::string_view text);

// Pads text with zeros in front to width 2, 4 or 6 digits; any other width, an empty text or a
// text already at or above the width stays as it is. Returns the padded text too.
std::string PadHex(std::string& text, int width);

// The stored two bytes, read as the signed 16-bit number they form, back to 0..65535.
std::uint16_t ReadUInt16(std::int16_t raw);

// The stored low word (as a signed 16-bit number) and high byte, back to 0..16777215.
std::int32_t ReadUInt24(std::int16_t lowWord, std::uint8_t highByte);

// Bytes to store for a number typed into a two- or three-byte box, least significant first.
// The number is rounded half to even; a number that then lies outside the field's range (below 0,
// above 65535 or 16777215) gives nothing, and the field keeps its stored bytes.
std::optional<std::array<std::uint8_t, 2>> WriteUInt16(double value);
std::optional<std::array<std::uint8_t, 3>> WriteUInt24(double value);

} // namespace ardentide
