#pragma once
// Snes9x save states built from their published shape: "#!s9xsnp:" and a four-digit version,
// then blocks of a three-letter name, ':', a six-digit length (or "------" and four bytes), ':'
// and the data.

#include "stores/save_state_file.h"

#include <string>
#include <utility>
#include <vector>

namespace ardentide::test {

struct Snes9xBlock {
    std::string name;
    Bytes data;
    bool longLength = false; // write the length as "------" and four bytes
};

Bytes Snes9xState(const std::vector<Snes9xBlock>& blocks);

// A state with a few blocks around a RAM block holding ram (131072 bytes).
Bytes Snes9xStateWithRam(const Bytes& ram);

// Decompresses with the system's gzip program, the reader players' tools use; throws on failure.
Bytes GunzipWithSystemTool(const std::string& path);

// The work memory of a ZSNES-shaped image.
Bytes WorkMemoryOf(const Bytes& zsnesImage);

// Blocks of an unpacked state, in order.
std::vector<Snes9xBlock> Snes9xBlocks(const Bytes& state);
// Where the data of the block of that name starts in an unpacked state; throws where none is.
std::size_t Snes9xBlockDataAt(const Bytes& state, const std::string& name);

} // namespace ardentide::test
