#pragma once
// The state of the bsnes core inside Mednafen's snes module (the variable "OmniCat"): "BST1", a
// serializer version of 4, a CRC-32 and a 512-byte description, then the work memory. Older than
// the "BST1" data of bsnes v115 and bsnes-mercury (bsnes_layer.h), which lay out their headers
// otherwise. Reached only through MednafenLayer.

#include "formats/layer.h"

namespace ardentide::layers {

class MednafenBsnesLayer final : public Layer {
public:
    std::string_view Name() const override { return "Mednafen state"; }
    bool Recognises(ByteView) const override { return false; }
    Peeled Peel(ByteView bytes) const override;
};

} // namespace ardentide::layers
