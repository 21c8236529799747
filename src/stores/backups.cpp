#include "stores/backups.h"

#include "stores/source.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include <cerrno>
#include <sys/stat.h>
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

constexpr std::size_t kStampLength = 19;
// A backup's number has at most this many digits: a planted larger one is no backup of ours, so
// the next number never overflows.
constexpr std::size_t kLongestNumber = 18;
constexpr std::uint64_t kNumbersEnd = 1'000'000'000'000'000'000ull;
// ".<stamp>.<number>.bak" at its longest: what a file's name leaves room for in a backup's name.
constexpr std::size_t kBackupNameTail = 1 + kStampLength + 1 + kLongestNumber + 4;

// The clock may go back (a time zone, the autumn's change, a clock corrected), so the time in a
// name only says when, for people: the order is the number after it, one more than the highest in
// the folder when the backup is made. Names of earlier versions carry no number ("<stamp>.bak",
// "<stamp>_<n>.bak" for the n-th of one second); they are older than any numbered one, and among
// themselves in the order of their times.
struct Backup {
    fs::path path;
    std::uint64_t number = 0; // 0 for a name without one
    std::string stamp;
    int sameSecond = 1; // a name without a number: 2 and on for the next ones of a second
};

bool LooksLikeStamp(const std::string& stamp) {
    if (stamp.size() != kStampLength)
        return false;
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        const char c = stamp[i];
        const bool mark = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        if (mark ? (c != (i == 10 ? '_' : '-')) : (c < '0' || c > '9'))
            return false;
    }
    return true;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The backup that a file name in the folder is, of the file whose backups are named stem (of
// anything where stem is empty), or nothing.
std::optional<Backup> ParseBackup(const fs::path& path, const std::string& stem) {
    const std::string name = path.filename().string();
    const std::string suffix = kBackupSuffix;
    if (!name.ends_with(suffix))
        return std::nullopt;
    const std::string base = name.substr(0, name.size() - suffix.size());
    const auto dot = base.rfind('.');
    if (dot == std::string::npos)
        return std::nullopt;
    Backup backup{path, 0, {}, 1};
    std::string owner;
    const std::string tail = base.substr(dot + 1);
    if (AllDigits(tail) && dot > kStampLength && base[dot - kStampLength - 1] == '.') {
        if (tail.size() > kLongestNumber)
            return std::nullopt;
        std::from_chars(tail.data(), tail.data() + tail.size(), backup.number);
        if (backup.number == 0)
            return std::nullopt;
        backup.stamp = base.substr(dot - kStampLength, kStampLength);
        owner = base.substr(0, dot - kStampLength - 1);
    } else {
        backup.stamp = tail;
        if (tail.size() > kStampLength && tail[kStampLength] == '_') {
            const std::string_view n = std::string_view(tail).substr(kStampLength + 1);
            const auto [end, error] =
                std::from_chars(n.data(), n.data() + n.size(), backup.sameSecond);
            if (!AllDigits(n) || error != std::errc() || end != n.data() + n.size() ||
                backup.sameSecond < 2)
                return std::nullopt;
            backup.stamp.resize(kStampLength);
        }
        owner = base.substr(0, dot);
    }
    if (!LooksLikeStamp(backup.stamp) || owner.empty() || (!stem.empty() && owner != stem))
        return std::nullopt; // another file whose name starts like ours
    return backup;
}

bool Before(const Backup& a, const Backup& b) {
    return std::tie(a.number, a.stamp, a.sameSecond) < std::tie(b.number, b.stamp, b.sameSecond);
}

// The backups of one file in folder, named stem (of anything where stem is empty: the live
// backups of every game), oldest first. complete, when given, tells whether the whole folder was
// read: a folder that cannot be read to its end gives the backups found until then. highest,
// when given, receives the highest number of any backup in the folder.
std::vector<Backup> BackupsOf(const fs::path& folder, const std::string& stem,
                              bool* complete = nullptr, std::uint64_t* highest = nullptr) {
    std::vector<Backup> found;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A folder that is not there yet holds no backup; any other failure leaves the list partial.
    bool readWhole = !ec || ec == std::errc::no_such_file_or_directory;
    if (highest != nullptr)
        *highest = 0;
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::optional<Backup> any = ParseBackup(it->path(), {});
        if (!any)
            continue;
        if (highest != nullptr)
            *highest = std::max(*highest, any->number);
        if (stem.empty() || ParseBackup(it->path(), stem))
            found.push_back(*any);
    }
    if (ec)
        readWhole = false;
    if (complete != nullptr)
        *complete = readWhole;
    std::sort(found.begin(), found.end(), Before);
    return found;
}

// The name a file's backups are named after: the file's own, or, where that leaves no room for
// what a backup adds to it, its shortened form, the same for every backup of it.
std::string BackupStem(const std::string& fileName) {
    return ShortenedName(fileName, kLongestName - kBackupNameTail);
}

