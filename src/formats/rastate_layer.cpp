/*
 * Finds the core's data inside a RetroArch state by stepping from block to block and returns it as
 * a slice. Because a slice is changed in place, this layer needs no Wrap of its own: Pack writes
 * inner bytes of the same length back, and the headers and the other blocks stay valid.
 */
#include "formats/rastate_layer.h"

namespace ardentide::layers {
namespace {

constexpr std::string_view kMagic = "RASTATE";
constexpr std::uint8_t kVersion = 1;        // RASTATE_VERSION
constexpr std::size_t kHeaderSize = 8;      // identifier and version
constexpr std::size_t kBlockHeaderSize = 8; // id, u32 length
constexpr std::size_t kIdLength = 4;
constexpr std::size_t kAlignment = 8; // content_align_size
constexpr std::string_view kMemBlock = "MEM ";
constexpr std::string_view kEndBlock = "END ";

// Makes an id fit for an error message: unprintable bytes become '?' and the padding spaces go, so
// "MEM " reads as "MEM".
std::string BlockName(ByteView id) {
    std::string name;
    for (const std::uint8_t c : id)
        name += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

} // namespace

// The version is left to Peel, so a state of another version gets an error that says so instead of
// passing as unknown.
bool RastateLayer::Recognises(ByteView bytes) const {
    return StartsWith(bytes, kMagic);
}

Peeled RastateLayer::Peel(ByteView bytes) const {
    if (bytes.size() < kHeaderSize)
        return Peeled::Fail("its header is cut short");
    if (bytes[kMagic.size()] != kVersion)
        return Peeled::Fail("its version " + std::to_string(bytes[kMagic.size()]) +
                            " is not one the editor reads (1)");
    Peeled peeled;
    bool found = false;
    std::size_t at = kHeaderSize;
    while (bytes.size() - at >= kBlockHeaderSize) {
        const ByteView id = bytes.subspan(at, kIdLength);
        const std::size_t length = ReadU32(bytes, at + kIdLength);
        at += kBlockHeaderSize;
        // Stops before the length of the end block is looked at.
        if (StartsWith(id, kEndBlock))
            break;
        // A length of 13 becomes 16; the outer remainder keeps 16 at 16 instead of 24.
        const std::size_t padded = length + (kAlignment - length % kAlignment) % kAlignment;
        // RetroArch pads every block but the last; a last block may end with its payload.
        if (length > bytes.size() - at)
            return Peeled::Fail("the " + BlockName(id) + " block runs past the end of the file");
        if (StartsWith(id, kMemBlock)) {
            if (found)
                return Peeled::Fail("it has two MEM blocks");
            found = true;
            peeled.offset = at;
            peeled.length = length;
        }
        // Capped at what is left, so at stays within the bytes and the loop's unsigned subtraction
        // cannot wrap.
        at += std::min(padded, bytes.size() - at);
    }
    if (!found)
        return Peeled::Fail("it has no MEM block");
    peeled.kind = Peeled::Kind::Slice;
    peeled.description = "RetroArch state";
    return peeled;
}

} // namespace ardentide::layers
