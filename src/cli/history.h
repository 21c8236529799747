#pragma once
// The commands that look back: the backups of a file, putting one back, and comparing two states.

#include <iosfwd>
#include <string>
#include <vector>

namespace ardentide::cli {

// backups FILE: one line per backup, newest first: path, time taken, size, controls that differ
// (in an archive of several states with no --entry, those of all its states together).
int Backups(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// restore FILE [BACKUP] [--force]: the newest backup (or the one named) back in place of FILE.
int Restore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// diff A B [--json]: the controls whose values differ; exit 0 when the same, 3 when they differ.
int Diff(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace ardentide::cli
