/*
 * Puts a backup's bytes in place of a file. Both files are read and their formats compared before
 * the first write; then the present content is kept as a new backup, the old bytes replace it and
 * surplus backups are pruned. A live source leaves for its own routine at the start.
 */
#include "restore_backup.h"

#include "backups.h"
#include "load_file.h"
#include "sources/live_source.h"

#include <filesystem>
#include <optional>

namespace ardentide {
namespace {

// The format of a save state, or nothing when it is none.
std::optional<std::string> FormatOf(const std::string& path) {
    // The form and the session exist only so that a full load can run, and are dropped afterwards.
    EditorForm form;
    EditingSession session;
    const LoadResult loaded = LoadFile(path, form, session);
    return loaded.ok() ? std::optional(loaded.format) : std::nullopt;
}

} // namespace

RestoreResult RestoreBackup(const std::string& path, const std::string& backup,
                            std::chrono::system_clock::time_point now,
                            const std::atomic<bool>* cancel) {
    if (live::IsLiveSource(path))
        return live::RestoreLive(path, backup, now, {.cancel = cancel});
    RestoreResult result;
    // The path and the backup fill %1 and %2 of every message, so further values start at %3.
    const auto cannot = [&](const char* text, auto... values) {
        result.error = Report(text, Quoted(path), Quoted(backup), std::move(values)...);
        return result;
    };

    const ReadResult old = ReadWholeFile(backup);
    if (!old.ok())
        return cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup cannot be read "
                                           "(%3). Nothing was written."),
                      old.reason);
    const ReadResult current = ReadWholeFile(path);
    if (!current.ok())
        return cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the file cannot be read "
                                           "(%3). Nothing was written."),
                      current.reason);
    const std::optional<std::string> was = FormatOf(backup), is = FormatOf(path);
    if (!was)
        return cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup is no save state "
                                           "the editor reads. Nothing was written."));
    // A present file that does not load has no format to compare, so a backup may still replace
    // it.
    if (is && *was != *is)
        return cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup is another kind "
                                           "of state (%3) than the file (%4). Nothing was "
                                           "written."),
                      *was, *is);
    if (Report error = CheckWritable(path); !error.empty()) {
        result.error = std::move(error);
        return result;
    }

    const BackupResult kept = WriteBackup(path, current.bytes, now, BackupFor::Restore);
    if (!kept.error.empty()) {
        result.error = kept.error;
        return result;
    }
    if (Report error = ReplaceFileContent(path, old.bytes); !error.empty()) {
        // A failed replacement leaves the file as it was, so the backup just made would only
        // duplicate it.
        std::error_code ignored;
        std::filesystem::remove(kept.path, ignored);
        result.error = std::move(error);
        return result;
    }
    // Pruning waits for the replacement, so a failed restore does not prune older backups here.
    PruneBackups(path);
    result.keptAs = kept.path;
    return result;
}

} // namespace ardentide
