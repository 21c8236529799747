#include "fuzz_input.h"

#include "fields/field_table.h"
#include "formats/bsnes_layout.h"
#include "formats/gzip_layer.h"
#include "formats/rzip_layer.h"
#include "formats/zsnes_layer.h"
#include "model/layout.h"
#include "support/standalone.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

namespace ardentide::fuzz {
namespace {

namespace L = layout;

constexpr std::string_view kZsnesSignature{"ZSNES Save State File V143\x1A\x8F", 28};
constexpr unsigned kBatteryChoices = 11; // none, 1 KiB .. 512 KiB
constexpr unsigned kMostArchiveStates = 3;

void Append(Bytes& to, std::string_view text) {
    to.insert(to.end(), text.begin(), text.end());
}

// "NAM:000012:" then the data.
void AppendBlock(Bytes& to, const char* name, const Bytes& data) {
    char header[16];
    std::snprintf(header, sizeof header, "%.3s:%06zu:", name, data.size());
    Append(to, header);
    to.insert(to.end(), data.begin(), data.end());
}

void AppendU32(Bytes& to, std::uint32_t value) {
    for (int i = 0; i < 4; ++i, value >>= 8)
        to.push_back(static_cast<std::uint8_t>(value));
}

// Blocks of a RetroArch state: id, u32 length, data padded to a multiple of 8.
void AppendRastateBlock(Bytes& to, const char* id, const Bytes& data) {
    Append(to, std::string_view(id, 4));
    AppendU32(to, static_cast<std::uint32_t>(data.size()));
    to.insert(to.end(), data.begin(), data.end());
    to.resize(to.size() + (8 - data.size() % 8) % 8, 0);
}

Bytes RetroArchState(const Bytes& core) {
    Bytes state;
    Append(state, "RASTATE\x01");
    AppendRastateBlock(state, "MEM ", core);
    AppendRastateBlock(state, "ACHV", Bytes(13, 'a'));
    AppendRastateBlock(state, "END ", {});
    return state;
}

// bsnes core data shaped as the serializers write it: the header, battery memory of 0xFF bytes,
// zeros up to the work memory with an NTSC CPU frequency in its place, the memory, and a tail.
Bytes BsnesData(bool mercury, std::size_t batteryMemory, const Bytes& memory) {
    namespace b = layers::bsnes;
    const std::size_t header = mercury ? b::mercury::kBatteryMemory : b::v115::kBatteryMemory;
    const std::size_t frequency = mercury ? b::mercury::kCpuFrequency : b::v115::kCpuFrequency;
    const std::size_t work = mercury ? b::mercury::kWorkMemory : b::v115::kWorkMemory;
    Bytes data(b::kSignature.begin(), b::kSignature.end());
    data.resize(header, 0);
    if (mercury)
        data[b::mercury::kVersion] = b::mercury::kSerializerVersion;
    else
        std::copy_n("115", 3, data.begin() + b::v115::kVersion);
    data.resize(header + batteryMemory, 0xFF);
    data.resize(header + batteryMemory + work, 0);
    for (std::size_t i = 0; i < 4; ++i)
        data[header + batteryMemory + frequency + i] =
            static_cast<std::uint8_t>(b::kNtscCpuFrequency >> (8 * i));
    data.insert(data.end(), memory.begin(), memory.end());
    data.resize(data.size() + 4000, 0x5A);
    if (!mercury)
        for (std::size_t i = 0; i < 4; ++i)
            data[b::v115::kSerializeSize + i] = static_cast<std::uint8_t>(data.size() >> (8 * i));
    return data;
}

std::size_t BatteryMemorySize(std::uint8_t choice) {
    namespace b = layers::bsnes;
    std::size_t size = 0;
    for (unsigned k = choice % kBatteryChoices; k > 0; --k)
        size = size == 0 ? b::kSmallestBatteryMemory : size * 2;
    return size; // none, 1 KiB .. 512 KiB
}

// A bsnes archive of states around bsnes v115 data, named as bsnes names its quick slots. Each
// state's memory differs from the others', so that a save into the wrong one shows.
Bytes BszArchive(std::size_t batteryMemory, const Bytes& memory, std::size_t states) {
    std::vector<test::ZipEntry> entries;
    for (std::size_t i = 0; i < states; ++i) {
        Bytes slot = memory;
        const auto mask = static_cast<std::uint8_t>(0x5A * i);
        for (std::uint8_t& b : slot)
            b ^= mask;
        test::ZipEntry entry;
        entry.name = "Quick/Slot " + std::to_string(i + 1) + ".bst";
        entry.data = test::Bst(BsnesData(false, batteryMemory, slot));
        entries.push_back(std::move(entry));
    }
    return test::Zip(entries);
}

} // namespace

const char* ContainerName(Container kind) {
    switch (kind) {
    case Container::Zsnes:
        return "zsnes";
    case Container::Snes9x:
        return "snes9x";
    case Container::Snes9xCompressed:
        return "snes9x-gzip";
    case Container::RetroArchSnes9x:
        return "retroarch-snes9x";
    case Container::RetroArchSnes9xRzip:
        return "retroarch-snes9x-rzip";
    case Container::RetroArchBsnesRzip:
        return "retroarch-bsnes-v115-rzip";
    case Container::RetroArchMercuryRzip:
        return "retroarch-bsnes-mercury-rzip";
    case Container::Bst:
        return "bsnes-bst";
    case Container::BszArchive:
        return "bsnes-bsz";
    case Container::MssCompressed:
        return "mesen2-mss";
    case Container::MssPlain:
        return "mesen2-mss-plain";
    case Container::WholeFile:
        return "whole-file";
    }
    return "?";
}

std::size_t EntryChoice(std::uint8_t nameLength, std::size_t entries) {
    return entries == 0 ? 0 : nameLength % entries;
}

Bytes Repeated(std::span<const std::uint8_t> bytes, std::size_t length) {
    if (bytes.size() >= length)
        return Bytes(bytes.begin(), bytes.end());
    Bytes out(length + bytes.size());
    if (bytes.empty())
        return out;
    // Doubling the repeated prefix keeps the period and costs a few copies instead of a loop per
    // byte (which the fuzzer's coverage hooks would make slow).
    std::copy(bytes.begin(), bytes.end(), out.begin());
    for (std::size_t filled = bytes.size(); filled < out.size();) {
        const std::size_t n = std::min(filled, out.size() - filled);
        std::copy_n(out.begin(), n, out.begin() + static_cast<std::ptrdiff_t>(filled));
        filled += n;
    }
    return out;
}

Bytes StateFile(Container kind, std::span<const std::uint8_t> bytes, std::uint8_t nameLength) {
    if (kind == Container::WholeFile)
        return Bytes(bytes.begin(), bytes.end());
    if (kind == Container::Zsnes) {
        // A ZSNES state starts with its signature; without it, bytes that happen to start like
        // another container would be that container (any start is load_fuzzer's business).
        Bytes state = Repeated(bytes, layers::kZsnesWorkMemoryOffset + WorkMemoryNeeded());
        std::copy(kZsnesSignature.begin(), kZsnesSignature.end(), state.begin());
        return state;
    }

    Bytes memory = Repeated(bytes, L::kWorkMemorySize);
    memory.resize(L::kWorkMemorySize);
    switch (kind) {
    case Container::Bst:
        return test::Bst(BsnesData(false, BatteryMemorySize(nameLength), memory));
    case Container::BszArchive:
        return BszArchive(BatteryMemorySize(nameLength), memory,
                          1 + nameLength / kBatteryChoices % kMostArchiveStates);
    case Container::MssCompressed:
    case Container::MssPlain:
        return test::Mss(test::MssData(test::MesenRecords(memory, BatteryMemorySize(nameLength))),
                         kind == Container::MssCompressed);
    default:
        break;
    }

    Bytes state;
    Append(state, "#!s9xsnp:0011\n");
    AppendBlock(state, "NAM", Bytes(nameLength, 'n'));
    AppendBlock(state, "RAM", memory);
    AppendBlock(state, "SRA", Bytes(nameLength, 's'));
    switch (kind) {
    case Container::Snes9x:
        return state;
    case Container::Snes9xCompressed:
        return GzipCompress(state);
    case Container::RetroArchSnes9x:
        return RetroArchState(state);
    case Container::RetroArchSnes9xRzip:
        return layers::RzipCompress(RetroArchState(state), 4096);
    default: // bsnes data below; the other files are made above
        break;
    }
    const bool mercury = kind == Container::RetroArchMercuryRzip;
    return layers::RzipCompress(
        RetroArchState(BsnesData(mercury, BatteryMemorySize(nameLength), memory)));
}

} // namespace ardentide::fuzz
