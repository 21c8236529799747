#include "save_support.h"

#include "fields/form_controls.h"
#include "model/byte_access.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

namespace L = test::zsnes;
namespace S = test::zsnes::slot;
using test::Get;
using test::GetSlot;
using test::SavedWith;
using test::Set;
using test::SetBytes;
using test::SetSlot;

constexpr std::uint8_t N = kNoNameCharacter;

Bytes StoredName(const Bytes& image, int character) {
    const L::Range r = L::RosterName(character);
    return Bytes(image.begin() + static_cast<std::ptrdiff_t>(r.offset),
                 image.begin() + static_cast<std::ptrdiff_t>(r.end()));
}

bool InWrittenRange(std::size_t offset) {
    for (const L::Range r : L::WrittenRanges())
        if (offset >= r.offset && offset < r.end())
            return true;
    return false;
}

// Every byte a save may change lies in a listed range; the length never changes.
void ExpectOnlyWrittenRangesChanged(const Bytes& before, const Bytes& after) {
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t offset : test::DifferingOffsets(before, after))
        EXPECT_TRUE(InWrittenRange(offset)) << "byte 0x" << std::hex << offset << " changed";
}

// Values that showing them loses detail of: a name with bytes after its end, food not split in
// halves, right-hand words that differ, equipment of the second bank's code 7 and without an entry.
TEST(SaveFile, WithoutEditsChangesNoByte) {
    Bytes image = test::MakeSaveState(3);
    SetBytes(image, L::RosterName(1).offset, {33, 66, 67, N, 40, 41, 0, 42});
    Set(image, L::kFoodFirst, 100);
    Set(image, L::kFoodSecond, 50);
    SetSlot(image, 1, S::kHpRightWritten, 1);
    SetSlot(image, 1, S::kHpRight, 500);
    SetSlot(image, 1, S::kTpRightWritten, 2);
    SetSlot(image, 1, S::kTpRight, 60);
    SetSlot(image, 1, S::kCharacter, 1);
    SetSlot(image, 1, S::Equipment(2), 0x0705); // bank byte 7 is the second bank
    SetSlot(image, 1, S::Equipment(3), 0x0150); // no entry: becomes nothing

    Set(image, L::kTimeHours, 123);
    Set(image, L::EnemyHpLeft(0), 12000);
    EXPECT_EQ(SavedWith(image, [](EditorForm&) {}), image);
}

// Once the player changes a value, it is written the way the field stores it.
TEST(SaveFile, AnEditedValueIsWrittenWhole) {
    Bytes image = test::MakeSaveState(3);
    SetBytes(image, L::RosterName(1).offset, {33, 66, 67, N, 40, 41, 0, 42});
    Set(image, L::kFoodFirst, 100);
    Set(image, L::kFoodSecond, 50);
    SetSlot(image, 1, S::kHpRightWritten, 1);
    SetSlot(image, 1, S::kHpRight, 500);
    SetSlot(image, 1, S::kCharacter, 1);
    SetSlot(image, 1, S::Equipment(3), 0x0150); // no entry: becomes nothing once picked again

    const Bytes saved = SavedWith(image, [](EditorForm& f) {
        f.txtName[0] = "ABC";
        f.txtFood = "151";
        f.txtHPR[1] = "501";
        f.cboHEAD[1] = 3;
    });
    ExpectOnlyWrittenRangesChanged(image, saved);
    EXPECT_EQ(StoredName(saved, 1), (Bytes{33, 34, 35, N, N, N, N, N}));
    EXPECT_EQ(Get(saved, L::kFoodFirst), 75u);
    EXPECT_EQ(Get(saved, L::kFoodSecond), 76u);
    EXPECT_EQ(GetSlot(saved, 1, S::kHpRightWritten), 501u);
    EXPECT_EQ(GetSlot(saved, 1, S::kHpRight), 501u);
    EXPECT_EQ(GetSlot(saved, 1, S::Equipment(3)), 3u);

    // A second save without edits changes nothing more.
    EXPECT_EQ(SavedWith(saved, [](EditorForm&) {}), saved);
}

struct Edit {
    const char* name;
    int element;
    const char* text;
    L::Range field;
    std::optional<std::uint32_t> stored; // nothing: the field keeps its bytes
};

