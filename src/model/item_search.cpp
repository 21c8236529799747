/*
 * Searches the catalogue by a plain scan from index 0 upward, so results come in ascending order
 * and nothing is kept between calls. ItemsContaining tests the full label, number included, while
 * ItemsNamed trims its input and compares it with the part after the dash. Both fold case through
 * the same helpers, which change A-Z alone whatever the locale.
 */
#include "model/item_search.h"

#include "model/item_catalogue.h"

#include <algorithm>
#include <cstddef>

namespace ardentide {
namespace {

char Folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Folded(x) == Folded(y);
           });
}

bool ContainsIgnoringCase(std::string_view haystack, std::string_view needle) {
    if (needle.size() > haystack.size())
        return false;
    // An empty needle matches at position 0, which is how an empty search lists every entry.
    for (std::size_t at = 0; at + needle.size() <= haystack.size(); ++at) {
        if (SameIgnoringCase(haystack.substr(at, needle.size()), needle))
            return true;
    }
    return false;
}

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string_view ItemName(int index) {
    const std::string_view label = ItemLabel(index);
    // The first dash ends the number, so later dashes stay in the name; a label without one is
    // returned whole.
    const auto dash = label.find('-');
    return dash == std::string_view::npos ? label : label.substr(dash + 1);
}

std::vector<int> ItemsContaining(std::string_view text) {
    std::vector<int> found;
    for (int index = 0; index < kItemCatalogueSize; ++index) {
        if (ContainsIgnoringCase(ItemLabel(index), text))
            found.push_back(index);
    }
    return found;
}

std::vector<int> ItemsNamed(std::string_view name) {
    const std::string_view wanted = Trimmed(name);
    std::vector<int> found;
    // Blank input stops here, or it would match any entry whose name is empty.
    if (wanted.empty())
        return found;
    for (int index = 0; index < kItemCatalogueSize; ++index) {
        if (SameIgnoringCase(ItemName(index), wanted))
            found.push_back(index);
    }
    return found;
}

} // namespace ardentide
