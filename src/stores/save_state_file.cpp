#include "stores/save_state_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ardentide {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr const char* kNoTemporaryFile =
    ARDENTIDE_TEXT("io", "cannot create a temporary file beside it (%1)");

std::string Reason(int error) {
    return std::strerror(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const Bytes& content, const WriteProbe& probe) {
    std::size_t written = 0;
    while (written < content.size()) {
        if (probe && !probe(written)) {
            errno = EIO;
            return false;
        }
        const std::size_t chunk = std::min(kChunk, content.size() - written);
        const ssize_t n = ::write(fd, content.data() + written, chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A file system that takes no byte and reports no error (some FUSE ones can) would be
        // asked again and again: it is a failure like any other.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

namespace {

// Whether the temporary file at path belongs to a write that has ended: its writer holds a lock
// on it until the file is renamed or removed, and a lock ends with its holder, even a killed one.
bool WriterGone(const fs::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    return ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0;
}

} // namespace

void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& namePrefix) {
    // A long name's temporary file keeps only the start of it (ShortenedName): those are looked
    // for by that start. Another file's temporary that this takes in as well is one whose writer
    // is gone too, and as stale.
    const std::string prefix =
        "." + namePrefix.substr(0, std::min(namePrefix.size(), kKeptOfLongName));
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code ignored;
        if (name.rfind(prefix, 0) == 0 && name.find(kTemporaryMarker) != std::string::npos &&
            WriterGone(it->path()))
            fs::remove(it->path(), ignored);
    }
}

namespace {

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

namespace {

// The folder's entry for the file that name reaches, spelt as the folder keeps it: on a file
// system whose names ignore case, "DEMO.ZST" reaches "demo.zst", and a file renamed over it under
// the name typed would take the typed spelling. name itself wherever the folder has it, or where
// more than one entry differs from it only by case (a folder whose names keep case, which then
// reached the file by its own name). Such file systems (FAT, exFAT over FUSE) give each name its
// own inode number, so the entry is told by its name alone.
std::string NameOnVolume(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    std::string other;
    int others = 0;
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (entry == name)
            return name;
        if (entry.size() == name.size() &&
            ::strncasecmp(entry.c_str(), name.c_str(), name.size()) == 0) {
            other = entry;
            ++others;
        }
    }
    return others == 1 ? other : name;
}

} // namespace

std::string ResolvedPath(const std::string& path) {
    std::error_code ec;
    fs::path resolved = fs::canonical(path, ec);
    if (ec) {
        // A link to a file that is gone (deleted, to be restored) still names where it was: its
        // backups lie there, as they did while it was there.
        fs::path at = path;
        constexpr int kMostLinks = 40; // as the system follows them
        for (int i = 0; i < kMostLinks && fs::is_symlink(fs::symlink_status(at, ec)); ++i) {
            const fs::path target = fs::read_symlink(at, ec);
            if (ec)
                return path;
            at = target.is_absolute() ? target : at.parent_path() / target;
        }
        if (at == fs::path(path))
            return path;
        const fs::path folder = fs::weakly_canonical(at.parent_path(), ec);
        return ec ? at.string() : (folder / at.filename()).string();
    }
    resolved.replace_filename(NameOnVolume(resolved.parent_path(), resolved.filename().string()));
    return resolved.string();
}

std::string ShortenedName(const std::string& name, std::size_t room) {
    if (name.size() <= room)
        return name;
    // FNV-1a of the whole name: two long names that start alike still differ.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 16777619u;
    }
    char mark[16];
    std::snprintf(mark, sizeof mark, "~%08x", hash);
    std::size_t keep = std::min(room - std::strlen(mark), kKeptOfLongName);
    // Never cut a character of UTF-8 in two: the name stays readable in any file manager.
    while (keep > 0 && (static_cast<std::uint8_t>(name[keep]) & 0xC0) == 0x80)
        --keep;
    return name.substr(0, keep) + mark;
}

namespace {

ReadResult Unreadable(const std::string& path, Report::Value reason) {
    ReadResult result;
    result.error = Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2."), Quoted(path), reason);
    result.reason = std::move(reason);
    return result;
}

constexpr std::uintmax_t kMiB = 1u << 20;

Report TooLarge(std::uintmax_t size) {
    return Report(ARDENTIDE_TEXT("io", "the file is %1 MiB, larger than any save state (at most "
                                       "%2 MiB)"),
                  std::to_string((size + kMiB - 1) / kMiB),
                  std::to_string(kLargestStateFile / kMiB));
}

FileIdentity IdentityFrom(const struct stat& info) {
    return {static_cast<std::uint64_t>(info.st_dev),
            static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec),
            static_cast<std::int64_t>(info.st_ctim.tv_sec),
            static_cast<std::int64_t>(info.st_ctim.tv_nsec)};
}

// The coarsest modification time a file system keeps (FAT's two seconds): a file last written
// longer ago than this has a time that any later write moves.
constexpr std::int64_t kCoarsestTimeSeconds = 2;

// The file's identity where it tells every later write, else nothing (see ReadResult).
std::optional<FileIdentity> SettledIdentity(const struct stat& info) {
    struct timespec now {};
    if (::clock_gettime(CLOCK_REALTIME, &now) != 0)
        return std::nullopt;
    const auto settled = [&](const struct timespec& time) {
        return time.tv_sec < now.tv_sec - kCoarsestTimeSeconds ||
               (time.tv_sec == now.tv_sec - kCoarsestTimeSeconds && time.tv_nsec < now.tv_nsec);
    };
    if (!settled(info.st_mtim) || !settled(info.st_ctim))
        return std::nullopt;
    return IdentityFrom(info);
}

ReadResult ReadWithinLimit(const std::string& path) {
    ReadResult result;
    const auto fail = [&](Report::Value reason) { return Unreadable(path, std::move(reason)); };
    // O_NONBLOCK: a named pipe opens at once and is refused below, where it would wait for a
    // writer; reading a file is the same with it.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0)
        return fail(Reason(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return fail(Reason(errno));
    if (!S_ISREG(info.st_mode))
        return fail(Report(ARDENTIDE_TEXT("io", "it is not a file")));
    // Refused before a byte is read: no buffer is ever sized by a file that cannot be a state.
    if (static_cast<std::uintmax_t>(info.st_size) > kLargestStateFile)
        return fail(TooLarge(static_cast<std::uintmax_t>(info.st_size)));
    // Taken before the read: a write while it reads then moves the time away from it.
    result.identity = SettledIdentity(info);
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (true) {
        if (got > kLargestStateFile)
            return fail(TooLarge(got)); // it grew while it was read
        if (got == result.bytes.size()) {
            // The whole expected size is in; a one-byte read tells whether the file grew since.
            std::uint8_t more = 0;
            const ssize_t n = ::read(fd.get(), &more, 1);
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return fail(Reason(errno));
            }
            result.bytes.push_back(more);
            result.bytes.resize(result.bytes.size() + kChunk);
            ++got;
            continue;
        }
        const ssize_t n = ::read(fd.get(), result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(Reason(errno));
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    result.bytes.resize(got);
    // A file that grew or shrank while it was read has no identity for what was read.
    if (result.identity && static_cast<std::int64_t>(got) != result.identity->size)
        result.identity.reset();
    return result;
}

} // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return IdentityFrom(info);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_); // the lock ends with the descriptor
}

LockResult LockForWriting(const std::string& path, std::chrono::milliseconds patience) {
    constexpr std::chrono::milliseconds kPause{5};
    const auto deadline = std::chrono::steady_clock::now() + patience;
    LockResult result;
    while (true) {
        // Opened without waiting: a named pipe must not hold the save up (it is refused later).
        FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        struct stat locked {};
        if (fd.get() < 0 || ::fstat(fd.get(), &locked) != 0 || !S_ISREG(locked.st_mode))
            return result;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR)
                return result; // no locks on this file system
            if (std::chrono::steady_clock::now() >= deadline) {
                result.busy = true;
                return result;
            }
            std::this_thread::sleep_for(kPause);
            continue;
        }
        // The save that held the lock may have replaced the file: the lock is then on a file
        // that the path no longer names, and the path's new file is locked instead.
        struct stat now {};
        if (::stat(path.c_str(), &now) == 0 && now.st_dev == locked.st_dev &&
            now.st_ino == locked.st_ino) {
            result.lock = FileLock(fd.release());
            return result;
        }
    }
}

