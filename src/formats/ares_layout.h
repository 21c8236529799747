#pragma once
// Where ares puts things in its Super Famicom save states (.bs1 to .bs9), from the serialize
// functions of its public sources (github.com/ares-emulator/ares, tag v126): ares/ares/ares.hpp
// (SerializerSignature, SerializerVersion); sfc/system/serialization.cpp System::serialize;
// ares/ares/random.hpp Random::serialize; sfc/cartridge/serialization.cpp; sfc/cpu/
// serialization.cpp; component/processor/wdc65816/serialization.cpp and wdc65816.hpp (the
// registers' types); ares/ares/scheduler/thread.cpp Thread::serialize, setFrequency and
// thread.hpp; sfc/ppu/counter/serialization.cpp and counter.hpp; sfc/system/system.cpp (the CPU
// clock). The file is the serializer's stream as it is: no compression, checksum or length.
// nall's serializer writes integers little-endian in their own size (an n24 register in four
// bytes), a bool as one byte and an array element by element. Every field has its fixed place,
// but the cartridge's save memory of N bytes comes first and the state does not record N.
// The only file that spells an ares offset.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ardentide::layers::ares {

inline constexpr std::string_view kSignature = "BST1"; // u32 0x31545342, as bsnes's
inline constexpr std::size_t kSynchronize = 4;         // bool: 1 in every state file
inline constexpr std::size_t kVersion = 5;             // char[16]: "125", NUL-padded
inline constexpr std::size_t kVersionLength = 16;
inline constexpr std::size_t kRandomEntropy = 533;  // after char[512] description: u32 0..2,
inline constexpr std::uint32_t kLargestEntropy = 2; //   then u64 state, u64 increment
inline constexpr std::size_t kSaveMemory = 553;     // Cartridge::serialize: ram, N bytes

// The serializer version ares v125 to v126 write (v125, v125.1 and v126 serialize alike); ares
// loads a state only of its own version, and v127 on put another field in the header.
inline constexpr std::string_view kReadVersion = "125";
inline constexpr std::string_view kReadVersionReleases = "ares v125 to v126";

// The CPU's state, from the end of the save memory on (CPU::serialize):
inline constexpr std::size_t kCpuFlags = 17;     // WDC65816: after pc u32, a x y z s d u16, b u8:
inline constexpr std::size_t kCpuFlagCount = 12; //   p.c..p.n, e, irq, wai, stp (bools)
inline constexpr std::size_t kCpuFrequency = 48; // Thread: u64 frequency, u64 scalar, u64 clock
inline constexpr std::size_t kCpuScalar = 56;
inline constexpr std::size_t kCounterFlags = 72; // PPUcounter: interlace, field (bools)
inline constexpr std::size_t kCounterFlagCount = 2;
inline constexpr std::size_t kWorkMemory = 98; // wram[128 KiB]: bank 7E, then 7F

// Thread::setFrequency rounds the clock (NTSC colour burst x 6, PAL colour burst x 4.8) and keeps
// the scalar Second / frequency beside it, Second being 2^63 - 1.
inline constexpr std::uint64_t kNtscCpuFrequency = 21477273;
inline constexpr std::uint64_t kPalCpuFrequency = 21281370;
inline constexpr std::uint64_t kSecond = ~std::uint64_t{0} >> 1;

// The cartridge's save memory: none, or a power of two from 1 KiB to 512 KiB.
inline constexpr std::size_t kSmallestSaveMemory = 1024;
inline constexpr std::size_t kLargestSaveMemory = 512 * 1024;

static_assert(kSaveMemory + kWorkMemory == 651, "measured on a real ares 126 state");

} // namespace ardentide::layers::ares
