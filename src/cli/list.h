#pragma once
// ardentide-cli list: the states of the game in the emulators' folders and the folders named.

#include <iosfwd>
#include <string>
#include <vector>

namespace ardentide::cli {

int List(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace ardentide::cli
