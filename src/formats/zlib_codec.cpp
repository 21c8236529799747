/*
 * Compresses and inflates buffers held whole in memory, each call working with its own z_stream,
 * so no state carries over between calls. Deflate sizes its output beforehand, InflateInto fills a
 * window the caller owns, and InflateGzipMembers appends to a growing buffer. A zlib failure comes
 * back as an empty buffer or an enum value.
 */
#include "formats/zlib_codec.h"

#include <zlib.h>

namespace ardentide::layers {

Bytes Deflate(ByteView data, int level, int windowBits) {
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, windowBits, kZlibMemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    // The bound depends on the settings given to deflateInit2, so it is asked for afterwards; with
    // that much room a single Z_FINISH call can complete the stream.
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

InflateResult InflateInto(ByteView in, std::span<std::uint8_t> out, int windowBits,
                          std::size_t& produced) {
    produced = 0;
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK)
        return InflateResult::Damaged;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&z, Z_FINISH);
    produced = out.size() - z.avail_out;
    const uInt unread = z.avail_in;
    inflateEnd(&z);
    // A stream that ends after 90 of 100 input bytes leaves 10 unread and gives Trailing, though
    // its output is already in the window.
    if (status == Z_STREAM_END)
        return unread == 0 ? InflateResult::Ok : InflateResult::Trailing;
    // With the window full and no stream end, more output was waiting (or the stream was cut
    // exactly there): either way it does not fit.
    if (status == Z_BUF_ERROR && produced == out.size())
        return InflateResult::Overrun;
    return InflateResult::Damaged;
}

std::uint32_t Crc32(ByteView data) {
    // The inner call yields the CRC's starting value; crc32_z takes a size_t length, so data need
    // not be split.
    return static_cast<std::uint32_t>(crc32_z(crc32_z(0, nullptr, 0), data.data(), data.size()));
}

GunzipResult InflateGzipMembers(ByteView in, Bytes& out, std::size_t limit) {
    constexpr std::uint8_t kGzipFirstByte = 0x1F;
    constexpr std::size_t kInflateChunk = 256 * 1024;
    z_stream z{};
    if (inflateInit2(&z, kGzipWindowBits) != Z_OK)
        return GunzipResult::Damaged;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    int status = Z_OK;
    while (true) {
        const std::size_t done = out.size();
        // Tested only before another chunk, so out can pass limit by up to one chunk: with a limit
        // of 300 KiB, a stream that ends at 400 KiB is still Ok. Bytes already in out count too.
        if (done > limit) {
            inflateEnd(&z);
            return GunzipResult::TooLarge;
        }
        out.resize(done + kInflateChunk);
        z.next_out = out.data() + done;
        z.avail_out = static_cast<uInt>(kInflateChunk);
        status = inflate(&z, Z_NO_FLUSH);
        out.resize(done + kInflateChunk - z.avail_out);
        // The byte after a finished member decides: 0x1F starts another member, whose output
        // follows on, while anything else is left unread and the result is Ok.
        if (status == Z_STREAM_END && z.avail_in > 0 &&
            in[in.size() - z.avail_in] == kGzipFirstByte) {
            inflateReset(&z);
            continue;
        }
        // Input that is cut short ends here as well: with nothing left to read or write, inflate
        // returns Z_BUF_ERROR, which becomes Damaged.
        if (status != Z_OK)
            break;
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? GunzipResult::Ok : GunzipResult::Damaged;
}

} // namespace ardentide::layers
