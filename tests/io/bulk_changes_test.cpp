/*
 * Checks bulk changes at two levels. Most tests set one order on a fresh EditorForm, run it over a
 * copy of a generated state in memory and compare bytes at fixed file offsets, with the bytes
 * bordering the regions checked on the way. The last test goes through whole saves of a file,
 * where the form and the session carry over from one save to the next. Random draws are passed in
 * as functions, so the expected item numbers can be worked out by hand.
 */
#include "save_support.h"

#include "fields/bulk_changes.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

namespace L = test::zsnes;

// Both ends are included, hence the plus 1: 0x21A6 to 0x21A8 gives three bytes.
Bytes Slice(const Bytes& image, L::Offset first, L::Offset last) {
    return Bytes(image.begin() + static_cast<std::ptrdiff_t>(first),
                 image.begin() + static_cast<std::ptrdiff_t>(last) + 1);
}

// Bytes just outside the bulk regions that no save may touch.
constexpr L::Offset kGaps[] = {0x21A5, 0x21A9, 0x7CA3, 0x7CE6, 0x7CE7, 0x7CE8, 0x7CF5,
                               0x7CF6, 0x7D08, 0x7D21, 0x957B, 0x96BB, 0x97FB};

Bytes Applied(
    const Bytes& image, const EditorForm& form, RandomDraw draw = [] { return 0.f; }) {
    Bytes out = image;
    // The changes get a view that starts at work memory, while the offsets in these tests count
    // from the start of the file.
    ApplyBulkChanges(std::span(out).subspan(L::kWorkMemoryStart), form, draw);
    for (L::Offset gap : kGaps)
        EXPECT_EQ(out[gap], image[gap]) << "gap byte 0x" << std::hex << gap;
    return out;
}

TEST(BulkChanges, TheChoicesAtStartWriteNothing) {
    const Bytes image = test::MakeSaveState();
    EXPECT_EQ(Applied(image, EditorForm{}), image);
}

// The caption is compared exactly, so a lower-case "on" leaves the flags alone. They start as 1,
// 2, 3 so that untouched bytes cannot pass for taken ones.
TEST(BulkChanges, TreasuresAreTakenOnlyWhenTheCaptionIsOn) {
    Bytes image = test::MakeSaveState();
    test::SetBytes(image, L::kTreasureFlags.offset, {1, 2, 3});
    for (const auto& [caption, expected] : {std::pair{"ON", Bytes{0xFF, 0xFF, 0xFF}},
                                            {"OFF", Bytes{1, 2, 3}},
                                            {"on", Bytes{1, 2, 3}}}) {
        EditorForm form;
        form.cmdTres = caption;
        EXPECT_EQ(Slice(Applied(image, form), 0x21A6, 0x21A8), expected) << caption;
    }
}

// The low bytes count up from 1 and wrap: entry 254 (0x967A) holds 255, entry 255 holds 0, and the
// last, entry 318, holds 319 - 256 = 63 = 0x3F. In the second run the value goes from 0x0F to 0x8F
// at that same entry 255.
TEST(BulkChanges, HaveEveryItemListsTheCatalogueInOrder) {
    EditorForm form;
    form.optItem = kEveryItem;
    const Bytes out = Applied(test::MakeSaveState(), form);
    const struct {
        L::Offset offset;
        std::uint8_t value;
    } expected[] = {{0x957C, 0x01}, {0x967A, 0xFF}, {0x967B, 0x00}, {0x96BA, 0x3F},
                    {0x96BC, 0x0F}, {0x97BA, 0x0F}, {0x97BB, 0x8F}, {0x97FA, 0x8F}};
    for (const auto& e : expected)
        EXPECT_EQ(out[e.offset], e.value) << std::hex << e.offset;
}

TEST(BulkChanges, ARandomListDrawsOneItemPerEntry) {
    EditorForm form;
    form.optItem = kRandomItems;
    int draws = 0;
    const float values[] = {0.0f, 0.99999994f, 0.5f};
    const Bytes out = Applied(test::MakeSaveState(), form, [&] { return values[draws++ % 3]; });
    EXPECT_EQ(draws, L::kItemListEntries);
    EXPECT_EQ(out[0x957C], 1);   // r = 0
    EXPECT_EQ(out[0x957D], 255); // the largest r below 1
    EXPECT_EQ(out[0x957E], 128); // 127.5 -> 127, plus 1
    EXPECT_EQ(Slice(out, 0x96BC, 0x97FA), Bytes(L::kItemListEntries, 0x0F));
}

