#include "formats/live_memory_layer.h"

#include <algorithm>

namespace ardentide::layers {

Bytes LiveMemoryFile(std::string_view game, ByteView memory) {
    Bytes file(kLiveMemoryFileLength, 0);
    std::copy(kLiveMemoryMark.begin(), kLiveMemoryMark.end(), file.begin());
    const std::size_t length = std::min(game.size(), kLiveMemoryGameLength - 1);
    std::copy_n(game.begin(), length, file.begin() + kLiveMemoryGameAt);
    std::copy_n(memory.begin(), std::min(memory.size(), layout::kWorkMemorySize),
                file.begin() + kLiveMemoryHeaderLength);
    return file;
}

std::string LiveMemoryGame(ByteView file) {
    if (file.size() < kLiveMemoryHeaderLength)
        return {};
    const auto field = file.subspan(kLiveMemoryGameAt, kLiveMemoryGameLength);
    const auto end = std::find(field.begin(), field.end(), 0);
    std::string game(field.begin(), end);
    for (char& c : game)
        if (c < ' ' || c > '~')
            c = '?';
    return game;
}

Peeled LiveMemoryLayer::Peel(ByteView bytes) const {
    if (bytes.size() != kLiveMemoryFileLength)
        return Peeled::Fail("the file is " + std::to_string(bytes.size()) + " bytes, not " +
                            std::to_string(kLiveMemoryFileLength));
    Peeled peeled;
    peeled.kind = Peeled::Kind::WorkMemory;
    peeled.offset = kLiveMemoryHeaderLength;
    peeled.description =
        "work memory of \"" + LiveMemoryGame(bytes) + "\" read from a running game";
    return peeled;
}

} // namespace ardentide::layers
