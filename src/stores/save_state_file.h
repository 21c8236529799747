#pragma once
// The file side of a save state: one read of the whole file, and an all-or-nothing replacement of
// its content (temporary file in the same folder, flushed, renamed over the original).

#include "common/bytes.h"
#include "common/report.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

struct stat;

namespace ardentide {

// What tells a file apart from the same path holding another content later: a write in place
// moves the modification time, a replacement brings another inode, a copy elsewhere another
// device. A program may put the modification time back after writing (a copy that keeps times, a
// sync tool), but never the status change time, which every write moves too. It may be trusted
// only while the file system's clock has moved on since the last write (see ReadResult::identity).
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedSeconds = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

struct ReadResult {
    Bytes bytes;
    // The identity of the file read, taken before its first byte. Absent where it cannot tell a
    // later write: when the file was last modified so recently (or, by the clock, in the future)
    // that another write in the same tick of the file system's clock would keep its time; some
    // file systems keep times to two seconds.
    std::optional<FileIdentity> identity;
    Report error;         // empty on success; otherwise names the file and the reason
    Report::Value reason; // the reason alone ("No such file or directory")
    bool ok() const { return error.empty(); }
};

// No save state comes near this size: a larger file is refused before it is read, so that no
// file can make the editor take all the memory.
inline constexpr std::uintmax_t kLargestStateFile = std::uintmax_t{64} << 20;

// The whole content of a regular file of at most kLargestStateFile bytes.
ReadResult ReadWholeFile(const std::string& path);

// The identity of the file at path now (symbolic links followed), or nothing where it cannot be
// told (missing, not a regular file).
std::optional<FileIdentity> IdentityOf(const std::string& path);

// How long a save waits for another save of the same file to end before it gives up.
inline constexpr std::chrono::milliseconds kLockPatience{10000};

// Keeps every other save of one file out while it is held: an advisory lock on the file itself,
// which every save of the editor (any window, any process) takes from its compare with what was
// loaded until its replacement. Held until destroyed.
class FileLock {
public:
    FileLock() = default;                  // holds nothing
    explicit FileLock(int fd) : fd_(fd) {} // takes over fd and the lock taken on it
    FileLock(FileLock&& other) noexcept;
    FileLock& operator=(FileLock&& other) noexcept;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

struct LockResult {
    FileLock lock;
    bool busy = false; // another save held the file for all of the patience given
};

// Takes the lock of the file at path (symbolic links followed), waiting up to patience for
// another save to end. A file that cannot be opened, or a file system without locks, gives no
// lock and no error: the steps that follow report what is wrong with the file.
LockResult LockForWriting(const std::string& path,
                          std::chrono::milliseconds patience = kLockPatience);

// Lets tests make a write fail part-way: called before each chunk of the temporary file is
// written with the number of bytes written so far; returning false fails the write.
using WriteProbe = std::function<bool(std::size_t written)>;

// Replaces the content of an existing file. A symbolic link is followed and stays a link; the
// file keeps its permissions. Fails, leaving the file untouched, when the file is missing,
// read-only, not a regular file, or anything on the way fails. Returns a message naming the file
// and the reason, or nothing on success.
Report ReplaceFileContent(const std::string& path, const Bytes& content,
                          const WriteProbe& probe = {});

// A replacement of a file that a backup holds as it was (identity): another program may write the
// file meanwhile (an emulator's quick-save, a sync tool).
struct CheckedReplacement {
    Report error; // empty on success
    // The file was written after it was backed up, before it was replaced: nothing was written,
    // and the file holds what the other program wrote.
    bool changedBefore = false;
    // The file was written after the last check, as it was replaced: its old content, what the
    // other program wrote, is in theirs (or the backup, where that is a link to it).
    bool changedDuring = false;
    Bytes theirs;
    std::optional<FileIdentity> theirsIdentity; // the old file's identity after the replacement
};

// ReplaceFileContent, checking right before the rename and after it that the file is still as
// backed up (expected; no check without it).
CheckedReplacement ReplaceCheckedFileContent(const std::string& path, const Bytes& content,
                                             const std::optional<FileIdentity>& expected,
                                             const WriteProbe& probe = {});

// Why the file at path cannot be replaced (missing, not a file, read-only, no access), or nothing.
Report CheckWritable(const std::string& path);

// The step at which an atomic write failed. Before the temporary file exists nothing has been
// written anywhere; at any later step the temporary file is removed again. Either way the target
// keeps its old content.
// Exists: the target of an exclusive write is already there. Changed: another program wrote the
// file to be replaced during the write.
// CreateName: the new file's name could not be taken (where no link can be made).
enum class WriteStep {
    CreateTemporary,
    SetPermissions,
    SetOwner,
    Write,
    Flush,
    CreateName,
    Rename,
    Exists,
    Changed
};

struct WriteFailure {
    WriteStep step;
    Report report; // what failed, with the system's reason
};

// Writes content into a temporary file beside target, flushes it and renames it over target, so
// that target holds either its old content or all of the new. Returns what failed, or nothing.
// owner (when given, and when running as root) keeps the file's owner.
// beforeRename, when given, is asked once the temporary file is written: a failure it returns
// ends the write there.
using BeforeRename = std::function<std::optional<WriteFailure>()>;
std::optional<WriteFailure> WriteAtomically(const std::filesystem::path& target,
                                            const Bytes& content, unsigned mode,
                                            const struct stat* owner = nullptr,
                                            const WriteProbe& probe = {},
                                            const BeforeRename& beforeRename = {});

// Writes content into a new file target, all of it or nothing: a file already at target is never
// replaced (the failure's step is then WriteStep::Exists).
std::optional<WriteFailure> WriteExclusively(const std::filesystem::path& target,
                                             const Bytes& content, unsigned mode,
                                             const WriteProbe& probe = {});

// Removes temporary files that a killed write left for files named namePrefix... in folder. A
// temporary file is locked by its writer for as long as it lives: one that is still locked
// belongs to a write under way and stays.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& namePrefix);

inline constexpr const char* kTemporaryMarker = ".ardentide-tmp-";

// The longest file name the file systems take (bytes), and how much of a longer one's start a
// name made from it keeps (ShortenedName).
inline constexpr std::size_t kLongestName = 255;
inline constexpr std::size_t kKeptOfLongName = 180;

// name where it is at most room bytes; otherwise its start (at most kKeptOfLongName bytes, never
// a character cut in two) and "~" with a hash of the whole name, room bytes at most: the name of
// a temporary file or a backup made from a long file name, the same one every time.
std::string ShortenedName(const std::string& name, std::size_t room);

// The file a path stands for once symbolic links are followed (the path itself when it names
// nothing that exists; where the link it names is to a file that is gone, the place the link
// names), with the file's name spelt as its folder keeps it.
std::string ResolvedPath(const std::string& path);

} // namespace ardentide
