#pragma once
// Where Mednafen puts things in its save states, from its public sources (1.29.0). The only file
// that spells a Mednafen offset.
//
//   src/state.cpp: MDFNSS_SaveSM writes the header, the preview and the sections;
//     MDFNSS_StateAction writes a section, SubWrite its variables; MDFNSS_LoadSM, MakeSectionMap
//     and ReadStateChunk read them back; MDFNI_SaveState gzips the whole at the level of the
//     setting filesys.state_comp_level (6; -1 writes it plain), and MDFNI_LoadState reads either.
//   src/snes/interface.cpp, StateAction: the snes module's bsnes core keeps its own serialized
//     state in one variable, "OmniCat" of section "DATA".
//   src/snes/src/system/serialization.cpp, System::serialize and serialize_all; src/snes/src/
//     memory/smemory/serialization.cpp, sBus::serialize: that state is a header and then the bus's
//     memories, the work memory first.
//   src/snes_faust/snes.cpp, StateAction: the snes_faust module keeps the work memory as the
//     variable "WRAM" of section "SNES".
// Every integer is little-endian.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace ardentide::layers::mednafen {

// The header.
inline constexpr std::string_view kMagic = "MDFNSVST";
inline constexpr std::size_t kVersionAt = 16;     // u32, after the magic and a u64 time
inline constexpr std::size_t kTotalLengthAt = 20; // u32: from the header's start to the end of
                                                  // the last section
inline constexpr std::uint32_t kTotalLengthMask =
    0x7FFFFFFF;                                     // bit 31: written on a big-endian host
inline constexpr std::size_t kPreviewWidthAt = 24;  // u32
inline constexpr std::size_t kPreviewHeightAt = 28; // u32
inline constexpr std::size_t kHeaderSize = 32;
inline constexpr std::size_t kPreviewBytesPerPixel = 3; // then width x height pixels of RGB
// MDFNSS_LoadSM refuses an older version. The version is the release's numbers written as
// hexadecimal digits: 0x00102900 is 1.29.0 (mednafen_layer.cpp words it).
inline constexpr std::uint32_t kOldestVersion = 0x900;

// A section: its name, padded with zeros to 32 bytes, a u32 length, then its variables.
inline constexpr std::size_t kSectionNameLength = 32;
inline constexpr std::size_t kSectionLengthSize = 4;
// A variable: a u8 name length, the name (no zero after it), a u32 length, then its bytes.
inline constexpr std::size_t kVariableNameLengthSize = 1;
inline constexpr std::size_t kVariableLengthSize = 4;

// The snes_faust module.
inline constexpr std::string_view kFaustSection = "SNES";
inline constexpr std::string_view kFaustWorkMemory = "WRAM";

// The snes module: its core's state ("BST1"), then the work memory.
inline constexpr std::string_view kBsnesSection = "DATA";
inline constexpr std::string_view kBsnesState = "OmniCat";

namespace bsnes {
inline constexpr std::string_view kSignature = "BST1"; // u32 0x31545342
inline constexpr std::size_t kVersionAt = 4;           // u32
inline constexpr std::uint32_t kVersion = 4;           // bsnesSerializerVersion (src/base.hpp)
// After the version: a u32 CRC-32 of the cartridge and a 512-byte description (zeros). Then the
// bus: the work memory first, so it lies here whatever the cartridge holds.
inline constexpr std::size_t kWorkMemory = 524;
static_assert(kWorkMemory == 4 + 4 + 4 + 512);
} // namespace bsnes

} // namespace ardentide::layers::mednafen
