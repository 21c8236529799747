#pragma once
// A Super Famicom save state of the ares emulator (<rom>.bs1 to .bs9): its serializer's stream as
// it is, starting "BST1" as bsnes's core data does, but with a one-byte flag and a NUL-padded
// version text after the signature where bsnes has a u32 size. Reads serializer version 125
// (ares v125 to v126) and names any other version it refuses. Offsets: ares_layout.h.

#include "formats/layer.h"

namespace ardentide::layers {

class AresLayer final : public Layer {
public:
    std::string_view Name() const override { return "ares state"; }
    bool Recognises(ByteView bytes) const override;
    Peeled Peel(ByteView bytes) const override;
};

} // namespace ardentide::layers
