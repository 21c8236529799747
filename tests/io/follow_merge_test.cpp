// Following a running game: the game's new values replace what the player left as read, never
// what the player edited and has not saved.

#include "editing/follow_merge.h"
#include "editing/load_file.h"
#include "support/fixture.h"
#include "support/snes9x.h"

#include <map>

#include <gtest/gtest.h>

namespace ardentide {
namespace {

namespace L = test::zsnes;

EditorForm Read(const Bytes& state) {
    EditorForm form;
    EditingSession session;
    LoadImage(test::WorkMemoryOf(state), form, session);
    return form;
}

TEST(FollowMerge, TheGamesChangesShowWhereThePlayerLeftTheValueAsRead) {
    Bytes state = test::MakeSaveState(5);
    test::Set(state, L::kMoney, 1000);
    test::Set(state, L::kBattles, 50);
    test::SetSlot(state, 1, L::slot::kLevel, 10);
    const EditorForm before = Read(state);

    test::Set(state, L::kMoney, 2000);               // the game changed it; the player did not
    test::Set(state, L::kBattles, 60);               // both changed it
    test::SetSlot(state, 2, L::slot::kCharacter, 7); // a list the game changed
    const EditorForm game = Read(state);

    EditorForm shown = before;
    shown.txtBattles = "99";  // typed, not saved
    shown.txtLevel[1] = "42"; // typed; the game left it
    const FollowMerge merge = MergeFollowed(shown, before, game);

    EXPECT_EQ(merge.shown.txtMoney, "2000");
    EXPECT_EQ(merge.shown.txtBattles, "99");
    EXPECT_EQ(merge.shown.txtLevel[1], "42");
    EXPECT_EQ(merge.shown.cboCharacter[2], game.cboCharacter[2]);
    EXPECT_EQ(merge.shown.imgSlot[2], game.imgSlot[2]);
    EXPECT_EQ(merge.shown.txtName[2], game.txtName[2]); // a character shows its stored name
    ASSERT_EQ(merge.changes.size(), 4u);
    std::map<std::string, FollowedChange> byName;
    for (const FollowedChange& change : merge.changes)
        byName[std::string(change.control->name) + "." + std::to_string(change.element)] = change;
    EXPECT_FALSE(byName.at("txtMoney.0").kept);
    EXPECT_TRUE(byName.at("txtBattles.0").kept);
    EXPECT_EQ(byName.at("txtBattles.0").gameText, "60");
    EXPECT_FALSE(byName.at("cboCharacter.2").kept);
    EXPECT_EQ(byName.at("cboCharacter.2").gameText, "7-Lia S.");

    // Nothing changed in the game: nothing is told, the edits stay.
    const FollowMerge still = MergeFollowed(merge.shown, game, game);
    EXPECT_TRUE(still.changes.empty());
    EXPECT_EQ(still.shown, merge.shown);
}

} // namespace
} // namespace ardentide
