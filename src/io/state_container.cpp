/*
 * Turns the bytes of a save state into an image laid out like a ZSNES state, and a changed image
 * back into a file of the kind that was read. OpenState decides by the leading bytes: gzip data
 * goes through Gunzip, a plain Snes9x state is copied, and anything else becomes the image
 * untouched. For both Snes9x kinds FindRam walks the blocks and notes where the RAM data begins.
 * PackState writes to that offset later, so it needs the same OpenedState, filled without an
 * error.
 */
#include "state_container.h"

#include "model/layout.h"

#include <algorithm>
#include <cstring>
#include <zlib.h>

namespace ardentide {
namespace {

namespace L = layout;

constexpr std::string_view kSnes9xMagic = "#!s9xsnp:";
constexpr std::size_t kVersionDigits = 4;
constexpr std::size_t kBlockNameLength = 3;
constexpr std::size_t kBlockLengthDigits = 6;
// Stands in the six-character length field when the real length follows the header as four binary
// bytes.
constexpr std::string_view kLongLengthMark = "------";
constexpr std::size_t kLongLengthBytes = 4;
constexpr std::string_view kRamBlock = "RAM";
constexpr std::uint8_t kGzipMagic[] = {0x1F, 0x8B};
constexpr int kGzipWindowBits = 15 + 16; // zlib's way to ask for a gzip wrapper
constexpr std::size_t kInflateChunk = 256 * 1024;
constexpr std::size_t kLargestUnpackedState = 64 * 1024 * 1024;

bool StartsWith(const Bytes& bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() &&
           std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

bool IsDigit(std::uint8_t c) {
    return c >= '0' && c <= '9';
}

enum class Unpacked { Ok, Damaged, TooLarge };

// Decompresses a whole gzip file (several members in a row are read as one stream). A real state
// unpacks to about a megabyte; one that would grow far beyond it is refused before it can exhaust
// the memory.
Unpacked Gunzip(const Bytes& in, Bytes& out) {
    z_stream z{};
    if (inflateInit2(&z, kGzipWindowBits) != Z_OK)
        return Unpacked::Damaged;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    int status = Z_OK;
    while (true) {
        const std::size_t done = out.size();
        // Tested before each further chunk, so the output can pass the limit by at most one chunk
        // before it is refused.
        if (done > kLargestUnpackedState) {
            inflateEnd(&z);
            return Unpacked::TooLarge;
        }
        // Room for a whole chunk is added, then cut back to what inflate wrote: with 62,144 bytes
        // of the 262,144 left in avail_out, 200,000 stay. next_out is set anew on each pass
        // because resize may move the buffer.
        out.resize(done + kInflateChunk);
        z.next_out = out.data() + done;
        z.avail_out = static_cast<uInt>(kInflateChunk);
        status = inflate(&z, Z_NO_FLUSH);
        out.resize(done + kInflateChunk - z.avail_out);
        // The index is that of the first unread byte. If it could begin another gzip member, the
        // decoder is reset and reads on from there, appending to the same output. Any other
        // trailing byte ends the loop with Z_STREAM_END still set, so padding after the last
        // member does no harm.
        if (status == Z_STREAM_END && z.avail_in > 0 &&
            in[in.size() - z.avail_in] == kGzipMagic[0]) {
            inflateReset(&z);
            continue;
        }
        // Input that stops early ends here too: once inflate can make no more progress it returns
        // Z_BUF_ERROR, which is reported as Damaged.
        if (status != Z_OK)
            break;
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? Unpacked::Ok : Unpacked::Damaged;
}

// Finds the work memory among the blocks of an unpacked Snes9x state; an error when the blocks
// do not add up to the file or the RAM block is missing or of the wrong size.
std::string FindRam(const Bytes& state, std::size_t& ramData) {
    // The caller has already matched the magic, so reading starts right behind it: its 9 bytes put
    // the version at 9 to 12, the newline at 13 and the first block at 14.
    std::size_t at = kSnes9xMagic.size();
    for (std::size_t i = 0; i < kVersionDigits; ++i, ++at)
        if (at >= state.size() || !IsDigit(state[at]))
            return "its version number is damaged";
    if (at >= state.size() || state[at] != '\n')
        return "its header is damaged";
    ++at;
    bool found = false;
    while (at < state.size()) {
        // Eleven bytes, as in "ABC:000012:", with colons at positions 3 and 10.
        const std::size_t header = kBlockNameLength + 1 + kBlockLengthDigits + 1;
        if (state.size() - at < header || state[at + kBlockNameLength] != ':' ||
            state[at + header - 1] != ':')
            return "a block header at byte " + std::to_string(at) + " is damaged";
        const std::string name(state.begin() + static_cast<std::ptrdiff_t>(at),
                               state.begin() + static_cast<std::ptrdiff_t>(at + kBlockNameLength));
        const std::string digits(state.begin() +
                                     static_cast<std::ptrdiff_t>(at + kBlockNameLength + 1),
                                 state.begin() + static_cast<std::ptrdiff_t>(at + header - 1));
        at += header;
        std::size_t length = 0;
        if (digits == kLongLengthMark) {
            if (state.size() - at < kLongLengthBytes)
                return "the block " + name + " is cut short";
            // The most significant byte comes first: 00 02 00 00 gives 131072.
            for (std::size_t i = 0; i < kLongLengthBytes; ++i)
                length = (length << 8) | state[at + i];
            at += kLongLengthBytes;
        } else {
            // The check keeps stoul from throwing; six digits can give no more than 999999.
            if (!std::all_of(digits.begin(), digits.end(),
                             [](char c) { return IsDigit(static_cast<std::uint8_t>(c)); }))
                return "the length of the block " + name + " is damaged";
            length = std::stoul(digits);
        }
        // Compared by subtraction, as at never passes the end here, whereas adding a huge length
        // to it could overflow where std::size_t has 32 bits.
        if (state.size() - at < length)
            return "the block " + name + " is cut short";
        // The size must match exactly because OpenState and PackState copy kWorkMemorySize bytes
        // from or to this place. The walk goes on after a match, so damage in later blocks is
        // still noticed; of several RAM blocks the last one counts.
        if (name == kRamBlock) {
            if (length != L::kWorkMemorySize)
                return "its RAM block has " + std::to_string(length) + " bytes, not " +
                       std::to_string(L::kWorkMemorySize);
            found = true;
            ramData = at;
        }
        at += length;
    }
    return found ? std::string{} : "it has no RAM block";
}

} // namespace

std::string_view StateKindName(StateKind kind) {
    switch (kind) {
    case StateKind::Snes9x:
        return "Snes9x save state";
    case StateKind::Snes9xCompressed:
        return "compressed Snes9x save state";
    default:
        return "ZSNES save state";
    }
}

OpenedState OpenState(const std::string& path, Bytes file) {
    OpenedState opened;
    const bool compressed =
        file.size() >= sizeof kGzipMagic && file[0] == kGzipMagic[0] && file[1] == kGzipMagic[1];
    if (compressed) {
        const Unpacked unpacked = Gunzip(file, opened.unpacked);
        if (unpacked != Unpacked::Ok) {
            opened.error = "Cannot load " + Quoted(path) +
                           (unpacked == Unpacked::TooLarge
                                ? ": it is compressed, and unpacks to far more than a save state."
                                : ": it is compressed, but its compressed data is damaged.");
            // Drops what was decompressed before the failure, so an opened state with this error
            // carries no partial data.
            opened.unpacked.clear();
            return opened;
        }
        if (!StartsWith(opened.unpacked, kSnes9xMagic)) {
            opened.error = "Cannot load " + Quoted(path) +
                           ": it is a compressed file, but not a Snes9x save state.";
            return opened;
        }
        opened.kind = StateKind::Snes9xCompressed;
    } else if (StartsWith(file, kSnes9xMagic)) {
        // Copied rather than moved, because the file itself is still to be kept in opened.file
        // below.
        opened.unpacked = file;
        opened.kind = StateKind::Snes9x;
    } else {
        // The kind stays at its default, Zsnes, and the content is not examined: an empty or
        // unrelated file also comes back without an error.
        opened.image = std::move(file);
        return opened;
    }
    opened.file = std::move(file);
    if (std::string why = FindRam(opened.unpacked, opened.ramData); !why.empty()) {
        opened.error =
            "Cannot load " + Quoted(path) + ": it is a Snes9x save state, but " + why + ".";
        return opened;
    }
    // Zeros fill the place of whatever a ZSNES file holds in front of the work memory, so that the
    // layout offsets fit. PackState copies only the work memory back, so changes made to this part
    // of a Snes9x image are not saved.
    opened.image.assign(L::kWorkMemoryStart, 0);
    const auto ram = opened.unpacked.begin() + static_cast<std::ptrdiff_t>(opened.ramData);
    opened.image.insert(opened.image.end(), ram,
                        ram + static_cast<std::ptrdiff_t>(L::kWorkMemorySize));
    return opened;
}

Bytes PackState(const OpenedState& opened, const Bytes& image, std::string& error) {
    if (opened.kind == StateKind::Zsnes)
        return image;
    // Starting from the unpacked state keeps the other blocks as they were, and as the RAM block
    // keeps its length, no header needs rewriting. The image must reach to the end of the work
    // memory.
    Bytes state = opened.unpacked;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(L::kWorkMemoryStart),
                L::kWorkMemorySize, state.begin() + static_cast<std::ptrdiff_t>(opened.ramData));
    if (opened.kind == StateKind::Snes9x)
        return state;
    Bytes packed = GzipCompress(state);
    // An empty result can only mean failure, since even empty data has a gzip header and trailer.
    if (packed.empty())
        error = "compressing the state failed";
    return packed;
}

Bytes GzipCompress(const Bytes& data) {
    constexpr int kMemoryLevel = 8; // zlib's default
    z_stream z{};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return {};
    // deflateBound gives the largest size the result can have, so a single call with Z_FINISH can
    // complete the stream; the buffer is then cut to the bytes produced.
    Bytes out(deflateBound(&z, static_cast<uLong>(data.size())));
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return status == Z_STREAM_END ? out : Bytes{};
}

} // namespace ardentide
