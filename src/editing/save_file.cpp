#include "editing/save_file.h"

#include "common/contained.h"
#include "editing/load_file.h"
#include "fields/field_codec.h"
#include "fields/field_table.h"
#include "formats/opened_state.h"
#include "model/byte_access.h"
#include "stores/backups.h"
#include "stores/source.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>

namespace ardentide {
namespace {

// The file is replaced all at once or not at all; which of the two happened is not known here.
Report CannotFinish(const std::string& path, Report::Value reason) {
    return Report(ARDENTIDE_TEXT("io", "Cannot save %1: %2."), Quoted(path), std::move(reason));
}

Report TooShortToSave(const std::string& path, std::size_t size) {
    return Report(ARDENTIDE_TEXT("io", "Cannot save %1: the file is now too short to be a save "
                                       "state (%2 bytes). The file was not changed."),
                  Quoted(path), std::to_string(size));
}

// A copy made at the speed of memcpy: copying a Bytes element by element (its allocator
// constructs each one) takes longer than reading the file again.
Bytes CopyOf(const Bytes& bytes) {
    Bytes copy(bytes.size());
    if (!bytes.empty())
        std::memcpy(copy.data(), bytes.data(), bytes.size());
    return copy;
}

} // namespace

namespace {

// Every source's save: read what it holds, write the form into it, and where that changes it,
// keep a backup and write the change. Nothing is written, not even a backup, for a source that
// cannot take the save.
SaveResult Save(const std::string& path, EditorForm& form, EditingSession& session,
                const SaveOptions& options) {
    SaveResult result;
    if (path.empty())
        return result;
    result.status = SaveStatus::Failed;
    SourceTiming timing = options.timing;
    if (timing.cancel == nullptr)
        timing.cancel = options.cancel;
    const std::unique_ptr<Source> source = OpenSource(path, timing);
    if (Report why = source->Unreachable(SourceUse::Save); !why.empty()) {
        result.message = std::move(why);
        return result;
    }

    // No other save of the same source runs from the compare below until the write.
    if (Report busy = source->Hold(SourceUse::Save); !busy.empty()) {
        result.message = std::move(busy);
        return result;
    }
    const bool compared = source->ComparesWithLoaded() && !session.loadedImage.empty();
    // A file that is still the one loaded, untouched, holds what the load read.
    const bool trusted = compared && options.trustFileIdentity && session.loadedIdentity &&
                         source->StillAsRead(*session.loadedIdentity);
    SourceRead current;
    if (trusted)
        current.bytes = std::move(session.loadedImage); // given back below where the save fails
    else
        current = source->Read(SourceUse::Save);
    if (!current.ok()) {
        result.message = std::move(current.error);
        return result;
    }
    // A trusted save works on the load's own buffer, so that a large file is not copied once
    // more; a save that fails gives the session back the content as loaded.
    std::function<void()> giveBack;
    // From here on, a save that writes nothing lets the source go on as it was.
    const auto failed = [&](Report message) {
        if (giveBack)
            giveBack();
        result.message = source->Failed(std::move(message));
        return result;
    };
    const bool asLoaded = compared && (trusted || current.bytes == session.loadedImage);
    if (compared && !asLoaded && !options.saveIfChangedOnDisk) {
        result.status = SaveStatus::ChangedOnDisk;
        return failed(Report(ARDENTIDE_TEXT("io", "%1 has changed on disk since it was loaded."),
                             Quoted(path)));
    }
    // The source's present content, to tell whether the save changes it and to back it up where
    // no link can be made. The content as loaded is it whenever the file still holds that, so a
    // large file is copied only when it changed on disk.
    Bytes copy;
    if (!asLoaded)
        copy = current.bytes;
    // The content read is changed in place.
    OpenedState state = OpenState(path, std::move(current.bytes), source->Entry(session.entry));
    // Where the work memory lies in the file itself, packing changes nothing but the memory's
    // bytes: until then the file's buffer is the content as loaded, and those bytes kept aside
    // make it that again. A state that a layer unpacks is copied whole instead.
    const bool inPlace = trusted && state.MemoryLiesInFile();
    Bytes memoryBefore;
    if (trusted && !inPlace)
        copy = CopyOf(state.File());
    if (trusted) {
        giveBack = [&] {
            if (!inPlace) {
                session.loadedImage = std::move(copy);
                return;
            }
            session.loadedImage = state.TakeFile();
            if (!memoryBefore.empty()) // packed, or packing failed part-way
                std::copy(memoryBefore.begin(), memoryBefore.end(),
                          session.loadedImage.begin() +
                              static_cast<std::ptrdiff_t>(state.FileLengthHolding(0)));
        };
    }
    const Bytes& present = inPlace                ? state.File()
                           : asLoaded && !trusted ? session.loadedImage
                                                  : copy;
    if (!state.ok())
        return failed(Report(source->Texts().cannotOpenToSave, Quoted(path), state.FailedLayer(),
                             state.Failure()));
    if (state.Image().size() < WorkMemoryNeeded())
        return failed(TooShortToSave(path, state.File().size()));
    // A file that merely has a save state's name (an archive, a picture) would be damaged by the
    // game's values: it is written only at the caller's word.
    if (!state.Recognised() && !options.writeUnrecognised) {
        result.status = SaveStatus::Unrecognised;
        return failed(UnrecognisedToSave(path, state.File()));
    }

    if (Report error = source->CheckWritable(); !error.empty())
        return failed(std::move(error));
    RosterBytes roster = session.rosterBytes;
    ApplyForm(state.Image(), form, roster, options.draw ? options.draw : ClockSeededDraw(),
              &session);
    // Packs the state, keeping aside first the bytes that packing in place changes; returns
    // whether that failed (the save then fails).
    const auto packFails = [&] {
        if (inPlace) {
            const auto memory =
                state.File().begin() + static_cast<std::ptrdiff_t>(state.FileLengthHolding(0));
            memoryBefore.assign(memory, memory + static_cast<std::ptrdiff_t>(state.Image().size()));
        }
        std::string packError = state.Pack();
        if (packError.empty())
            return false;
        failed(Report(source->Texts().cannotPackToSave, Quoted(path), std::move(packError)));
        return true;
    };
    // A compressed state packed again need not come out byte for byte as its emulator wrote
    // it: where the work memory stays as it was, there is nothing to write.
    if (!state.WorkMemoryChanged()) {
        result.nothingToSave = true;
    } else if (inPlace) {
        // Packing writes the changed memory into the file's bytes, so the file changes; it is
        // packed once the backup holds its content as loaded (present, the same buffer).
    } else if (packFails()) {
        return result;
    } else {
        result.nothingToSave = state.File() == present;
    }
    if (result.nothingToSave) {
        result.message = NothingToSave();
    } else {
        const BackupResult backup =
            source->KeepBackup(present, std::chrono::system_clock::now(), BackupFor::Save);
        if (!backup.error.empty())
            return failed(backup.error);
        if (inPlace && packFails()) {
            std::error_code ignored;
            std::filesystem::remove(backup.path, ignored);
            return result;
        }
        // A trusted source replaces the whole file and does not look at present (now packed).
        if (SourceWrite written =
                source->Write(present, state.File(), options.probe, SourceUse::Save, backup.path);
            !written.error.empty()) {
            if (giveBack)
                giveBack();
            if (written.partWay) {
                result.backupPath = backup.path;
            } else {
                // The source keeps its content, so the backup of it would only push an older
                // one out.
                std::error_code ignored;
                std::filesystem::remove(backup.path, ignored);
            }
            result.message = std::move(written.error);
            return result;
        }
        result.backupPath = backup.path;
        source->PruneBackups(options.backupsKept);
    }
    result.warning = source->Done(SourceUse::Save);

    ShowSaved(state.Image(), form, session, options, result);
    if (source->ComparesWithLoaded())
        session.loadedImage = state.TakeFile();
    else
        session.loadedImage.clear();
    // The file written is new, and its time too recent to tell a later write.
    session.loadedIdentity.reset();
    result.status = SaveStatus::Saved;
    return result;
}

} // namespace

SaveResult SaveFile(const std::string& path, EditorForm& form, EditingSession& session,
                    const SaveOptions& options) {
    return ReportingWhatIsThrown([&] { return Save(path, form, session, options); },
                                 [&](Report::Value why) {
                                     SaveResult result;
                                     result.status = SaveStatus::Failed;
                                     result.message = CannotFinish(path, std::move(why));
                                     return result;
                                 });
}

} // namespace ardentide
