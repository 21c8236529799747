#pragma once
// The file side of a save state: one read of the whole file, and an all-or-nothing replacement of
// its content (temporary file in the same folder, flushed, renamed over the original).

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct stat;

namespace ardentide {

using Bytes = std::vector<std::uint8_t>;

struct ReadResult {
    Bytes bytes;
    std::string error;  // empty on success; otherwise names the file and the reason
    std::string reason; // the reason alone ("No such file or directory")
    bool ok() const { return error.empty(); }
};

ReadResult ReadWholeFile(const std::string& path);

// Lets tests make a write fail part-way: called before each chunk of the temporary file is
// written with the number of bytes written so far; returning false fails the write.
using WriteProbe = std::function<bool(std::size_t written)>;

// Replaces the content of an existing file. A symbolic link is followed and stays a link; the
// file keeps its permissions. Fails, leaving the file untouched, when the file is missing,
// read-only, not a regular file, or anything on the way fails. Returns an error message naming
// the file and the reason, or nothing on success.
std::string ReplaceFileContent(const std::string& path, const Bytes& content,
                               const WriteProbe& probe = {});

// Why the file at path cannot be replaced (missing, not a file, read-only, no access), or nothing.
std::string CheckWritable(const std::string& path);

// Writes content into a temporary file beside target, flushes it and renames it over target, so
// that target holds either its old content or all of the new. Returns what failed, with the
// reason, or nothing. owner (when given, and when running as root) keeps the file's owner.
std::string WriteAtomically(const std::filesystem::path& target, const Bytes& content,
                            unsigned mode, const struct stat* owner = nullptr,
                            const WriteProbe& probe = {});

// Removes temporary files that a killed write left for files named namePrefix... in folder.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& namePrefix);

inline constexpr const char* kTemporaryMarker = ".ardentide-tmp-";
inline constexpr const char* kNoTemporaryFile = "cannot create a temporary file beside it";

// The file a path stands for once symbolic links are followed (the path itself when it names
// nothing that exists).
std::string ResolvedPath(const std::string& path);

// "<path>": the way every message names a file.
std::string Quoted(const std::string& path);

} // namespace ardentide
