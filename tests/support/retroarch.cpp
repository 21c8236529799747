/*
 * Builds RetroArch state files and bsnes core data byte by byte, and takes state, rzip and .bst
 * files apart again. The two core builders lay out a front part, battery memory, processor fields,
 * work memory and filler in that order; RastateOf can then wrap such data as a state. Numbers go
 * through two little-endian helpers. The readers RzipUnpack and BstCoreData undo the packing
 * around the data and leave its content alone.
 */
#include "retroarch.h"

#include "formats/bsnes_layout.h"
#include "model/layout.h"
#include "support/zsnes_layout.h"

#include <stdexcept>
#include <zlib.h>

namespace ardentide::test {
namespace {

namespace b = layers::bsnes;

// Overwrites four bytes that must already exist, lowest first: 300 becomes 2C 01 00 00.
void PutU32(Bytes& to, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        to[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(const Bytes& from, std::size_t at) {
    std::uint32_t value = 0;
    // Starts at the highest byte and shifts it up. at() throws when the input ends within the
    // number.
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | from.at(at + i);
    return value;
}

void Append(Bytes& to, const std::string& text) {
    to.insert(to.end(), text.begin(), text.end());
}

std::uint32_t Frequency(Region region) {
    return region == Region::Ntsc ? b::kNtscCpuFrequency : b::kPalCpuFrequency;
}

} // namespace

Bytes Rastate(const std::vector<RastateBlock>& blocks) {
    Bytes state;
    Append(state, "RASTATE");
    state.push_back(1);
    auto block = [&](const std::string& id, const Bytes& data) {
        Append(state, id);
        state.resize(state.size() + 4);
        // The length is that of the data without its padding, so a reader can tell the two apart.
        PutU32(state, state.size() - 4, static_cast<std::uint32_t>(data.size()));
        state.insert(state.end(), data.begin(), data.end());
        // 45 bytes get 3 zeros. The outer remainder turns 8 into 0, so data that already fits gets
        // none.
        state.resize(state.size() + (8 - data.size() % 8) % 8, 0);
    };
    for (const RastateBlock& b : blocks)
        block(b.id, b.data);
    block("END ", {});
    return state;
}

Bytes RastateOf(const Bytes& core) {
    // 45 is not a multiple of 8, so this block has padding. The bytes run 1, 8, 15 and so on,
    // which makes a shifted copy show.
    Bytes achievements(45);
    for (std::size_t i = 0; i < achievements.size(); ++i)
        achievements[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return Rastate({{"MEM ", core}, {"ACHV", achievements}});
}

std::vector<RastateBlock> RastateBlocks(const Bytes& state) {
    std::vector<RastateBlock> blocks;
    // Starts behind the seven letters and the version byte, and goes on while a block header of 8
    // bytes fits.
    for (std::size_t at = 8; at + 8 <= state.size();) {
        RastateBlock block{std::string(state.begin() + static_cast<std::ptrdiff_t>(at),
                                       state.begin() + static_cast<std::ptrdiff_t>(at + 4)),
                           {}};
        const std::size_t length = GetU32(state, at + 4);
        if (block.id == "END ")
            break;
        at += 8;
        block.data.assign(state.begin() + static_cast<std::ptrdiff_t>(at),
                          state.begin() + static_cast<std::ptrdiff_t>(at + length));
        // Steps over the padding too: a block of 45 bytes takes up 48.
        at += (length + 7) / 8 * 8;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

Bytes RzipUnpack(const Bytes& file, std::uint32_t* chunkSize) {
    if (file.size() < 20 || std::string(file.begin(), file.begin() + 8) != "#RZIPv\x01#")
        throw std::runtime_error("not rzip");
    // The 20-byte header holds 8 bytes of mark, the chunk size, and the total size as a low and a
    // high half.
    const std::uint32_t chunk = GetU32(file, 8);
    const std::uint64_t total = GetU32(file, 12) | std::uint64_t{GetU32(file, 16)} << 32;
    if (chunkSize)
        *chunkSize = chunk;
    Bytes out;
    // A chunk is its packed length and a zlib stream. The last may unpack to less than the chunk
    // size, so the count that uncompress reports is used. One that unpacks to more does not fit in
    // piece and ends in the exception.
    for (std::size_t at = 20; at < file.size();) {
        const std::uint32_t length = GetU32(file, at);
        at += 4;
        Bytes piece(chunk);
        uLongf produced = chunk;
        if (uncompress(piece.data(), &produced, file.data() + at, length) != Z_OK)
            throw std::runtime_error("a damaged rzip chunk");
        out.insert(out.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(produced));
        at += length;
    }
    // Catches a file that stops cleanly between two chunks, which the loop accepts.
    if (out.size() != total)
        throw std::runtime_error("rzip total size does not match");
    return out;
}

Bytes TestProgramMemory() {
    Bytes memory(test::zsnes::kWorkMemorySize);
    constexpr std::size_t kBank = 0x10000;
    for (std::size_t at = 0; at < memory.size(); at += 2) {
        const auto address = static_cast<std::uint16_t>(at % kBank);
        // Index 0x1234 holds 34 12. Index 0x11234 has the same address within its bank and holds
        // the complement 0xEDCB, as CB ED. A byte moved to another place or bank therefore shows.
        const auto word = static_cast<std::uint16_t>(at < kBank ? address : ~address);
        memory[at] = static_cast<std::uint8_t>(word & 0xFF);
        memory[at + 1] = static_cast<std::uint8_t>(word >> 8);
    }
    return memory;
}

Bytes BsnesV115Data(std::size_t batteryMemory, const Bytes& memory, Region region) {
    namespace v = b::v115;
    Bytes data(b::kSignature.begin(), b::kSignature.end());
    // Fields before the battery memory have fixed offsets. Those behind it count from after,
    // because the battery size moves them.
    data.resize(v::kBatteryMemory, 0);
    std::copy_n("115", 3, data.begin() + v::kVersion);
    data[v::kSynchronize] = 1;
    data[v::kRandomEntropy] = 2;
    data.resize(v::kBatteryMemory + batteryMemory, 0xFF);
    const std::size_t after = data.size();
    // Grows the data to exactly where work memory begins, so the insert below lands in its place.
    data.resize(after + v::kWorkMemory, 0);
    data[after + v::kCpuFlags + 8] = 1; // emulation mode
    PutU32(data, after + v::kCpuFrequency, Frequency(region));
    data.insert(data.end(), memory.begin(), memory.end());
    data.resize(data.size() + 150000, 0x2A); // the other chips, then the thread stacks
    // Written last, when the full length is known.
    PutU32(data, v::kSerializeSize, static_cast<std::uint32_t>(data.size()));
    return data;
}

Bytes MercuryData(std::size_t batteryMemory, const Bytes& memory, Region region) {
    namespace m = b::mercury;
    Bytes data(b::kSignature.begin(), b::kSignature.end());
    data.resize(m::kBatteryMemory, 0);
    // The steps are those of BsnesV115Data with other offsets, but this layout gets no total size.
    PutU32(data, m::kVersion, m::kSerializerVersion);
    std::copy_n("Balanced", 8, data.begin() + m::kProfile);
    data.resize(m::kBatteryMemory + batteryMemory, 0xFF);
    const std::size_t after = data.size();
    data.resize(after + m::kWorkMemory, 0);
    PutU32(data, after + m::kRegion, region == Region::Ntsc ? 0 : 1);
    PutU32(data, after + m::kExpansion, 1);
    PutU32(data, after + m::kCpuFrequency, Frequency(region));
    // Entries 0, 3, 6 and so on are 1 and the others stay 0, so the table is neither empty nor
    // uniform.
    for (std::size_t i = 0; i < m::kFieldHistoryCount; i += 3)
        data[after + m::kFieldHistory + i] = 1;
    data.insert(data.end(), memory.begin(), memory.end());
    data.resize(data.size() + 240000, 0x2A);
    return data;
}

Bytes BstCoreData(const Bytes& bst) {
    // nall/decode/rle.hpp, Decode::RLE<1>: a u64 size, then runs: a byte n < 128 copies n + 1
    // bytes, a byte n >= 128 repeats the next byte (n & 127) + 4 times.
    constexpr std::size_t kHeader = 12;
    std::size_t at = kHeader;
    // Past the end it yields zeros. A zero is a literal run of one byte, so the loop below still
    // moves forward on cut input.
    const auto next = [&] { return at < bst.size() ? bst[at++] : std::uint8_t{0}; };
    std::uint64_t size = 0;
    for (int i = 0; i < 8; ++i)
        size |= std::uint64_t{next()} << (8 * i);
    Bytes out;
    while (out.size() < size) {
        const std::uint8_t n = next();
        if (n < 128) {
            for (int i = 0; i <= n; ++i)
                out.push_back(next());
        } else {
            // next() runs once here, so one byte is consumed however long the repeat. A code of
            // 0x83 gives 3 + 4 = 7 copies.
            out.insert(out.end(), std::size_t{(n & 127u) + 4u}, next());
        }
    }
    // The last run may overshoot the stated size; the surplus is cut.
    out.resize(size);
    return out;
}

} // namespace ardentide::test
