#pragma once
// The work memory of a running game as the editor read it, kept in a file of its own (the live
// backups): a 16-byte mark, the name of the game RetroArch ran (48 bytes, zero-padded), then the
// 128 KiB of work memory. It opens like any state, so that it can be shown, compared, edited and
// put back into the running game.

#include "formats/layer.h"
#include "model/layout.h"

namespace ardentide::layers {

inline constexpr std::string_view kLiveMemoryMark{"ARDENTIDE-WRAM1\n"};
inline constexpr std::size_t kLiveMemoryGameAt = kLiveMemoryMark.size();
inline constexpr std::size_t kLiveMemoryGameLength = 48;
inline constexpr std::size_t kLiveMemoryHeaderLength = kLiveMemoryGameAt + kLiveMemoryGameLength;
inline constexpr std::size_t kLiveMemoryFileLength =
    kLiveMemoryHeaderLength + layout::kWorkMemorySize;

// The file for memory (the whole work memory) read from the game named game.
Bytes LiveMemoryFile(std::string_view game, ByteView memory);
// The game's name a live memory file holds.
std::string LiveMemoryGame(ByteView file);

class LiveMemoryLayer final : public Layer {
public:
    std::string_view Name() const override { return "live work memory"; }
    bool Recognises(ByteView bytes) const override { return StartsWith(bytes, kLiveMemoryMark); }
    Peeled Peel(ByteView bytes) const override;
};

} // namespace ardentide::layers
