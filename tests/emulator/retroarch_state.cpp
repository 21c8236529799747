/*
 * Unpacks compressed state files and finds byte patterns in what they hold. UnpackState reads the
 * sizes from the header, then inflates one chunk after another into a buffer of the stated total
 * size. A mismatch with those sizes gives nothing and a reason instead of partial data, so a
 * caller polling a file still being written can look again later. FindAll searches the bytes as
 * given, so a compressed state has to go through UnpackState first.
 */
#include "retroarch_state.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace ardentide::test {
namespace {

// rzip: magic, u32 chunk size, u64 total unpacked size; then chunks of a u32 length and one
// zlib stream each, every chunk but the last unpacking to the chunk size.
constexpr std::size_t kChunkSizeAt = 8;
constexpr std::size_t kTotalSizeAt = 12;
constexpr std::size_t kRzipHeaderLength = 20;
constexpr std::size_t kChunkLengthWidth = 4;
// A test program's state is far smaller; a larger figure means a damaged file.
constexpr std::uint64_t kMaxUnpacked = 16u << 20;

// Least significant byte first: 00 00 02 00 gives 2 << 16, or 131072. The caller has to make sure
// that at + width lies within bytes.
std::uint64_t ReadLe(const Bytes& bytes, std::size_t at, std::size_t width) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint64_t{bytes[at + i]} << (8 * i);
    return value;
}

bool StartsWith(const Bytes& bytes, const char* magic, std::size_t length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

std::optional<Bytes> Fail(std::string* why, const std::string& reason) {
    if (why)
        *why = reason;
    return std::nullopt;
}

} // namespace

bool IsRzip(const Bytes& file) {
    return StartsWith(file, kRzipMagic, kRzipMagicLength);
}

bool IsRastate(const Bytes& bytes) {
    return StartsWith(bytes, kRastateMagic, kRastateMagicLength);
}

std::optional<Bytes> UnpackState(const Bytes& file, std::string* why) {
    if (!IsRzip(file))
        return file;
    if (file.size() < kRzipHeaderLength)
        return Fail(why, "rzip header cut short");
    const std::uint64_t chunkSize = ReadLe(file, kChunkSizeAt, 4);
    const std::uint64_t total = ReadLe(file, kTotalSizeAt, 8);
    // The total is checked before it sizes the buffer, so a damaged figure cannot ask for
    // gigabytes.
    if (chunkSize == 0 || total == 0 || total > kMaxUnpacked)
        return Fail(why, "rzip sizes not (yet) plausible: chunk " + std::to_string(chunkSize) +
                             ", total " + std::to_string(total));
    Bytes out(static_cast<std::size_t>(total));
    std::size_t at = kRzipHeaderLength;
    std::size_t produced = 0;
    while (at < file.size()) {
        if (file.size() - at < kChunkLengthWidth)
            return Fail(why, "rzip chunk length cut short");
        const std::uint64_t length = ReadLe(file, at, kChunkLengthWidth);
        at += kChunkLengthWidth;
        if (length > file.size() - at)
            return Fail(why, "rzip chunk runs past the end of the file");
        // With a total of 300000 and chunks of 131072 the room is 131072 twice, then 37856. Once
        // it is 0, a further chunk is an error.
        const std::size_t room = std::min<std::size_t>(out.size() - produced, chunkSize);
        uLongf unpacked = static_cast<uLongf>(room);
        if (room == 0 || uncompress(out.data() + produced, &unpacked, file.data() + at,
                                    static_cast<uLong>(length)) != Z_OK)
            return Fail(why, "rzip chunk does not unpack within the stated sizes");
        produced += unpacked;
        at += static_cast<std::size_t>(length);
    }
    // A file that ends exactly between two chunks passes the checks in the loop and is caught
    // here.
    if (produced != out.size())
        return Fail(why, "rzip chunks unpack to " + std::to_string(produced) + " of " +
                             std::to_string(out.size()) + " bytes");
    return out;
}

std::vector<std::size_t> FindAll(const Bytes& haystack, const Bytes& needle) {
    std::vector<std::size_t> found;
    if (needle.empty())
        return found;
    const std::boyer_moore_horspool_searcher searcher(needle.begin(), needle.end());
    auto from = haystack.begin();
    while (true) {
        const auto hit = std::search(from, haystack.end(), searcher);
        if (hit == haystack.end())
            break;
        found.push_back(static_cast<std::size_t>(hit - haystack.begin()));
        // Moving on by one finds overlapping hits: aa in aaa is at 0 and 1.
        from = hit + 1;
    }
    return found;
}

} // namespace ardentide::test
