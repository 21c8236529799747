/*
 * Converts between numbers and stored bytes: writing checks the range once and then splits the
 * value into bytes, while reading undoes the sign of a word and joins it with the high byte.
 */
#include "word_codec.h"

#include "number_text.h"

namespace ardentide {
namespace {

constexpr int kBitsPerByte = 8;
constexpr std::uint32_t kByteMask = 0xFF;

// The number rounded half to even, when it then lies in 0..maximum.
std::optional<std::uint32_t> WholeWithin(double value, std::uint32_t maximum) {
    const auto whole = ToInt32(value);
    // The range is tested on the whole number, not on the double; an empty conversion ends here
    // too.
    if (!whole || *whole < 0 || static_cast<std::uint32_t>(*whole) > maximum)
        return std::nullopt;
    return static_cast<std::uint32_t>(*whole);
}

// Byte n of value, counted from the least significant.
std::uint8_t ByteAt(std::uint32_t value, int n) {
    // The shift binds tighter than the mask: 0x1234 with n = 1 gives 0x12.
    return static_cast<std::uint8_t>(value >> (n * kBitsPerByte) & kByteMask);
}

} // namespace

std::uint16_t ReadUInt16(std::int16_t raw) {
    return static_cast<std::uint16_t>(raw);
}

std::int32_t ReadUInt24(std::int16_t lowWord, std::uint8_t highByte) {
    // Without ReadUInt16 a negative low word would be sign-extended over the high byte. High byte
    // 1 and low word -32768 give 0x018000, 98304.
    return static_cast<std::int32_t>(std::uint32_t{highByte} << (2 * kBitsPerByte) |
                                     ReadUInt16(lowWord));
}

std::optional<std::array<std::uint8_t, 2>> WriteUInt16(double value) {
    const auto whole = WholeWithin(value, 0xFFFF);
    if (!whole)
        return std::nullopt;
    return std::array<std::uint8_t, 2>{ByteAt(*whole, 0), ByteAt(*whole, 1)};
}

std::optional<std::array<std::uint8_t, 3>> WriteUInt24(double value) {
    const auto whole = WholeWithin(value, 0xFFFFFF);
    if (!whole)
        return std::nullopt;
    return std::array<std::uint8_t, 3>{ByteAt(*whole, 0), ByteAt(*whole, 1), ByteAt(*whole, 2)};
}

} // namespace ardentide
