#pragma once
// RetroArch's rzip compression of state files (libretro-common, streams/rzip_stream.c):
// "#RZIPv", version 1, '#', a u32 chunk size, a u64 total unpacked size, then for each chunk of
// at most chunk-size unpacked bytes a u32 compressed length and one zlib stream (level 6).

#include "formats/layer.h"

namespace ardentide::layers {

inline constexpr std::size_t kRzipDefaultChunkSize = 128 * 1024; // RZIP_DEFAULT_CHUNK_SIZE

class RzipLayer final : public Layer {
public:
    std::string_view Name() const override { return "RetroArch rzip"; }
    bool Recognises(ByteView bytes) const override;
    Peeled Peel(ByteView bytes) const override;
    Bytes Wrap(ByteView inner, const WrapNote* note, std::string& error) const override;
};

// data in rzip form, cut into chunks of chunkSize as RetroArch's writer cuts them; empty when
// compressing fails.
Bytes RzipCompress(ByteView data, std::size_t chunkSize = kRzipDefaultChunkSize);

} // namespace ardentide::layers
