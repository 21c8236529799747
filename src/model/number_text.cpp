#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

namespace ardentide {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the longest prefix of text that reads as a number (0 when none does). A number is an
// optional sign, digits with an optional fraction (at least one digit in all), and an optional
// exponent that counts only when digits follow it.
std::size_t NumberPrefixLength(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

// Every whole number below 10^15 is exact in a double (whose significand holds 2^53).
constexpr std::size_t kExactDigits = 15;

// Reads a text that NumberPrefixLength accepted in full.
double ParseNumber(std::string_view number) {
    bool negative = false;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // A whole number of up to kExactDigits digits, what every load shows, is exact in a double:
    // read digit by digit, it gives what the stream gives, without a stream's cost.
    if (!number.empty() && number.size() <= kExactDigits &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        double whole = 0;
        for (const char c : number)
            whole = whole * 10 + (c - '0');
        return negative ? -whole : whole;
    }
    // Read in the classic locale, whatever the program's: a decimal point is a point. (A stream,
    // not from_chars: not every standard library has from_chars for a double.)
    std::istringstream in{std::string(number)};
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail()) {
        // Too large or too small for a double: the exponent tells which.
        const auto e = number.find_first_of("eE");
        const bool tiny = e != std::string_view::npos && number.substr(e + 1).starts_with('-');
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

template <typename Int> std::optional<Int> ToInteger(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = RoundHalfEven(value);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

double LenientNumber(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start]))
        ++start;
    text.remove_prefix(start);
    const std::size_t length = NumberPrefixLength(text);
    return length == 0 ? 0.0 : ParseNumber(text.substr(0, length));
}

std::optional<double> StrictNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty() || NumberPrefixLength(text) != text.size())
        return std::nullopt;
    return ParseNumber(text);
}

double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::optional<std::uint8_t> ToUInt8(double value) {
    return ToInteger<std::uint8_t>(value);
}
std::optional<std::int16_t> ToInt16(double value) {
    return ToInteger<std::int16_t>(value);
}
std::optional<std::int32_t> ToInt32(double value) {
    return ToInteger<std::int32_t>(value);
}

std::string DecimalText(std::int64_t value) {
    return std::to_string(value);
}

} // namespace ardentide
