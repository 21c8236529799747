#pragma once
// Putting a backup back in place of its file: all or nothing, and undoable, since the file's
// present content is first kept as a backup in turn.

#include "common/report.h"
#include "stores/source.h"

#include <atomic>
#include <chrono>
#include <string>

namespace ardentide {

struct RestoreOptions {
    // Restore even where the backup or the file is no state any layer recognises (the player
    // said so).
    bool writeUnrecognised = false;
    // Set from another thread, ends the wait for a running game.
    const std::atomic<bool>* cancel = nullptr;
    // How long a running game's commands wait; its cancel, when set, stands for cancel.
    SourceTiming timing{};
    // The running game the editor loaded (EditingSession::loadedGame), which alone takes the
    // restore; empty: any game the backup's own name fits.
    std::string loadedGame{};
};

struct RestoreResult {
    Report error; // empty on success; nothing was written then
    // the backup of the content the restore replaced; empty where there was no file
    std::string keptAs;
    // Another program wrote the file during the restore: warning names the backup holding it.
    bool writtenMeanwhile = false;
    // Refused only because the backup or the file is no state any layer recognises: with
    // RestoreOptions::writeUnrecognised it would go ahead.
    bool unrecognised = false;
    Report warning; // the backup was put back, but the player should know this
    bool ok() const { return error.empty(); }
};

// Restores backup (a path) over path. A backup that cannot be read, is no save state, or is a
// state of another format than the file (other layers) writes nothing, not even a backup; so
// does a backup or a file that no layer recognises, unless options say otherwise. An archive of
// several states is restored whole.
RestoreResult RestoreBackup(const std::string& path, const std::string& backup,
                            std::chrono::system_clock::time_point now,
                            const RestoreOptions& options = {});

} // namespace ardentide
