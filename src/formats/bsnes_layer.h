#pragma once
// bsnes core data ("BST1"): bsnes v115 and later (a version text of 115 or more), as its
// libretro core hands it to RetroArch and inside its own .bst files; and bsnes-mercury
// (serializer version 27), RetroArch's bsnes-mercury cores. Offsets: bsnes_layout.h.

#include "formats/layer.h"

namespace ardentide::layers {

class BsnesLayer final : public Layer {
public:
    std::string_view Name() const override { return "bsnes core data"; }
    bool Recognises(ByteView bytes) const override;
    Peeled Peel(ByteView bytes) const override;
};

} // namespace ardentide::layers
