#pragma once
// What each box of the window can store: the numbers its field holds, or for a name the longest
// text. Taken from the widths in the layout and the boxes' own limits, so that the help, which
// lists them, cannot drift from what a save writes.

#include <cstdint>
#include <optional>
#include <string_view>

namespace ardentide {

struct StoredRange {
    std::string_view control; // the box's name in the table of controls ("txtMoney")
    std::string_view caption; // what the window calls it ("Money")
    std::int64_t lowest = 0;  // numbers: the smallest and largest stored
    std::int64_t highest = 0;
    std::string_view form; // how the field holds it ("signed 32-bit", "two bytes")
    int textLength = 0;    // names: most characters stored; 0 for numbers
};

// The range of a box, or nothing for a control that is no box.
std::optional<StoredRange> StoredRangeOf(std::string_view control);

} // namespace ardentide