// Keeps the oldest backup, the file as it was before the editor first changed it, and the newest
// ones, keep in all: a run of saves can never push the way back to the start out. Nothing is
// removed unless the whole folder was read, so that a partial list never picks the wrong ones.
void PruneIn(const fs::path& folder, const std::string& stem, int keep) {
    bool complete = false;
    const std::vector<Backup> backups = BackupsOf(folder, stem, &complete);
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
    // Numbered backups of one second read apart as the old names did: the second one "(2)".
    std::vector<int> ofSecond(backups.size(), 1);
    for (std::size_t i = 1; i < backups.size(); ++i)
        if (backups[i].number > 0 && backups[i - 1].number > 0 &&
            backups[i].stamp == backups[i - 1].stamp)
            ofSecond[i] = ofSecond[i - 1] + 1;
    std::vector<BackupInfo> listed;
    for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
        const int sameSecond = it->number > 0
                                   ? ofSecond[static_cast<std::size_t>(backups.rend() - it - 1)]
                                   : it->sameSecond;
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(it->path, ec);
        std::string taken = it->stamp; // "2026-12-12_20-51-07" -> "2026-12-12 20:51:07"
        constexpr std::size_t kTimeStart = 11;
        taken[kTimeStart - 1] = ' ';
        std::replace(taken.begin() + kTimeStart, taken.end(), '-', ':');
        // Backups of the same second differ by their number: "2026-12-12 20:51:07 (2)".
        if (sameSecond > 1)
            taken += " (" + std::to_string(sameSecond) + ")";
        listed.push_back({(folderAsGiven / it->path.filename()).string(), taken, ec ? 0 : size});
    }
    return listed;
}

// The backup names tried for a backup taken now, in turn: numbered after the highest in the
// folder, so that the newest backup always sorts last, whatever the clock says. Another save may
// take a name between the listing and the write: the next number is tried then.
class BackupNames {
public:
    BackupNames(const fs::path& folder, const std::string& stem,
                std::chrono::system_clock::time_point now)
        : folder_(folder), stem_(stem), stamp_(Stamp(now)) {
        BackupsOf(folder, {}, nullptr, &number_);
    }

    // The name the next backup takes: the same until Taken() says it is taken.
    std::optional<fs::path> Current() const {
        if (number_ + 1 >= kNumbersEnd)
            return std::nullopt;
        return folder_ / (stem_ + "." + stamp_ + "." + std::to_string(number_ + 1) + kBackupSuffix);
    }
    void Taken() { ++number_; }

private:
    fs::path folder_;
    std::string stem_;
    std::string stamp_;
    std::uint64_t number_ = 0;
};

// However many saves run at once, a backup gives up on finding a free name only after this many.
constexpr int kBackupNameTries = 100;

struct NewBackup {
    fs::path target; // the backup written, or the last name tried
    std::optional<WriteFailure> failure;
};

NewBackup NoNumberLeft(const fs::path& folder) {
    return {folder, WriteFailure{WriteStep::Exists,
                                 Report(ARDENTIDE_TEXT("io", "every backup number is taken"))}};
}

// Writes content as a new backup under the first free name.
NewBackup WriteNewBackup(BackupNames& names, const fs::path& folder, const Bytes& content,
                         unsigned mode) {
    for (int tries = 1;; ++tries) {
        const std::optional<fs::path> name = names.Current();
        if (!name)
            return NoNumberLeft(folder);
        NewBackup backup{*name, {}};
        backup.failure = WriteExclusively(backup.target, content, mode);
        if (!backup.failure || backup.failure->step != WriteStep::Exists ||
            tries == kBackupNameTries)
            return backup;
        names.Taken();
    }
}

// Why the backup folder cannot be made, or nothing once it is there.
std::optional<Report::Value> MakeFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec)
        return std::nullopt;
    // A link that names nothing stands where the folder goes: "File exists" would not say so.
    if (fs::is_symlink(fs::symlink_status(folder, ec)) && !fs::exists(folder, ec))
        return Report(ARDENTIDE_TEXT("io", "it is a symbolic link to nothing"));
    fs::create_directories(folder, ec);
    if (!ec)
        return std::nullopt;
    return ec.message();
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
    PruneIn(file.parent_path() / kBackupFolderName, BackupStem(file.filename().string()), keep);
}

std::vector<BackupInfo> ListBackups(const std::string& path) {
    return OpenSource(path)->Backups();
}

std::vector<BackupInfo> ListLiveBackups() {
    const fs::path folder = LiveBackupFolder();
    return Listed(folder, BackupsOf(folder, {}));
}

std::string BackupFolderOf(const std::string& path) {
    const fs::path file(ResolvedPath(path));
    const fs::path folder = file.parent_path() / kBackupFolderName;
    // Named from the path as given where that is the same folder, so that a relative path gives
    // relative backup paths; a link from another folder has its backups beside the file it
    // names, and every command names them there.
    const fs::path given = fs::path(path).parent_path();
    std::error_code ec;
    const fs::path givenFolder = fs::weakly_canonical(given.empty() ? fs::path(".") : given, ec);
    if (!ec && givenFolder == file.parent_path())
        return (given / kBackupFolderName).string();
    return folder.string();
}

