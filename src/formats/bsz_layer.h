#pragma once
// The ZIP archive that standalone bsnes keeps beside a ROM file (.bsz; target-bsnes/program/
// states.cpp): one stored (not compressed) entry per state, named like "Quick/Slot 1.bst",
// the one saved last standing last. A save rewrites the one entry that was opened (zip_archive.h)
// and keeps every other entry, its name, time and place.

#include "formats/layer.h"

namespace ardentide::layers {

class BszLayer final : public Layer {
public:
    std::string_view Name() const override { return "bsnes state archive"; }
    bool Recognises(ByteView bytes) const override;
    Peeled Peel(ByteView bytes) const override { return PeelEntry(bytes, {}); }
    bool HoldsEntries() const override { return true; }
    Peeled PeelEntry(ByteView bytes, const std::string& entry) const override;
    Bytes Wrap(ByteView inner, const WrapNote* note, std::string& error) const override;
};

} // namespace ardentide::layers
