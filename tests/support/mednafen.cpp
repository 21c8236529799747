#include "mednafen.h"

#include <stdexcept>

namespace ardentide::test {
namespace {

constexpr std::size_t kHeader = 32;
constexpr std::size_t kSectionName = 32;
constexpr std::uint32_t kVersion = 0x00102900; // 1.29.0

void PutLE(Bytes& to, std::size_t at, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i)
        to[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

void AppendLE(Bytes& to, std::uint64_t value, int width) {
    to.resize(to.size() + static_cast<std::size_t>(width));
    PutLE(to, to.size() - static_cast<std::size_t>(width), value, width);
}

std::uint32_t ReadLE(const Bytes& from, std::size_t at) {
    return from.at(at) | from.at(at + 1) << 8 | from.at(at + 2) << 16 |
           static_cast<std::uint32_t>(from.at(at + 3)) << 24;
}

Bytes Filled(std::size_t length, std::uint8_t seed) {
    Bytes bytes(length);
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

} // namespace

Bytes MednafenState(const std::vector<MednafenSection>& sections, std::uint32_t previewWidth,
                    std::uint32_t previewHeight) {
    Bytes state(kHeader, 0);
    const std::string magic = "MDFNSVST";
    std::copy(magic.begin(), magic.end(), state.begin());
    PutLE(state, 8, 1700000000, 8); // the time it was saved
    PutLE(state, 16, kVersion, 4);
    PutLE(state, 24, previewWidth, 4);
    PutLE(state, 28, previewHeight, 4);
    const Bytes preview = Filled(std::size_t{previewWidth} * previewHeight * 3, 0x40);
    state.insert(state.end(), preview.begin(), preview.end());
    for (const MednafenSection& section : sections) {
        Bytes name(kSectionName, 0);
        std::copy(section.name.begin(), section.name.end(), name.begin());
        state.insert(state.end(), name.begin(), name.end());
        const std::size_t lengthAt = state.size();
        AppendLE(state, 0, 4);
        for (const MednafenVariable& variable : section.variables) {
            state.push_back(static_cast<std::uint8_t>(variable.name.size()));
            state.insert(state.end(), variable.name.begin(), variable.name.end());
            AppendLE(state, variable.value.size(), 4);
            state.insert(state.end(), variable.value.begin(), variable.value.end());
        }
        PutLE(state, lengthAt, state.size() - lengthAt - 4, 4);
    }
    PutLE(state, 20, state.size(), 4);
    return state;
}

std::vector<MednafenSection> MednafenSnesSections(const Bytes& workMemory,
                                                  std::size_t batteryMemory) {
    Bytes core;
    const std::string signature = "BST1";
    core.insert(core.end(), signature.begin(), signature.end());
    AppendLE(core, 4, 4);          // serializer version
    AppendLE(core, 0x3E5C1A27, 4); // the cartridge's CRC-32
    core.resize(core.size() + 512, 0);
    core.insert(core.end(), workMemory.begin(), workMemory.end());
    for (const std::size_t memory : {std::size_t{65536}, std::size_t{65536}, std::size_t{544},
                                     std::size_t{512}, batteryMemory, std::size_t{1800}}) {
        const Bytes filled = Filled(memory, static_cast<std::uint8_t>(memory));
        core.insert(core.end(), filled.begin(), filled.end());
    }
    return {
        {"MDFNRINP", {{"0000000001", Bytes(2, 0)}, {"0100000001", Bytes(2, 0)}}},
        {"DATA",
         {{"OmniCat", core},
          {"PadLatch", Filled(16, 1)},
          {"MouseXLatch", Filled(4, 2)},
          {"inpp->port[1].superscope.pauselock", Bytes(1, 0)}}},
    };
}

std::vector<MednafenSection> MednafenFaustSections(const Bytes& workMemory) {
    return {
        {"MDFNRINP", {{"0000000001", Bytes(2, 0)}, {"0100000001", Bytes(2, 0)}}},
        {"SNES",
         {{"WRAM", workMemory},
          {"Multiplicand", Filled(1, 3)},
          {"MultProduct", Filled(2, 4)},
          {"WMAddress", Filled(4, 5)}}},
        {"CPU", {{"CPUM.PIN_Delay", Filled(4, 6)}, {"CPUM.mdr", Filled(1, 7)}}},
        {"APU", {{"APURAM", Filled(65536, 8)}, {"IOFromSPC700", Filled(4, 9)}}},
        {"CART", {{"&CartRAM[0]", Filled(8192, 10)}}},
    };
}

std::size_t MednafenVariableAt(const Bytes& state, const std::string& section,
                               const std::string& variable) {
    const std::size_t end = ReadLE(state, 20) & 0x7FFFFFFF;
    std::size_t at = kHeader + std::size_t{ReadLE(state, 24)} * ReadLE(state, 28) * 3;
    while (at < end) {
        const std::string name(state.begin() + static_cast<std::ptrdiff_t>(at),
                               state.begin() + static_cast<std::ptrdiff_t>(at + kSectionName));
        const std::size_t sectionEnd = at + kSectionName + 4 + ReadLE(state, at + kSectionName);
        at += kSectionName + 4;
        if (name.substr(0, name.find('\0')) != section) {
            at = sectionEnd;
            continue;
        }
        while (at < sectionEnd) {
            const std::size_t nameLength = state.at(at);
            const std::string found(state.begin() + static_cast<std::ptrdiff_t>(at + 1),
                                    state.begin() +
                                        static_cast<std::ptrdiff_t>(at + 1 + nameLength));
            const std::size_t length = ReadLE(state, at + 1 + nameLength);
            at += 1 + nameLength + 4;
            if (found == variable)
                return at;
            at += length;
        }
    }
    throw std::runtime_error("no variable " + variable + " in section " + section);
}

} // namespace ardentide::test
