#pragma once
// A ZSNES state: the file is the image, every field at its layout offset. It takes any file that
// no other layer recognises, and says it recognised it only when the file bears a ZSNES signature.

#include "layer.h"

namespace ardentide::layers {

class ZsnesLayer final : public Layer {
public:
    std::string_view Name() const override { return "ZSNES state"; }
    bool Recognises(ByteView) const override { return true; }
    Peeled Peel(ByteView bytes) const override;
    bool TakesAnyFile() const override { return true; }
};

} // namespace ardentide::layers
