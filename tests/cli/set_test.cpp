// set stores what the window stores after the same edits, and nothing else.

#include "cli_runner.h"
#include "editing/load_file.h"
#include "editing/save_file.h"
#include "stores/backups.h"
#include "support/fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
namespace L = test::zsnes;
namespace S = test::zsnes::slot;
using test::KnownState;
using test::Outcome;
using test::RunCli;
using test::TempDir;

// One run of set and what it may change. field must span every byte the assignments are allowed to
// touch, since a difference outside it fails the case, and bytes must have exactly the length of
// that range. warning leaves out the program's prefix and the newline, which the loop adds.
struct SetCase {
    std::vector<std::string> assignments;
    L::Range field;
    Bytes bytes;           // what the field holds after the save
    std::string warning{}; // what stderr says of a text not stored as typed
};

// Each case is compared with a second file, saved by a set without assignments, rather than with
// the original. Whatever a save changes by itself is then in both files, and only the effect of
// the assignment is left to differ.
TEST(CliSet, EachAssignmentStoresItsValueAndNothingElse) {
    const Bytes original = KnownState();
    const TempDir plainDir;
    const std::string plain = plainDir.Write("plain.zst", original);
    ASSERT_EQ(RunCli({"set", plain}).status, 0);
    const Bytes plainSave = test::ReadBytes(plain);

    // A learned table is expected to hold 1 in every byte. The length comes from the table's own
    // width, so that it equals the slice it is compared with.
    const Bytes mint(L::kSkillTables[1].width, 1);
    // Numbers are stored low byte first: 5000 is 0x1388, so 88 13 00 00, and 267 is 256 + 11, so
    // {11, 1}. 9999999 is 0x98967F, stored in three bytes as 7F 96 98. Food is spread over two
    // 16-bit fields of at most 0x7FFF (32767) each, which is why 70000 is cut to 65534. Where a
    // control is assigned twice, as txtLevel.4 is, the last value counts.
    const SetCase cases[] = {
        {{"txtMoney=5000"}, L::kMoney, {0x88, 0x13, 0x00, 0x00}},
        {{"txtCON.1=300"},
         L::InSlot(1, S::kConstitution),
         {255},
         "txtCON.1: \"300\" is out of range 0..255; stored 255"},
        {{"cboWEAP.2=267"}, L::InSlot(2, S::Equipment(0)), {11, 1}},
        {{"cboWEAP.2=11-Knight's Sabre"}, L::InSlot(2, S::Equipment(0)), {11, 1}},
        // An item by its name alone, in any case, where the catalogue has one of that name.
        {{"cboWEAP.2=excalibur"}, L::InSlot(2, S::Equipment(0)), {139, 0}},
        {{"cboHAND.1=MITHRIL GLOVES"}, L::InSlot(1, S::Equipment(4)), {229, 0}},
        {{"cboHEAD.0=13"}, L::InSlot(0, S::Equipment(3)), {13, 0}},
        {{"cboAge=1-Past"}, L::kEra, {1}},
        {{"cboAge=2"}, L::kEra, {2}},
        {{"chkSkills.1=1"}, L::kSkillTables[1], mint},
        {{"cmdTres=ON"}, L::kTreasureFlags, {0xFF, 0xFF, 0xFF}},
        {{"cboCharacter.0=5-Ramberd"}, L::InSlot(0, S::kCharacter), {5}},
        {{"txtLevel.4=40", "txtLevel.4=41"}, L::InSlot(4, S::kLevel), {41}},
        {{"txtFood=70000"},
         {L::kFoodFirst.offset, 4},
         {0xFF, 0x7F, 0xFF, 0x7F},
         "txtFood: \"70000\" is out of range 0..65534; stored 65534"},
        {{"txtExp.3=9999999"}, L::InSlot(3, S::kExperience), {0x7F, 0x96, 0x98}},
    };
    // A new folder for each case, so that neither an earlier edit nor an earlier backup folder can
    // make a later case pass.
    for (const SetCase& c : cases) {
        const TempDir dir;
        const std::string path = dir.Write("game.zst", original);
        std::vector<std::string> args{"set", path};
        args.insert(args.end(), c.assignments.begin(), c.assignments.end());
        const Outcome run = RunCli(args);
        const std::string what = c.assignments.front();
        ASSERT_EQ(run.status, 0) << what << ": " << run.err;
        // The whole of stderr is compared: a case without a warning must print nothing there, and
        // a case with one must print that single line.
        EXPECT_EQ(run.err, c.warning.empty() ? "" : "ardentide-cli: " + c.warning + "\n") << what;

        const Bytes saved = test::ReadBytes(path);
        EXPECT_EQ(test::Slice(saved, c.field), c.bytes) << what;
        // The range is half open: its first offset belongs to the field, r.end() does not.
        const auto within = [](std::size_t offset, L::Range r) {
            return offset >= r.offset && offset < r.end();
        };
        // An offset is listed where the edited save and the plain save disagree. Each must lie in
        // the field, so an edit that spills into a neighbouring byte is reported with its offset
        // in hex.
        for (const std::size_t offset : test::DifferingOffsets(saved, plainSave))
            EXPECT_TRUE(within(offset, c.field)) << what << " changed 0x" << std::hex << offset;
        EXPECT_TRUE(fs::is_directory(dir.path() / kBackupFolderName)) << what;
    }
}

