#pragma once
// One wrapping of a save state: a layer recognises its own bytes by their content, peels itself
// off to give the bytes it wraps (or, innermost, says where the console's work memory lies), and
// later wraps changed inner bytes again exactly as it found them. The layers that exist, in the
// order they are tried, are listed in layer_list.cpp; opened_state.cpp peels and wraps them.

#include "common/bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ardentide::layers {

using ByteView = std::span<const std::uint8_t>;

// No layer unpacks to more than this: a save state is well under 4 MiB unpacked, so anything
// that would grow far beyond it is refused before it can exhaust the memory.
inline constexpr std::size_t kLargestUnpackedState = 16u << 20;

class Layer;

// What a layer keeps from peeling to wrap again as it found (chunk size, compression, ...).
struct WrapNote {
    virtual ~WrapNote() = default;
};

struct Peeled {
    enum class Kind {
        Slice,      // the inner bytes are [offset, offset + length) of the layer's bytes
        Unpacked,   // the inner bytes are a new buffer (a compression undone)
        WorkMemory, // innermost: the 128 KiB work memory starts at offset of the layer's bytes
    };
    Kind kind = Kind::WorkMemory;
    std::size_t offset = 0;
    std::size_t length = 0;
    Bytes unpacked;
    std::shared_ptr<const WrapNote> note;
    std::string description; // for people: "RetroArch rzip (128 KiB chunks)"
    std::string error;       // why the bytes are not this layer after all; names no layer
    // The layer that reads the inner bytes, where they carry no mark of their own to be
    // recognised by (records only this layer's emulator writes); otherwise found by content.
    const Layer* inner = nullptr;
    // A layer holding several states (an archive): the one it peeled, and, when none or an
    // unknown one was asked for, the names of all of them in the order it holds them.
    std::string entry;
    std::vector<std::string> entries;
    // The layer found a mark of its own in the bytes. False only where the layer that takes any
    // file took bytes that carry none: nothing says they are a save state at all.
    bool recognised = true;

    static Peeled Fail(std::string why) {
        Peeled p;
        p.error = std::move(why);
        return p;
    }
};

class Layer {
public:
    virtual ~Layer() = default;
    // Names the layer at the start of each of its messages ("RetroArch state").
    virtual std::string_view Name() const = 0;
    // Whether the bytes start like this layer's (their magic); Peel then says whether they are.
    virtual bool Recognises(ByteView bytes) const = 0;
    virtual Peeled Peel(ByteView bytes) const = 0;
    // For a layer holding several states: peels the one named entry, or the only one when entry
    // is empty. Every other layer holds one state and peels it whatever the name.
    virtual bool HoldsEntries() const { return false; }
    virtual Peeled PeelEntry(ByteView bytes, const std::string&) const { return Peel(bytes); }
    // For an Unpacked layer: its bytes around changed inner bytes, wrapped as note says; empty
    // with error set when that fails. Other layers change their bytes in place and never wrap.
    virtual Bytes Wrap(ByteView inner, const WrapNote* note, std::string& error) const;
    // A layer that takes any bytes: tried last, and only for a file itself (never for the
    // bytes another layer holds, which must be a state the editor knows).
    virtual bool TakesAnyFile() const { return false; }
};

// Little-endian reads; callers make sure the bytes reach.
inline std::uint32_t ReadU32(ByteView bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

inline std::uint64_t ReadU64(ByteView bytes, std::size_t at) {
    return ReadU32(bytes, at) | std::uint64_t{ReadU32(bytes, at + 4)} << 32;
}

inline void AppendU32(Bytes& to, std::uint32_t value) {
    for (int i = 0; i < 4; ++i, value >>= 8)
        to.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

inline void AppendU64(Bytes& to, std::uint64_t value) {
    AppendU32(to, static_cast<std::uint32_t>(value));
    AppendU32(to, static_cast<std::uint32_t>(value >> 32));
}

inline bool StartsWith(ByteView bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

// "8 KiB", "512 KiB", "1000 bytes".
std::string SizeText(std::size_t bytes);

} // namespace ardentide::layers
