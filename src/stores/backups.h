#pragma once
// Copies of a save state's content taken before each save, in a folder "ardentide-backups"
// beside the file, named after the file with the date and time; the oldest and the newest are kept.

#include "stores/save_state_file.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ardentide {

inline constexpr const char* kBackupFolderName = "ardentide-backups";
inline constexpr int kBackupsKept = 10;
// Below $XDG_DATA_HOME: the backups of running games' memory, "<game>.<date and time>.bak".
inline constexpr const char* kLiveBackupFolder = "ardentide/live-backups";

struct BackupResult {
    std::string path; // the backup written
    Report error;     // empty on success
    // The newest backup already held the file's content (a save killed before it replaced the
    // file left it): it is the backup, and stays where the save fails.
    bool reused = false;
    // The file has names outside the backup folder (hard links): they were not backed up by a
    // link, and keep the earlier content once the save replaces the file.
    bool otherNames = false;
    // The file's identity as it was backed up: a change after it is another program's write.
    std::optional<FileIdentity> identity;
};

// What a backup is taken for, as its messages say: "Cannot save ..." or "Cannot restore ...".
enum class BackupFor { Save, Restore };

// Keeps the file's current content as a new backup (symbolic links followed): a hard link to
// it where possible and the file has no other name, otherwise a copy of what it holds now. A
// backup never replaces another; where the newest one already holds the content, it is the one.
// Backups are numbered in the order they are made, whatever the clock says.
BackupResult WriteBackup(const std::string& path, std::chrono::system_clock::time_point now,
                         BackupFor action = BackupFor::Save);

// Keeps content as a new backup of the file at path (what another program wrote into the file
// while a save replaced it). On a failure, path is the name tried and error why it failed.
BackupResult WriteBackupOf(const std::string& path, const Bytes& content,
                           std::chrono::system_clock::time_point now);

// The folder of the file's backups as the backups' paths name it: beside the file that symbolic
// links lead to, named from the path as given where that is the same folder.
std::string BackupFolderOf(const std::string& path);

// Removes backups of the file beyond keep, never its oldest (the file before the editor first
// changed it) nor its newest: the oldest and the newest keep - 1 stay.
void PruneBackups(const std::string& path, int keep = kBackupsKept);

struct BackupInfo {
    std::string path; // in the backup folder beside the file, as reached from the file's path
    // Local time the backup was taken: "2026-12-12 20:51:07", and "2026-12-12 20:51:07 (2)" for
    // the second backup of the same second.
    std::string taken;
    std::uintmax_t size = 0;
};

// The backups of the source path names (sources/source.h), newest first: a file's, none when
// there is no backup folder; for a running game (retroarch://...), the live backups of every game.
std::vector<BackupInfo> ListBackups(const std::string& path);
// The file's backups, newest first; none when there is no backup folder.
std::vector<BackupInfo> ListFileBackups(const std::string& path);
// The live backups of every game, newest first.
std::vector<BackupInfo> ListLiveBackups();

// The folder of live backups: $XDG_DATA_HOME/ardentide/live-backups ($HOME/.local/share/...,
// or the temporary folder without either); empty when there is none of them.
std::string LiveBackupFolder();

// Keeps content (a live memory file) as the newest backup of the game's memory; only the newest
// of each game are kept. source names the game's place in messages ("retroarch://...").
BackupResult WriteLiveBackup(const std::string& source, const std::string& game,
                             const Bytes& content, std::chrono::system_clock::time_point now,
                             BackupFor action = BackupFor::Save);

} // namespace ardentide
