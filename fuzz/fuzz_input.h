#pragma once
// Reading a fuzzer's input as a stream of choices, and turning its bytes into save-state files.

#include "stores/save_state_file.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace ardentide::fuzz {

// Hands out the input's bytes in order; once they run out, every further choice is 0, so that any
// input, however short, decodes to something.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> input) : input_(input) {}

    std::uint8_t Byte() {
        if (at_ < input_.size())
            return input_[at_++];
        ++past_;
        return 0;
    }
    std::uint16_t Word() {
        const unsigned low = Byte();
        return static_cast<std::uint16_t>(low | unsigned{Byte()} << 8);
    }
    std::uint32_t Long() {
        const std::uint32_t low = Word();
        return low | std::uint32_t{Word()} << 16;
    }
    std::span<const std::uint8_t> Take(std::size_t count) {
        const std::size_t n = count < Left() ? count : Left();
        const auto taken = input_.subspan(at_, n);
        at_ += n;
        return taken;
    }
    std::span<const std::uint8_t> Rest() { return Take(Left()); }
    // How many bytes were handed out, the zeros past the end counted, so that the choices read
    // so far can be written out as bytes again.
    std::size_t Used() const { return at_ + past_; }

private:
    std::size_t Left() const { return input_.size() - at_; }
    std::span<const std::uint8_t> input_;
    std::size_t at_ = 0;
    std::size_t past_ = 0;
};

// The bytes when they are at least length long, otherwise the bytes repeated up to length plus
// their own length, so that short inputs (which mutate quickly) still reach every field and still
// vary the length. Zeros for no bytes.
Bytes Repeated(std::span<const std::uint8_t> bytes, std::size_t length);

enum class Container {
    Zsnes,
    Snes9x,
    Snes9xCompressed,
    RetroArchSnes9x,      // RetroArch state (MEM, ACHV, END) around Snes9x data, not compressed
    RetroArchSnes9xRzip,  // the same in rzip
    RetroArchBsnesRzip,   // rzip, RetroArch state, bsnes v115 data
    RetroArchMercuryRzip, // rzip, RetroArch state, bsnes-mercury data
    Bst,                  // a standalone bsnes state around bsnes v115 data
    BszArchive,           // a standalone bsnes archive of one to three such states
    MssCompressed,        // a Mesen 2 state, its records compressed
    MssPlain,             // the same with its records as they are
    WholeFile // the bytes are the file itself: a real state, and whatever mutations make of it
};
inline constexpr int kContainerCount = 12;

// For file names and messages: "bsnes-bsz", "mesen2-mss-plain".
const char* ContainerName(Container kind);

// A file of the kind whose game memory comes from the bytes (as Repeated makes it). A ZSNES state
// then gets its signature; a Snes9x state gets a name block of nameLength bytes before its memory
// and a cartridge-memory block after it; bsnes data and a Mesen 2 state get a battery memory
// whose size comes from nameLength (none, or 1 KiB to 512 KiB), and a bsnes archive
// 1 + nameLength / 11 % 3 states, each around memory of its own. A whole file is the bytes as
// they are; nameLength then only picks the state of an archive of several.
Bytes StateFile(Container kind, std::span<const std::uint8_t> bytes, std::uint8_t nameLength);

// Which state of an archive of several the edit takes, of the names it lists.
std::size_t EntryChoice(std::uint8_t nameLength, std::size_t entries);

} // namespace ardentide::fuzz
