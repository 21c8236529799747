#include "stores/file_source.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace ardentide {
namespace {

class FileSource final : public Source {
public:
    explicit FileSource(std::string path) : path_(std::move(path)), file_(ResolvedPath(path_)) {}

    const SourceTexts& Texts() const override { return kFileSaveTexts; }

    Report Unreachable(SourceUse, const std::string&) const override { return {}; }

    Report Hold(SourceUse use, const std::string& backup) override {
        LockResult locked = LockForWriting(file_);
        if (!locked.busy) {
            lock_ = std::move(locked.lock);
            return {};
        }
        if (use == SourceUse::Restore)
            return Report(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: another save of the "
                                               "file is still under way. Nothing was written."),
                          Quoted(path_), Quoted(backup));
        return Report(ARDENTIDE_TEXT("io", "Cannot save %1: another save of the file is still "
                                           "under way. Nothing was written."),
                      Quoted(path_));
    }

    // Another program may have written the file since it was loaded.
    bool ComparesWithLoaded() const override { return true; }

    bool StillAsRead(const FileIdentity& identity) const override {
        return IdentityOf(file_) == identity;
    }

    std::string Entry(const std::string& entry) const override { return entry; }

    std::string Format(const std::string& layers) const override { return layers; }

    SourceRead Read(SourceUse use, const std::string& backup) override {
        ReadResult file = ReadWholeFile(file_);
        SourceRead read;
        if (!file.ok()) // worded with the path as the player gave it
            file.error = ReadWholeFile(path_).error;
        if (file.ok()) {
            read.bytes = std::move(file.bytes);
            read.identity = file.identity;
            return read;
        }
        // A file that is gone, cannot be read or has grown past any state is what a restore is
        // for: the backup is put in its place (the file, where it is there, kept first).
        if (use == SourceUse::Restore) {
            struct stat info {};
            if (::stat(path_.c_str(), &info) != 0 && errno == ENOENT) {
                struct stat link {};
                // A link to nothing is the place of the file it names; anything else is refused.
                if (::lstat(path_.c_str(), &link) != 0 || S_ISLNK(link.st_mode)) {
                    missing_ = true;
                    return read;
                }
            } else if (S_ISREG(info.st_mode)) {
                unreadable_ = file.reason;
                return read;
            }
        }
        switch (use) {
        case SourceUse::Load:
            read.error = std::move(file.error);
            break;
        case SourceUse::Save:
            read.error = Report(Texts().cannotPackToSave, Quoted(path_), std::move(file.reason));
            break;
        case SourceUse::Restore:
            read.error = Report(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the file cannot "
                                                     "be read (%3). Nothing was written."),
                                Quoted(path_), Quoted(backup), std::move(file.reason));
            break;
        }
        return read;
    }

    Report Refuses(const Bytes&, const std::string&) const override { return {}; }
    Report Refuses(const Bytes&, const Bytes&, const std::string&) const override { return {}; }

    Report CheckWritable() const override {
        if (!missing_)
            return ardentide::CheckWritable(path_);
        const std::filesystem::path folder =
            std::filesystem::path(ResolvedPath(path_)).parent_path();
        if (::access(folder.empty() ? "." : folder.c_str(), W_OK | X_OK) != 0)
            return Report(ARDENTIDE_TEXT("io", "Cannot restore %1: its folder cannot be written "
                                               "(%2). Nothing was written."),
                          Quoted(path_), std::string(std::strerror(errno)));
        return {};
    }

    // The backup is of the file as it is now, whatever was read before.
    BackupResult KeepBackup(const Bytes&, std::chrono::system_clock::time_point now,
                            BackupFor use) override {
        now_ = now;
        if (missing_)
            return {};
        BackupResult backup = WriteBackup(path_, now, use);
        backedUp_ = backup.identity;
        otherNames_ = backup.otherNames;
        return backup;
    }

    // The file is replaced whole or not at all: a failure leaves it as it was.
    SourceWrite Write(const Bytes&, const Bytes& wanted, const WriteProbe& probe, SourceUse use,
                      const std::string& keptAs, const std::string& restoring) override {
        if (missing_)
            return {PutInPlace(wanted, probe, restoring), false};
        CheckedReplacement replaced = ReplaceCheckedFileContent(path_, wanted, backedUp_, probe);
        if (!replaced.error.empty())
            return {std::move(replaced.error), false};
        if (replaced.changedDuring)
            notices_.push_back(WrittenMeanwhile(keptAs, replaced, use));
        SourceWrite written;
        written.writtenMeanwhile = replaced.changedDuring;
        return written;
    }

    void PruneBackups(int keep) override { ardentide::PruneBackups(path_, keep); }

    Report Failed(Report message) override { return message; }

    Report Done(SourceUse use) override {
        if (missing_)
            notices_.insert(notices_.begin(),
                            Report(ARDENTIDE_TEXT("io", "There was no file at %1; the backup was "
                                                        "put in its place."),
                                   Quoted(path_)));
        else if (unreadable_)
            notices_.insert(notices_.begin(),
                            Report(ARDENTIDE_TEXT("io", "%1 could not be read (%2); it was kept "
                                                        "as a backup and replaced."),
                                   Quoted(path_), *unreadable_));
        if (otherNames_)
            notices_.insert(notices_.begin(),
                            Report(use == SourceUse::Save
                                       ? ARDENTIDE_TEXT("io", "%1 has other names (hard links); "
                                                              "they keep the content it had "
                                                              "before the save.")
                                       : ARDENTIDE_TEXT("io", "%1 has other names (hard links); "
                                                              "they keep the content it had "
                                                              "before the restore."),
                                   Quoted(path_)));
        return Joined();
    }
    Report PlayOn() override { return {}; }

    std::vector<BackupInfo> Backups() const override { return ListFileBackups(path_); }

