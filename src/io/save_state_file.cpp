/*
 * Reads whole files and replaces them so that a reader finds either the old content or the new,
 * never a mix. ReplaceFileContent checks the target, clears away left-over temporary files and
 * calls WriteAtomically, which fills a new file in the same folder, flushes it and renames it over
 * the target. Errors come back as text, and an empty text means success.
 */
#include "save_state_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace ardentide {
namespace fs = std::filesystem;

namespace {

// The most bytes handed to one write, and so the longest stretch between two calls of a probe; a
// file that grows while being read gets its extra room in the same size.
constexpr std::size_t kChunk = 64 * 1024;

std::string Reason(int error) {
    return std::strerror(error);
}

// Owns one descriptor and closes it at the end of the scope. Copying is ruled out because two
// owners would close the same number twice. A negative value is held but not closed, so the result
// of a failed open can be wrapped directly.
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
    // The caller must close what it gets; the destructor then has nothing left to close.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

// The probe is asked before each write with the count so far, and a false answer ends the write
// like a disk error. For 100000 bytes it is asked at 0 and, if the first write takes its full
// chunk, at 65536.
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
        // A write may take fewer bytes than asked, so the loop goes on from what was really taken.
        written += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

// Matches the names WriteAtomically builds: a dot, the target's name and the marker. The marker
// test spares other hidden files with the same start. A folder that cannot be opened gives an
// empty walk and no error.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& namePrefix) {
    const std::string prefix = "." + namePrefix;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name.find(kTemporaryMarker) != std::string::npos)
            fs::remove(entry.path(), ec);
    }
}

namespace {

// The rename is a change to the folder, which needs its own flush to outlast a power cut. A
// failure is not reported, since the new content is already in place.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// Falls back to the path as given when it cannot be resolved, for instance when nothing exists
// there.
std::string ResolvedPath(const std::string& path) {
    std::error_code ec;
    const fs::path resolved = fs::canonical(path, ec);
    return ec ? path : resolved.string();
}

ReadResult ReadWholeFile(const std::string& path) {
    ReadResult result;
    const auto fail = [&](std::string reason) {
        // error is a full sentence and reason the bare cause, for callers that word their own
        // message. The sentence is built first because reason is then moved away.
        result.error = "Cannot load " + Quoted(path) + ": " + reason + ".";
        result.reason = std::move(reason);
        result.bytes.clear();
        return result;
    };
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return fail(Reason(errno));
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return fail(Reason(errno));
    // The buffer below is sized from st_size, which tells the length of the content only for a
    // regular file.
    if (!S_ISREG(info.st_mode))
        return fail("it is not a file");
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (true) {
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
            // Room for larger reads after the extra byte. A file of 10 bytes that has grown to 16
            // reaches this with 11 bytes in; the next read takes the other 5.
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
    // Cuts off the unused room, or the missing end of a file that shrank while being read.
    result.bytes.resize(got);
    return result;
}

namespace {

struct WritableFile {
    fs::path target; // symbolic links followed
    struct stat info {};
    std::string error;
};

// The tests run in order and the first failure gives the message. Opening comes last because the
// permission bits alone do not tell whether this user may write; without O_TRUNC it leaves the
// content alone.
WritableFile FindWritableFile(const std::string& path) {
    WritableFile file;
    std::error_code ec;
    // A rename onto a symbolic link would replace the link itself, so the real file is found
    // first.
    file.target = fs::canonical(path, ec);
    if (ec)
        file.error = "Cannot save " + Quoted(path) + ": " + Reason(ec.value()) + ".";
    else if (::stat(file.target.c_str(), &file.info) != 0)
        file.error = "Cannot save " + Quoted(path) + ": " + Reason(errno) + ".";
    else if (!S_ISREG(file.info.st_mode))
        file.error = "Cannot save " + Quoted(path) + ": it is not a file.";
    // A file nobody may write stays as it is, even for a user who could replace it.
    else if ((file.info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        file.error = "Cannot save " + Quoted(path) + ": the file is read-only.";
    else if (FileDescriptor probe(::open(file.target.c_str(), O_WRONLY | O_CLOEXEC));
             probe.get() < 0)
        file.error = "Cannot save " + Quoted(path) + ": " + Reason(errno) + ".";
    return file;
}

} // namespace

std::string CheckWritable(const std::string& path) {
    return FindWritableFile(path).error;
}

std::string ReplaceFileContent(const std::string& path, const Bytes& content,
                               const WriteProbe& probe) {
    const WritableFile file = FindWritableFile(path);
    if (!file.error.empty())
        return file.error;
    const fs::path& target = file.target;
    const struct stat& info = file.info;

    // A save that died part-way leaves its temporary file behind; this one clears it away.
    RemoveStaleTemporaries(target.parent_path(), target.filename().string());
    // The mask keeps the permission, set-id and sticky bits and drops the file type.
    const std::string failure =
        WriteAtomically(target, content, info.st_mode & 07777, &info, probe);
    if (failure.empty())
        return {};
    if (failure.rfind(kNoTemporaryFile, 0) == 0)
        return "Cannot save " + Quoted(path) + ": " + failure + ".";
    return "Cannot save " + Quoted(path) + ": " + failure + ". The file was not changed.";
}

std::string WriteAtomically(const std::filesystem::path& target, const Bytes& content,
                            unsigned mode, const struct stat* owner, const WriteProbe& probe) {
    // The temporary file sits beside the target because a rename cannot cross file systems.
    // mkstemp overwrites the six X's, so pattern then holds the real name.
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + kTemporaryMarker + "XXXXXX"))
            .string();
    FileDescriptor temporary(::mkstemp(pattern.data()));
    if (temporary.get() < 0)
        return std::string(kNoTemporaryFile) + " (" + Reason(errno) + ")";
    const auto fail = [&](const std::string& what) {
        // The message is built before the cleanup, because close and unlink may change errno.
        const std::string message = what + " (" + Reason(errno) + ")";
        ::close(temporary.release());
        ::unlink(pattern.c_str());
        return message;
    };
    // mkstemp creates the file for its owner alone, so the wanted mode has to be set.
    if (::fchmod(temporary.get(), static_cast<mode_t>(mode)) != 0)
        return fail("cannot set the permissions of the temporary file");
    // Giving a file to another owner generally takes root, so other users skip this step.
    if (owner != nullptr && ::geteuid() == 0 &&
        ::fchown(temporary.get(), owner->st_uid, owner->st_gid) != 0)
        return fail("cannot set the owner of the temporary file");
    if (!WriteAll(temporary.get(), content, probe))
        return fail("writing failed");
    // Flushed before the rename; otherwise a crash could leave the target's name on content that
    // never reached the disk.
    if (::fsync(temporary.get()) != 0)
        return fail("flushing to disk failed");
    // Some file systems report a failed write only at close, so its result counts too.
    if (::close(temporary.release()) != 0) {
        const int error = errno;
        ::unlink(pattern.c_str());
        return "writing failed (" + Reason(error) + ")";
    }
    if (::rename(pattern.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(pattern.c_str());
        return "renaming the temporary file failed (" + Reason(error) + ")";
    }
    SyncFolder(target.parent_path());
    return {};
}

} // namespace ardentide
