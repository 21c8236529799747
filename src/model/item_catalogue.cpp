/*
 * Converts between stored item codes and catalogue positions, with a fallback value in place of a
 * failure for input outside the catalogue.
 */
#include "item_catalogue.h"

namespace ardentide {

int ItemCodeToIndex(std::uint8_t item, std::uint8_t bank) {
    // Item 64 of bank 1 gives 320, one past the last index, and so becomes 0.
    const int index = bank != 0 ? item + kFirstBankSize : item;
    return index > kItemCatalogueSize - 1 ? 0 : index;
}

ItemCode IndexToItemCode(int index) {
    if (index < 0)
        return {0, 0};
    if (index < kFirstBankSize)
        return {static_cast<std::uint8_t>(index), 0};
    if (index < kItemCatalogueSize)
        return {static_cast<std::uint8_t>(index - kFirstBankSize), 1};
    return {0, 1};
}

std::string_view ItemLabel(int index) {
    if (index < 0 || index >= kItemCatalogueSize)
        return {};
    return ItemCatalogue[static_cast<std::size_t>(index)];
}

} // namespace ardentide
