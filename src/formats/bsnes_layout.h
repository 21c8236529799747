#pragma once
// Where bsnes puts things in its core data ("BST1"), from the serialize functions of its public
// sources. bsnes writes every field in a fixed order with no tags, so the offsets after the
// cartridge's battery (or expansion) memory move with its size N, which the data does not store.
// The only file that spells a bsnes offset.
//
//   bsnes v115 (github.com/bsnes-emu/bsnes, tag v115): sfc/system/serialization.cpp
//     System::serialize, serializeAll; emulator/random.hpp Random::serialize;
//     sfc/cartridge/serialization.cpp; processor/wdc65816/serialization.cpp;
//     sfc/sfc.hpp Thread::serialize; sfc/ppu/counter/serialization.cpp; sfc/cpu/serialization.cpp
//   bsnes-mercury (github.com/libretro/bsnes-mercury): sfc/sfc.hpp (SerializerVersion 27),
//     sfc/system/serialization.cpp, sfc/system/system.hpp (Random), sfc/cartridge/
//     serialization.cpp, processor/r65816/serialization.cpp, sfc/cpu/serialization.cpp and
//     sfc/alt/cpu/serialization.cpp (the same start for all three profiles), PPUcounter in
//     sfc/ppu, sfc/alt/ppu-balanced and sfc/alt/ppu-performance (the same fields).
// nall's serializer writes integers little-endian in their own size, a bool as one byte (0 or 1)
// and a uint24 register in four bytes.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ardentide::layers::bsnes {

inline constexpr std::string_view kSignature = "BST1"; // u32 0x31545342
inline constexpr std::size_t kSignatureLength = 4;

inline constexpr std::uint32_t kNtscCpuFrequency = 21477272; // System::load / cpu_frequency
inline constexpr std::uint32_t kPalCpuFrequency = 21281370;

// The cartridge's battery or expansion memory: none, or a power of two from 1 KiB to 512 KiB.
inline constexpr std::size_t kSmallestBatteryMemory = 1024;
inline constexpr std::size_t kLargestBatteryMemory = 512 * 1024;

namespace v115 {
inline constexpr std::size_t kSerializeSize = 4; // u32: the size of the whole data
inline constexpr std::size_t kVersion = 8;       // char[16]: "115"
inline constexpr std::size_t kVersionLength = 16;
inline constexpr unsigned kOldestVersion = 115;
inline constexpr std::size_t kSynchronize = 536;   // bool, after a 512-byte description
inline constexpr std::size_t kFastPpu = 537;       // bool
inline constexpr std::size_t kRandomEntropy = 538; // uint 0..2, then u64 state, u64 increment
inline constexpr unsigned kLargestEntropy = 2;
inline constexpr std::size_t kBatteryMemory = 558; // Cartridge::serialize: N bytes
// From the end of the battery memory on:
inline constexpr std::size_t kCpuFlags = 17;     // after pc u32, a x y z s d u16, b u8:
inline constexpr std::size_t kCpuFlagCount = 12; //   p.c..p.n, e, irq, wai, stp (bools)
inline constexpr std::size_t kCpuFrequency = 48; // Thread::serialize: u32, then i64 clock
inline constexpr std::size_t kCounterFlags = 60; // PPUcounter: interlace, field (bools)
inline constexpr std::size_t kCounterFlagCount = 2;
inline constexpr std::size_t kWorkMemory = 86; // CPU::serialize: wram[128 KiB]
static_assert(kBatteryMemory + kCpuFrequency == 606, "measured on real v115 data");
static_assert(kBatteryMemory + kWorkMemory == 644, "measured on real v115 data");
} // namespace v115

namespace mercury {
inline constexpr std::size_t kVersion = 4; // u32
inline constexpr std::uint32_t kSerializerVersion = 27;
inline constexpr std::size_t kProfile = 584; // char[16], after hash[64], description[512]
inline constexpr std::size_t kProfileLength = 16;
inline constexpr std::size_t kBatteryMemory = 600; // Cartridge::serialize: N bytes
// From the end of the battery memory on:
inline constexpr std::size_t kRegion = 0;        // System::serialize: u32 0 NTSC, 1 PAL
inline constexpr std::size_t kExpansion = 4;     // u32 0 none, 1 Satellaview; Random u32
inline constexpr std::size_t kCpuFlags = 28;     // after pc u32, a x y z s d u16:
inline constexpr std::size_t kCpuFlagCount = 8;  //   p.n..p.c (bools)
inline constexpr std::size_t kCpuModeFlags = 37; // after db u8: e, irq, wai (bools)
inline constexpr std::size_t kCpuModeFlagCount = 3;
inline constexpr std::size_t kCpuFrequency = 53; // Thread::serialize: u32, then i64 clock
inline constexpr std::size_t kCounterFlags = 65; // PPUcounter: interlace, field (bools)
inline constexpr std::size_t kCounterFlagCount = 2;
inline constexpr std::size_t kFieldHistory = 71; // bool[2048], then u16[2048] twice, i32
inline constexpr std::size_t kFieldHistoryCount = 2048;
inline constexpr std::size_t kWorkMemory = 10315; // CPU::serialize: wram[128 KiB]
static_assert(kFieldHistory + kFieldHistoryCount * (1 + 2 + 2) + 4 == kWorkMemory);
static_assert(kBatteryMemory + kCpuFrequency == 653, "measured on real bsnes-mercury data");
static_assert(kBatteryMemory + kWorkMemory == 10915, "measured on real bsnes-mercury data");
} // namespace mercury

} // namespace ardentide::layers::bsnes
