#include "model/item_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace ardentide {
namespace {

TEST(ItemCatalogue, EveryLabelStartsWithItsItemNumber) {
    std::size_t longest = 0;
    for (int i = 0; i < kItemCatalogueSize; ++i) {
        const int item = i < kFirstBankSize ? i : i - kFirstBankSize;
        const std::string label(ItemCatalogue[static_cast<std::size_t>(i)]);
        EXPECT_EQ(label.rfind(std::to_string(item) + "-", 0), 0u) << label;
        EXPECT_NE(label.back(), ' ') << label;
        longest = std::max(longest, label.size());
    }
    EXPECT_EQ(longest, 20u);
    EXPECT_EQ(ItemCatalogue[0], "0-Nothing");
    EXPECT_EQ(ItemCatalogue[255], "255-Steak");
    EXPECT_EQ(ItemCatalogue[256], "0-Chicken");
    EXPECT_EQ(ItemCatalogue[319], "63-Sorcerer's Ring");
}

TEST(ItemCodes, StoredCodesSelectTheirEntryAndSaveBack) {
    const struct {
        std::uint8_t item, bank;
        int index;
        ItemCode saved;
    } cases[] = {
        {5, 0, 5, {5, 0}},  {255, 0, 255, {255, 0}}, {0, 1, 256, {0, 1}},   {63, 1, 319, {63, 1}},
        {64, 1, 0, {0, 0}}, {10, 7, 266, {10, 1}},   {200, 255, 0, {0, 0}}, {100, 0, 100, {100, 0}},
    };
    for (const auto& c : cases) {
        const int index = ItemCodeToIndex(c.item, c.bank);
        EXPECT_EQ(index, c.index) << int(c.item) << "," << int(c.bank);
        EXPECT_EQ(IndexToItemCode(ItemLabel(index), index), c.saved) << index;
    }
}

TEST(ItemCodes, EveryCodeInTheCatalogueRoundTrips) {
    for (int bank = 0; bank <= 1; ++bank)
        for (int item = 0; item < (bank ? 64 : 256); ++item) {
            const int index =
                ItemCodeToIndex(static_cast<std::uint8_t>(item), static_cast<std::uint8_t>(bank));
            const ItemCode code = IndexToItemCode(ItemLabel(index), index);
            EXPECT_EQ(code.item, item);
            EXPECT_EQ(code.bank, bank);
        }
}

TEST(ItemCodes, NoSelectionSavesNothingOfTheFirstBank) {
    EXPECT_EQ(IndexToItemCode(ItemLabel(-1), -1), (ItemCode{0, 0}));
    EXPECT_EQ(IndexToItemCode("", -1), (ItemCode{0, 0}));
}

} // namespace
} // namespace ardentide