// Runs the program on one copy and calls the library's load and save on another, in separate
// folders but under the same file name, so that the two results can be compared byte for byte.
TEST(CliSet, WithoutAssignmentsItSavesAsTheWindowDoesRightAfterALoad) {
    const TempDir cliDir, libraryDir;
    const std::string byCli = cliDir.Write("game.zst", KnownState());
    const std::string byLibrary = libraryDir.Write("game.zst", KnownState());

    ASSERT_EQ(RunCli({"set", byCli}).status, 0);
    EditorForm form;
    EditingSession session;
    // The load has to come first: it fills the form and the session that SaveFile is then given,
    // and nothing is edited in between.
    ASSERT_TRUE(LoadFile(byLibrary, form, session).ok());
    ASSERT_EQ(SaveFile(byLibrary, form, session).status, SaveStatus::Saved);

    // Comparing the list of offsets with an empty one, instead of the two images with each other,
    // makes a failure print where they differ.
    EXPECT_EQ(test::DifferingOffsets(test::ReadBytes(byCli), test::ReadBytes(byLibrary)),
              std::vector<std::size_t>{});
}

// Makes the same edits twice, once as assignments to the program and once by setting the form's
// members by hand, and expects identical files. An edit added to the command needs its counterpart
// in the form below, and the other way round.
TEST(CliSet, StoresWhatTheWindowStoresAfterTheSameEdits) {
    const TempDir cliDir, windowDir;
    const std::string byCli = cliDir.Write("game.zst", KnownState());
    const std::string byWindow = windowDir.Write("game.zst", KnownState());

    // The values are a mix on purpose: some fit, txtFood and txtCON.1 are out of range, and
    // txtHPR.2 is no number. Status 0 is expected all the same, because without --strict such
    // texts do not stop the save.
    const Outcome run = RunCli(
        {"set", byCli, "txtMoney=5000", "txtFood=70000", "txtCON.1=300", "txtName.0=Zoe",
         "cboCharacter.0=3-Arche", "cboWEAP.2=266", "cboAge=1-Past", "chkSkills.1=1", "cmdTres=ON",
         "optItem=1", "txtLevel.4=40", "txtEnemyHPL.3=1234", "txtExp.3=9999999", "txtHPR.2=abc"});
    ASSERT_EQ(run.status, 0) << run.err;

    // What the window's controls hold after the same typing and picking.
    EditorForm form;
    EditingSession session;
    ASSERT_TRUE(LoadFile(byWindow, form, session).ok());
    form.txtMoney = "5000";
    // The form gets the value already brought into range, 65534 for the 70000 given to the
    // program; txtCON[1] below likewise gets 255 for 300.
    form.txtFood = "65534";
    form.txtCON[1] = "255";
    form.txtName[0] = "Zoe";
    // Picking a character changes three members together: the index, the flag for an unknown
    // character and the portrait. Setting the index alone would not describe the form as it is
    // after a pick.
    form.cboCharacter[0] = 3;
    form.cboCharacterUnknown[0] = false;
    form.imgSlot[0] = Portrait::Arche;
    form.cboWEAP[2] = 266;
    form.cboAge = 1;
    form.chkSkills[1] = true;
    form.cmdTres = "ON";
    form.optItem = kEveryItem;
    form.txtLevel[4] = "40";
    form.txtEnemyHPL[3] = "1234";
    form.txtExp[3] = "9999999";
    // Left as typed, unlike the clamped values above: SaveFile is given the text "abc", and the
    // value shown after the save is 0.
    form.txtHPR[2] = "abc";
    ASSERT_EQ(SaveFile(byWindow, form, session).status, SaveStatus::Saved);
    EXPECT_EQ(test::DifferingOffsets(test::ReadBytes(byCli), test::ReadBytes(byWindow)),
              std::vector<std::size_t>{});

    // A fresh window shows what the window shows after its save reloaded the file.
    const auto json = nlohmann::json::parse(RunCli({"show", byCli, "--json"}).out);
    // Picked entries are numbers in the JSON, while typed fields are strings even where they hold
    // digits, so the expected values have to differ in type as well.
    EXPECT_EQ(json["cboCharacter"][0], 3);
    EXPECT_EQ(json["imgSlot"][0], "imgArche");
    EXPECT_EQ(json["txtName"][0], form.txtName[0]);
    EXPECT_EQ(json["txtCON"][1], "255");
    EXPECT_EQ(json["cboWEAP"][2], 266);
    EXPECT_EQ(json["txtFood"], "65534");
    EXPECT_EQ(json["txtHPR"][2], "0");
}

