#include "stores/base64.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace ardentide::live {
namespace {

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPadding = '=';
constexpr std::size_t kGroupBytes = 3;  // three bytes ...
constexpr std::size_t kGroupDigits = 4; // ... are four digits of six bits
constexpr std::uint32_t kDigitMask = 0x3F;

} // namespace

std::string Base64(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupDigits);
    for (std::size_t at = 0; at < bytes.size(); at += kGroupBytes) {
        const std::size_t here = std::min(kGroupBytes, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < kGroupBytes; ++i)
            group = group << 8 | (i < here ? bytes[at + i] : 0u);
        // One byte gives two digits, two give three, three give four.
        for (std::size_t i = 0; i < kGroupDigits; ++i)
            text.push_back(i <= here ? kAlphabet[group >> (6 * (kGroupDigits - 1 - i)) & kDigitMask]
                                     : kPadding);
    }
    return text;
}

} // namespace ardentide::live
