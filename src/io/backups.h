#pragma once
// Copies of a save state's content taken before each save, in a folder "ardentide-backups"
// beside the file, named after the file with the date and time; only the newest are kept.

#include "save_state_file.h"

#include <chrono>
#include <string>

namespace ardentide {

inline constexpr const char* kBackupFolderName = "ardentide-backups";
inline constexpr int kBackupsKept = 10;

struct BackupResult {
    std::string path;  // the backup written
    std::string error; // empty on success
};

// Keeps the file's current content as a new backup (symbolic links followed): a hard link to
// it where possible, otherwise a copy of content.
BackupResult WriteBackup(const std::string& path, const Bytes& content,
                         std::chrono::system_clock::time_point now);

// Removes the oldest backups of the file beyond keep.
void PruneBackups(const std::string& path, int keep = kBackupsKept);

} // namespace ardentide
