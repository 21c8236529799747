#pragma once
// A Mednafen save state (.mc0 to .mc9, the autosave .mca; offsets in mednafen_layout.h): a 32-byte
// header ("MDFNSVST", a time, the version, the state's length and the size of a preview picture),
// the preview, then named sections of named variables. The snes_faust module keeps the work memory
// in a variable of its own, which this layer names; the snes module keeps its bsnes core's whole
// state in one variable, which mednafen_bsnes_layer.h reads. The file is gzip-compressed unless
// Mednafen was told otherwise; the gzip layer unpacks it first.
// The work memory never changes its length, so every length field stays right and a save changes
// nothing but the memory's bytes.

#include "formats/layer.h"

namespace ardentide::layers {

class MednafenLayer final : public Layer {
public:
    std::string_view Name() const override { return "Mednafen state"; }
    bool Recognises(ByteView bytes) const override;
    Peeled Peel(ByteView bytes) const override;
};

} // namespace ardentide::layers
