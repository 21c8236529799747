#include "model/item_catalogue.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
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
        EXPECT_EQ(IndexToItemCode(index), c.saved) << index;
    }
}

TEST(ItemCodes, EveryCodeInTheCatalogueRoundTrips) {
    for (int bank = 0; bank <= 1; ++bank)
        for (int item = 0; item < (bank ? 64 : 256); ++item) {
            const int index =
                ItemCodeToIndex(static_cast<std::uint8_t>(item), static_cast<std::uint8_t>(bank));
            const ItemCode code = IndexToItemCode(index);
            EXPECT_EQ(code.item, item);
            EXPECT_EQ(code.bank, bank);
        }
}

TEST(ItemCodes, NoSelectionSavesNothingOfTheFirstBank) {
    EXPECT_EQ(IndexToItemCode(-1), (ItemCode{0, 0}));
}

// The bytes each list index has always stored, from two before the catalogue to two past its
// end, written out rather than worked out so that a slip in the arithmetic cannot hide.
constexpr int kFirstListed = -2;
constexpr ItemCode kStoredByIndex[] = {
    {0, 0},   {0, 0},   {0, 0},   {1, 0},   {2, 0},   {3, 0},   {4, 0},   {5, 0},   {6, 0},
    {7, 0},   {8, 0},   {9, 0},   {10, 0},  {11, 0},  {12, 0},  {13, 0},  {14, 0},  {15, 0},
    {16, 0},  {17, 0},  {18, 0},  {19, 0},  {20, 0},  {21, 0},  {22, 0},  {23, 0},  {24, 0},
    {25, 0},  {26, 0},  {27, 0},  {28, 0},  {29, 0},  {30, 0},  {31, 0},  {32, 0},  {33, 0},
    {34, 0},  {35, 0},  {36, 0},  {37, 0},  {38, 0},  {39, 0},  {40, 0},  {41, 0},  {42, 0},
    {43, 0},  {44, 0},  {45, 0},  {46, 0},  {47, 0},  {48, 0},  {49, 0},  {50, 0},  {51, 0},
    {52, 0},  {53, 0},  {54, 0},  {55, 0},  {56, 0},  {57, 0},  {58, 0},  {59, 0},  {60, 0},
    {61, 0},  {62, 0},  {63, 0},  {64, 0},  {65, 0},  {66, 0},  {67, 0},  {68, 0},  {69, 0},
    {70, 0},  {71, 0},  {72, 0},  {73, 0},  {74, 0},  {75, 0},  {76, 0},  {77, 0},  {78, 0},
    {79, 0},  {80, 0},  {81, 0},  {82, 0},  {83, 0},  {84, 0},  {85, 0},  {86, 0},  {87, 0},
    {88, 0},  {89, 0},  {90, 0},  {91, 0},  {92, 0},  {93, 0},  {94, 0},  {95, 0},  {96, 0},
    {97, 0},  {98, 0},  {99, 0},  {100, 0}, {101, 0}, {102, 0}, {103, 0}, {104, 0}, {105, 0},
    {106, 0}, {107, 0}, {108, 0}, {109, 0}, {110, 0}, {111, 0}, {112, 0}, {113, 0}, {114, 0},
    {115, 0}, {116, 0}, {117, 0}, {118, 0}, {119, 0}, {120, 0}, {121, 0}, {122, 0}, {123, 0},
    {124, 0}, {125, 0}, {126, 0}, {127, 0}, {128, 0}, {129, 0}, {130, 0}, {131, 0}, {132, 0},
    {133, 0}, {134, 0}, {135, 0}, {136, 0}, {137, 0}, {138, 0}, {139, 0}, {140, 0}, {141, 0},
    {142, 0}, {143, 0}, {144, 0}, {145, 0}, {146, 0}, {147, 0}, {148, 0}, {149, 0}, {150, 0},
    {151, 0}, {152, 0}, {153, 0}, {154, 0}, {155, 0}, {156, 0}, {157, 0}, {158, 0}, {159, 0},
    {160, 0}, {161, 0}, {162, 0}, {163, 0}, {164, 0}, {165, 0}, {166, 0}, {167, 0}, {168, 0},
    {169, 0}, {170, 0}, {171, 0}, {172, 0}, {173, 0}, {174, 0}, {175, 0}, {176, 0}, {177, 0},
    {178, 0}, {179, 0}, {180, 0}, {181, 0}, {182, 0}, {183, 0}, {184, 0}, {185, 0}, {186, 0},
    {187, 0}, {188, 0}, {189, 0}, {190, 0}, {191, 0}, {192, 0}, {193, 0}, {194, 0}, {195, 0},
    {196, 0}, {197, 0}, {198, 0}, {199, 0}, {200, 0}, {201, 0}, {202, 0}, {203, 0}, {204, 0},
    {205, 0}, {206, 0}, {207, 0}, {208, 0}, {209, 0}, {210, 0}, {211, 0}, {212, 0}, {213, 0},
    {214, 0}, {215, 0}, {216, 0}, {217, 0}, {218, 0}, {219, 0}, {220, 0}, {221, 0}, {222, 0},
    {223, 0}, {224, 0}, {225, 0}, {226, 0}, {227, 0}, {228, 0}, {229, 0}, {230, 0}, {231, 0},
    {232, 0}, {233, 0}, {234, 0}, {235, 0}, {236, 0}, {237, 0}, {238, 0}, {239, 0}, {240, 0},
    {241, 0}, {242, 0}, {243, 0}, {244, 0}, {245, 0}, {246, 0}, {247, 0}, {248, 0}, {249, 0},
    {250, 0}, {251, 0}, {252, 0}, {253, 0}, {254, 0}, {255, 0}, {0, 1},   {1, 1},   {2, 1},
    {3, 1},   {4, 1},   {5, 1},   {6, 1},   {7, 1},   {8, 1},   {9, 1},   {10, 1},  {11, 1},
    {12, 1},  {13, 1},  {14, 1},  {15, 1},  {16, 1},  {17, 1},  {18, 1},  {19, 1},  {20, 1},
    {21, 1},  {22, 1},  {23, 1},  {24, 1},  {25, 1},  {26, 1},  {27, 1},  {28, 1},  {29, 1},
    {30, 1},  {31, 1},  {32, 1},  {33, 1},  {34, 1},  {35, 1},  {36, 1},  {37, 1},  {38, 1},
    {39, 1},  {40, 1},  {41, 1},  {42, 1},  {43, 1},  {44, 1},  {45, 1},  {46, 1},  {47, 1},
    {48, 1},  {49, 1},  {50, 1},  {51, 1},  {52, 1},  {53, 1},  {54, 1},  {55, 1},  {56, 1},
    {57, 1},  {58, 1},  {59, 1},  {60, 1},  {61, 1},  {62, 1},  {63, 1},  {0, 1},   {0, 1}};

TEST(ItemCodes, EveryIndexStoresWhatItAlwaysStored) {
    static_assert(std::size(kStoredByIndex) == kItemCatalogueSize + 4);
    for (std::size_t i = 0; i < std::size(kStoredByIndex); ++i) {
        const int index = kFirstListed + static_cast<int>(i);
        EXPECT_EQ(IndexToItemCode(index), kStoredByIndex[i]) << index;
    }
    const struct {
        int index;
        ItemCode stored;
    } far[] = {
        {std::numeric_limits<int>::min(), {0, 0}},
        {-1000000, {0, 0}},
        {1000, {0, 1}},
        {std::numeric_limits<int>::max(), {0, 1}},
    };
    for (const auto& c : far)
        EXPECT_EQ(IndexToItemCode(c.index), c.stored) << c.index;
}

} // namespace
} // namespace ardentide
