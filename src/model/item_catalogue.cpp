#include "item_catalogue.h"

#include "number_text.h"

namespace ardentide {
namespace {
constexpr std::size_t kItemNumberDigits = 3;
}

int ItemCodeToIndex(std::uint8_t item, std::uint8_t bank) {
    const int index = bank != 0 ? item + kFirstBankSize : item;
    return index > kItemCatalogueSize - 1 ? 0 : index;
}

ItemCode IndexToItemCode(std::string_view listText, int listIndex) {
    const double number = LenientNumber(listText.substr(0, kItemNumberDigits));
    // Every label starts with its item number, 0..255; anything else stores item 0.
    const auto item = ToUInt8(number);
    return {item.value_or(0), static_cast<std::uint8_t>(listIndex > kFirstBankSize - 1 ? 1 : 0)};
}

std::string_view ItemLabel(int index) {
    if (index < 0 || index >= kItemCatalogueSize)
        return {};
    return ItemCatalogue[static_cast<std::size_t>(index)];
}

} // namespace ardentide