std::vector<BackupInfo> ListFileBackups(const std::string& path) {
    const fs::path file(ResolvedPath(path));
    return Listed(BackupFolderOf(path), BackupsOf(file.parent_path() / kBackupFolderName,
                                                  BackupStem(file.filename().string())));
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
    if (auto why = MakeFolder(folder))
        return failed(folder, std::move(*why));
    BackupNames names(folder, name, now);
    RemoveStaleTemporaries(folder, name + ".");
    NewBackup written = WriteNewBackup(names, folder, content, kLiveBackupMode);
    if (written.failure)
        return failed(written.target, std::move(written.failure->report));
    PruneIn(folder, name, kBackupsKept);
    result.path = written.target.string();
    return result;
}

namespace {

// The content of the file, and its identity while it held it: read again where another program
// wrote it during the read.
struct Copied {
    ReadResult read;
    std::optional<FileIdentity> identity;
};

Copied CopyOfFile(const fs::path& file) {
    constexpr int kReadTries = 3;
    Copied copied;
    for (int i = 0; i < kReadTries; ++i) {
        const std::optional<FileIdentity> before = IdentityOf(file.string());
        copied.read = ReadWholeFile(file.string());
        copied.identity = IdentityOf(file.string());
        if (!copied.read.ok() || (before && before == copied.identity))
            break;
    }
    return copied;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

BackupResult WriteBackup(const std::string& path, std::chrono::system_clock::time_point now,
                         BackupFor action) {
    BackupResult result;
    const fs::path file(ResolvedPath(path));
    const fs::path folder = file.parent_path() / kBackupFolderName;
    const std::string stem = BackupStem(file.filename().string());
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

    if (auto why = MakeFolder(folder))
        return failed(folder, std::move(*why));

    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return failed(file, std::string(std::strerror(errno)));
    const std::vector<Backup> earlier = BackupsOf(folder, stem);
    // A save that was killed before it replaced the file left its backup, the file's very
    // content: that one is the backup still, so that killed saves never push real history out.
    // The same holds for a newest backup that merely holds what the file holds.
    struct stat newest {};
    const bool newestLinked = !earlier.empty() &&
                              ::stat(earlier.back().path.c_str(), &newest) == 0 &&
                              SameFile(newest, info);
    // Names of the file elsewhere than in the backup folder: a link to them would be a backup
    // that every write through them changes.
    result.otherNames = info.st_nlink > (newestLinked ? 2u : 1u);
    if (newestLinked) {
        result.path = earlier.back().path.string();
        result.reused = true;
        result.identity = IdentityOf(file.string());
        return result;
    }
    std::error_code sizeError;
    if (!earlier.empty() && static_cast<std::uintmax_t>(info.st_size) ==
                                fs::file_size(earlier.back().path, sizeError)) {
        const Copied present = CopyOfFile(file);
        const ReadResult kept = ReadWholeFile(earlier.back().path.string());
        if (present.read.ok() && kept.ok() && present.read.bytes == kept.bytes) {
            result.path = earlier.back().path.string();
            result.reused = true;
            result.identity = present.identity;
            return result;
        }
    }

    BackupNames names(folder, stem, now);
    RemoveStaleTemporaries(folder, stem + ".");
    // A hard link keeps the content about to be replaced without writing it again: the save
    // renames a new file over the path, and the link goes on naming the old one. A link never
    // replaces a backup of the same name that another save made meanwhile; the next name is
    // tried then. A file with other names is copied instead.
    for (int tries = 1; !result.otherNames && tries <= kBackupNameTries; ++tries) {
        const std::optional<fs::path> target = names.Current();
        if (!target)
            return failed(folder, Report(ARDENTIDE_TEXT("io", "every backup number is taken")));
        if (::link(file.c_str(), target->c_str()) == 0) {
            result.path = target->string();
            result.identity = IdentityOf(result.path);
            return result;
        }
        if (errno != EEXIST)
            break;
        names.Taken();
    }
    // Where no link can be made (another device, a file system without links), the content is
    // copied, like the save itself, so that a crash never leaves a backup cut short. It is what
    // the file holds now, read again: the backup is of the file that the save replaces.
    const Copied present = CopyOfFile(file);
    if (!present.read.ok())
        return failed(file, present.read.reason);
    NewBackup written = WriteNewBackup(names, folder, present.read.bytes, kBackupMode);
    if (written.failure)
        return failed(written.target, std::move(written.failure->report));
    result.path = written.target.string();
    result.identity = present.identity;
    return result;
}

BackupResult WriteBackupOf(const std::string& path, const Bytes& content,
                           std::chrono::system_clock::time_point now) {
    BackupResult result;
    const fs::path file(ResolvedPath(path));
    const fs::path folder = file.parent_path() / kBackupFolderName;
    const std::string stem = BackupStem(file.filename().string());
    result.path = folder.string();
    if (auto why = MakeFolder(folder)) {
        result.error =
            Report(ARDENTIDE_TEXT("io", "the folder cannot be made (%1)"), std::move(*why));
        return result;
    }
    BackupNames names(folder, stem, now);
    NewBackup written = WriteNewBackup(names, folder, content, kBackupMode);
    result.path = written.target.string();
    if (written.failure)
        result.error = std::move(written.failure->report);
    return result;
}

} // namespace ardentide
