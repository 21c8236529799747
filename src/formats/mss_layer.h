#pragma once
// A Mesen 2 save state (.mss; Core/Shared/SaveStateManager.cpp, GetSaveStateHeader and
// SaveVideoData; Utilities/Serializer.cpp, SaveTo): "MSS", u32 emulator version, u32 format
// version (4), u32 console type (0, the SNES), a screenshot (u32 frame-buffer size, width,
// height, scale x 100, compressed size, then that many zlib bytes), u32 ROM-name length and the
// name, a u8 "compressed" flag, and for 1 a u32 unpacked size, a u32 packed size and one zlib
// stream to the end of the file (for 0 the records themselves). The records: mss_records_layer.h.
// A save keeps everything before the data byte for byte and compresses the records again.

#include "formats/layer.h"

namespace ardentide::layers {

class MssLayer final : public Layer {
public:
    std::string_view Name() const override { return "Mesen 2 state"; }
    bool Recognises(ByteView bytes) const override;
    Peeled Peel(ByteView bytes) const override;
    Bytes Wrap(ByteView inner, const WrapNote* note, std::string& error) const override;
};

} // namespace ardentide::layers
