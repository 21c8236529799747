#pragma once
// The zlib calls the compressing layers share: one stream deflated whole, one stream inflated
// into a window of fixed size that it must not overrun, and a gzip file of several members
// inflated whole, and the CRC-32. The one place that calls the compression library: the desktop
// build links zlib, the WebAssembly build an equal library of the browser's (src/web).

#include "formats/layer.h"

namespace ardentide::layers {

inline constexpr int kZlibWindowBits = 15;      // a zlib header and trailer (RetroArch's rzip)
inline constexpr int kGzipWindowBits = 15 + 16; // zlib's way to ask for a gzip wrapper
inline constexpr int kZlibMemoryLevel = 8;      // zlib's default, as every writer we follow uses
inline constexpr int kDefaultCompressionLevel = -1; // zlib's default (level 6)

// The whole of data as one stream (Z_FINISH), or empty when zlib fails.
Bytes Deflate(ByteView data, int level, int windowBits);

enum class InflateResult {
    Ok,       // the stream ended, all of in used, `produced` bytes written
    Overrun,  // the stream holds more than the window
    Trailing, // the stream ended before the end of in
    Damaged,  // not a well-formed stream, or cut short
};

// Inflates exactly one stream from in into out (never past out's end).
InflateResult InflateInto(ByteView in, std::span<std::uint8_t> out, int windowBits,
                          std::size_t& produced);

enum class GunzipResult { Ok, Damaged, TooLarge };

// The CRC-32 of data, as ZIP and gzip keep it.
std::uint32_t Crc32(ByteView data);

// Decompresses a whole gzip file into out, several members in a row as one stream; TooLarge once
// out holds more than limit bytes and more is to come.
GunzipResult InflateGzipMembers(ByteView in, Bytes& out, std::size_t limit);

} // namespace ardentide::layers
