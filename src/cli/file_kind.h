#pragma once
// The command line opens what it is given only when it is a file: a folder says so at once, and
// opening a named pipe would wait for a writer that may never come.

#include <iosfwd>
#include <string>

namespace ardentide::cli {

// Where path names something other than a file (a folder, a named pipe, a device, a socket),
// says so on err and returns true. A file, a path that does not exist (the load says why) and a
// running game's address pass.
bool RefuseNonFile(const std::string& path, std::ostream& err);

} // namespace ardentide::cli
