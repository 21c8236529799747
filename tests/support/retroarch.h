#pragma once
// RetroArch states and bsnes core data built from their published shapes, written here on their
// own (not by the engine's writers), so that tests check the engine against the formats.

#include "stores/save_state_file.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ardentide::test {

struct RastateBlock {
    std::string id; // four characters: "MEM ", "ACHV", ...
    Bytes data;
};

// "RASTATE", version 1, the blocks (each padded with zeros to a multiple of 8), "END ".
Bytes Rastate(const std::vector<RastateBlock>& blocks);
// A MEM block holding core, with an achievements block after it, as RetroArch 1.14 writes.
Bytes RastateOf(const Bytes& core);
// The blocks of a RetroArch state up to "END " (which is not listed).
std::vector<RastateBlock> RastateBlocks(const Bytes& state);

// rzip read with zlib alone: the unpacked bytes and the chunk size; throws when damaged.
Bytes RzipUnpack(const Bytes& file, std::uint32_t* chunkSize = nullptr);

// The test program's work memory: every 16-bit word of bank 7E holds its own address
// (little-endian), every word of bank 7F the complement of its address.
Bytes TestProgramMemory();

enum class Region { Ntsc, Pal };

// bsnes v115 core data for a cartridge with batteryMemory bytes of battery memory (filled with
// 0xFF as a fresh one is) around the given work memory.
Bytes BsnesV115Data(std::size_t batteryMemory, const Bytes& memory, Region region = Region::Ntsc);
// bsnes-mercury (serializer version 27, "Balanced") core data of the same kind.
Bytes MercuryData(std::size_t batteryMemory, const Bytes& memory, Region region = Region::Ntsc);

// The core data inside a state file of the standalone bsnes emulator (.bst): a 12-byte header,
// then the data in bsnes's run-length code.
Bytes BstCoreData(const Bytes& bst);

} // namespace ardentide::test
