#include "model/item_catalogue.h"
#include "model/item_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ardentide {
namespace {

TEST(ItemSearch, TypedTextFindsTheEntriesThatContainItInAnyCase) {
    EXPECT_EQ(ItemsContaining("excal"), std::vector<int>{139});
    EXPECT_EQ(ItemsContaining("EXCALIBUR"), std::vector<int>{139});
    // Every Mithril item, and nothing else, in catalogue order.
    const std::vector<int> mithril = ItemsContaining("mithril");
    EXPECT_EQ(mithril, (std::vector<int>{189, 190, 229}));
    // A number typed matches as text, so the list still moves by number.
    const std::vector<int> thirteen = ItemsContaining("139");
    EXPECT_EQ(thirteen, std::vector<int>{139});
    EXPECT_EQ(ItemsContaining("").size(), static_cast<std::size_t>(kItemCatalogueSize));
    EXPECT_TRUE(ItemsContaining("no such item").empty());
}

TEST(ItemSearch, ANameWithoutItsNumberIsOneEntryOrSeveralOrNone) {
    EXPECT_EQ(ItemsNamed("excalibur"), std::vector<int>{139});
    EXPECT_EQ(ItemsNamed("  Slayer Sword "), std::vector<int>{128});
    // The second bank restarts its numbers: its names are found like the first bank's.
    EXPECT_EQ(ItemsNamed("chicken"), std::vector<int>{256});
    // A part of a name is not a name.
    EXPECT_TRUE(ItemsNamed("excal").empty());
    EXPECT_TRUE(ItemsNamed("").empty());
    const std::vector<int> unknown = ItemsNamed("?weapon");
    EXPECT_GT(unknown.size(), 1u);
    for (int index : unknown)
        EXPECT_EQ(ItemName(index), "?Weapon");
}

TEST(ItemSearch, ItemNameDropsTheNumber) {
    EXPECT_EQ(ItemName(139), "Excalibur");
    EXPECT_EQ(ItemName(259), "Seafood");
    EXPECT_EQ(ItemName(-1), "");
    EXPECT_EQ(ItemName(kItemCatalogueSize), "");
}

} // namespace
} // namespace ardentide