TEST(SaveFile, EachEditChangesExactlyItsOwnBytes) {
    const L::Range hpLeft0 = L::InSlot(0, S::kHpLeft);
    const L::Range level1 = L::InSlot(1, S::kLevel);
    const L::Range con2 = L::InSlot(2, S::kConstitution);
    const L::Range exp4 = L::InSlot(4, S::kExperience);
    const Edit edits[] = {
        {"txtMoney", 0, "5000", L::kMoney, 5000},
        {"txtMoney", 0, "-1", L::kMoney, 0xFFFFFFFF},
        {"txtMoney", 0, "", L::kMoney, std::nullopt},
        {"txtMoney", 0, "abc", L::kMoney, std::nullopt},
        {"txtMoney", 0, " 12 ", L::kMoney, 12},
        {"txtBattles", 0, "12abc", L::kBattles, std::nullopt},
        {"txtBattles", 0, "2.5", L::kBattles, 2},
        {"txtTimeH", 0, "7", L::kTimeHours, 7},
        {"txtTimeM", 0, "60x", L::kTimeMinutes, std::nullopt},
        {"txtTimeM", 0, "-1", L::kTimeMinutes, std::nullopt},
        {"txtLevel", 1, "-1", level1, std::nullopt},
        {"txtLevel", 1, "", level1, 0},
        {"txtLevel", 1, "07", level1, 7},
        {"txtCON", 2, "2.5", con2, 2},
        {"txtCON", 2, "3.5", con2, 4},
        {"txtCON", 2, "abc", con2, 0},
        {"txtHPL", 0, "1234", hpLeft0, 1234},
        {"txtHPL", 0, "12.5", hpLeft0, 12},
        {"txtHPL", 0, "1e5", hpLeft0, std::nullopt}, // beyond two bytes: not written
        {"txtHPL", 0, "-1", hpLeft0, std::nullopt},
        {"txtHPL", 0, "x", hpLeft0, 0},
        {"txtEnemyHPR", 3, "999", L::EnemyHpRight(3), 999},
        {"txtEnemyHPL", 1, "65535", L::EnemyHpLeft(1), 65535},
        {"txtExp", 4, "9999999", exp4, 9999999},
        {"txtExp", 4, "-5", exp4, std::nullopt},
    };
    Bytes image = test::MakeSaveState(4);
    for (int slot = 0; slot < L::kSlotCount; ++slot)
        SetSlot(image, slot, S::kCharacter, static_cast<std::uint32_t>(slot + 1));
    const Bytes baseline = SavedWith(image, [](EditorForm&) {});
    for (const Edit& e : edits) {
        SCOPED_TRACE(std::string(e.name) + "." + std::to_string(e.element) + "=" + e.text);
        const Bytes saved = SavedWith(
            image, [&](EditorForm& form) { *FindControl(e.name)->text(form, e.element) = e.text; });
        for (std::size_t offset : test::DifferingOffsets(baseline, saved))
            EXPECT_TRUE(offset >= e.field.offset && offset < e.field.end())
                << "byte 0x" << std::hex << offset << " changed";
        EXPECT_EQ(Get(saved, e.field), e.stored.value_or(Get(baseline, e.field)));
    }
}

TEST(SaveFile, FoodIsSplitIntoTwoParts) {
    Bytes image = test::MakeSaveState();
    Set(image, L::kFoodFirst, 1000);
    Set(image, L::kFoodSecond, 1000);
    for (const auto& [text, first, second] :
         {std::tuple{"7", 3u, 4u}, {"65534", 32767u, 32767u}, {"abc", 0u, 0u}, {"0", 0u, 0u}}) {
        const Bytes saved = SavedWith(image, [&](EditorForm& f) { f.txtFood = text; });
        EXPECT_EQ(Get(saved, L::kFoodFirst), first) << text;
        EXPECT_EQ(Get(saved, L::kFoodSecond), second) << text;
    }
}

TEST(SaveFile, RightHandValuesGoToBothWordsAndShowAfterTheReload) {
    test::Workspace w(test::MakeSaveState());
    w.form.txtHPR[3] = "4321";
    w.form.txtTPR[3] = "99";
    ASSERT_EQ(w.Save().status, SaveStatus::Saved);
    const Bytes saved = w.Contents();
    for (L::Range field : {S::kHpRightWritten, S::kHpRight})
        EXPECT_EQ(GetSlot(saved, 3, field), 4321u);
    for (L::Range field : {S::kTpRightWritten, S::kTpRight})
        EXPECT_EQ(GetSlot(saved, 3, field), 99u);
    EXPECT_EQ(w.form.txtHPR[3], "4321");
    EXPECT_EQ(w.form.txtTPR[3], "99");
}

TEST(SaveFile, TheReloadShowsWhatTheFileNowHolds) {
    test::Workspace w(test::MakeSaveState());
    w.form.txtTimeH = "7";
    w.form.txtLevel[0] = "07";
    w.form.txtFood = "7";
    w.form.optItem = kClearItems;
    w.form.chkSkills[2] = true;
    ASSERT_EQ(w.Save().status, SaveStatus::Saved);
    EXPECT_EQ(w.form.txtTimeH, "07");
    EXPECT_EQ(w.form.txtLevel[0], "7");
    EXPECT_EQ(w.form.txtFood, "7");
    // The General panel's orders were carried out and are back at rest.
    EXPECT_EQ(w.form.optItem, kKeepItems);
    EXPECT_FALSE(w.form.chkSkills[2]);
}

