#pragma once
// One state of the game found in a file: what the player needs to tell it from the others (when
// the file was written, its format, the play time and the party), judged from the file's bytes
// alone, so that the desktop's search and the page (which is handed the bytes of a folder's files)
// judge alike.

#include "common/bytes.h"
#include "model/layout.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace ardentide {

struct PartyMember {
    std::string character; // "Cless"; empty for a slot that holds no one
    int level = 0;         // the stored level; 0 with no one in the slot
};

struct FoundState {
    std::string path;  // absolute
    std::string entry; // the state's name inside an archive of several; empty for a plain file
    std::string format;
    std::int64_t modified = 0; // seconds since 1970-01-01 UTC
    int playHours = 0, playMinutes = 0;
    std::array<PartyMember, layout::kSlotCount> party{};
};

// How much of a file is read to tell whether any layer knows it: the marks are at the start.
inline constexpr std::size_t kStartRead = 4096;
// No save state is larger than what the largest state unpacks to; a file larger than that is a
// ROM, a video or an archive of something else, and is never read beyond its start.
std::size_t LargestStateFile();

// Whether some layer recognises a file that starts with these bytes by a mark of its own (the
// layer that takes any file counts only where it finds its signature).
bool StartsLikeAState(std::span<const std::uint8_t> start);

// The states of the game in a file's bytes: none for a file no layer recognises, that does not
// open, or whose values do not read as the game's (the judgement of the "may not be a save state
// of Ardentide" warning); one per state for an archive of several, the one saved last first.
std::vector<FoundState> StatesIn(const std::string& path, const Bytes& file, std::int64_t modified);

// "2027-01-04T22:30:05+01:00": the time in this computer's zone, with the zone.
std::string IsoTime(std::int64_t secondsSinceEpoch);
// "12:05".
std::string PlayTimeText(const FoundState& state);

// Newest first; the same time by path, then the archive's order as StatesIn gives it.
void SortNewestFirst(std::vector<FoundState>& states);

} // namespace ardentide
