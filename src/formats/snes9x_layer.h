#pragma once
// Snes9x freeze data, as standalone Snes9x writes it (inside gzip) and as its libretro core hands
// it to RetroArch: "#!s9xsnp:" and a four-digit version, then blocks of a three-letter name, ':',
// a six-digit length (or "------" and four bytes), ':' and the data. The "RAM" block is the work
// memory.

#include "formats/layer.h"

namespace ardentide::layers {

class Snes9xLayer final : public Layer {
public:
    std::string_view Name() const override { return "Snes9x state"; }
    bool Recognises(ByteView bytes) const override;
    Peeled Peel(ByteView bytes) const override;
};

} // namespace ardentide::layers
