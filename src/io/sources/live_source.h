#pragma once
// A running game as the source of a state: "retroarch://HOST[:PORT]" stands wherever a state's
// path does. Its work memory is read through RetroArch's network commands into a live memory
// file (layers/live_memory_layer.h), which opens, shows and takes edits like any state; a save
// writes back only the bytes that changed.
//
// A save pauses a game that plays, reads the whole work memory, keeps it as a live backup,
// writes the changed ranges in commands of at most 256 bytes, reads them back to compare, and
// resumes the game. Where it fails part-way it says exactly what was written, leaves the game
// paused and names the backup that puts the memory back.

#include "io/editing_session.h"
#include "io/editor_form.h"
#include "io/load_file.h"
#include "io/restore_backup.h"
#include "io/save_file.h"
#include "retroarch_console.h"

#include <chrono>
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

LoadResult LoadLive(const std::string& source, EditorForm& form, EditingSession& session,
                    Bytes* image = nullptr, ConsoleTiming timing = {});
SaveResult SaveLive(const std::string& source, EditorForm& form, EditingSession& session,
                    const SaveOptions& options = {}, ConsoleTiming timing = {});
// Puts a live backup's memory back into the running game (only the bytes that differ), after
// keeping the game's present memory as a backup in turn. A backup of another game is refused.
RestoreResult RestoreLive(const std::string& source, const std::string& backup,
                          std::chrono::system_clock::time_point now, ConsoleTiming timing = {});

// Resumes the game when it is paused (after a save that failed midway was undone); returns what
// failed, or nothing.
Report ResumeLive(const std::string& source, ConsoleTiming timing = {});

} // namespace ardentide::live
