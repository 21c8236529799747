/*
 * Puts a backup's bytes in place of what a file or a running game holds, after keeping a copy of
 * that. Restore reads the backup, holds and reads the target, compares the two kinds of state,
 * keeps the current bytes as a backup and then writes. The checks made here come before the write,
 * and a refusal returns at once with its reason. One Source object carries the steps that depend
 * on the target, so the order of the calls on it matters. RestoreBackup turns standard exceptions
 * into the same kind of result.
 */
#include "editing/restore_backup.h"

#include "common/contained.h"
#include "editing/load_file.h"
#include "formats/opened_state.h"
#include "stores/backups.h"
#include "stores/source.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace ardentide {
namespace {

// Two states are of one kind when their layers are the same objects in the same order; the format
// serves the messages alone.
struct StateKind {
    std::vector<const layers::Layer*> layers;
    std::string format; // for people
    bool recognised = true;
};

// The kind of state that bytes read from path hold, or nothing when they are none the editor
// reads. An archive of several states is one file and is restored whole: the state saved last in
// it tells its kind.
std::optional<StateKind> KindOf(const std::string& path, const Bytes& bytes) {
    // Opened without an entry, an archive of several fails but lists its names, so a second try
    // with the last name follows: with A, B and C it opens C.
    OpenedState state = OpenState(path, bytes);
    if (!state.ok() && !state.Entries().empty())
        state = OpenState(path, bytes, state.Entries().back());
    // A state that opens but is too short counts as none.
    if (!state.ok() || !ImageError(path, state).empty())
        return std::nullopt;
    return StateKind{state.Layers(), state.Format(), state.Recognised()};
}

RestoreResult Restore(const std::string& path, const std::string& backup,
                      std::chrono::system_clock::time_point now, const RestoreOptions& options) {
    RestoreResult result;
    // The path and the backup fill %1 and %2, so the values passed here start at %3.
    const auto cannot = [&](const char* text, auto... values) {
        result.error = Report(text, Quoted(path), Quoted(backup), std::move(values)...);
        return result;
    };
    SourceTiming timing = options.timing;
    if (timing.cancel == nullptr)
        timing.cancel = options.cancel;
    const std::unique_ptr<Source> source = OpenSource(path, timing);
    if (Report why = source->Unreachable(SourceUse::Restore, backup); !why.empty()) {
        result.error = std::move(why);
        return result;
    }

    const ReadResult old = ReadWholeFile(backup);
    if (!old.ok())
        return cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup cannot be read "
                                           "(%3). Nothing was written."),
                      old.reason);
    // Asked twice: here with the backup alone, before the source is held, and again below with the
    // current bytes as well.
    if (Report refused = source->Refuses(old.bytes, backup); !refused.empty()) {
        result.error = std::move(refused);
        return result;
    }
    if (Report busy = source->Hold(SourceUse::Restore, backup); !busy.empty()) {
        result.error = std::move(busy);
        return result;
    }
    SourceRead current = source->Read(SourceUse::Restore, backup);
    if (!current.ok()) {
        result.error = std::move(current.error);
        return result;
    }
    // From here on, a restore that writes nothing lets the source go on as it was.
    const auto failedWith = [&](Report error) {
        result.error = source->Failed(std::move(error));
        return result;
    };
    // Words its message as cannot does, but hands it to source->Failed, which the refusals after
    // the read go through.
    const auto failed = [&](const char* text, auto... values) {
        return failedWith(Report(text, Quoted(path), Quoted(backup), std::move(values)...));
    };
    if (Report other = source->OtherThanLoaded(options.loadedGame, SourceUse::Restore, backup);
        !other.empty())
        return failedWith(std::move(other));
    if (Report refused = source->Refuses(old.bytes, current.bytes, backup); !refused.empty())
        return failedWith(std::move(refused));
    // A file that no longer reads as a state at all is what backups are for: only a backup that
    // reads as one is put back, and over a file of the same layers where it reads.
    const std::optional<StateKind> was = KindOf(backup, old.bytes),
                                   is = KindOf(path, current.bytes);
    if (!was)
        return failed(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup is no save state "
                                           "the editor reads. Nothing was written."));
    // A current file that opens as no state has no layers to compare, so it skips this check.
    if (is && was->layers != is->layers)
        return failed(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup is another kind "
                                           "of state (%3) than the file (%4). Nothing was "
                                           "written."),
                      was->format, is->format);
    // Bytes that merely have a state's name are neither put in place nor written over unasked.
    if (!options.writeUnrecognised && !was->recognised) {
        result.unrecognised = true;
        return failed(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup is none of the "
                                           "save states the editor reads; it starts with %3. "
                                           "Nothing was written."),
                      StartOfFile(old.bytes));
    }
    if (!options.writeUnrecognised && is && !is->recognised) {
        result.unrecognised = true;
        return failed(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the file is none of the "
                                           "save states the editor reads; it starts with %3. "
                                           "Nothing was written."),
                      StartOfFile(current.bytes));
    }
    // Asked before the backup is kept, so that a target that cannot be written gets no needless
    // copy.
    if (Report error = source->CheckWritable(); !error.empty())
        return failedWith(std::move(error));

    // The current bytes are kept before anything overwrites them; if that fails, the restore stops
    // with the target unwritten.
    const BackupResult kept = source->KeepBackup(current.bytes, now, BackupFor::Restore);
    if (!kept.error.empty())
        return failedWith(kept.error);
    if (SourceWrite written =
            source->Write(current.bytes, old.bytes, {}, SourceUse::Restore, kept.path, backup);
        !written.error.empty()) {
        // The new copy is removed when the write failed before changing anything. It stays after a
        // write that stopped part way, as the old content may then survive nowhere else, and a
        // reused one stays because it was there before this restore.
        if (!written.partWay && !kept.reused && !kept.path.empty()) {
            std::error_code ignored;
            std::filesystem::remove(kept.path, ignored);
        }
        result.error = std::move(written.error);
        return result;
    } else
        result.writtenMeanwhile = written.writtenMeanwhile;
    // Old backups are pruned only after the write succeeded, so a failed restore costs none of
    // them.
    source->PruneBackups(kBackupsKept);
    result.warning = source->Done(SourceUse::Restore);
    result.keptAs = kept.path;
    return result;
}

} // namespace

RestoreResult RestoreBackup(const std::string& path, const std::string& backup,
                            std::chrono::system_clock::time_point now,
                            const RestoreOptions& options) {
    return ReportingWhatIsThrown([&] { return Restore(path, backup, now, options); },
                                 [&](Report::Value why) {
                                     RestoreResult result;
                                     result.error =
                                         Report(ARDENTIDE_TEXT("io", "Cannot restore %1 "
                                                                     "from %2: %3."),
                                                Quoted(path), Quoted(backup), std::move(why));
                                     return result;
                                 });
}

} // namespace ardentide
