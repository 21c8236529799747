// The engine's compression calls (formats/zlib_codec.h) in the WebAssembly build: the same
// calls, with the same settings, made to pako's port of zlib (npm "pako", pinned in
// web/package.json), whose output equals zlib's. Its modules are bundled into the compiled
// module as ArdentidePako (scripts/pako_prejs.py). Each call finishes in JavaScript and leaves
// its output there; a second call copies it into the engine's buffer.

#include "formats/zlib_codec.h"

#include <emscripten.h>

#include <algorithm>

// The calls into JavaScript (at global scope: they are C functions). zlib's constants are
// written out as pako keeps them.
// clang-format off
EM_JS(int, PakoDeflate, (const std::uint8_t* data, std::size_t size, int level, int windowBits,
                         int memoryLevel), {
    const P = ArdentidePako;
    const strm = new P.ZStream();
    const Z_DEFLATED = 8, Z_DEFAULT_STRATEGY = 0, Z_FINISH = 4, Z_OK = 0, Z_STREAM_END = 1;
    if (P.deflate.deflateInit2(strm, level, Z_DEFLATED, windowBits, memoryLevel,
                               Z_DEFAULT_STRATEGY) !== Z_OK)
        return -1;
    // zlib's deflateBound for these settings, so that the stream ends in one call as there.
    const wrap = windowBits > 15 ? 18 : 6;
    const bound = size + (size >>> 12) + (size >>> 14) + (size >>> 25) + 13 - 6 + wrap;
    strm.input = HEAPU8.slice(data, data + size);
    strm.next_in = 0;
    strm.avail_in = size;
    strm.output = new Uint8Array(bound);
    strm.next_out = 0;
    strm.avail_out = bound;
    const status = P.deflate.deflate(strm, Z_FINISH);
    P.deflate.deflateEnd(strm);
    if (status !== Z_STREAM_END)
        return -1;
    Module.ardentidePakoOutput = strm.output.subarray(0, strm.total_out);
    return strm.total_out;
});

// Returns 0 Ok, 1 Overrun, 2 Trailing, 3 Damaged; the bytes produced go to *produced.
EM_JS(int, PakoInflateInto, (const std::uint8_t* input, std::size_t inSize, std::uint8_t* out,
                             std::size_t outSize, int windowBits, std::size_t* produced), {
    const P = ArdentidePako;
    const strm = new P.ZStream();
    const Z_FINISH = 4, Z_OK = 0, Z_STREAM_END = 1, Z_BUF_ERROR = -5;
    HEAPU32[produced >> 2] = 0;
    if (P.inflate.inflateInit2(strm, windowBits) !== Z_OK)
        return 3;
    strm.input = HEAPU8.slice(input, input + inSize);
    strm.next_in = 0;
    strm.avail_in = inSize;
    strm.output = new Uint8Array(outSize);
    strm.next_out = 0;
    strm.avail_out = outSize;
    const status = P.inflate.inflate(strm, Z_FINISH);
    const made = outSize - strm.avail_out;
    const unread = strm.avail_in;
    P.inflate.inflateEnd(strm);
    HEAPU8.set(strm.output.subarray(0, made), out);
    HEAPU32[produced >> 2] = made;
    if (status === Z_STREAM_END)
        return unread === 0 ? 0 : 2;
    if (status === Z_BUF_ERROR && made === outSize)
        return 1;
    return 3;
});

// Returns the bytes unpacked, -1 for a damaged file, -2 for one that unpacks past limit.
EM_JS(double, PakoGunzip, (const std::uint8_t* input, std::size_t inSize, int windowBits,
                           double limit, int firstByte), {
    const P = ArdentidePako;
    const strm = new P.ZStream();
    const Z_NO_FLUSH = 0, Z_OK = 0, Z_STREAM_END = 1, CHUNK = 256 * 1024;
    if (P.inflate.inflateInit2(strm, windowBits) !== Z_OK)
        return -1;
    strm.input = HEAPU8.slice(input, input + inSize);
    strm.next_in = 0;
    strm.avail_in = inSize;
    const chunks = [];
    let total = 0;
    let status = Z_OK;
    for (;;) {
        if (total > limit) {
            P.inflate.inflateEnd(strm);
            return -2;
        }
        strm.output = new Uint8Array(CHUNK);
        strm.next_out = 0;
        strm.avail_out = CHUNK;
        status = P.inflate.inflate(strm, Z_NO_FLUSH);
        const made = CHUNK - strm.avail_out;
        chunks.push(strm.output.subarray(0, made));
        total += made;
        if (status === Z_STREAM_END && strm.avail_in > 0 &&
            strm.input[strm.next_in] === firstByte) {
            P.inflate.inflateReset(strm);
            continue;
        }
        if (status !== Z_OK)
            break;
    }
    P.inflate.inflateEnd(strm);
    if (status !== Z_STREAM_END)
        return -1;
    const whole = new Uint8Array(total);
    let at = 0;
    for (const chunk of chunks) {
        whole.set(chunk, at);
        at += chunk.length;
    }
    Module.ardentidePakoOutput = whole;
    return total;
});

EM_JS(std::uint32_t, PakoCrc32, (const std::uint8_t* data, std::size_t size), {
    return ArdentidePako.crc32(0, HEAPU8, size, data) >>> 0;
});

// Copies the output of the last call into out and lets it go.
EM_JS(void, PakoTakeOutput, (std::uint8_t* out), {
    HEAPU8.set(Module.ardentidePakoOutput, out);
    Module.ardentidePakoOutput = null;
});
// clang-format on

namespace ardentide::layers {

Bytes Deflate(ByteView data, int level, int windowBits) {
    const int size = PakoDeflate(data.data(), data.size(), level, windowBits, kZlibMemoryLevel);
    if (size < 0)
        return {};
    Bytes out(static_cast<std::size_t>(size));
    PakoTakeOutput(out.data());
    return out;
}

InflateResult InflateInto(ByteView in, std::span<std::uint8_t> out, int windowBits,
                          std::size_t& produced) {
    switch (PakoInflateInto(in.data(), in.size(), out.data(), out.size(), windowBits, &produced)) {
    case 0:
        return InflateResult::Ok;
    case 1:
        return InflateResult::Overrun;
    case 2:
        return InflateResult::Trailing;
    default:
        return InflateResult::Damaged;
    }
}

std::uint32_t Crc32(ByteView data) {
    return PakoCrc32(data.data(), data.size());
}

GunzipResult InflateGzipMembers(ByteView in, Bytes& out, std::size_t limit) {
    constexpr int kGzipFirstByte = 0x1F;
    const double size =
        PakoGunzip(in.data(), in.size(), kGzipWindowBits,
                   static_cast<double>(limit - std::min(limit, out.size())), kGzipFirstByte);
    if (size == -2)
        return GunzipResult::TooLarge;
    if (size < 0)
        return GunzipResult::Damaged;
    const std::size_t before = out.size();
    out.resize(before + static_cast<std::size_t>(size));
    PakoTakeOutput(out.data() + before);
    return GunzipResult::Ok;
}

} // namespace ardentide::layers
