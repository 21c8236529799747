#pragma once
// Super Famicom save states of the ares emulator built field by field as ares's serialize
// functions write them (tag v126: sfc/system/serialization.cpp and the functions it calls), on
// their own and not from the engine's table of offsets, so that tests check the engine against
// ares's order of fields.

#include "stores/save_state_file.h"

#include <cstdint>
#include <string>

namespace ardentide::test {

inline constexpr std::uint64_t kAresNtscFrequency = 21477273;
inline constexpr std::uint64_t kAresPalFrequency = 21281370;
// Where the work memory lies: 651 bytes in, after the cartridge's save memory.
inline constexpr std::size_t kAresWorkMemory = 651;

struct AresShape {
    std::size_t saveMemory = 8192; // the cartridge's save memory, filled with 0xFF
    std::uint64_t frequency = kAresNtscFrequency;
    std::string version = "125";
    std::uint8_t synchronize = 1;
};

// An ares state around the given 128 KiB of work memory; after the CPU's state come stand-ins
// for the other chips, one of them a thread at the CPU's clock as the picture processor's is.
Bytes AresState(const Bytes& workMemory, const AresShape& shape = {});

} // namespace ardentide::test
