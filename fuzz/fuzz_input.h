#pragma once
// Reading a fuzzer's input as a stream of choices, and turning its bytes into a save state.

#include "io/save_state_file.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace ardentide::fuzz {

// Hands out the input's bytes in order; once they run out, every further choice is 0, so that any
// input, however short, decodes to something.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> input) : input_(input) {}

    std::uint8_t Byte() { return at_ < input_.size() ? input_[at_++] : 0; }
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

private:
    std::size_t Left() const { return input_.size() - at_; }
    std::span<const std::uint8_t> input_;
    std::size_t at_ = 0;
};

// A state the loading code accepts, made from the bytes: as they are when they are long enough,
// otherwise repeated up to the least length plus their own length, so that short inputs (which
// mutate quickly) still reach every field and still vary the length.
Bytes StateFromBytes(std::span<const std::uint8_t> bytes);

} // namespace ardentide::fuzz
