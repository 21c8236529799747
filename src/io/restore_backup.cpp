#include "restore_backup.h"

#include "backups.h"
#include "load_file.h"
#include "sources/live_source.h"

#include <filesystem>

namespace ardentide {
namespace {

// The format of a save state, or the reason it is none.
struct Format {
    std::string name, error;
};

Format FormatOf(const std::string& path) {
    EditorForm form;
    EditingSession session;
    const LoadResult loaded = LoadFile(path, form, session);
    return loaded.ok() ? Format{loaded.format, {}} : Format{{}, loaded.error};
}

} // namespace

RestoreResult RestoreBackup(const std::string& path, const std::string& backup,
                            std::chrono::system_clock::time_point now) {
    if (live::IsLiveSource(path))
        return live::RestoreLive(path, backup, now);
    RestoreResult result;
    const std::string cannot = "Cannot restore " + Quoted(path) + " from " + Quoted(backup) + ": ";
    const std::string nothing = " Nothing was written.";

    const ReadResult old = ReadWholeFile(backup);
    if (!old.ok()) {
        result.error = cannot + "the backup cannot be read (" + old.reason + ")." + nothing;
        return result;
    }
    const ReadResult current = ReadWholeFile(path);
    if (!current.ok()) {
        result.error = cannot + "the file cannot be read (" + current.reason + ")." + nothing;
        return result;
    }
    const Format was = FormatOf(backup), is = FormatOf(path);
    if (!was.error.empty()) {
        result.error = cannot + "the backup is no save state the editor reads." + nothing;
        return result;
    }
    if (is.error.empty() && was.name != is.name) {
        result.error = cannot + "the backup is another kind of state (" + was.name +
                       ") than the file (" + is.name + ")." + nothing;
        return result;
    }
    if (std::string error = CheckWritable(path); !error.empty()) {
        result.error = std::move(error);
        return result;
    }

    const BackupResult kept = WriteBackup(path, current.bytes, now, "restore");
    if (!kept.error.empty()) {
        result.error = kept.error;
        return result;
    }
    if (std::string error = ReplaceFileContent(path, old.bytes); !error.empty()) {
        std::error_code ignored;
        std::filesystem::remove(kept.path, ignored);
        result.error = std::move(error);
        return result;
    }
    PruneBackups(path);
    result.keptAs = kept.path;
    return result;
}

} // namespace ardentide