// A text that is no number ends in one of two ways, depending on the field: txtMoney keeps the
// 123456 it had, txtATK.0 becomes 0. Both are reported on stderr in the order given, and the valid
// txtLevel.0=9 is still stored with status 0.
TEST(CliSet, TextsNotStoredAsTypedAreNamedAndTheRestIsSaved) {
    const TempDir dir;
    const Bytes original = KnownState();
    const std::string path = dir.Write("f.zst", original);
    const Outcome run = RunCli({"set", path, "txtMoney=abc", "txtATK.0=xy", "txtLevel.0=9"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "ardentide-cli: txtMoney: \"abc\" is not a number; kept 123456\n"
                       "ardentide-cli: txtATK.0: \"xy\" is not a number; stored 0\n");
    const Bytes saved = test::ReadBytes(path);
    EXPECT_EQ(test::Slice(saved, L::kMoney), test::Slice(original, L::kMoney));
    EXPECT_EQ(test::GetSlot(saved, 0, S::kAttack), 0u);
    EXPECT_EQ(test::GetSlot(saved, 0, S::kLevel), 9u);
}

// With --strict a script learns that a value would be clamped, kept or cut: the whole set is
// refused before anything is written, each such value named; values all stored as typed save as
// without it.
TEST(CliSet, StrictStoresEveryValueAsTypedOrNothing) {
    const Bytes original = KnownState();
    // The refused values cover too large, no number at all and a fraction. The accepted ones
    // include 255, the top of the range for txtCON, and 123456, which the file holds already:
    // storing the same value again is not a refusal.
    const struct {
        std::vector<std::string> assignments;
        std::vector<std::string> refusals; // one line each, in order; none: the set is saved
    } cases[] = {
        {{"txtCON.1=300"}, {"txtCON.1: \"300\" is out of range 0..255; it would be stored as 255"}},
        {{"txtMoney=abc", "txtLevel.0=9"},
         {"txtMoney: \"abc\" is not a number; the file would keep 123456"}},
        {{"txtATK.0=xy"}, {"txtATK.0: \"xy\" is not a number; it would be stored as 0"}},
        {{"txtExp.0=12.5"}, {"txtExp.0: \"12.5\" is not a whole number; it would be stored as 12"}},
        {{"txtMoney=5000", "txtFood=70000", "txtCON.1=300"},
         {"txtFood: \"70000\" is out of range 0..65534; it would be stored as 65534",
          "txtCON.1: \"300\" is out of range 0..255; it would be stored as 255"}},
        {{"txtMoney=5000", "txtCON.1=255", "cboAge=1", "txtLevel.0=40"}, {}},
        {{"txtMoney=123456"}, {}},
    };
    // Two folders for each case, because the accepted cases need a second file to save without
    // --strict.
    for (const auto& c : cases) {
        const std::string what = c.assignments.front();
        const TempDir dir, plainDir;
        const std::string path = dir.Write("game.zst", original);
        const std::string plain = plainDir.Write("game.zst", original);
        std::vector<std::string> args{"set", "--strict", path};
        args.insert(args.end(), c.assignments.begin(), c.assignments.end());
        const Outcome run = RunCli(args);
        if (c.refusals.empty()) {
            // Saved exactly as a set without --strict saves.
            EXPECT_EQ(run.status, 0) << what << ": " << run.err;
            EXPECT_EQ(run.err, "") << what;
            // args is {"set", "--strict", path, ...}. Erasing index 1 moves the path down to index
            // 1, where the next line replaces it, so the second run has the same assignments
            // without --strict and works on the other copy. The erase must come first, or the
            // wrong element is overwritten.
            args.erase(args.begin() + 1);
            args[1] = plain;
            ASSERT_EQ(RunCli(args).status, 0) << what;
            EXPECT_EQ(test::ReadBytes(path), test::ReadBytes(plain)) << what;
            continue;
        }
        EXPECT_EQ(run.status, 2) << what << ": " << run.err;
        EXPECT_EQ(run.out, "") << what;
        // Stderr is rebuilt in full: one line for each refused value, in the order of the
        // assignments, then the closing line with the path. Values that would have been fine, such
        // as txtMoney=5000 beside two bad ones, must not appear.
        std::string expected;
        for (const std::string& line : c.refusals)
            expected += "ardentide-cli: " + line + "\n";
        expected += "ardentide-cli: set --strict: nothing was written to \"" + path +
                    "\", since not every value would be stored as typed.\n";
        EXPECT_EQ(run.err, expected) << what;
        EXPECT_EQ(test::ReadBytes(path), original) << what;
        EXPECT_FALSE(fs::exists(dir.path() / kBackupFolderName)) << what;
    }
    // --strict is an option wherever it stands, and the same in every language.
    const TempDir dir;
    const std::string path = dir.Write("game.zst", original);
    // Here the option stands last. The English words must be missing from the German message,
    // while the status and the untouched file stay as in the English runs.
    const Outcome german = RunCli({"set", path, "txtCON.1=300", "--strict"}, {"LANG=de_DE.UTF-8"});
    EXPECT_EQ(german.status, 2) << german.err;
    EXPECT_EQ(german.err.find("would be stored"), std::string::npos) << german.err;
    EXPECT_EQ(test::ReadBytes(path), original);
}

// The game shows only the letters A-Z and a-z in a name and ends it at any other byte: a name
// with another character, or with none, is refused before the file is read, naming the first
// character refused, and nothing is written.
TEST(CliSet, ANameTheGameCannotShowIsRefusedAndNothingIsWritten) {
    // The escapes are UTF-8: C3 A9 is one character in two bytes, and the message must quote both.
    // A hex escape swallows every hex digit after it, so the letter that follows one here must not
    // be a-f or A-F. In the second case only the first bad character is named, not the euro sign
    // further on.
    const struct {
        const char* value;
        const char* says;
    } cases[] = {
        {"Cl\xC3\xA9s", "(\"\xC3\xA9\" is no letter the game shows in a name; it shows A-Z and "
                        "a-z only)"},
        {"\xC3\x96laf\xE2\x82\xACxyz", "(\"\xC3\x96\" is no letter the game shows"},
        {"R2", "(\"2\" is no letter the game shows"},
        {"A b", "(\" \" is no letter the game shows"},
        {"", "(a name needs one letter at least)"},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        const Bytes original = KnownState();
        const std::string path = dir.Write("f.zst", original);
        // txtMoney=5 is valid and stands before the name, so an untouched file shows that one
        // refused assignment holds back the others too.
        const Outcome run =
            RunCli({"set", path, "txtMoney=5", std::string("txtName.1=") + c.value});
        EXPECT_EQ(run.status, 2) << c.value;
        EXPECT_NE(run.err.find("is not allowed for txtName.1 " + std::string(c.says)),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(test::ReadBytes(path), original) << c.value;
        EXPECT_FALSE(fs::exists(dir.path() / kBackupFolderName)) << c.value;
    }
    // The counterpart: A, Z, a and z are the ends of both allowed ranges, so a bound that is off
    // by one would refuse this name.
    const TempDir dir;
    const std::string path = dir.Write("f.zst", KnownState());
    ASSERT_EQ(RunCli({"set", path, "txtName.1=AZaz"}).status, 0);
    EXPECT_EQ(nlohmann::json::parse(RunCli({"show", path, "--json"}).out)["txtName"][1], "AZaz");
}

// An item can be given by name alone only if a single item has that name. The name is typed in
// capitals, so the lookup that finds the several items has to ignore case.
TEST(CliSet, ANameSeveralItemsShareListsThemAndNothingIsWritten) {
    const TempDir dir;
    const Bytes original = KnownState();
    const std::string path = dir.Write("f.zst", original);
    const Outcome run = RunCli({"set", path, "cboWEAP.0=?WEAPON"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("\"?WEAPON\" names several items for cboWEAP.0"), std::string::npos)
        << run.err;
    // Each candidate by its label, so that the next call can name one.
    std::size_t candidates = 0;
    // Labels are a number, a dash and the name, so the search includes the dash. It therefore
    // counts the listed candidates and not the name quoted at the start of the message, which is
    // also in capitals. Each search starts one past the last hit, or it would find the same one
    // for ever.
    for (std::size_t at = run.err.find("-?Weapon"); at != std::string::npos;
         at = run.err.find("-?Weapon", at + 1))
        ++candidates;
    EXPECT_GE(candidates, 2u) << run.err;
    EXPECT_EQ(test::ReadBytes(path), original);
}

// Runs the pick twice, without and with a name in the same call. Both must store character 5 in
// slot 1; only the name shown afterwards differs.
TEST(CliSet, APickedCharacterShowsItsStoredNameUnlessTheCallNamesIt) {
    for (const bool named : {false, true}) {
        const TempDir dir;
        const Bytes original = KnownState();
        const std::string path = dir.Write("f.zst", original);
        std::vector<std::string> args{"set", path};
        if (named)
            args.push_back("txtName.1=Bob"); // before the pick: names count whatever the order
        args.push_back("cboCharacter.1=5-Ramberd");
        const Outcome run = RunCli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const Bytes saved = test::ReadBytes(path);
        EXPECT_EQ(test::GetSlot(saved, 1, S::kCharacter), 5u);
        const auto json = nlohmann::json::parse(RunCli({"show", path, "--json"}).out);
        if (named) {
            EXPECT_EQ(json["txtName"][1], "Bob");
        } else {
            // The stored name shows, and no name was written over another character's.
            EXPECT_EQ(test::Slice(saved, L::kRosterTableRange),
                      test::Slice(original, L::kRosterTableRange));
            EXPECT_EQ(json["txtName"][1], "Ex"); // character 5 of the test states
        }
    }
}

TEST(CliSet, AFileNoLayerRecognisesIsWrittenOrRestoredOnlyWithForce) {
    // A Zstandard archive named like a ZSNES state: long enough to load, but no state at all.
    Bytes archive = KnownState();
    // Only the first four bytes are replaced. The two after them are still the "S " of the ZSNES
    // header, which is why the refusal below is expected to quote 53 20 after the new ones.
    test::SetBytes(archive, 0, {0x28, 0xB5, 0x2F, 0xFD});
    const TempDir dir;
    const std::string path = dir.Write("random.zst", archive);
    const fs::path backups = dir.path() / kBackupFolderName;

    // Showing such a file succeeds and only warns; it is writing that needs --force.
    const Outcome shown = RunCli({"show", path});
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.err.find("it starts with 28 B5 2F FD"), std::string::npos) << shown.err;

    // The refusal must be a single line that gives the reason and the way out, and it must come
    // before anything is written: the file is unchanged and no backup folder exists.
    const Outcome refused = RunCli({"set", path, "txtMoney=5"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    for (const char* part : {"Cannot save", "it starts with 28 B5 2F FD 53 20", "--force"})
        EXPECT_NE(refused.err.find(part), std::string::npos) << refused.err;
    EXPECT_EQ(test::ReadBytes(path), archive);
    EXPECT_FALSE(fs::exists(backups));

    const Outcome forced = RunCli({"set", "--force", path, "txtMoney=5"});
    ASSERT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(test::Get(test::ReadBytes(path), L::kMoney), 5u);

    // Its backup is the archive, which no layer recognises either.
    const Bytes written = test::ReadBytes(path);
    // Restoring is checked on the backup's content, not on that of the file it replaces, so the
    // earlier forced save does not carry over. After the refusal the file still holds the forced
    // save, and only --force brings the archive back.
    const Outcome notRestored = RunCli({"restore", path});
    EXPECT_EQ(notRestored.status, 1);
    for (const char* part : {"the backup is none of the save states", "28 B5 2F FD", "--force"})
        EXPECT_NE(notRestored.err.find(part), std::string::npos) << notRestored.err;
    EXPECT_EQ(test::ReadBytes(path), written);
    const Outcome restored = RunCli({"restore", path, "--force"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(test::ReadBytes(path), archive);
}

// Another game's state is shown with a warning, and written only with --force, as the window
// asks first; the Snes9x one as the ZSNES one.
TEST(CliSet, AStateOfAnotherGameIsWrittenOnlyWithForce) {
    for (const char* name : {"other-game-zsnes-v143.zst", "other-game-snes9x.000"}) {
        SCOPED_TRACE(name);
        const auto fixture = test::SharedFixture(name);
        // The skip leaves the whole test, not just this turn of the loop: if the first fixture is
        // absent, the second is not tried.
        if (!fixture)
            GTEST_SKIP() << "../shared/fixtures is absent; the other game's state needs it";
        const TempDir dir;
        const Bytes before = test::ReadBytes(*fixture);
        // The fixture is copied into the temporary folder, since the forced set at the end
        // overwrites the file it is given.
        const std::string path = dir.Write(std::string("other-") + name, before);
        const Outcome run = RunCli({"show", path});
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.err.find("may not be a save state of Ardentide"), std::string::npos)
            << run.err;
        const Outcome refused = RunCli({"set", path, "txtMoney=1"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("may not be a save state of Ardentide"), std::string::npos)
            << refused.err;
        EXPECT_NE(refused.err.find("Give --force"), std::string::npos) << refused.err;
        EXPECT_EQ(test::ReadBytes(path), before);
        EXPECT_FALSE(fs::exists(dir.path() / kBackupFolderName));
        // --force lets the write through but does not silence the warning, which must still be on
        // stderr next to status 0.
        const Outcome forced = RunCli({"set", path, "txtMoney=1", "--force"});
        EXPECT_EQ(forced.status, 0) << forced.err;
        EXPECT_NE(forced.err.find("may not be a save state of Ardentide"), std::string::npos)
            << forced.err;
        EXPECT_NE(test::ReadBytes(path), before);
    }
}
} // namespace
} // namespace ardentide
