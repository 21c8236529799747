#include "stores/file_source.h"

#include <filesystem>

namespace ardentide {
namespace {

class FileSource final : public Source {
public:
    explicit FileSource(std::string path) : path_(std::move(path)) {}

    const SourceTexts& Texts() const override { return kFileSaveTexts; }

    Report Unreachable(SourceUse, const std::string&) const override { return {}; }

    Report Hold(SourceUse use, const std::string& backup) override {
        LockResult locked = LockForWriting(path_);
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
        return IdentityOf(path_) == identity;
    }

    std::string Entry(const std::string& entry) const override { return entry; }

    std::string Format(const std::string& layers) const override { return layers; }

    SourceRead Read(SourceUse use, const std::string& backup) override {
        ReadResult file = ReadWholeFile(path_);
        SourceRead read;
        if (file.ok()) {
            read.bytes = std::move(file.bytes);
            read.identity = file.identity;
            return read;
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

    Report CheckWritable() const override { return ardentide::CheckWritable(path_); }

    // The backup is of the file as it is now, whatever was read before.
    BackupResult KeepBackup(const Bytes&, std::chrono::system_clock::time_point now,
                            BackupFor use) override {
        return WriteBackup(path_, now, use);
    }

    // The file is replaced whole or not at all: a failure leaves it as it was.
    SourceWrite Write(const Bytes&, const Bytes& wanted, const WriteProbe& probe, SourceUse,
                      const std::string&, const std::string&) override {
        return {ReplaceFileContent(path_, wanted, probe), false};
    }

    void PruneBackups(int keep) override { ardentide::PruneBackups(path_, keep); }

    Report Failed(Report message) override { return message; }
    Report Done(SourceUse) override { return {}; }
    Report PlayOn() override { return {}; }

    std::vector<BackupInfo> Backups() const override { return ListFileBackups(path_); }

private:
    std::string path_;
    FileLock lock_;
};

} // namespace

std::unique_ptr<Source> OpenFileSource(const std::string& path) {
    return std::make_unique<FileSource>(path);
}

} // namespace ardentide
