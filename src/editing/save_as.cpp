#include "editing/save_as.h"

#include "common/contained.h"
#include "editing/save_pipeline.h"
#include "fields/field_table.h"
#include "formats/opened_state.h"
#include "stores/backups.h"
#include "stores/file_source.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>

namespace ardentide {
namespace {

namespace fs = std::filesystem;

// A copy may be saved into again, whatever the file it was made from allowed.
constexpr unsigned kPermissionBits = 0777;
constexpr unsigned kOwnerMayWrite = S_IWUSR;
constexpr unsigned kNewFileMode = 0644; // where the loaded file's own cannot be told

unsigned NewFileMode(const std::string& source) {
    struct stat info {};
    if (::stat(source.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return kNewFileMode;
    return (info.st_mode & kPermissionBits) | kOwnerMayWrite;
}

Report CannotSave(const std::string& path, Report::Value why) {
    return Report(ARDENTIDE_TEXT("io", "Cannot save %1: %2."), Quoted(path), std::move(why));
}

// Puts content at target: a new file, or the content of the file there replaced, with a backup
// of what it held (its path in backupPath). Returns what failed, or nothing.
// notice receives what the player should know of a save that replaced a file.
Report WriteTarget(const std::string& source, const std::string& target, const Bytes& content,
                   const SaveOptions& options, std::string& backupPath, Report& notice,
                   bool& writtenMeanwhile) {
    std::error_code ec;
    const fs::file_status status = fs::status(target, ec);
    if (!fs::exists(status)) {
        // Exclusive: a file that appears at target meanwhile is never replaced unasked.
        const auto failure = WriteExclusively(target, content, NewFileMode(source), options.probe);
        if (failure && failure->step == WriteStep::Exists)
            return Report(ARDENTIDE_TEXT("io", "Cannot save %1: a file appeared there while it "
                                               "was being saved. Nothing was written."),
                          Quoted(target));
        return failure ? CannotSave(target, std::move(failure->report)) : Report();
    }
    const std::unique_ptr<Source> file = OpenFileSource(target);
    if (Report busy = file->Hold(SourceUse::Save); !busy.empty())
        return busy;
    SourceRead present = file->Read(SourceUse::Save);
    if (!present.ok())
        return std::move(present.error);
    if (Report error = file->CheckWritable(); !error.empty())
        return error;
    const BackupResult backup =
        file->KeepBackup(present.bytes, std::chrono::system_clock::now(), BackupFor::Save);
    if (!backup.error.empty())
        return backup.error;
    if (SourceWrite written =
            file->Write(present.bytes, content, options.probe, SourceUse::Save, backup.path);
        !written.error.empty()) {
        // The file keeps its content; its backup would only push an older one out.
        if (!backup.reused)
            fs::remove(backup.path, ec);
        return std::move(written.error);
    } else
        writtenMeanwhile = written.writtenMeanwhile;
    file->PruneBackups(options.backupsKept);
    backupPath = backup.path;
    notice = file->Done(SourceUse::Save);
    return {};
}

// Writes a save into target, a new file or one replaced whole.
class TargetWriter final : public SaveWriter {
public:
    TargetWriter(const std::string& source, const std::string& target, const SaveOptions& options)
        : source_(source), target_(target), options_(options) {}

    // The target is not read: what is too short is the state as loaded.
    Report TooShort(const std::string& path, std::size_t) const override {
        return Report(ARDENTIDE_TEXT("io", "Cannot save %1: the state is too short to be a save "
                                           "state. Nothing was written."),
                      Quoted(path));
    }

    // The file is written even where the form changed nothing: the player asked for a copy.
    bool AlreadyHolds(const OpenedState&, bool) const override { return false; }

    bool Write(OpenedState& state, SaveResult& result) override {
        result.message = WriteTarget(source_, target_, state.File(), options_, result.backupPath,
                                     notice_, result.writtenMeanwhile);
        return result.message.empty();
    }

    Report Done() override { return std::move(notice_); }

private:
    const std::string& source_;
    const std::string& target_;
    const SaveOptions& options_;
    Report notice_;
};

SaveResult SaveAs(const std::string& source, const std::string& target, EditorForm& form,
                  EditingSession& session, const SaveOptions& options) {
    SaveResult result;
    if (target.empty())
        return result;
    // Only a file's session keeps its content as loaded; a running game's memory is no state an
    // emulator opens.
    if (session.loadedImage.empty()) {
        result.status = SaveStatus::Failed;
        result.message = Report(ARDENTIDE_TEXT("io", "Cannot save %1: there is no loaded file "
                                                     "to copy. Nothing was written."),
                                Quoted(target));
        return result;
    }
    Bytes content(session.loadedImage.size());
    std::memcpy(content.data(), session.loadedImage.data(), content.size());
    TargetWriter writer(source, target, options);
    return SaveInto(target, std::move(content), session.entry, form, session, options, writer);
}

} // namespace

SaveResult SaveFileAs(const std::string& source, const std::string& target, EditorForm& form,
                      EditingSession& session, const SaveOptions& options) {
    return ReportingWhatIsThrown([&] { return SaveAs(source, target, form, session, options); },
                                 [&](Report::Value why) {
                                     SaveResult result;
                                     result.status = SaveStatus::Failed;
                                     result.message = CannotSave(target, std::move(why));
                                     return result;
                                 });
}

} // namespace ardentide
