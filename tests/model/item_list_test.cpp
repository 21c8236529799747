#include "model/item_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ardentide {
namespace {

TEST(ItemListEntries, AStoredEntryNamesItsItemWhateverItsFlag) {
    const struct {
        ItemListEntry stored;
        std::optional<int> index;
        std::string text;
    } cases[] = {
        {{0, 0}, std::nullopt, ""},                                 // empty
        {{5, 0x0F}, 5, "5-Emerald Ring, flag 0F"},                  // as Have Every Item writes
        {{255, 0x0F}, 255, "255-Steak, flag 0F"},                   // the first bank's last
        {{0, 0x8F}, 256, "0-Chicken, flag 8F"},                     // item 0, second bank
        {{63, 0x8F}, 319, "63-Sorcerer's Ring, flag 8F"},           // the catalogue's last
        {{0, 0x0F}, 0, "0-Nothing, flag 0F"},                       // item 0 with a flag: held
        {{7, 0x00}, 7, "7-Ruby Ring, flag 00"},                     // an item without a flag
        {{12, 0x03}, 12, "12-Turquise Ring, flag 03"},              // a flag no order writes
        {{10, 0xC1}, 266, "10-Pudding, flag C1"},                   // any flag with the high bit
        {{64, 0x8F}, std::nullopt, "second bank item 64, flag 8F"}, // past the catalogue
        {{255, 0xFF}, std::nullopt, "second bank item 255, flag FF"},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.stored.item) + "/" + FlagHex(c.stored.flag);
        EXPECT_EQ(CatalogueIndexOf(c.stored), c.index) << what;
        EXPECT_EQ(ItemListText(c.stored), c.text) << what;
        EXPECT_EQ(IsEmpty(c.stored), c.text.empty()) << what;
    }
}

TEST(ItemListEntries, APickedItemIsStoredAsTheBulkChangesStoreOne) {
    const struct {
        int index;
        ItemListEntry stored;
    } cases[] = {
        {1, {1, 0x0F}},   {139, {139, 0x0F}}, {255, {255, 0x0F}},
        {256, {0, 0x8F}}, {319, {63, 0x8F}}, // the second bank: its own item number, bit 7
        {0, {0, 0}}, // "0-Nothing" empties the entry, as "Clear the entire List" does
        {-1, {0, 0}},     {320, {0, 0}}, // nothing outside the catalogue is stored
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntryHolding(c.index), c.stored) << c.index;
        // What is stored names the item picked again.
        if (c.index > 0 && c.index < kItemCatalogueSize) {
            EXPECT_EQ(CatalogueIndexOf(EntryHolding(c.index)), c.index);
        }
    }
}

} // namespace
} // namespace ardentide