private:
    // A restore where no file is: the backup becomes the file, never over one that appeared.
    Report PutInPlace(const Bytes& wanted, const WriteProbe& probe, const std::string& restoring) {
        constexpr unsigned kNewFileMode = 0644;
        const std::optional<WriteFailure> failure =
            WriteExclusively(ResolvedPath(path_), wanted, kNewFileMode, probe);
        if (!failure)
            return {};
        if (failure->step == WriteStep::Exists)
            return Report(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: a file appeared there "
                                               "meanwhile. Nothing was written."),
                          Quoted(path_), Quoted(restoring));
        return Report(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: %3. Nothing was written."),
                      Quoted(path_), Quoted(restoring), std::move(failure->report));
    }

    // Another program wrote the file between the last check and its replacement: what it wrote
    // is kept, in the backup where that is a link to the old file, or in a backup of its own.
    Report WrittenMeanwhile(const std::string& keptAs, const CheckedReplacement& replaced,
                            SourceUse use) {
        const char* text = use == SourceUse::Save
                               ? ARDENTIDE_TEXT("io", "Another program wrote %1 while it was being "
                                                      "saved; the save replaced that. What the "
                                                      "other program wrote is in %2.")
                               : ARDENTIDE_TEXT("io", "Another program wrote %1 while it was being "
                                                      "restored; the restore replaced that. What "
                                                      "the other program wrote is in %2.");
        if (!keptAs.empty() && replaced.theirsIdentity && IdentityOf(keptAs) &&
            IdentityOf(keptAs)->inode == replaced.theirsIdentity->inode &&
            IdentityOf(keptAs)->device == replaced.theirsIdentity->device)
            return Report(text, Quoted(path_), Quoted(keptAs));
        const BackupResult theirs = WriteBackupOf(path_, replaced.theirs, now_);
        if (theirs.error.empty())
            return Report(text, Quoted(path_), Quoted(theirs.path));
        return Report(ARDENTIDE_TEXT("io", "Another program wrote %1 while it was being replaced, "
                                           "and what it wrote could not be kept (%2: %3)."),
                      Quoted(path_), Quoted(theirs.path), theirs.error);
    }

    Report Joined() {
        if (notices_.empty())
            return {};
        Report all = std::move(notices_.front());
        for (std::size_t i = 1; i < notices_.size(); ++i)
            all = Report(ARDENTIDE_TEXT("io", "%1 %2"), std::move(all), std::move(notices_[i]));
        notices_.clear();
        return all;
    }

    std::string path_; // as given, for messages
    // The file itself, links followed, by the name its folder keeps: a file system whose names
    // ignore case takes each spelling for a file of its own, so every step opens it by one.
    std::string file_;
    FileLock lock_;
    bool missing_ = false;
    std::optional<Report::Value> unreadable_;
    std::optional<FileIdentity> backedUp_;
    bool otherNames_ = false;
    std::chrono::system_clock::time_point now_{};
    std::vector<Report> notices_;
};

} // namespace

std::unique_ptr<Source> OpenFileSource(const std::string& path) {
    return std::make_unique<FileSource>(path);
}

} // namespace ardentide
