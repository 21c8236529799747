#pragma once
// The text of --help: commands, assignments, every control name and the exit statuses.

#include <string>

namespace ardentide::cli {

std::string UsageText();

// One line pointing to --help, for usage errors.
inline constexpr const char* kHelpHint = "run \"ardentide-cli --help\" for the usage";

} // namespace ardentide::cli
