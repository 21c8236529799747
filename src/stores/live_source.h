#pragma once
// A running game as the source of a state: "retroarch://HOST[:PORT]" stands wherever a state's
// path does. Its work memory is read through RetroArch's network commands into a live memory
// file (layers/live_memory_layer.h), which opens, shows and takes edits like any state; a save
// writes back only the bytes that changed.
//
// A save pauses a game that plays, reads the whole work memory, keeps it as a live backup,
// writes the changed ranges in commands of at most 256 bytes, reads them back to compare, and
// resumes the game. Where it fails part-way it says exactly what was written, leaves the game
// paused and names the backup that puts the memory back. A restore of a live backup does the
// same with the backup's memory, and refuses a backup of another game.

#include "stores/retroarch_console.h"
#include "stores/source.h"

#include <optional>
#include <string>
#include <string_view>

namespace ardentide::live {

inline constexpr std::string_view kScheme = "retroarch://";

// Whether text names a running game rather than a file.
bool IsLiveSource(std::string_view text);
// The host and port text names; nothing, with why set, when it is not a RetroArch address.
std::optional<LiveAddress> ParseLiveSource(std::string_view text, std::string& why);
// "retroarch://host:port"
std::string LiveSourceText(const LiveAddress& address);

// The running game that source names. One whose address names none is opened all the same: every
// use of it then fails, saying why.
std::unique_ptr<Source> OpenLiveSource(const std::string& source, const SourceTiming& timing);

} // namespace ardentide::live
