// The item list: every entry shown as stored, an edited entry written as the bulk changes write
// one, every other entry left as it was, and the bulk orders over it all.

#include "fields/form_controls.h"
#include "fields/state_diff.h"
#include "save_support.h"
#include "support/snes9x.h"

#include <gtest/gtest.h>

#include <set>

namespace ardentide {
namespace {

namespace L = test::zsnes;

L::Offset ItemByte(int entry) {
    return L::kItemNumbers.offset + static_cast<L::Offset>(entry - 1);
}
L::Offset FlagByte(int entry) {
    return L::kItemFlags.offset + static_cast<L::Offset>(entry - 1);
}
ItemListEntry Stored(const Bytes& file, int entry) {
    return {file[ItemByte(entry)], file[FlagByte(entry)]};
}
void Store(Bytes& file, int entry, ItemListEntry bytes) {
    file[ItemByte(entry)] = bytes.item;
    file[FlagByte(entry)] = bytes.flag;
}

// Entries an order of the game never writes, beside ordinary ones, in a state whose other entries
// are whatever its generator drew.
Bytes OddList() {
    Bytes image = test::MakeSaveState(3);
    Store(image, 1, {5, 0x0F});
    Store(image, 2, {0, 0x8F});  // 0-Chicken, as Have Every Item writes it
    Store(image, 3, {64, 0x8F}); // past the catalogue's second bank
    Store(image, 4, {0, 0x05});  // item 0 with a flag no order writes
    Store(image, 5, {9, 0x00});  // an item without a flag
    Store(image, 6, {0, 0});     // empty
    Store(image, 319, {63, 0xC3});
    return image;
}

const Field& ItemList() {
    return *FindControl("itemList");
}

void Put(EditorForm& form, int entry, int index) {
    ApplyControlEdit(form, {&ItemList(), entry - 1, {}, index}, {});
}

TEST(ItemList, ALoadShowsEveryEntryAsStored) {
    const Bytes image = OddList();
    test::Workspace w(image);
    for (int entry = 1; entry <= L::kItemListEntries; ++entry)
        ASSERT_EQ(w.form.itemList[static_cast<std::size_t>(entry - 1)], Stored(image, entry))
            << "entry " << entry;
}

TEST(ItemList, AnEditedEntryIsWrittenAsTheBulkChangesWriteOneAndNoOtherByteChanges) {
    const Bytes image = OddList();
    test::Workspace w(image);
    const struct {
        int entry, index;
        ItemListEntry written;
    } edits[] = {
        {1, 139, {139, 0x0F}}, // an item of the first bank over another
        {3, 300, {44, 0x8F}},  // an item of the second bank over one the catalogue lacks
        {5, 0, {0, 0}},        // emptied as "Clear the entire List" empties it
        {6, 256, {0, 0x8F}},   // 0-Chicken into an empty entry
        {319, 1, {1, 0x0F}},   // the last entry
    };
    for (const auto& e : edits)
        Put(w.form, e.entry, e.index);
    ASSERT_EQ(w.Save().status, SaveStatus::Saved);
    const Bytes saved = w.Contents();

    std::set<std::size_t> expected;
    for (const auto& e : edits) {
        EXPECT_EQ(Stored(saved, e.entry), e.written) << "entry " << e.entry;
        for (const L::Offset at : {ItemByte(e.entry), FlagByte(e.entry)})
            if (image[at] != saved[at])
                expected.insert(at);
    }
    const std::vector<std::size_t> changed = test::DifferingOffsets(image, saved);
    EXPECT_EQ(std::set<std::size_t>(changed.begin(), changed.end()), expected);
    // The odd entries not edited keep their bytes, and the reload shows them so.
    for (const int entry : {2, 4, 7})
        EXPECT_EQ(Stored(saved, entry), Stored(image, entry)) << "entry " << entry;
    EXPECT_EQ(w.form.itemList[3], (ItemListEntry{0, 0x05}));
    EXPECT_EQ(w.form.itemList[0], (ItemListEntry{139, 0x0F}));
}

TEST(ItemList, PickingAnEntrysOwnItemAgainWritesItAsAnEdit) {
    // Entry 4 names 0-Nothing with a flag no order writes; entry 5 item 9 without a flag. An
    // entry the player sets, even to what it names, is stored as an edit stores one.
    test::Workspace w(OddList());
    Put(w.form, 5, 9);
    ASSERT_EQ(w.Save().status, SaveStatus::Saved);
    EXPECT_EQ(Stored(w.Contents(), 5), (ItemListEntry{9, 0x0F}));
    EXPECT_EQ(Stored(w.Contents(), 4), (ItemListEntry{0, 0x05}));
}

TEST(ItemList, ABulkOrderRewritesTheWholeListEditedEntriesIncluded) {
    const struct {
        int order;
        ItemListEntry first, last; // entries 1 and 319 after the save
    } cases[] = {
        {kKeepItems, {139, 0x0F}, {63, 0xC3}}, // the edit stands, entry 319 keeps its bytes
        {kEveryItem, {1, 0x0F}, {63, 0x8F}},
        {kRandomItems, {128, 0x0F}, {128, 0x0F}}, // every draw 0.5
        {kClearItems, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        test::Workspace w(OddList());
        Put(w.form, 1, 139);
        w.form.optItem = c.order;
        ASSERT_EQ(w.Save().status, SaveStatus::Saved) << c.order;
        const Bytes saved = w.Contents();
        EXPECT_EQ(Stored(saved, 1), c.first) << c.order;
        EXPECT_EQ(Stored(saved, 319), c.last) << c.order;
        EXPECT_EQ(w.form.itemList[0], c.first) << c.order; // the reload shows the file
    }
}

TEST(ItemList, EditedEntriesCountAsUnsavedValues) {
    test::Workspace w(OddList());
    const EditorForm loaded = w.form;
    Put(w.form, 5, 9); // what the entry names already, but with the flag an edit writes
    EXPECT_FALSE(SameValues(w.form, loaded));
    EditorForm same = loaded;
    Put(same, 6, 0);   // emptying an empty entry changes nothing
    Put(same, 2, 256); // nor does putting in what the entry holds, as an edit writes it
    EXPECT_TRUE(SameValues(same, loaded));
}

TEST(ItemList, ACompareNamesEachChangedEntryByTheNumberSetTakes) {
    const Bytes a = OddList();
    Bytes b = a;
    Store(b, 1, {139, 0x0F});
    Store(b, 4, {0, 0x0F}); // only the flag differs
    EditorForm formA, formB;
    EditingSession sessionA, sessionB;
    LoadImage(test::WorkMemoryOf(a), formA, sessionA);
    LoadImage(test::WorkMemoryOf(b), formB, sessionB);
    const StateDifference d =
        CompareStates(formA, test::WorkMemoryOf(a), formB, test::WorkMemoryOf(b));
    ASSERT_EQ(d.controls.size(), 2u);
    EXPECT_EQ(d.controls[0].control, "itemList.1");
    EXPECT_EQ(d.controls[0].index, 0); // the element; set and diff call it itemList.1
    EXPECT_EQ(d.controls[0].a, "5-Emerald Ring, flag 0F");
    EXPECT_EQ(d.controls[0].b, "139-Excalibur, flag 0F");
    EXPECT_EQ(d.controls[1].control, "itemList.4");
    EXPECT_EQ(d.controls[1].a, "0-Nothing, flag 05");
    EXPECT_EQ(d.controls[1].b, "0-Nothing, flag 0F");
    // The list's bytes are shown entry by entry, never counted among the other bytes.
    EXPECT_EQ(d.otherBytes, 0u);
}

} // namespace
} // namespace ardentide