// A number of 256 would become 0 in a byte, so the check for at least 1 catches a draw past the
// top as well.
TEST(BulkChanges, ClockSeededListsStayInRangeAndDiffer) {
    const RandomDraw first = ClockSeededDraw();
    std::vector<std::uint8_t> a, b;
    for (int i = 0; i < 319; ++i)
        a.push_back(RandomItemNumber(first()));
    const RandomDraw second = ClockSeededDraw();
    for (int i = 0; i < 319; ++i)
        b.push_back(RandomItemNumber(second()));
    for (std::uint8_t item : a)
        EXPECT_GE(item, 1);
    EXPECT_NE(a, b);
}

// Each run is 319 bytes long; the byte between them, 0x96BB, is a gap that Applied checks.
TEST(BulkChanges, ClearingTheListZeroesBothRuns) {
    EditorForm form;
    form.optItem = kClearItems;
    const Bytes out = Applied(test::MakeSaveState(), form);
    EXPECT_EQ(Slice(out, 0x957C, 0x96BA), Bytes(319, 0));
    EXPECT_EQ(Slice(out, 0x96BC, 0x97FA), Bytes(319, 0));
}

// The boxes do not follow the order of the tables in memory: box 2's table lies before box 1's.
TEST(BulkChanges, EachSkillBoxFillsOnlyItsOwnTable) {
    const struct {
        int box;
        L::Offset first, last;
    } tables[] = {
        {0, 0x7CA4, 0x7CE5}, {1, 0x7CF7, 0x7D07}, {2, 0x7CE9, 0x7CF4}, {3, 0x7D09, 0x7D20}};
    const Bytes image = test::MakeSaveState();
    for (const auto& t : tables) {
        EditorForm form;
        form.chkSkills[static_cast<std::size_t>(t.box)] = true;
        const Bytes out = Applied(image, form);
        EXPECT_EQ(Slice(out, t.first, t.last), Bytes(t.last - t.first + 1, 1)) << t.box;
        for (std::size_t offset : test::DifferingOffsets(image, out))
            EXPECT_TRUE(offset >= t.first && offset <= t.last)
                << t.box << " wrote 0x" << std::hex << offset;
    }
}

// Each order is carried out by the save it was given for: after it the form's orders are back
// at rest, and a later save that only changes the money draws no new list, fills no table again.
TEST(BulkChanges, EachOrderIsCarriedOutByTheNextSaveOnly) {
    test::Workspace w(test::MakeSaveState());
    w.form.cmdTres = "ON";
    w.form.optItem = kRandomItems;
    w.form.chkSkills[1] = true;
    int calls = 0;
    SaveOptions options;
    options.draw = [&] { return (calls++ % 2) ? 0.25f : 0.75f; };
    const SaveResult first = w.Save(options);
    ASSERT_EQ(first.status, SaveStatus::Saved);
    EXPECT_EQ(first.carriedOut, (BulkOrders{true, kRandomItems, {false, true, false, false}}));
    const Bytes carried = w.Contents();
    EXPECT_EQ(Slice(carried, 0x21A6, 0x21A8), Bytes(3, 0xFF));
    // The first draw is 0.75: 191.25 is cut to 191, plus 1. The second, 0.25, gives 63.75, cut to
    // 63, plus 1.
    EXPECT_EQ(carried[0x957C], 192);
    EXPECT_EQ(carried[0x957D], 64);
    EXPECT_EQ(w.form.cmdTres, "OFF");
    EXPECT_EQ(w.form.optItem, kKeepItems);
    EXPECT_EQ(w.form.chkSkills, (std::array<bool, 4>{}));

    // Other draws would show in the list, were it drawn again.
    options.draw = [] { return 0.1f; };
    w.form.txtMoney = "4321";
    const SaveResult second = w.Save(options);
    ASSERT_EQ(second.status, SaveStatus::Saved);
    EXPECT_FALSE(second.carriedOut.any());
    for (std::size_t offset : test::DifferingOffsets(carried, w.Contents()))
        EXPECT_TRUE(offset >= L::kMoney.offset && offset < L::kMoney.end())
            << "byte 0x" << std::hex << offset << " changed";
    EXPECT_EQ(test::Get(w.Contents(), L::kMoney), 4321u);
}

} // namespace
} // namespace ardentide
