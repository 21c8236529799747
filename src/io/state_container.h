#pragma once
// Save states of more than one emulator. The game's values always live in the console's work
// memory; a ZSNES state holds it at a fixed place of the file, a Snes9x state in its "RAM" block,
// usually gzip-compressed. Loading and saving work on an image laid out like a ZSNES state, and
// the container puts the changed work memory back where it came from.

#include "save_state_file.h"

#include <string>

namespace ardentide {

enum class StateKind { Zsnes, Snes9x, Snes9xCompressed };

struct OpenedState {
    StateKind kind = StateKind::Zsnes;
    Bytes image;             // laid out like a ZSNES state: every field at its layout offset
    std::string error;       // why the file cannot be read as a state; names the file
    Bytes file;              // Snes9x: the file as read (a ZSNES state's file is its image)
    Bytes unpacked;          // Snes9x: the whole state, uncompressed
    std::size_t ramData = 0; // Snes9x: where the work memory starts in unpacked
    bool ok() const { return error.empty(); }
};

// Recognises the kind of state by its content and lays it out as an image. A ZSNES state's image
// is the file itself.
OpenedState OpenState(const std::string& path, Bytes file);

// The file's new content for an image changed from opened.image: a ZSNES image is the file; a
// Snes9x state gets the image's work memory in its RAM block, every other byte as it was, and
// is compressed again when it was read compressed. Empty with error set when compressing fails.
Bytes PackState(const OpenedState& opened, const Bytes& image, std::string& error);

std::string_view StateKindName(StateKind kind);

// The gzip form of data, as a compressed Snes9x state holds it; empty when compressing fails.
Bytes GzipCompress(const Bytes& data);

} // namespace ardentide
