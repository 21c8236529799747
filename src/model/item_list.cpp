/*
 * Translates item list entries, a number with a flag byte, to catalogue indexes, back to bytes and
 * to text, using the flag's high bit where equipment has a bank byte.
 */
#include "model/item_list.h"

namespace ardentide {

std::optional<int> CatalogueIndexOf(ItemListEntry entry) {
    if (IsEmpty(entry))
        return std::nullopt;
    const bool secondBank = (entry.flag & layout::kItemFlagSecondBank) != 0;
    // Item 64 with flag 8F gives 320, one past the catalogue; a first-bank item ends at 255 and
    // always fits.
    const int index = entry.item + (secondBank ? kFirstBankSize : 0);
    if (index >= kItemCatalogueSize)
        return std::nullopt;
    return index;
}

ItemListEntry EntryHolding(int index) {
    if (index <= 0 || index >= kItemCatalogueSize)
        return {};
    const ItemCode code = IndexToItemCode(index);
    // A second-bank entry gets 0F | 80 = 8F.
    const auto flag = static_cast<std::uint8_t>(layout::kItemFlagOwned |
                                                (code.bank != 0 ? layout::kItemFlagSecondBank : 0));
    return {code.item, flag};
}

std::string FlagHex(std::uint8_t flag) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[flag >> 4], kDigits[flag & 0x0F]};
}

std::string ItemListText(ItemListEntry entry) {
    if (IsEmpty(entry))
        return {};
    const std::optional<int> index = CatalogueIndexOf(entry);
    const std::string named =
        index ? std::string(ItemLabel(*index)) : "second bank item " + std::to_string(entry.item);
    return named + ", flag " + FlagHex(entry.flag);
}

} // namespace ardentide
