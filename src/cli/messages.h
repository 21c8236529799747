#pragma once
// How the command-line tool speaks on standard error: one line per message.

#include <iosfwd>
#include <string_view>

namespace ardentide::cli {

// Writes one message line; control characters are escaped so that it stays one line.
void Message(std::ostream& err, std::string_view text);

// A usage error: the message and a pointer to --help; returns the usage error's exit status.
int UsageError(std::ostream& err, std::string_view text);

} // namespace ardentide::cli
