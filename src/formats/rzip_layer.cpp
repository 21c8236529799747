/*
 * Unpacks a chunked zlib file into one buffer and builds such a file again. Peel checks the
 * header's sizes before it allocates, then inflates chunk after chunk until the stated total is
 * reached, and leaves the chunk size in a note. Wrap takes that note back and lets RzipCompress
 * cut the new data the same way, so the layout is kept though the compressed bytes may differ.
 */
#include "formats/rzip_layer.h"

#include "formats/zlib_codec.h"

namespace ardentide::layers {
namespace {

constexpr std::string_view kMagic = "#RZIPv";
constexpr std::uint8_t kVersion = 1; // RZIP_VERSION
constexpr std::uint8_t kMagicEnd = '#';
// Right behind the six characters of kMagic; the closing '#' follows at 7.
constexpr std::size_t kVersionAt = 6;
constexpr std::size_t kChunkSizeAt = 8;     // u32
constexpr std::size_t kTotalSizeAt = 12;    // u64
constexpr std::size_t kHeaderSize = 20;     // RZIP_HEADER_SIZE
constexpr std::size_t kChunkHeaderSize = 4; // RZIP_CHUNK_HEADER_SIZE
constexpr int kCompressionLevel = 6;        // RZIP_COMPRESSION_LEVEL

// Carries the chunk size from Peel to Wrap, the one header value that cannot be worked out from
// the inner bytes.
struct RzipNote final : WrapNote {
    std::size_t chunkSize = 0;
};

// Counts from 1 for people, while the loop counts from 0.
std::string ChunkName(std::size_t index) {
    return "chunk " + std::to_string(index + 1);
}

} // namespace

bool RzipLayer::Recognises(ByteView bytes) const {
    return StartsWith(bytes, kMagic);
}

Peeled RzipLayer::Peel(ByteView bytes) const {
    if (bytes.size() < kHeaderSize)
        return Peeled::Fail("its header is cut short");
    if (bytes[kVersionAt] != kVersion || bytes[kVersionAt + 1] != kMagicEnd)
        return Peeled::Fail("its version " + std::to_string(bytes[kVersionAt]) +
                            " is not one the editor reads (1)");
    const std::uint32_t chunkSize = ReadU32(bytes, kChunkSizeAt);
    const std::uint64_t total = ReadU64(bytes, kTotalSizeAt);
    // A zero would make every window empty and divide by zero in the chunk count of the message
    // below.
    if (chunkSize == 0 || chunkSize > kLargestUnpackedState)
        return Peeled::Fail("its chunk size of " + std::to_string(chunkSize) +
                            " bytes is not possible");
    if (total == 0)
        return Peeled::Fail("it says it holds nothing");
    // Must come before the resize, which would otherwise allocate whatever size the header states.
    if (total > kLargestUnpackedState)
        return Peeled::Fail("it says it unpacks to " + std::to_string(total) +
                            " bytes, far more than a save state");

    Peeled peeled;
    peeled.unpacked.resize(static_cast<std::size_t>(total));
    std::size_t at = kHeaderSize;
    std::size_t done = 0;
    for (std::size_t chunk = 0; done < total; ++chunk) {
        // The count in the message is rounded up: 300000 bytes in chunks of 131072 make (300000 +
        // 131071) / 131072 = 3 chunks.
        if (bytes.size() - at < kChunkHeaderSize)
            return Peeled::Fail("the file ends before " + ChunkName(chunk) + " of " +
                                std::to_string((total + chunkSize - 1) / chunkSize) +
                                " (it says it unpacks to " + std::to_string(total) + " bytes)");
        const std::uint32_t length = ReadU32(bytes, at);
        at += kChunkHeaderSize;
        if (length == 0)
            return Peeled::Fail(ChunkName(chunk) + " is empty");
        if (length > bytes.size() - at)
            return Peeled::Fail(ChunkName(chunk) + " runs past the end of the file");
        // The room this chunk may fill. For 300000 bytes in chunks of 131072 the first two get
        // 131072 each and the last one 37856. The cap also means done cannot pass total, so the
        // loop ends exactly on it.
        const std::size_t window =
            std::min<std::size_t>(chunkSize, static_cast<std::size_t>(total) - done);
        std::size_t produced = 0;
        switch (InflateInto(bytes.subspan(at, length),
                            std::span(peeled.unpacked).subspan(done, window), kZlibWindowBits,
                            produced)) {
        case InflateResult::Ok:
            break;
        // A window smaller than the chunk size means the total was the limit that was hit, and the
        // message names that one.
        case InflateResult::Overrun:
            return Peeled::Fail(
                ChunkName(chunk) + " unpacks to more than " +
                (window < chunkSize ? "the stated total size"
                                    : "the chunk size of " + std::to_string(chunkSize) + " bytes"));
        case InflateResult::Trailing:
            return Peeled::Fail(ChunkName(chunk) + " has bytes after its compressed data");
        case InflateResult::Damaged:
            return Peeled::Fail(ChunkName(chunk) + " is damaged");
        }
        // A chunk without output would not bring done any nearer to total.
        if (produced == 0)
            return Peeled::Fail(ChunkName(chunk) + " unpacks to nothing");
        at += length;
        // Advances by what came out, not by the window, so a chunk that unpacks to less than the
        // chunk size is accepted and the next one follows directly behind it.
        done += produced;
    }
    // The total has been reached, so the last chunk must also end the file.
    if (at != bytes.size())
        return Peeled::Fail(std::to_string(bytes.size() - at) +
                            " bytes follow the data it says it holds");

    auto note = std::make_shared<RzipNote>();
    note->chunkSize = chunkSize;
    peeled.note = std::move(note);
    peeled.kind = Peeled::Kind::Unpacked;
    peeled.description = "RetroArch rzip (" + SizeText(chunkSize) + " chunks)";
    return peeled;
}

Bytes RzipLayer::Wrap(ByteView inner, const WrapNote* note, std::string& error) const {
    // The cast gives null for a missing note or one of another type, and the default chunk size is
    // used then.
    const auto* rzip = dynamic_cast<const RzipNote*>(note);
    Bytes packed = RzipCompress(inner, rzip ? rzip->chunkSize : kRzipDefaultChunkSize);
    // Even one packed byte comes with a 20-byte header, so an empty result can only mean failure.
    if (packed.empty())
        error = "compressing failed";
    return packed;
}

// chunkSize must fit the header's u32, as a size read by Peel does. Zero is refused because the
// loop below would not advance.
Bytes RzipCompress(ByteView data, std::size_t chunkSize) {
    if (chunkSize == 0 || data.empty())
        return {};
    Bytes out(kMagic.begin(), kMagic.end());
    out.push_back(kVersion);
    out.push_back(kMagicEnd);
    AppendU32(out, static_cast<std::uint32_t>(chunkSize));
    AppendU64(out, data.size());
    // A guess at the packed size that saves reallocations; the output may still grow past it.
    out.reserve(data.size() / 2);
    for (std::size_t at = 0; at < data.size(); at += chunkSize) {
        // The last chunk takes what is left, which may be less than chunkSize.
        const Bytes chunk = Deflate(data.subspan(at, std::min(chunkSize, data.size() - at)),
                                    kCompressionLevel, kZlibWindowBits);
        // A zlib stream has a header even for no data, so empty means that compressing failed; the
        // chunks written so far are dropped.
        if (chunk.empty())
            return {};
        AppendU32(out, static_cast<std::uint32_t>(chunk.size()));
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

} // namespace ardentide::layers
