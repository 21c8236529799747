#include "formats/gzip_layer.h"

#include "formats/zlib_codec.h"

#include <zlib.h>

namespace ardentide::layers {
namespace {

constexpr std::uint8_t kGzipMagic[] = {0x1F, 0x8B};
constexpr std::size_t kInflateChunk = 256 * 1024;

enum class Unpacked { Ok, Damaged, TooLarge };

// Decompresses a whole gzip file, several members in a row as one stream, up to the largest
// unpacked state.
Unpacked Gunzip(ByteView in, Bytes& out) {
    z_stream z{};
    if (inflateInit2(&z, kGzipWindowBits) != Z_OK)
        return Unpacked::Damaged;
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    int status = Z_OK;
    while (true) {
        const std::size_t done = out.size();
        if (done > kLargestUnpackedState) {
            inflateEnd(&z);
            return Unpacked::TooLarge;
        }
        out.resize(done + kInflateChunk);
        z.next_out = out.data() + done;
        z.avail_out = static_cast<uInt>(kInflateChunk);
        status = inflate(&z, Z_NO_FLUSH);
        out.resize(done + kInflateChunk - z.avail_out);
        if (status == Z_STREAM_END && z.avail_in > 0 &&
            in[in.size() - z.avail_in] == kGzipMagic[0]) {
            inflateReset(&z);
            continue;
        }
        if (status != Z_OK)
            break;
    }
    inflateEnd(&z);
    return status == Z_STREAM_END ? Unpacked::Ok : Unpacked::Damaged;
}

} // namespace

bool GzipLayer::Recognises(ByteView bytes) const {
    return bytes.size() >= sizeof kGzipMagic && bytes[0] == kGzipMagic[0] &&
           bytes[1] == kGzipMagic[1];
}

Peeled GzipLayer::Peel(ByteView bytes) const {
    Peeled peeled;
    switch (Gunzip(bytes, peeled.unpacked)) {
    case Unpacked::TooLarge:
        return Peeled::Fail("it unpacks to far more than a save state");
    case Unpacked::Damaged:
        return Peeled::Fail("its compressed data is damaged");
    case Unpacked::Ok:
        break;
    }
    peeled.kind = Peeled::Kind::Unpacked;
    peeled.description = "gzip";
    return peeled;
}

Bytes GzipLayer::Wrap(ByteView inner, const WrapNote*, std::string& error) const {
    Bytes packed = GzipCompress(inner);
    if (packed.empty())
        error = "compressing failed";
    return packed;
}

Bytes GzipCompress(ByteView data) {
    return Deflate(data, Z_DEFAULT_COMPRESSION, kGzipWindowBits);
}

} // namespace ardentide::layers
