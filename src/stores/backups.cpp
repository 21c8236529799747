#include "stores/backups.h"

#include "stores/source.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <tuple>
#include <vector>

#include <cerrno>
#include <unistd.h>

namespace ardentide {
namespace fs = std::filesystem;

namespace {

constexpr const char* kBackupSuffix = ".bak";
constexpr unsigned kBackupMode = 0644;
// A game's memory may hold what the player typed: readable by the player alone.
constexpr unsigned kLiveBackupMode = 0600;

// "2026-12-12_20-51-07"
std::string Stamp(std::chrono::system_clock::time_point now) {
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d_%H-%M-%S", &local);
    return buffer;
}

struct Backup {
    fs::path path;
    std::string stamp;
    int sequence; // 1 for the first backup of a second, 2 and on for the next ones
};

// Backups named "<name>.<stamp>.bak" and "<name>.<stamp>_<n>.bak": of one file (the name is
// the file's), or, with name empty, of anything (the live backups of every game). complete, when
// given, tells whether the whole folder was read: a folder that cannot be read to its end gives
// the backups found until then.
std::vector<Backup> BackupsOf(const fs::path& folder, const std::string& fileName,
                              bool* complete = nullptr) {
    std::vector<Backup> found;
    const std::string suffix = kBackupSuffix;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A folder that is not there yet holds no backup; any other failure leaves the list partial.
    bool readWhole = !ec || ec == std::errc::no_such_file_or_directory;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.ends_with(suffix))
            continue;
        const std::string base = name.substr(0, name.size() - suffix.size());
        const auto dot = base.rfind('.');
        if (dot == std::string::npos || dot == 0 ||
            (!fileName.empty() && base.compare(0, dot, fileName) != 0) ||
            (!fileName.empty() && dot != fileName.size()))
            continue;
        std::string stamp = base.substr(dot + 1);
        int sequence = 1;
        const auto underscore = stamp.rfind('_');
        constexpr std::size_t kStampLength = 19;
        if (stamp.size() > kStampLength && underscore == kStampLength) {
            sequence = std::atoi(stamp.c_str() + underscore + 1);
            stamp.resize(kStampLength);
        }
        if (stamp.size() != kStampLength)
            continue; // another file whose name starts like ours
        found.push_back({it->path(), stamp, sequence});
    }
    if (ec)
        readWhole = false;
    if (complete != nullptr)
        *complete = readWhole;
    std::sort(found.begin(), found.end(), [](const Backup& a, const Backup& b) {
        return std::tie(a.stamp, a.sequence) < std::tie(b.stamp, b.sequence);
    });
    return found;
}

// Keeps the oldest backup, the file as it was before the editor first changed it, and the newest
// ones, keep in all: a run of saves can never push the way back to the start out. Nothing is
// removed unless the whole folder was read, so that a partial list never picks the wrong ones.
void PruneIn(const fs::path& folder, const std::string& fileName, int keep) {
    bool complete = false;
    const std::vector<Backup> backups = BackupsOf(folder, fileName, &complete);
    if (!complete)
        return;
    // The oldest and the newest always stay, whatever keep says.
    const auto kept = static_cast<std::ptrdiff_t>(std::max(keep, 2));
    const auto excess = static_cast<std::ptrdiff_t>(backups.size()) - kept;
    std::error_code ec;
    for (std::ptrdiff_t i = 1; i <= excess; ++i)
        fs::remove(backups[static_cast<std::size_t>(i)].path, ec);
}

std::vector<BackupInfo> Listed(const fs::path& folderAsGiven, const std::vector<Backup>& backups) {
    std::vector<BackupInfo> listed;
    for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(it->path, ec);
        std::string taken = it->stamp; // "2026-12-12_20-51-07" -> "2026-12-12 20:51:07"
        constexpr std::size_t kTimeStart = 11;
        taken[kTimeStart - 1] = ' ';
        std::replace(taken.begin() + kTimeStart, taken.end(), '-', ':');
        // Backups of the same second differ by their number: "2026-12-12 20:51:07 (2)".
        if (it->sequence > 1)
            taken += " (" + std::to_string(it->sequence) + ")";
        listed.push_back({(folderAsGiven / it->path.filename()).string(), taken, ec ? 0 : size});
    }
    return listed;
}

// The backup names tried for a backup taken now, in turn: after the newest of the same second,
// so that the newest backup always sorts last, even after older ones were removed. Another save
// may take a name between the listing and the write: the next one is tried then.
class BackupNames {
public:
    BackupNames(const fs::path& folder, const std::string& fileName,
                std::chrono::system_clock::time_point now)
        : folder_(folder), fileName_(fileName), stamp_(Stamp(now)) {
        for (const Backup& b : BackupsOf(folder, fileName))
            if (b.stamp == stamp_)
                sequence_ = std::max(sequence_, b.sequence);
    }

    fs::path Next() {
        ++sequence_;
        return sequence_ == 1 ? folder_ / (fileName_ + "." + stamp_ + kBackupSuffix)
                              : folder_ / (fileName_ + "." + stamp_ + "_" +
                                           std::to_string(sequence_) + kBackupSuffix);
    }

private:
    fs::path folder_;
    std::string fileName_;
    std::string stamp_;
    int sequence_ = 0;
};

// However many saves run at once, a backup gives up on finding a free name only after this many.
constexpr int kBackupNameTries = 100;

struct NewBackup {
    fs::path target; // the backup written, or the last name tried
    std::optional<WriteFailure> failure;
};

