#pragma once
// Finding an item of the catalogue by its name, which every front end offers alike: the window's
// and the page's lists narrow to what the player types, and the command line takes a name for an
// equipment field. Names are compared without regard to case (the catalogue is ASCII).

#include <string_view>
#include <vector>

namespace ardentide {

// The name part of a catalogue label: "139-Excalibur" gives "Excalibur". Empty outside the
// catalogue.
std::string_view ItemName(int index);

// Every catalogue index whose label contains text, ignoring case, in catalogue order; an empty
// text matches every entry. "excal" gives 139 (139-Excalibur); "13" gives 13, 113, 130 ... 139 ...
std::vector<int> ItemsContaining(std::string_view text);

// Every catalogue index whose name (the label without its number) equals name, ignoring case and
// the spaces around it: one index where the name is unique, several where the catalogue repeats
// it ("?Weapon"), none where no entry has it.
std::vector<int> ItemsNamed(std::string_view name);

} // namespace ardentide
