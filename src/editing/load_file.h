#pragma once
// Loading a save state into the controls.

#include "common/report.h"
#include "editing/editing_session.h"
#include "fields/editor_form.h"
#include "stores/save_state_file.h"
#include "stores/source.h"

#include <atomic>
#include <span>
#include <string>
#include <vector>

namespace ardentide {

enum class LoadStatus { Loaded, NoPath, Failed };

struct LoadResult {
    LoadStatus status = LoadStatus::NoPath;
    Report error;   // why the file could not be loaded; the form is unchanged
    Report warning; // the file loaded, but the player should know this
    // The file loaded, but it does not look like a state of this game (NotThisGameReason).
    Report notThisGame;
    std::string format; // its layers, for people: "RetroArch rzip (128 KiB chunks) / ..."
    // Some layer recognised the file by its content (a ZSNES state by its signature). A file that
    // none recognises is loaded all the same, as a ZSNES state, with a warning; saving or
    // restoring writes into it only when told to (SaveOptions::writeUnrecognised).
    bool recognised = true;
    // The file is an archive of several states and the entry asked for names none of them
    // (none was asked for, or one it lacks): their names in the archive's order, the one saved
    // last standing last. The load failed; pick one and load again.
    std::vector<std::string> entries;
    bool ok() const { return status != LoadStatus::Failed; }
};

// path is a file, or a running game (retroarch://HOST[:PORT], see sources/source.h).
// Reads the file once and fills every value control of the form; the General panel's orders
// return to "leave as it is". An empty path does nothing. A missing, unreadable or too short file
// fails with a message and changes nothing. entry picks the state of an archive of several (the
// session keeps it for the save); an archive of one needs none. image, when given, receives the
// state's work memory. cancel, when given and set from another thread, ends the wait
// for a running game (see sources/retroarch_console.h); timing, how long it waits (its cancel,
// when set, stands for cancel).
LoadResult LoadFile(const std::string& path, EditorForm& form, EditingSession& session,
                    const std::string& entry = {}, Bytes* image = nullptr,
                    const std::atomic<bool>* cancel = nullptr, SourceTiming timing = {});

class OpenedState;
// The second half of a load: fills the form from a state opened from path (any source).
LoadResult LoadOpened(const std::string& path, OpenedState& state, EditorForm& form,
                      EditingSession& session, Bytes* image = nullptr);

// Why an opened state cannot be a save state of the game (too short), or nothing.
Report ImageError(const std::string& path, const OpenedState& state);
// What a file starts with, for a person to judge what it is: its first bytes in hex, then as
// text with a dot for each byte that is no printable character.
std::string StartOfFile(std::span<const std::uint8_t> file);
// What the player should know about a file that loads although no layer recognises it.
Report UnrecognisedWarning(const std::string& path, std::span<const std::uint8_t> file);

// Fills the form and the session's names from an image that ImageError accepts, and keeps in the
// session what the form then shows.
void LoadImage(const Bytes& image, EditorForm& form, EditingSession& session);

// Why an image seems not to hold this game's values, or nothing. A cheap check that can be wrong:
// every one of the seven stored character names must start with a letter, and at least one of the
// five party slots must hold a character (code 1..7).
Report NotThisGameReason(const Bytes& image);
Report NotThisGameWarning(const std::string& path, const Bytes& image);

// Returns the General panel's orders to "leave as it is": treasures OFF, the item list kept, no
// skill table filled.
void ForgetBulkChanges(EditorForm& form);

} // namespace ardentide
