#pragma once
// Putting a backup back in place of its file: all or nothing, and undoable, since the file's
// present content is first kept as a backup in turn.

#include "report.h"

#include <atomic>
#include <chrono>
#include <string>

namespace ardentide {

struct RestoreResult {
    Report error;       // empty on success; nothing was written then
    std::string keptAs; // the backup of the content the restore replaced
    Report warning;     // the backup was put back, but the player should know this
    bool ok() const { return error.empty(); }
};

// Restores backup (a path) over path. A backup that cannot be read, is no save state, or is a
// state of another format than the file writes nothing, not even a backup.
// cancel, when given and set from another thread, ends the wait for a running game.
RestoreResult RestoreBackup(const std::string& path, const std::string& backup,
                            std::chrono::system_clock::time_point now,
                            const std::atomic<bool>* cancel = nullptr);

} // namespace ardentide
