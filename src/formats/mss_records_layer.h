#pragma once
// The data of a Mesen 2 state (Utilities/Serializer.h, Stream and StreamArray; Serializer.cpp,
// LoadFrom): records of an ASCII key, a 0 byte, a u32 size and the value, in the order the
// emulator writes them. The SNES work memory is the record "memoryManager.workRam"
// (SnesMemoryManager::Serialize), 128 KiB. Reached only through MssLayer: the records carry no
// mark of their own.

#include "formats/layer.h"

namespace ardentide::layers {

class MssRecordsLayer final : public Layer {
public:
    std::string_view Name() const override { return "Mesen 2 state"; }
    bool Recognises(ByteView) const override { return false; }
    Peeled Peel(ByteView bytes) const override;
};

} // namespace ardentide::layers
