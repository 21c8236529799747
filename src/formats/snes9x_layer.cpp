/*
 * Reads a Snes9x state, a text header followed by named blocks, and finds the RAM block, whose
 * payload is the work memory. Peel steps over each block by its stated length to the end of the
 * file, so a damaged block behind RAM also fails the state. It returns an offset into the bytes it
 * was given and copies no memory.
 */
#include "formats/snes9x_layer.h"

#include "model/layout.h"

#include <algorithm>

namespace ardentide::layers {
namespace {

constexpr std::string_view kMagic = "#!s9xsnp:";
constexpr std::size_t kVersionDigits = 4;
constexpr std::size_t kBlockNameLength = 3;
constexpr std::size_t kBlockLengthDigits = 6;
constexpr std::string_view kLongLengthMark = "------";
constexpr std::size_t kLongLengthBytes = 4;
constexpr std::string_view kRamBlock = "RAM";

bool IsDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

std::string Text(ByteView bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

bool Snes9xLayer::Recognises(ByteView bytes) const {
    return StartsWith(bytes, kMagic);
}

Peeled Snes9xLayer::Peel(ByteView state) const {
    std::size_t at = kMagic.size();
    // Bounds are tested at each digit, since Recognises has vouched for no more than the magic.
    for (std::size_t i = 0; i < kVersionDigits; ++i, ++at)
        if (at >= state.size() || !IsDigit(state[at]))
            return Peeled::Fail("its version number is damaged");
    if (at >= state.size() || state[at] != '\n')
        return Peeled::Fail("its header is damaged");
    ++at;
    Peeled peeled;
    bool found = false;
    while (at < state.size()) {
        // Eleven bytes, as in "RAM:131072:", which is three of name, a colon, six of length and a
        // colon.
        const std::size_t header = kBlockNameLength + 1 + kBlockLengthDigits + 1;
        if (state.size() - at < header || state[at + kBlockNameLength] != ':' ||
            state[at + header - 1] != ':')
            return Peeled::Fail("a block header at byte " + std::to_string(at) + " is damaged");
        const std::string name = Text(state.subspan(at, kBlockNameLength));
        const std::string digits =
            Text(state.subspan(at + kBlockNameLength + 1, kBlockLengthDigits));
        at += header;
        std::size_t length = 0;
        // Dashes in place of digits mean that the length follows as four binary bytes, outside the
        // 11-byte header.
        if (digits == kLongLengthMark) {
            if (state.size() - at < kLongLengthBytes)
                return Peeled::Fail("the block " + name + " is cut short");
            // The most significant byte comes first: 00 02 00 00 gives 131072.
            for (std::size_t i = 0; i < kLongLengthBytes; ++i)
                length = (length << 8) | state[at + i];
            at += kLongLengthBytes;
        } else {
            // std::stoul would take a sign or leading blanks and throw where it finds no number,
            // so the digits are checked first. Six of them reach 999999 at most, which cannot
            // overflow.
            if (!std::all_of(digits.begin(), digits.end(),
                             [](char c) { return IsDigit(static_cast<std::uint8_t>(c)); }))
                return Peeled::Fail("the length of the block " + name + " is damaged");
            length = std::stoul(digits);
        }
        // Tested before at moves on, so at stays within the state and the subtractions above
        // cannot wrap.
        if (state.size() - at < length)
            return Peeled::Fail("the block " + name + " is cut short");
        if (name == kRamBlock) {
            if (length != layout::kWorkMemorySize)
                return Peeled::Fail("its RAM block has " + std::to_string(length) + " bytes, not " +
                                    std::to_string(layout::kWorkMemorySize));
            found = true;
            // Points behind the header, and behind the binary length if there is one.
            peeled.offset = at;
        }
        at += length;
    }
    if (!found)
        return Peeled::Fail("it has no RAM block");
    peeled.kind = Peeled::Kind::WorkMemory;
    peeled.description = "Snes9x state (version " + Text(state.subspan(kMagic.size(), 4)) + ")";
    return peeled;
}

} // namespace ardentide::layers
