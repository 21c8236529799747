#pragma once
// Numbers as the editor reads them from the texts of its boxes. Parsing never depends on the
// machine's locale: the decimal point is always '.'.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ardentide {

// The number at the start of the text: leading blanks are skipped and reading stops at the first
// character that cannot continue a number (sign, digits, '.', fraction, exponent). A text without
// a leading number gives 0. Never fails.
double LenientNumber(std::string_view text);

// The whole text, blanks around it allowed, read as one number; anything else fails.
std::optional<double> StrictNumber(std::string_view text);

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);

// Integer conversions: round half to even, fail when the result lies outside the type.
std::optional<std::uint8_t> ToUInt8(double value);
std::optional<std::int16_t> ToInt16(double value);
std::optional<std::int32_t> ToInt32(double value);

// Plain decimal text of an integer ("-1", "150").
std::string DecimalText(std::int64_t value);

} // namespace ardentide
