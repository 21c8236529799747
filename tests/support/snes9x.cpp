/*
 * Writes Snes9x states as a header and a chain of blocks, and walks the same chain to read them
 * back. The format has no index, so finding a block means adding up the lengths of those before
 * it. Two more functions supply data to compare with: one unpacks a file through the gzip program,
 * the other cuts work memory out of a ZSNES image.
 */
#include "snes9x.h"

#include "model/layout.h"
#include "support/zsnes_layout.h"

#include <cstdio>
#include <stdexcept>

namespace ardentide::test {

Bytes Snes9xState(const std::vector<Snes9xBlock>& blocks) {
    const std::string header = "#!s9xsnp:0011\n";
    Bytes state(header.begin(), header.end());
    for (const Snes9xBlock& block : blocks) {
        // A three-letter name makes 11 characters, as in "RAM:131072:", plus the terminator. Six
        // digits end at 999999, so larger data needs longLength.
        char head[16];
        if (block.longLength)
            std::snprintf(head, sizeof head, "%s:------:", block.name.c_str());
        else
            std::snprintf(head, sizeof head, "%s:%06zu:", block.name.c_str(), block.data.size());
        state.insert(state.end(), head, head + std::string(head).size());
        // Highest byte first, unlike the other formats here: 1000005 is written as 00 0F 42 45.
        if (block.longLength)
            for (int shift = 24; shift >= 0; shift -= 8)
                state.push_back(static_cast<std::uint8_t>(block.data.size() >> shift));
        state.insert(state.end(), block.data.begin(), block.data.end());
    }
    return state;
}

Bytes Snes9xStateWithRam(const Bytes& ram) {
    // The fillers differ, so a misplaced block border shows. SHO is too long for six digits and so
    // covers the other way of writing a length.
    return Snes9xState({{"NAM", Bytes{'g', 'a', 'm', 'e'}},
                        {"CPU", Bytes(48, 0x11)},
                        {"RAM", ram},
                        {"SRA", Bytes(8192, 0x22)},
                        {"SHO", Bytes(1000005, 0x33), true}});
}

Bytes GunzipWithSystemTool(const std::string& path) {
    FILE* pipe = ::popen(("gzip -dc < '" + path + "'").c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot start gzip");
    Bytes out;
    std::uint8_t buffer[65536];
    // Reads until the pipe is empty before closing it; gzip would fail if its output were cut off
    // early.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.insert(out.end(), buffer, buffer + n);
    // The exit status tells whether the input was sound, and it is known only now. Output gathered
    // from a damaged file is thrown away.
    if (::pclose(pipe) != 0)
        throw std::runtime_error("gzip could not decompress " + path);
    return out;
}

Bytes WorkMemoryOf(const Bytes& zsnesImage) {
    // The image must reach to the end of work memory; a short one from MakeSaveState does not do.
    const auto start = zsnesImage.begin() + static_cast<std::ptrdiff_t>(test::zsnes::kWorkMemoryStart);
    return Bytes(start, start + static_cast<std::ptrdiff_t>(test::zsnes::kWorkMemorySize));
}

std::vector<Snes9xBlock> Snes9xBlocks(const Bytes& state) {
    std::vector<Snes9xBlock> blocks;
    // The header is 14 bytes with its newline. A block then needs at least 11: name, colon, six
    // digits, colon.
    std::size_t at = 14;
    while (at + 11 <= state.size()) {
        Snes9xBlock block;
        block.name.assign(state.begin() + static_cast<std::ptrdiff_t>(at),
                          state.begin() + static_cast<std::ptrdiff_t>(at + 3));
        const std::string digits(state.begin() + static_cast<std::ptrdiff_t>(at + 4),
                                 state.begin() + static_cast<std::ptrdiff_t>(at + 10));
        at += 11;
        std::size_t length = 0;
        if (digits == "------") {
            block.longLength = true;
            for (int i = 0; i < 4; ++i)
                length = (length << 8) | state[at++];
        } else {
            // stoul reads decimal, so the leading zeros of "008192" do no harm.
            length = std::stoul(digits);
        }
        block.data.assign(state.begin() + static_cast<std::ptrdiff_t>(at),
                          state.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

std::size_t Snes9xBlockDataAt(const Bytes& state, const std::string& name) {
    std::size_t at = 14;
    for (const Snes9xBlock& block : Snes9xBlocks(state)) {
        // In the state from Snes9xStateWithRam, NAM data starts at 14 + 11 = 25, CPU at 25 + 4 +
        // 11 = 40 and RAM at 40 + 48 + 11 = 99. The first block of the name wins.
        at += 11 + (block.longLength ? 4 : 0);
        if (block.name == name)
            return at;
        at += block.data.size();
    }
    throw std::runtime_error("no " + name + " block");
}

} // namespace ardentide::test