ReadResult ReadWholeFile(const std::string& path) {
    try {
        return ReadWithinLimit(path);
    } catch (const std::bad_alloc&) {
        return Unreadable(path, Report(ARDENTIDE_TEXT("io", "there is not enough memory to read "
                                                            "it")));
    }
}

namespace {

struct WritableFile {
    fs::path target; // symbolic links followed
    struct stat info {};
    Report error;
};

WritableFile FindWritableFile(const std::string& path) {
    WritableFile file;
    std::error_code ec;
    file.target = fs::canonical(path, ec);
    // Replaced under the name its folder keeps, not the name as typed.
    if (!ec)
        file.target.replace_filename(
            NameOnVolume(file.target.parent_path(), file.target.filename().string()));
    const auto cannot = [&](std::string reason) {
        return Report(ARDENTIDE_TEXT("io", "Cannot save %1: %2."), Quoted(path), std::move(reason));
    };
    if (ec)
        file.error = cannot(Reason(ec.value()));
    else if (::stat(file.target.c_str(), &file.info) != 0)
        file.error = cannot(Reason(errno));
    else if (!S_ISREG(file.info.st_mode))
        file.error =
            Report(ARDENTIDE_TEXT("io", "Cannot save %1: it is not a file."), Quoted(path));
    // A file nobody may write stays as it is, even for a user who could replace it.
    else if ((file.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        file.error =
            Report(ARDENTIDE_TEXT("io", "Cannot save %1: the file is read-only."), Quoted(path));
    else if (FileDescriptor probe(::open(file.target.c_str(), O_WRONLY | O_CLOEXEC));
             probe.get() < 0)
        file.error = cannot(Reason(errno));
    return file;
}

} // namespace

Report CheckWritable(const std::string& path) {
    return FindWritableFile(path).error;
}

Report ReplaceFileContent(const std::string& path, const Bytes& content, const WriteProbe& probe) {
    const WritableFile file = FindWritableFile(path);
    if (!file.error.empty())
        return file.error;
    const fs::path& target = file.target;
    const struct stat& info = file.info;

    // A save that died part-way leaves its temporary file behind; this one clears it away.
    RemoveStaleTemporaries(target.parent_path(), target.filename().string());
    std::optional<WriteFailure> failure =
        WriteAtomically(target, content, info.st_mode & 07777, &info, probe);
    if (!failure)
        return {};
    // Without a temporary file nothing was written at all.
    if (failure->step == WriteStep::CreateTemporary)
        return Report(ARDENTIDE_TEXT("io", "Cannot save %1: %2."), Quoted(path),
                      std::move(failure->report));
    return Report(ARDENTIDE_TEXT("io", "Cannot save %1: %2. The file was not changed."),
                  Quoted(path), std::move(failure->report));
}

namespace {

// What link() answers on a file system that has no hard links (FAT, exFAT, some FUSE ones).
bool LinksUnsupported(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK ||
           error == EXDEV;
}

// Puts the written temporary file at target where no link can be made, never over a file that is
// there: the name is taken first by an exclusive create, which only one writer wins, and the
// temporary file is then renamed over that empty file of its own.
std::optional<WriteFailure> PutWithoutLink(const std::string& temporary, const fs::path& target) {
    const int taken = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (taken < 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return WriteFailure{
            error == EEXIST ? WriteStep::Exists : WriteStep::CreateName,
            Report(ARDENTIDE_TEXT("io", "creating the new file failed (%1)"), Reason(error))};
    }
    ::close(taken);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        ::unlink(target.c_str());
        return WriteFailure{
            WriteStep::Rename,
            Report(ARDENTIDE_TEXT("io", "renaming the temporary file failed (%1)"), Reason(error))};
    }
    SyncFolder(target.parent_path());
    return std::nullopt;
}

// Writes content into a temporary file beside target and puts it at target: renamed over it, or,
// exclusive, linked there only where nothing is yet. The temporary file stays locked until it is
// gone, so that no other save takes it for one a killed write left behind.
std::optional<WriteFailure> WriteThroughTemporary(const fs::path& target, const Bytes& content,
                                                  unsigned mode, const struct stat* owner,
                                                  const WriteProbe& probe, bool exclusive,
                                                  const BeforeRename& beforeRename = {}) {
    constexpr std::size_t kRandomPart = 6; // mkstemp's XXXXXX
    const std::size_t room = kLongestName - 1 - std::strlen(kTemporaryMarker) - kRandomPart;
    std::string pattern =
        (target.parent_path() /
         ("." + ShortenedName(target.filename().string(), room) + kTemporaryMarker + "XXXXXX"))
            .string();
    FileDescriptor temporary(::mkstemp(pattern.data()));
    if (temporary.get() < 0)
        return WriteFailure{WriteStep::CreateTemporary, Report(kNoTemporaryFile, Reason(errno))};
    // A second descriptor of the same open file keeps the lock once the first is closed (a close
    // is where some file systems report a failed write).
    ::flock(temporary.get(), LOCK_EX | LOCK_NB);
    const FileDescriptor keepsLock(::dup(temporary.get()));
    // what: a text with %1 where the system's reason goes.
    const auto fail = [&](WriteStep step, const char* what) {
        WriteFailure failure{step, Report(what, Reason(errno))};
        ::close(temporary.release());
        ::unlink(pattern.c_str());
        return failure;
    };
    if (::fchmod(temporary.get(), static_cast<mode_t>(mode)) != 0)
        return fail(WriteStep::SetPermissions,
                    ARDENTIDE_TEXT("io", "cannot set the permissions of the temporary file (%1)"));
    if (owner != nullptr && ::geteuid() == 0 &&
        ::fchown(temporary.get(), owner->st_uid, owner->st_gid) != 0)
        return fail(WriteStep::SetOwner,
                    ARDENTIDE_TEXT("io", "cannot set the owner of the temporary file (%1)"));
    if (!WriteAll(temporary.get(), content, probe))
        return fail(WriteStep::Write, ARDENTIDE_TEXT("io", "writing failed (%1)"));
    if (::fsync(temporary.get()) != 0)
        return fail(WriteStep::Flush, ARDENTIDE_TEXT("io", "flushing to disk failed (%1)"));
    if (::close(temporary.release()) != 0) {
        const int error = errno;
        ::unlink(pattern.c_str());
        return WriteFailure{WriteStep::Write,
                            Report(ARDENTIDE_TEXT("io", "writing failed (%1)"), Reason(error))};
    }
    if (beforeRename) {
        if (std::optional<WriteFailure> failure = beforeRename()) {
            ::unlink(pattern.c_str());
            return failure;
        }
    }
    if (exclusive) {
        // A link never replaces what is there: of two writers of one name, one gets EEXIST.
        const int linked = ::link(pattern.c_str(), target.c_str());
        const int error = errno;
        if (linked != 0 && error != EEXIST && LinksUnsupported(error))
            return PutWithoutLink(pattern, target);
        ::unlink(pattern.c_str());
        if (linked != 0)
            return WriteFailure{error == EEXIST ? WriteStep::Exists : WriteStep::Rename,
                                Report(ARDENTIDE_TEXT("io", "linking the temporary file to its "
                                                            "name failed (%1)"),
                                       Reason(error))};
    } else if (::rename(pattern.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(pattern.c_str());
        return WriteFailure{
            WriteStep::Rename,
            Report(ARDENTIDE_TEXT("io", "renaming the temporary file failed (%1)"), Reason(error))};
    }
    SyncFolder(target.parent_path());
    return std::nullopt;
}

} // namespace

std::optional<WriteFailure> WriteAtomically(const std::filesystem::path& target,
                                            const Bytes& content, unsigned mode,
                                            const struct stat* owner, const WriteProbe& probe,
                                            const BeforeRename& beforeRename) {
    return WriteThroughTemporary(target, content, mode, owner, probe, false, beforeRename);
}

std::optional<WriteFailure> WriteExclusively(const std::filesystem::path& target,
                                             const Bytes& content, unsigned mode,
                                             const WriteProbe& probe) {
    return WriteThroughTemporary(target, content, mode, nullptr, probe, true);
}

namespace {

// The whole content of an open file, read from its start; false where it cannot be read.
bool ReadOpenFile(int fd, Bytes& content) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || static_cast<std::uintmax_t>(info.st_size) > kLargestStateFile)
        return false;
    content.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < content.size()) {
        const ssize_t n =
            ::pread(fd, content.data() + got, content.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    content.resize(got);
    return true;
}

} // namespace

CheckedReplacement ReplaceCheckedFileContent(const std::string& path, const Bytes& content,
                                             const std::optional<FileIdentity>& expected,
                                             const WriteProbe& probe) {
    CheckedReplacement result;
    const WritableFile file = FindWritableFile(path);
    if (!file.error.empty()) {
        result.error = file.error;
        return result;
    }
    const fs::path& target = file.target;
    // Held open across the rename: a program that writes the old file in place meanwhile, or
    // through a descriptor it opened before, is seen in it afterwards.
    const FileDescriptor old(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    const auto asBackedUp = [&] {
        struct stat now {};
        return old.get() >= 0 && ::fstat(old.get(), &now) == 0 && IdentityFrom(now) == *expected;
    };
    const BeforeRename check = [&]() -> std::optional<WriteFailure> {
        if (!expected || (asBackedUp() && IdentityOf(target.string()) == expected))
            return std::nullopt;
        result.changedBefore = true;
        return WriteFailure{WriteStep::Changed,
                            Report(ARDENTIDE_TEXT("io", "another program wrote it while it was "
                                                        "being saved, and it holds what that "
                                                        "program wrote"))};
    };
    RemoveStaleTemporaries(target.parent_path(), target.filename().string());
    std::optional<WriteFailure> failure =
        WriteAtomically(target, content, file.info.st_mode & 07777, &file.info, probe, check);
    if (!failure) {
        // The rename took a name from the old file, which moves its status change time: from
        // here on only its content's size and time tell another write.
        const auto contentAsBackedUp = [&] {
            struct stat now {};
            if (old.get() < 0 || ::fstat(old.get(), &now) != 0)
                return false;
            FileIdentity is = IdentityFrom(now);
            is.changedSeconds = expected->changedSeconds;
            is.changedNanoseconds = expected->changedNanoseconds;
            return is == *expected;
        };
        if (expected && !contentAsBackedUp()) {
            result.changedDuring = true;
            struct stat now {};
            if (::fstat(old.get(), &now) == 0)
                result.theirsIdentity = IdentityFrom(now);
            ReadOpenFile(old.get(), result.theirs);
        }
        return result;
    }
    if (failure->step == WriteStep::CreateTemporary)
        result.error = Report(ARDENTIDE_TEXT("io", "Cannot save %1: %2."), Quoted(path),
                              std::move(failure->report));
    else
        result.error = Report(ARDENTIDE_TEXT("io", "Cannot save %1: %2. The file was not changed."),
                              Quoted(path), std::move(failure->report));
    return result;
}

} // namespace ardentide
