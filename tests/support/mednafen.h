#pragma once
// Mednafen save states built from their published shape (src/state.cpp), written here on their
// own (not by the engine), so that tests check the engine against them.

#include "stores/save_state_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ardentide::test {

struct MednafenVariable {
    std::string name;
    Bytes value;
};

struct MednafenSection {
    std::string name;
    std::vector<MednafenVariable> variables;
};

// Where the work memory lies in the snes module's bsnes core state: after "BST1", the serializer
// version, a CRC-32 and a 512-byte description.
inline constexpr std::size_t kMednafenBsnesWorkMemory = 524;

// A state as Mednafen 1.29.0 writes it, not compressed: the header, a preview picture of
// width x height pixels (none for 0 x 0, as the autosave has) and the sections.
Bytes MednafenState(const std::vector<MednafenSection>& sections, std::uint32_t previewWidth = 0,
                    std::uint32_t previewHeight = 0);

// The sections of the snes module around the work memory: the input's, then "DATA" with the bsnes
// core's state ("OmniCat": its header, the work memory, the other memories and the cartridge's
// batteryMemory bytes, the rest) and a few latches after it.
std::vector<MednafenSection> MednafenSnesSections(const Bytes& workMemory,
                                                  std::size_t batteryMemory = 8192);
// The sections of the snes_faust module: the input's, "SNES" with "WRAM" among a few registers,
// then the processor's, the sound's and the cartridge's.
std::vector<MednafenSection> MednafenFaustSections(const Bytes& workMemory);

// Where the bytes of a variable start in a state (not compressed); throws where it has none.
std::size_t MednafenVariableAt(const Bytes& state, const std::string& section,
                               const std::string& variable);

} // namespace ardentide::test