// Writes content as a new backup under the first free name.
NewBackup WriteNewBackup(BackupNames& names, const Bytes& content, unsigned mode) {
    for (int tries = 1;; ++tries) {
        NewBackup backup{names.Next(), {}};
        backup.failure = WriteExclusively(backup.target, content, mode);
        if (!backup.failure || backup.failure->step != WriteStep::Exists ||
            tries == kBackupNameTries)
            return backup;
    }
}

// A game's name as a file name: letters, digits and a few marks; nothing that leads elsewhere.
std::string FileNameFor(const std::string& game) {
    constexpr std::size_t kLongest = 48;
    std::string name;
    for (const char c : game.substr(0, kLongest)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '_' || c == '(' ||
                           c == ')' || c == ',';
        name += plain ? c : '_';
    }
    return name.empty() ? "game" : name;
}

} // namespace

void PruneBackups(const std::string& path, int keep) {
    const fs::path file(ResolvedPath(path));
    PruneIn(file.parent_path() / kBackupFolderName, file.filename().string(), keep);
}

std::vector<BackupInfo> ListBackups(const std::string& path) {
    return OpenSource(path)->Backups();
}

std::vector<BackupInfo> ListLiveBackups() {
    const fs::path folder = LiveBackupFolder();
    return Listed(folder, BackupsOf(folder, {}));
}

std::vector<BackupInfo> ListFileBackups(const std::string& path) {
    const fs::path file(ResolvedPath(path));
    // Named from the path as given, so that a relative path gives relative backup paths.
    const fs::path folder = fs::path(path).parent_path() / kBackupFolderName;
    return Listed(folder,
                  BackupsOf(file.parent_path() / kBackupFolderName, file.filename().string()));
}

std::string LiveBackupFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (data != nullptr && *data == '/')
        return (fs::path(data) / kLiveBackupFolder).string();
    if (home != nullptr && *home != 0)
        return (fs::path(home) / ".local/share" / kLiveBackupFolder).string();
    std::error_code ec;
    const fs::path temporary = fs::temp_directory_path(ec);
    return ec ? std::string() : (temporary / kLiveBackupFolder).string();
}

BackupResult WriteLiveBackup(const std::string& source, const std::string& game,
                             const Bytes& content, std::chrono::system_clock::time_point now,
                             BackupFor action) {
    BackupResult result;
    const fs::path folder = LiveBackupFolder();
    const std::string name = FileNameFor(game);
    const auto failed = [&](const fs::path& where, Report::Value reason) {
        result.error = Report(action == BackupFor::Save
                                  ? ARDENTIDE_TEXT("io", "Cannot save %1: the backup of the game's "
                                                         "memory could not be written (%2: %3). "
                                                         "Nothing was written to the game.")
                                  : ARDENTIDE_TEXT("io", "Cannot restore %1: the backup of the "
                                                         "game's memory could not be written (%2: "
                                                         "%3). Nothing was written to the game."),
                              Quoted(source), Quoted(where.string()), std::move(reason));
        return result;
    };
    if (folder.empty())
        return failed(kLiveBackupFolder,
                      Report(ARDENTIDE_TEXT("io", "neither XDG_DATA_HOME nor HOME is set, and "
                                                  "there is no temporary folder")));
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return failed(folder, ec.message());
    BackupNames names(folder, name, now);
    RemoveStaleTemporaries(folder, name + ".");
    NewBackup written = WriteNewBackup(names, content, kLiveBackupMode);
    if (written.failure)
        return failed(written.target, std::move(written.failure->report));
    PruneIn(folder, name, kBackupsKept);
    result.path = written.target.string();
    return result;
}

BackupResult WriteBackup(const std::string& path, std::chrono::system_clock::time_point now,
                         BackupFor action) {
    BackupResult result;
    const fs::path file(ResolvedPath(path));
    const fs::path folder = file.parent_path() / kBackupFolderName;
    const std::string fileName = file.filename().string();
    const auto failed = [&](const fs::path& where, Report::Value reason) {
        result.error = Report(action == BackupFor::Save
                                  ? ARDENTIDE_TEXT("io", "Cannot save %1: its backup could not be "
                                                         "written (%2: %3). The file was not "
                                                         "changed.")
                                  : ARDENTIDE_TEXT("io", "Cannot restore %1: its backup could not "
                                                         "be written (%2: %3). The file was not "
                                                         "changed."),
                              Quoted(path), Quoted(where.string()), std::move(reason));
        return result;
    };

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return failed(folder, ec.message());

    BackupNames names(folder, fileName, now);
    RemoveStaleTemporaries(folder, fileName + ".");
    // A hard link keeps the content about to be replaced without writing it again: the save
    // renames a new file over the path, and the link goes on naming the old one. A link never
    // replaces a backup of the same name that another save made meanwhile; the next name is
    // tried then.
    for (int tries = 1; tries <= kBackupNameTries; ++tries) {
        const fs::path target = names.Next();
        if (::link(file.c_str(), target.c_str()) == 0) {
            result.path = target.string();
            return result;
        }
        if (errno != EEXIST)
            break;
    }
    // Where no link can be made (another device, a file system without links), the content is
    // copied, like the save itself, so that a crash never leaves a backup cut short. It is what
    // the file holds now, read again: the backup is of the file that the save replaces.
    const ReadResult present = ReadWholeFile(file.string());
    if (!present.ok())
        return failed(file, present.reason);
    NewBackup written = WriteNewBackup(names, present.bytes, kBackupMode);
    if (written.failure)
        return failed(written.target, std::move(written.failure->report));
    result.path = written.target.string();
    return result;
}

} // namespace ardentide
