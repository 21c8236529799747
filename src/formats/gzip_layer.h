#pragma once
// gzip, as standalone Snes9x compresses its states (several members in a row read as one).

#include "formats/layer.h"

namespace ardentide::layers {

class GzipLayer final : public Layer {
public:
    std::string_view Name() const override { return "gzip"; }
    bool Recognises(ByteView bytes) const override;
    Peeled Peel(ByteView bytes) const override;
    Bytes Wrap(ByteView inner, const WrapNote* note, std::string& error) const override;
};

// The gzip form of data, as a compressed Snes9x state holds it; empty when compressing fails.
// The one gzip writer: the layer's, used by the test states and the fuzzer too.
Bytes GzipCompress(ByteView data);

} // namespace ardentide::layers

namespace ardentide {
using layers::GzipCompress;
}
