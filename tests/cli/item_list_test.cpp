// The item list on the command line: show gives every entry as stored, set puts a catalogue item
// into an entry or empties it and refuses anything else, diff names each changed entry.

#include "cli_runner.h"
#include "support/fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ardentide {
namespace {

namespace L = test::zsnes;
using test::Outcome;
using test::RunCli;
using test::TempDir;

// Entries count from 1 as on the command line, so entry 1 is the first byte of the array and entry
// 319 lies 318 bytes further. Entry 0 would address the byte before the array.
L::Offset ItemByte(int entry) {
    return L::kItemNumbers.offset + static_cast<L::Offset>(entry - 1);
}
// The flags form a second array with the same numbering, so an entry is always a pair of bytes in
// two places and both have to be changed together.
L::Offset FlagByte(int entry) {
    return L::kItemFlags.offset + static_cast<L::Offset>(entry - 1);
}

// A list of a few items, entries the game's orders never write among them, the rest empty.
Bytes ListedState() {
    Bytes image = test::KnownState();
    // Clears both bytes of each entry, because an entry counts as empty only when item and flag
    // are both 0.
    for (int entry = 1; entry <= L::kItemListEntries; ++entry)
        image[ItemByte(entry)] = image[FlagByte(entry)] = 0;
    // The flags 8F and C3 put an item in the second bank, whose catalogue index is the item plus
    // 256: entry 319 gives 63 + 256 = 319, the last index. Entry 3 would give 64 + 256 = 320, one
    // past the end. Entry 4 has item 0 with a flag that is not 0, so it is not empty.
    const struct {
        int entry;
        std::uint8_t item, flag;
    } stored[] = {{1, 5, 0x0F}, {2, 0, 0x8F}, {3, 64, 0x8F}, {4, 0, 0x05}, {319, 63, 0xC3}};
    for (const auto& s : stored) {
        image[ItemByte(s.entry)] = s.item;
        image[FlagByte(s.entry)] = s.flag;
    }
    return image;
}

TEST(CliItemList, ShowGivesEveryEntryAsStored) {
    const TempDir dir;
    const std::string path = dir.Write("game.zst", ListedState());
    const Outcome run = RunCli({"show", path, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto list = nlohmann::json::parse(run.out)["itemList"];
    // The JSON lists empty entries too, so position i always belongs to entry i + 1.
    ASSERT_EQ(list.size(), 319u);
    using J = nlohmann::json;
    EXPECT_EQ(list[0], (J{{"entry", 1}, {"index", 5}, {"item", 5}, {"flag", 15}}));
    // Item 0 means different things by its flag: with 8F it is index 256, an item of its own,
    // while entry 4 with flag 5 has index 0.
    EXPECT_EQ(list[1], (J{{"entry", 2}, {"index", 256}, {"item", 0}, {"flag", 0x8F}}));
    // Past the catalogue: no index, but the bytes as stored.
    EXPECT_EQ(list[2], (J{{"entry", 3}, {"index", nullptr}, {"item", 64}, {"flag", 0x8F}}));
    EXPECT_EQ(list[3], (J{{"entry", 4}, {"index", 0}, {"item", 0}, {"flag", 5}}));
    // An empty entry has a null index like entry 3, so a reader has to look at item and flag to
    // tell the two apart.
    EXPECT_EQ(list[4], (J{{"entry", 5}, {"index", nullptr}, {"item", 0}, {"flag", 0}}));
    EXPECT_EQ(list[318], (J{{"entry", 319}, {"index", 319}, {"item", 63}, {"flag", 0xC3}}));

    // As text: the entries that hold something, then how many are empty.
    const Outcome text = RunCli({"show", path});
    ASSERT_EQ(text.status, 0) << text.err;
    const auto section = text.out.find("Item List\n");
    ASSERT_NE(section, std::string::npos) << text.out;
    // Compares everything from the heading to the end of the output, so the item list has to be
    // the last section. Five entries hold something, which leaves 319 - 5 = 314 empty.
    EXPECT_EQ(text.out.substr(section), "Item List\n"
                                        "  #1                    5-Emerald Ring, flag 0F\n"
                                        "  #2                    0-Chicken, flag 8F "
                                        "(catalogue index 256)\n"
                                        "  #3                    second bank item 64, flag 8F\n"
                                        "  #4                    0-Nothing, flag 05\n"
                                        "  #319                  63-Sorcerer's Ring, flag C3 "
                                        "(catalogue index 319)\n"
                                        "  Empty entries:        314\n");
}

// The number show gives an item of either bank is the one set takes for it: set with it finds
// the entry already holding that item and writes nothing.
TEST(CliItemList, ShowGivesTheNumberSetTakesForAnItemOfEitherBank) {
    // Item 62 appears in both banks under different names, so the number in the label alone cannot
    // tell set which one is meant. The flags are 0F and 8F because those are the ones set stores;
    // another flag would be rewritten and count as a change.
    const struct {
        std::uint8_t item, flag;
        const char* shown; // the entry's line after "#13"
    } cases[] = {
        {62, 0x8F, "62-Rope, flag 8F (catalogue index 318)"},
        {0, 0x8F, "0-Chicken, flag 8F (catalogue index 256)"},
        {63, 0x8F, "63-Sorcerer's Ring, flag 8F (catalogue index 319)"},
        {62, 0x0F, "62-Pine Gummy, flag 0F"},
        {139, 0x0F, "139-Excalibur, flag 0F"},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        Bytes image = ListedState();
        // Entry 13 is empty in ListedState, so setting it here disturbs none of the stored
        // entries.
        image[ItemByte(13)] = c.item;
        image[FlagByte(13)] = c.flag;
        const std::string path = dir.Write("game.zst", image);
        const Outcome shown = RunCli({"show", path});
        ASSERT_EQ(shown.status, 0) << shown.err;
        // Includes the padding up to the label column, so what follows it on the line is the label
        // alone.
        const std::string row = "  #13                   ";
        const auto at = shown.out.find(row);
        ASSERT_NE(at, std::string::npos) << shown.out;
        const std::string line =
            shown.out.substr(at + row.size(), shown.out.find('\n', at) - at - row.size());
        EXPECT_EQ(line, c.shown);

        // The catalogue index in brackets, or the label's own number where there is none.
        const auto bracket = line.find("(catalogue index ");
        // The 17 is the length of "(catalogue index ". "62-Rope, flag 8F (catalogue index 318)"
        // therefore gives 318, while "139-Excalibur, flag 0F" has no bracket and gives 139, the
        // part before the dash.
        const std::string number =
            bracket != std::string::npos
                ? line.substr(bracket + 17, line.find(')', bracket) - bracket - 17)
                : line.substr(0, line.find('-'));
        const Outcome set = RunCli({"set", path, "itemList.13=" + number});
        ASSERT_EQ(set.status, 0) << set.err;
        // This reply is the proof: if the number meant another item, or set chose another flag,
        // there would be something to save.
        EXPECT_EQ(set.out, "Nothing to save: the file already holds these values.\n")
            << c.shown << ": itemList.13=" << number;
        EXPECT_EQ(test::ReadBytes(path), image) << c.shown;
    }
}

TEST(CliItemList, SetPutsAnItemIntoAnEntryAsTheBulkChangesStoreOne) {
    const Bytes original = ListedState();
    const TempDir dir;
    const std::string path = dir.Write("game.zst", original);
    // An index below 256 is stored as it is with flag 0F, and one from 256 up as index minus 256
    // with flag 8F: 300 becomes item 44. Index 0 clears both bytes, while 256 is a real item with
    // item byte 0.
    const Outcome run = RunCli(
        {"set", path, "itemList.3=139", "itemList.1=300", "itemList.319=0", "itemList.7=256"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Bytes saved = test::ReadBytes(path);
    const struct {
        int entry;
        std::uint8_t item, flag;
    } expected[] = {{3, 139, 0x0F}, {1, 44, 0x8F}, {319, 0, 0}, {7, 0, 0x8F}, {4, 0, 0x05}};
    // Entry 4 was not assigned and must keep its unusual flag 05, so a save does not tidy up
    // entries it was not asked to change.
    for (const auto& e : expected) {
        EXPECT_EQ(saved[ItemByte(e.entry)], e.item) << e.entry;
        EXPECT_EQ(saved[FlagByte(e.entry)], e.flag) << e.entry;
    }
    // Entries 1, 3 and 319 change in both bytes, which makes 6, and entry 7 only in its flag. No
    // other byte of the file may differ.
    EXPECT_EQ(test::DifferingOffsets(original, saved).size(), 7u); // entry 7's item stays 0

    // diff names the entries by the numbers set takes.
    const Outcome differ = RunCli({"diff", dir.Write("before.zst", original), path});
    EXPECT_EQ(differ.status, 3) << differ.err;
    // The rows run by entry number, not in the order the assignments were given, and an empty
    // entry is shown as "".
    EXPECT_EQ(differ.out,
              "itemList.1: \"5-Emerald Ring, flag 0F\" -> \"44-Red Lantern, flag 8F\"\n"
              "itemList.3: \"second bank item 64, flag 8F\" -> \"139-Excalibur, flag 0F\"\n"
              "itemList.7: \"\" -> \"0-Chicken, flag 8F\"\n"
              "itemList.319: \"63-Sorcerer's Ring, flag C3\" -> \"\"\n");
    // Reads the before.zst that the text run above wrote, so it has to come after it.
    const auto json = nlohmann::json::parse(
        RunCli({"diff", dir.path().string() + "/before.zst", path, "--json"}).out);
    // An ASSERT, because the checks below reach up to the fourth entry.
    ASSERT_EQ(json["controls"].size(), 4u) << json;
    EXPECT_EQ(json["controls"][0]["control"], "itemList");
    EXPECT_EQ(json["controls"][0]["index"], 1);
    EXPECT_EQ(json["controls"][3]["index"], 319);
    EXPECT_EQ(json["otherBytes"], 0);
}

TEST(CliItemList, SetRefusesAnythingElseAndWritesNothing) {
    // The first four rows fail on the index and the others on the value. The label that show
    // prints, such as 5-Emerald Ring, is not accepted as a value; only its number is.
    const struct {
        std::string assignment, message;
    } cases[] = {
        {"itemList.0=5", "index \"0\" of itemList is out of range 1..319"},
        {"itemList.320=5", "index \"320\" of itemList is out of range 1..319"},
        {"itemList.x=5", "index \"x\" of itemList is out of range 1..319"},
        {"itemList=5", "itemList is a control array and needs an index 1..319"},
        {"itemList.1=320", "value \"320\" is not allowed for itemList.1 (a catalogue index 0..319; "
                           "0 empties the entry)"},
        {"itemList.1=-1", "value \"-1\" is not allowed"},
        {"itemList.1=abc", "value \"abc\" is not allowed"},
        {"itemList.1=5-Emerald Ring", "value \"5-Emerald Ring\" is not allowed"},
        {"itemList.1=", "value \"\" is not allowed"},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        const std::string path = dir.Write("game.zst", ListedState());
        // The assignment to entry 2 is valid and would change it, so an unchanged file shows that
        // one bad assignment holds back the good ones in the same call.
        const Outcome run = RunCli({"set", path, "itemList.2=7", c.assignment});
        EXPECT_EQ(run.status, 2) << c.assignment;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.assignment << ": " << run.err;
        EXPECT_EQ(test::ReadBytes(path), ListedState()) << c.assignment;
    }
    // In the player's language.
    const TempDir dir;
    // The value is beyond 319 and so certain to be refused; the second argument sets the
    // environment the command runs in.
    const Outcome german = RunCli({"set", dir.Write("game.zst", ListedState()), "itemList.1=999"},
                                  {"LANG=de_DE.UTF-8"});
    EXPECT_EQ(german.status, 2);
    // Tests only that the English phrase is gone, so the German wording can be changed without
    // touching this test.
    EXPECT_EQ(german.err.find("is not allowed"), std::string::npos) << german.err;
}

TEST(CliItemList, ABulkOrderInTheSameCallWinsOverTheEntries) {
    const TempDir dir;
    const std::string path = dir.Write("game.zst", ListedState());
    // Entry 1 starts with item 5 and is assigned 139. Both bytes end as 0, which shows that the
    // bulk order is applied after the single entry and empties it; the other way round, 139 with
    // flag 0F would remain.
    ASSERT_EQ(RunCli({"set", path, "itemList.1=139", "optItem=3"}).status, 0);
    const Bytes saved = test::ReadBytes(path);
    EXPECT_EQ(saved[ItemByte(1)], 0);
    EXPECT_EQ(saved[FlagByte(1)], 0);
}

} // namespace
} // namespace ardentide
