#pragma once
// Two- and three-byte unsigned values of the save state, stored least significant byte first.

#include <array>
#include <cstdint>
#include <optional>

namespace ardentide {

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
