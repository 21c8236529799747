#pragma once
// ardentide-cli: the headless twin of the editor window. "show" prints what a fresh window shows
// after File > Load; "set" loads, applies edits as a player would make them, and saves.

#include <iosfwd>
#include <string>
#include <vector>

namespace ardentide::cli {

enum ExitStatus {
    kSuccess = 0,
    kFileError = 1,  // the file cannot be loaded or saved
    kUsageError = 2, // unknown command or control, value not allowed, missing arguments
    kDiffer = 3,     // diff: the two states differ
};

// Runs one command line (without the program name); output to out, messages to err, one line
// each. Returns the exit status.
int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace ardentide::cli