TEST(SaveFile, ListsWriteTheirSelection) {
    Bytes image = test::MakeSaveState();
    Set(image, L::kEra, 9);
    SetSlot(image, 0, S::kCharacter, 200);
    SetSlot(image, 1, S::kCharacter, 4);

    const Bytes unchanged = SavedWith(image, [](EditorForm&) {});
    EXPECT_EQ(Get(unchanged, L::kEra), 9u);                // no era selected
    EXPECT_EQ(GetSlot(unchanged, 0, S::kCharacter), 200u); // "Unknown" keeps its code

    const Bytes saved = SavedWith(image, [](EditorForm& f) {
        f.cboAge = 1;
        f.cboCharacter[0] = 0;
        f.cboCharacter[1] = kNoSelection;
        f.cboWEAP[0] = 266;
        f.cboBODY[0] = kNoSelection;
        f.cboACC1[0] = 255;
    });
    EXPECT_EQ(Get(saved, L::kEra), 1u);
    EXPECT_EQ(GetSlot(saved, 0, S::kCharacter), 0u);
    EXPECT_EQ(GetSlot(saved, 1, S::kCharacter), 4u);
    EXPECT_EQ(GetSlot(saved, 0, S::Equipment(0)), 0x010Au);
    EXPECT_EQ(GetSlot(saved, 0, S::Equipment(1)), 0u);
    EXPECT_EQ(GetSlot(saved, 0, S::Equipment(5)), 0x00FFu);
}

TEST(SaveFile, NamesFollowTheLowestSlotOfEachCharacter) {
    Bytes image = test::MakeSaveState();
    SetSlot(image, 0, S::kCharacter, 2);
    SetSlot(image, 1, S::kCharacter, 6);
    SetSlot(image, 2, S::kCharacter, 6);
    SetSlot(image, 4, S::kCharacter, 0);
    const Bytes liaBefore = StoredName(image, 7);

    const Bytes saved = SavedWith(image, [](EditorForm& f) {
        f.txtName[0] = "Mia";
        f.txtName[1] = "Karl";
        f.txtName[2] = "Other"; // same character as slot 1: not stored
        f.txtName[3] = "Nobody";
        f.cboCharacter[3] = 0;
    });
    EXPECT_EQ(StoredName(saved, 2), (Bytes{45, 73, 65, N, N, N, N, N}));
    EXPECT_EQ(StoredName(saved, 6), (Bytes{43, 65, 82, 76, N, N, N, N}));
    EXPECT_EQ(StoredName(saved, 7), liaBefore); // in no slot: kept
}

// The game ends a name at its first character that is no letter A-Z or a-z: a name box holding
// one keeps the stored name, whole, and the save says why.
TEST(SaveFile, ANameTheGameCannotShowWholeKeepsTheStoredName) {
    const struct {
        const char* typed;
        const char* why;
    } cases[] = {
        {"Cl\xC3\xA9s", "holds \"\xC3\xA9\", which the game does not show in a name (it shows "
                        "the letters A-Z and a-z only)"},
        {"\xC3\x96laf\xE2\x82\xACxyz", "holds \"\xC3\x96\", which the game does not show"},
        {"Ab 1", "holds \" \", which the game does not show"},
        {"", "is no name: a name needs one letter at least"},
    };
    for (const auto& c : cases) {
        Bytes image = test::MakeSaveState(4);
        SetSlot(image, 0, S::kCharacter, 2);
        SetBytes(image, L::RosterName(2).offset, {45, 73, 78, 84, N, 40, 0, 41}); // "Mint", more
        test::Workspace w(image);
        w.form.txtName[0] = c.typed;
        w.form.txtLevel[0] = "12";
        const SaveResult result = w.Save();
        ASSERT_EQ(result.status, SaveStatus::Saved) << c.typed;
        const Bytes saved = w.Contents();
        EXPECT_EQ(StoredName(saved, 2), StoredName(image, 2)) << c.typed;
        EXPECT_EQ(GetSlot(saved, 0, S::kLevel), 12u) << c.typed; // the rest is saved
        EXPECT_EQ(w.form.txtName[0], "Mint");
        ASSERT_EQ(result.notStored.size(), 1u) << c.typed;
        const StorageNote& stored = result.notStored[0];
        const std::string note = English(stored.Sentence(ControlLabel(*stored.control, 0)));
        EXPECT_EQ(note.rfind("txtName.0: \"" + std::string(c.typed) + "\" " + c.why, 0), 0u)
            << note;
        EXPECT_TRUE(note.ends_with("; kept \"Mint\"")) << note;
    }
}

} // namespace
} // namespace ardentide
