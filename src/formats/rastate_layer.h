#pragma once
// RetroArch's state container (1.13 and later; tasks/task_save.c, content_write_serialized_state):
// "RASTATE" and a version byte 1, then blocks of a 4-byte id, a u32 payload length and the
// payload padded with zeros to a multiple of 8: "MEM " (the core's own data), "ACHV", "RPLY", ...,
// "END ". The MEM block's payload is the inner bytes; every other byte stays as it is.

#include "formats/layer.h"

namespace ardentide::layers {

class RastateLayer final : public Layer {
public:
    std::string_view Name() const override { return "RetroArch state"; }
    bool Recognises(ByteView bytes) const override;
    Peeled Peel(ByteView bytes) const override;
};

} // namespace ardentide::layers
