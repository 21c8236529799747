#pragma once
// A tiny SNES program for emulator tests: a 32 KiB LoROM image that fills the work memory with a
// pattern a reader can recognise at exactly one place, then idles with interrupts off. Every
// 16-bit word of bank 7E holds its own address (little-endian); every word of bank 7F holds the
// complement of its address.

#include "stores/save_state_file.h"
#include <cstddef>
#include <cstdint>

namespace ardentide::test {

inline constexpr std::size_t kTestRomSize = 0x8000;
inline constexpr std::size_t kWorkMemoryBankSize = 0x10000;

// The header can declare no battery memory, or 2^k KiB for k from 1 to 7: the size byte counts
// powers of two of 1 KiB, where 0 means none, and the cores read only its low three bits.
inline constexpr std::size_t kMinBatteryKiB = 2;
inline constexpr std::size_t kMaxBatteryKiB = 128;

// The image, with batteryKiB of battery memory declared in its header (0 for none). Throws
// std::invalid_argument for a size the header cannot express.
Bytes TestRom(std::size_t batteryKiB);

// The 128 KiB the program leaves in the work memory: bank 7E, then bank 7F.
Bytes TestRomWorkMemory();

} // namespace ardentide::test
