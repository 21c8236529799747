#include "formats/gzip_layer.h"

#include "formats/zlib_codec.h"

namespace ardentide::layers {
namespace {

constexpr std::uint8_t kGzipMagic[] = {0x1F, 0x8B};

} // namespace

bool GzipLayer::Recognises(ByteView bytes) const {
    return bytes.size() >= sizeof kGzipMagic && bytes[0] == kGzipMagic[0] &&
           bytes[1] == kGzipMagic[1];
}

Peeled GzipLayer::Peel(ByteView bytes) const {
    Peeled peeled;
    switch (InflateGzipMembers(bytes, peeled.unpacked, kLargestUnpackedState)) {
    case GunzipResult::TooLarge:
        return Peeled::Fail("it unpacks to far more than a save state");
    case GunzipResult::Damaged:
        return Peeled::Fail("its compressed data is damaged");
    case GunzipResult::Ok:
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
    return Deflate(data, kDefaultCompressionLevel, kGzipWindowBits);
}

} // namespace ardentide::layers
