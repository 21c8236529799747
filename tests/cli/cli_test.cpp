// Runs ardentide-cli as a player would, on fixture files, and checks its output and the bytes it
// leaves in the file.

#include "ardentide/version.h"
#include "io/backups.h"
#include "io/form_controls.h"
#include "io/load_file.h"
#include "io/save_file.h"
#include "support/fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

extern char** environ;

namespace ardentide {
namespace {

namespace fs = std::filesystem;
namespace L = layout;
namespace S = layout::slot;
using test::TempDir;

struct Outcome {
    int status = -1; // the exit status; -1 when the program did not exit normally
    std::string out, err;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the program with args; standard output and error go to files of a folder of their own.
Outcome RunCli(const std::vector<std::string>& args) {
    // Files and not pipes: a long output cannot fill a pipe and stop the program while this
    // function waits for it to end. They are opened without O_TRUNC, so the folder must not hold
    // results of another run.
    const TempDir capture;
    const std::string outPath = (capture.path() / "out").string();
    const std::string errPath = (capture.path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT, 0600);
    std::vector<std::string> storage{ARDENTIDE_CLI};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : storage)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    Outcome outcome;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ARDENTIDE_CLI, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << ARDENTIDE_CLI;
        return outcome;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal gives -1, which matches none of the statuses the tests expect.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.out = ReadText(outPath);
    outcome.err = ReadText(errPath);
    return outcome;
}

Bytes Slice(const Bytes& image, L::Range field) {
    const auto first = image.begin() + static_cast<std::ptrdiff_t>(field.offset);
    return Bytes(first, first + static_cast<std::ptrdiff_t>(field.width));
}

// A state whose shown values are known: every check below names the bytes it set here.
Bytes KnownState() {
    Bytes image = test::MakeSaveState(7);
    test::Set(image, L::kMoney, 123456);
    // Two stored numbers shown as one: the tests expect 100 and 50 as "150".
    test::Set(image, L::kFoodFirst, 100);
    test::Set(image, L::kFoodSecond, 50);
    test::Set(image, L::kEra, 9);
    test::Set(image, L::kTimeHours, 7);
    test::Set(image, L::EnemyHpLeft(2), 0xFFFF);
    test::Set(image, L::EnemyHpRight(2), 42);
    // 200 is expected to show as -1 in JSON and as Unknown with the portrait imgDefault, while 3
    // in the next slot is Arche.
    test::SetSlot(image, 0, S::kCharacter, 200);
    test::SetSlot(image, 1, S::kCharacter, 3);
    // Read as one number these bytes are 10 + 7 * 256 = 1802, yet the tests expect them to show as
    // 10-Pudding, value 266, and an assignment of that entry to store 10, 1. So the second byte
    // read need not be the one stored.
    test::SetBytes(image, L::InSlot(2, S::Equipment(0)).offset, {10, 7});
    // The three bytes stand low byte first: 0x0F4240 is 1000000.
    test::SetBytes(image, L::InSlot(3, S::kExperience).offset, {0x40, 0x42, 0x0F});
    test::SetSlot(image, 4, S::kConstitution, 200);
    return image;
}

TEST(CliShow, JsonHasOneKeyPerControlWithTheLoadedValues) {
    const TempDir dir;
    const Outcome run = RunCli({"show", dir.Write("known.zst", KnownState()), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::json::parse(run.out);

    std::set<std::string> expectedKeys{"imgSlot"};
    for (const ControlInfo& control : FormControls())
        expectedKeys.insert(std::string(control.name));
    std::set<std::string> keys;
    for (const auto& item : json.items())
        keys.insert(item.key());
    EXPECT_EQ(keys, expectedKeys);
    // The fixed count notices a control lost from both the table and the output, where the two
    // sets would still agree.
    EXPECT_EQ(keys.size(), 32u);

    // JSON pointers count from 0, so /txtEnemyHPL/2 is the third left value, stored as 0xFFFF.
    // Boxes give text and lists give numbers: hour 7 is "07" with its leading zero, while
    // character 3 is the number 3.
    const std::pair<const char*, nlohmann::json> expected[] = {
        {"/txtMoney", "123456"},      {"/txtFood", "150"},         {"/cboAge", -1},
        {"/txtTimeH", "07"},          {"/txtEnemyHPL/2", "65535"}, {"/cboCharacter/0", -1},
        {"/imgSlot/0", "imgDefault"}, {"/txtName/0", ""},          {"/cboCharacter/1", 3},
        {"/imgSlot/1", "imgArche"},   {"/cboWEAP/2", 266},         {"/txtExp/3", "1000000"},
        {"/txtCON/4", "200"},         {"/cmdTres", "OFF"},         {"/optItem", 0},
        {"/chkSkills", {0, 0, 0, 0}},
    };
    for (const auto& [pointer, value] : expected)
        EXPECT_EQ(json[nlohmann::json::json_pointer(pointer)], value) << pointer;
    for (const char* array : {"txtEnemyHPR", "cboCharacter", "txtLevel", "cboACC2"})
        EXPECT_EQ(json[array].size(), std::string(array) == "txtEnemyHPR" ? 4u : 5u) << array;
}

// The value shown beside a label within a group ("Chr#2", "Character:").
std::string Shown(const std::string& text, const std::string& group, const std::string& label) {
    // Reads the text line by line. A line that starts without a blank opens a group and closes the
    // one before it; an indented line counts only inside the wanted group and when it begins with
    // label. For "  Money: 123456" and the label "Money:", start is 2, the search for the value
    // begins at 8 and finds it at 9.
    std::istringstream lines(text);
    std::string line;
    bool inGroup = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.front() != ' ') {
            inGroup = line == group;
            continue;
        }
        const auto start = line.find_first_not_of(' ');
        if (inGroup && start != std::string::npos &&
            line.compare(start, label.size(), label) == 0) {
            const auto value = line.find_first_not_of(' ', start + label.size());
            return value == std::string::npos ? "" : line.substr(value);
        }
    }
    // A text that matches no expected value, so a failed comparison names the group and label not
    // found.
    return "<no " + group + " " + label + ">";
}

TEST(CliShow, TextIsGroupedLikeTheWindowWithListsByLabel) {
    const TempDir dir;
    const Outcome run = RunCli({"show", dir.Write("known.zst", KnownState())});
    ASSERT_EQ(run.status, 0) << run.err;
    // Labels count from 1 and KnownState from 0: Chr#4 is slot 3 and Enemy #3 is index 2, whose
    // left and right values share one row as "65535 42".
    const struct {
        const char *group, *label, *value;
    } cases[] = {
        {"General", "Money:", "123456"},        {"General", "Food:", "150"},
        {"General", "Time/Age:", ""},           {"General", "Enemy #3 HP:", "65535 42"},
        {"General", "(*)", "Keep it as it is"}, {"Chr#1", "Character:", "Unknown"},
        {"Chr#1", "Portrait:", "imgDefault"},   {"Chr#2", "Character:", "3-Arche"},
        {"Chr#2", "Portrait:", "imgArche"},     {"Chr#3", "WEAP:", "10-Pudding"},
        {"Chr#4", "Exp.:", "1000000"},          {"Chr#5", "CON:", "200"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(run.out, c.group, c.label), c.value) << c.group << " " << c.label;
}

TEST(CliShow, AnUnknownSignatureWarnsOnOneLineAndStillShows) {
    Bytes image = KnownState();
    // Overwrites the first five bytes, where the signature stands; the money checked below must
    // still be read.
    test::SetBytes(image, 0, {'N', 'O', 'T', ' ', 'Z'});
    const TempDir dir;
    const std::string path = dir.Write("odd.zst", image);
    const Outcome run = RunCli({"show", path, "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out)["txtMoney"], "123456");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
}

struct SetCase {
    std::vector<std::string> assignments;
    L::Range field;
    Bytes bytes;                // what the field holds after the save
    L::Range alsoChanged{0, 0}; // a character pick also stores the slot's name box
};

TEST(CliSet, EachAssignmentStoresItsValueAndNothingElse) {
    const Bytes original = KnownState();
    const TempDir plainDir;
    // A save without assignments may already change bytes. Comparing each case with this save, and
    // not with original, leaves just the changes its assignment made.
    const std::string plain = plainDir.Write("plain.zst", original);
    ASSERT_EQ(RunCli({"set", plain}).status, 0);
    const Bytes plainSave = test::ReadBytes(plain);

    const Bytes mint(L::kSkillTables[1].width, 1);
    // 5000 is 0x1388, stored low byte first. 300 is held to 255, the most one byte takes. 70000 is
    // more than two halves of 0x7FFF can hold, so both end at that limit, 65534 together. 9999999
    // is 0x98967F in three bytes. Where one control is assigned twice, the later value, 41, stays.
    // The two spellings for cboWEAP.2, 266 and 10-Pudding, must store the same bytes.
    const SetCase cases[] = {
        {{"txtMoney=5000"}, L::kMoney, {0x88, 0x13, 0x00, 0x00}},
        {{"txtCON.1=300"}, L::InSlot(1, S::kConstitution), {255}},
        {{"cboWEAP.2=266"}, L::InSlot(2, S::Equipment(0)), {10, 1}},
        {{"cboWEAP.2=10-Pudding"}, L::InSlot(2, S::Equipment(0)), {10, 1}},
        {{"cboHEAD.0=0"}, L::InSlot(0, S::Equipment(3)), {0, 0}},
        {{"cboAge=1-Past"}, L::kEra, {1}},
        {{"cboAge=2"}, L::kEra, {2}},
        {{"chkSkills.1=1"}, L::kSkillTables[1], mint},
        {{"cmdTres=ON"}, L::kTreasureFlags, {0xFF, 0xFF, 0xFF}},
        {{"cboCharacter.0=5-Ramberd"}, L::InSlot(0, S::kCharacter), {5}, L::RosterName(5)},
        {{"txtLevel.4=40", "txtLevel.4=41"}, L::InSlot(4, S::kLevel), {41}},
        {{"txtFood=70000"}, {L::kFoodFirst.offset, 4}, {0xFF, 0x7F, 0xFF, 0x7F}},
        {{"txtExp.3=9999999"}, L::InSlot(3, S::kExperience), {0x7F, 0x96, 0x98}},
    };
    for (const SetCase& c : cases) {
        // A folder for each case, so the backup folder found at the end was made by this run.
        const TempDir dir;
        const std::string path = dir.Write("game.zst", original);
        std::vector<std::string> args{"set", path};
        args.insert(args.end(), c.assignments.begin(), c.assignments.end());
        const Outcome run = RunCli(args);
        const std::string what = c.assignments.front();
        ASSERT_EQ(run.status, 0) << what << ": " << run.err;
        EXPECT_EQ(run.err, "") << what;

        const Bytes saved = test::ReadBytes(path);
        EXPECT_EQ(Slice(saved, c.field), c.bytes) << what;
        const auto within = [](std::size_t offset, L::Range r) {
            return offset >= r.offset && offset < r.end();
        };
        for (const std::size_t offset : test::DifferingOffsets(saved, plainSave))
            EXPECT_TRUE(within(offset, c.field) || within(offset, c.alsoChanged))
                << what << " changed 0x" << std::hex << offset;
        EXPECT_TRUE(fs::is_directory(dir.path() / kBackupFolderName)) << what;
    }
}

TEST(CliSet, WithoutAssignmentsItSavesAsTheWindowDoesRightAfterALoad) {
    const TempDir cliDir, libraryDir;
    const std::string byCli = cliDir.Write("game.zst", KnownState());
    const std::string byLibrary = libraryDir.Write("game.zst", KnownState());

    ASSERT_EQ(RunCli({"set", byCli}).status, 0);
    EditorForm form;
    // LoadFile fills the session that SaveFile then needs, so both calls take the same object, in
    // this order.
    EditingSession session;
    ASSERT_TRUE(LoadFile(byLibrary, form, session).ok());
    ASSERT_EQ(SaveFile(byLibrary, form, session).status, SaveStatus::Saved);

    EXPECT_EQ(test::DifferingOffsets(test::ReadBytes(byCli), test::ReadBytes(byLibrary)),
              std::vector<std::size_t>{});
}

TEST(CliSet, StoresWhatTheWindowStoresAfterTheSameEdits) {
    const TempDir cliDir, windowDir;
    const std::string byCli = cliDir.Write("game.zst", KnownState());
    const std::string byWindow = windowDir.Write("game.zst", KnownState());

    // The name comes before the character here, and the result must still carry the typed name
    // although a pick alone would show the stored one.
    const Outcome run = RunCli(
        {"set", byCli, "txtMoney=5000", "txtFood=70000", "txtCON.1=300", "txtName.0=Zoë",
         "cboCharacter.0=3-Arche", "cboWEAP.2=266", "cboAge=1-Past", "chkSkills.1=1", "cmdTres=ON",
         "optItem=1", "txtLevel.4=40", "txtEnemyHPL.3=1234", "txtExp.3=9999999", "txtHPR.2=abc"});
    ASSERT_EQ(run.status, 0) << run.err;

    // What the window's controls hold after the same typing and picking.
    EditorForm form;
    EditingSession session;
    ASSERT_TRUE(LoadFile(byWindow, form, session).ok());
    form.txtMoney = "5000";
    // The form gets the numbers as the program must limit them, not as typed: 70000 becomes 65534,
    // which is 2 * 32767, and 300 becomes 255.
    form.txtFood = "65534";
    form.txtCON[1] = "255";
    form.txtName[0] = "Zoë";
    // Setting the fields directly does by hand what a pick does in the window, so the unknown mark
    // left by the stored 200 and the portrait have to be set as well.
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
    // Text that is no number goes in as it is; the check at the end expects it to show as 0 after
    // the save.
    form.txtHPR[2] = "abc";
    ASSERT_EQ(SaveFile(byWindow, form, session).status, SaveStatus::Saved);
    EXPECT_EQ(test::DifferingOffsets(test::ReadBytes(byCli), test::ReadBytes(byWindow)),
              std::vector<std::size_t>{});

    // A fresh window shows what the window shows after its save reloaded the file.
    const auto json = nlohmann::json::parse(RunCli({"show", byCli, "--json"}).out);
    EXPECT_EQ(json["cboCharacter"][0], 3);
    EXPECT_EQ(json["imgSlot"][0], "imgArche");
    // form has been through SaveFile, so this is the name as that save left it, not necessarily
    // the typed one.
    EXPECT_EQ(json["txtName"][0], form.txtName[0]); // the stored name keeps its letters only
    EXPECT_EQ(json["txtCON"][1], "255");
    EXPECT_EQ(json["cboWEAP"][2], 266);
    EXPECT_EQ(json["txtFood"], "65534");
    EXPECT_EQ(json["txtHPR"][2], "0");
}

struct ErrorCase {
    std::vector<std::string> args; // "FILE" stands for the fixture, "MISSING" for no file
    int status;
    std::size_t messages = 1; // lines on standard error
    std::size_t length = test::kRealStateLength;
    bool readOnly = false;
};

TEST(CliErrors, ReportOnStandardErrorAndLeaveTheFileAlone) {
    // Status 2 stands for a command line that cannot be carried out, 1 for a file that cannot be
    // read or written. After the status come the number of messages, the file's length and whether
    // it is read-only. The row with three assignments has two wrong ones and expects two lines, so
    // checking must go on after the first error, and its valid txtMoney=1 must not be stored.
    // txtLevel.5 is one past the five slots 0 to 4.
    const ErrorCase cases[] = {
        {{}, 2},
        {{"frob", "FILE"}, 2},
        {{"show"}, 2},
        {{"show", "FILE", "--xml"}, 2},
        {{"set"}, 2},
        {{"set", "FILE", "txtFoo=1"}, 2},
        {{"set", "FILE", "txtLevel=1"}, 2},
        {{"set", "FILE", "txtMoney.0=1"}, 2},
        {{"set", "FILE", "txtLevel.5=1"}, 2},
        {{"set", "FILE", "txtLevel.x=1"}, 2},
        {{"set", "FILE", "txtLevel.0"}, 2},
        {{"set", "FILE", "cboAge=3-Future"}, 2},
        {{"set", "FILE", "cboAge=-1"}, 2},
        {{"set", "FILE", "cboWEAP.0=320"}, 2},
        {{"set", "FILE", "cboCharacter.0=Unknown"}, 2},
        {{"set", "FILE", "cmdTres=on"}, 2},
        {{"set", "FILE", "optItem=4"}, 2},
        {{"set", "FILE", "chkSkills.0=2"}, 2},
        {{"set", "FILE", "txtMoney=12345678"}, 2},
        {{"set", "FILE", "txtName.0=ÄÖÜßäöüßx"}, 2},
        {{"set", "FILE", "txtName.0=a\nb"}, 2},
        {{"set", "FILE", "txtMoney=1", "txtFoo=1", "txtLevel.0=1234"}, 2, 2},
        {{"show", "MISSING"}, 1},
        {{"set", "MISSING", "txtMoney=1"}, 1},
        {{"show", "FILE"}, 1, 1, 1000},
        {{"set", "FILE"}, 1, 1, 1000},
        {{"set", "FILE", "txtMoney=1"}, 1, 1, test::kRealStateLength, true},
    };
    for (const ErrorCase& c : cases) {
        const TempDir dir;
        const Bytes original = test::MakeSaveState(3, c.length);
        const std::string path = dir.Write("game.zst", original);
        // Takes the write permission away; root is not held back by it, so this case may count on
        // an ordinary user.
        if (c.readOnly)
            fs::permissions(path, fs::perms::owner_read);
        std::vector<std::string> args;
        std::string what;
        for (const std::string& arg : c.args) {
            // Nothing creates path + ".none" here. The text in what keeps the placeholder, so a
            // failure shows the row as it stands in the table.
            args.push_back(arg == "FILE" ? path : arg == "MISSING" ? path + ".none" : arg);
            what += arg + " ";
        }

        const Outcome run = RunCli(args);
        EXPECT_EQ(run.status, c.status) << what << run.err;
        EXPECT_EQ(run.out, "") << what;
        // Counting line breaks needs each message to end in one, and a message that repeated the
        // break in "a\nb" as it is would be counted twice.
        EXPECT_EQ(static_cast<std::size_t>(std::count(run.err.begin(), run.err.end(), '\n')),
                  c.messages)
            << what << run.err;
        EXPECT_EQ(run.err.rfind("ardentide-cli: ", 0), 0u) << what << run.err;
        if (std::find(c.args.begin(), c.args.end(), "FILE") != c.args.end() && c.status == 1) {
            EXPECT_NE(run.err.find(path), std::string::npos) << what << run.err;
        }

        EXPECT_EQ(test::ReadBytes(path), original) << what;
        // A save that fails at the write has already copied the file's content aside.
        if (!c.readOnly) {
            EXPECT_FALSE(fs::exists(dir.path() / kBackupFolderName)) << what;
        }
        // Looks for leftovers: the file alone, or with the folder of backups in the read-only
        // case. A temporary file left behind would raise the count.
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path()))
            ++entries;
        EXPECT_EQ(entries, c.readOnly ? 2u : 1u) << what;
    }
}

TEST(CliHelp, NamesEveryControlAndTheExitStatuses) {
    const Outcome help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    // The two blanks before the name tie it to an indented entry or column, so a mention after a
    // single blank does not count.
    for (const ControlInfo& control : FormControls())
        EXPECT_NE(help.out.find("  " + std::string(control.name)), std::string::npos)
            << control.name;
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);

    const Outcome version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find(kVersion), std::string::npos) << version.out;
}

} // namespace
} // namespace ardentide
