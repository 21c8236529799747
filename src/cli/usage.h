#pragma once
// The text of --help: commands, assignments, every control name and the exit statuses.

#include <string>

namespace ardentide::cli {

std::string UsageText();

} // namespace ardentide::cli
