#include "editing/save_file.h"

#include "common/contained.h"
#include "editing/load_file.h"
#include "editing/save_pipeline.h"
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

// Writes a save into its source: a file replaced whole with a backup beside it, or a running game
// given the changed ranges.
class SourceWriter final : public SaveWriter {
public:
    // present is what the save reads as the source's content now, unless trusted, where the
    // session's content as loaded (moved into the state, given back where the save fails) is.
    SourceWriter(Source& source, EditingSession& session, const SaveOptions& options, bool trusted,
                 const Bytes* present, Bytes copy)
        : source_(source), session_(session), options_(options), trusted_(trusted),
          present_(present), copy_(std::move(copy)) {}

    const SourceTexts& Texts() const override { return source_.Texts(); }

    void Opened(OpenedState& state) override {
        state_ = &state;
        // Where the work memory lies in the file itself, packing changes nothing but the
        // memory's bytes: until then the file's buffer is the content as loaded, and those bytes
        // kept aside make it that again. A state that a layer unpacks is copied whole instead.
        inPlace_ = trusted_ && state.MemoryLiesInFile();
        if (trusted_ && !inPlace_)
            copy_ = CopyOf(state.File());
        if (present_ == nullptr)
            present_ = inPlace_ ? &state.File() : &copy_;
    }

    Report CheckWritable() const override { return source_.CheckWritable(); }

    void BeforePack(OpenedState& state) override {
        if (!inPlace_)
            return;
        const auto memory =
            state.File().begin() + static_cast<std::ptrdiff_t>(state.FileLengthHolding(0));
        memoryBefore_.assign(memory, memory + static_cast<std::ptrdiff_t>(state.Image().size()));
    }

    bool AlreadyHolds(const OpenedState& state, bool memoryChanged) const override {
        // Packed in place, the file's bytes are the content as loaded no more.
        return !memoryChanged || (!inPlace_ && state.File() == *present_);
    }

    bool Write(OpenedState& state, SaveResult& result) override {
        // The backup is of the content as loaded: a file's is linked or copied from the file
        // itself, so packing in place before it changes nothing in it.
        const BackupResult backup =
            source_.KeepBackup(*present_, std::chrono::system_clock::now(), BackupFor::Save);
        if (!backup.error.empty()) {
            result.message = Failed(backup.error);
            return false;
        }
        // A trusted source replaces the whole file and does not look at present.
        SourceWrite written =
            source_.Write(*present_, state.File(), options_.probe, SourceUse::Save, backup.path);
        if (!written.error.empty()) {
            GiveBack();
            if (written.partWay) {
                result.backupPath = backup.path;
            } else if (!backup.reused) {
                // The source keeps its content, so the backup of it would only push an older
                // one out.
                std::error_code ignored;
                std::filesystem::remove(backup.path, ignored);
            }
            result.message = std::move(written.error);
            return false;
        }
        result.backupPath = backup.path;
        result.writtenMeanwhile = written.writtenMeanwhile;
        source_.PruneBackups(options_.backupsKept);
        return true;
    }

    // From here on, a save that writes nothing lets the source go on as it was.
    Report Failed(Report message) override {
        GiveBack();
        return source_.Failed(std::move(message));
    }

    Report Done() override { return source_.Done(SourceUse::Save); }

    void Keep(OpenedState& state, EditingSession& session) override {
        if (source_.ComparesWithLoaded())
            session.loadedImage = state.TakeFile();
        else
            session.loadedImage.clear();
    }

private:
    // A trusted save works on the load's own buffer, so that a large file is not copied once
    // more; a save that fails gives the session back the content as loaded.
    void GiveBack() {
        if (!trusted_ || state_ == nullptr)
            return;
        if (!inPlace_) {
            session_.loadedImage = std::move(copy_);
            return;
        }
        session_.loadedImage = state_->TakeFile();
        if (!memoryBefore_.empty()) // packed, or packing failed part-way
            std::copy(memoryBefore_.begin(), memoryBefore_.end(),
                      session_.loadedImage.begin() +
                          static_cast<std::ptrdiff_t>(state_->FileLengthHolding(0)));
    }

    Source& source_;
    EditingSession& session_;
    const SaveOptions& options_;
    const bool trusted_;
    const Bytes* present_;
    Bytes copy_;
    OpenedState* state_ = nullptr;
    bool inPlace_ = false;
    Bytes memoryBefore_;
};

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
        current.bytes = std::move(session.loadedImage); // given back where the save fails
    else
        current = source->Read(SourceUse::Save);
    if (!current.ok()) {
        result.message = std::move(current.error);
        return result;
    }
    if (Report other = source->OtherThanLoaded(session.loadedGame, SourceUse::Save);
        !other.empty()) {
        result.message = source->Failed(std::move(other));
        return result;
    }
    const bool asLoaded = compared && (trusted || current.bytes == session.loadedImage);
    if (compared && !asLoaded && !options.saveIfChangedOnDisk) {
        result.status = SaveStatus::ChangedOnDisk;
        result.message = source->Failed(Report(
            ARDENTIDE_TEXT("io", "%1 has changed on disk since it was loaded."), Quoted(path)));
        return result;
    }
    // The source's present content, to tell whether the save changes it and to back it up where
    // no link can be made. The content as loaded is it whenever the file still holds that, so a
    // large file is copied only when it changed on disk. The content read is changed in place.
    Bytes copy;
    if (!asLoaded)
        copy = current.bytes;
    SourceWriter writer(*source, session, options, trusted,
                        asLoaded && !trusted ? &session.loadedImage : nullptr, std::move(copy));
    return SaveInto(path, std::move(current.bytes), source->Entry(session.entry), form, session,
                    options, writer);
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
