#pragma once
// A state file of the standalone bsnes emulator, v115 and later (.bst, alone or inside its .bsz
// archive; bsnes target-bsnes/program/states.cpp, Program::saveState): a u32 signature
// 0x5A220000, the u32 sizes R and P of the packed state and the packed preview, then R bytes of
// core data ("BST1") in nall's byte run-length code and P bytes of a 256x240 preview picture in
// its two-byte one. A save packs the data again exactly as bsnes does and keeps the preview's
// bytes as they are.

#include "formats/layer.h"

namespace ardentide::layers {

class BstLayer final : public Layer {
public:
    std::string_view Name() const override { return "bsnes state"; }
    bool Recognises(ByteView bytes) const override;
    Peeled Peel(ByteView bytes) const override;
    Bytes Wrap(ByteView inner, const WrapNote* note, std::string& error) const override;
};

// nall's run-length code of bytes (nall/encode/rle.hpp, Encode::RLE<1>): a u64 unpacked size,
// then runs: a byte n < 128 and n + 1 bytes as they are, or a byte 128 + n and one byte that
// stands n + 4 times. Packs as bsnes packs, byte for byte.
Bytes BsnesRlePack(ByteView data);

// The bytes BsnesRlePack packed; empty with error set when they do not unpack to exactly the
// size they state (a run past it, bytes missing or left over, a size far past a save state).
Bytes BsnesRleUnpack(ByteView packed, std::string& error);

} // namespace ardentide::layers
