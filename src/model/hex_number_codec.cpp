/*
 * Turns stored 16- and 24-bit fields into numbers and typed numbers into bytes, with hexadecimal
 * text as the step between. Reading formats each stored part, pads it to its full digit count and
 * parses the digits, joined where there are two parts. Writing rounds and range-checks the number,
 * pads its digits and parses them in pairs. Both directions rest on the padding, since a digit's
 * position decides which byte it belongs to.
 */
#include "hex_number_codec.h"

#include "number_text.h"

#include <cctype>
#include <cstdio>

namespace ardentide {
namespace {

constexpr int kDigitsPerByte = 2;

// Upper-case hexadecimal digits of a whole number without leading zeros ("0" for zero).
std::string HexDigits(std::uint32_t value) {
    // Eight digits for the largest value, FFFFFFFF, and the terminating zero.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%X", static_cast<unsigned>(value));
    return buffer;
}

std::uint8_t ByteOfDigits(std::string_view digits) {
    return static_cast<std::uint8_t>(HexToValue(digits));
}

// Digits of a value already known to lie in 0..maximum, padded to two per byte.
std::optional<std::string> PaddedDigits(double value, std::uint32_t maximum, int bytes) {
    const auto whole = ToInt32(value);
    // The test for a negative number comes before the cast, which would turn -1 into 4294967295.
    if (!whole || *whole < 0 || static_cast<std::uint32_t>(*whole) > maximum)
        return std::nullopt;
    std::string digits = HexDigits(static_cast<std::uint32_t>(*whole));
    PadHex(digits, bytes * kDigitsPerByte);
    return digits;
}

} // namespace

std::uint64_t HexToValue(std::string_view text) {
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h'))
        text.remove_prefix(2);
    constexpr std::size_t kKeptDigits = 8;
    // Seven zeros bring even a single digit to eight, and an empty text becomes all zeros and
    // gives 0.
    std::string digits = "0000000" + std::string(text);
    if (digits.size() > kKeptDigits)
        digits.erase(0, digits.size() - kKeptDigits);
    std::uint64_t value = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return 0;
        const int digit = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10;
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    return value;
}

std::string PadHex(std::string& text, int width) {
    const auto length = static_cast<int>(text.size());
    if ((width == 2 || width == 4 || width == 6) && length >= 1 && length < width)
        text.insert(0, static_cast<std::size_t>(width - length), '0');
    return text;
}

std::uint16_t ReadUInt16(std::int16_t raw) {
    // The cast to 16 bits unsigned keeps the bit pattern: -1 becomes FFFF, where widening it
    // directly to 32 bits would give FFFFFFFF.
    std::string digits = HexDigits(static_cast<std::uint16_t>(raw));
    return static_cast<std::uint16_t>(HexToValue(PadHex(digits, 4)));
}

std::int32_t ReadUInt24(std::int16_t lowWord, std::uint8_t highByte) {
    std::string low = HexDigits(static_cast<std::uint16_t>(lowWord));
    std::string high = HexDigits(highByte);
    PadHex(low, 4);
    PadHex(high, 2);
    return static_cast<std::int32_t>(HexToValue(high + low));
}

std::optional<std::array<std::uint8_t, 2>> WriteUInt16(double value) {
    const auto digits = PaddedDigits(value, 0xFFFF, 2);
    if (!digits)
        return std::nullopt;
    // 4660 is "1234" in hexadecimal, so the result is 0x34, then 0x12.
    return std::array<std::uint8_t, 2>{ByteOfDigits(digits->substr(2, 2)),
                                       ByteOfDigits(digits->substr(0, 2))};
}

std::optional<std::array<std::uint8_t, 3>> WriteUInt24(double value) {
    const auto digits = PaddedDigits(value, 0xFFFFFF, 3);
    if (!digits)
        return std::nullopt;
    return std::array<std::uint8_t, 3>{ByteOfDigits(digits->substr(4, 2)),
                                       ByteOfDigits(digits->substr(2, 2)),
                                       ByteOfDigits(digits->substr(0, 2))};
}

} // namespace ardentide
