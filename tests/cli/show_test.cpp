// show prints what a fresh window shows after loading a file; --help and --version.

#include "ardentide/version.h"
#include "cli_runner.h"
#include "fields/form_controls.h"
#include "support/fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <sstream>

namespace ardentide {
namespace {

using test::KnownState;
using test::Outcome;
using test::RunCli;
using test::TempDir;

TEST(CliShow, JsonHasOneKeyPerControlWithTheLoadedValues) {
    const TempDir dir;
    const Outcome run = RunCli({"show", dir.Write("known.zst", KnownState()), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::json::parse(run.out);

    std::set<std::string> expectedKeys{"imgSlot"};
    for (const Field& control : FormControls())
        expectedKeys.insert(std::string(control.name));
    std::set<std::string> keys;
    for (const auto& item : json.items())
        keys.insert(item.key());
    EXPECT_EQ(keys, expectedKeys);
    // A control dropped from FormControls() would vanish from both sets unnoticed, so the total is
    // fixed here as well; it counts imgSlot too.
    EXPECT_EQ(keys.size(), 33u);

    // Paths are JSON pointers, so /txtEnemyHPL/2 is the third element of that array. The type
    // counts as well as the value: text boxes hold strings, which lets 07 keep its leading zero,
    // while lists and options hold numbers.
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
    // The enemy array has four entries, the character arrays five. The name becomes a std::string
    // first because == on two char pointers would compare addresses.
    for (const char* array : {"txtEnemyHPR", "cboCharacter", "txtLevel", "cboACC2"})
        EXPECT_EQ(json[array].size(), std::string(array) == "txtEnemyHPR" ? 4u : 5u) << array;
}

// The value shown beside a label within a group ("Chr#2", "Character:").
std::string Shown(const std::string& text, const std::string& group, const std::string& label) {
    std::istringstream lines(text);
    std::string line;
    bool inGroup = false;
    while (std::getline(lines, line)) {
        // Text in the first column is a heading and decides whether the indented lines after it
        // count. An empty line is no heading, so it leaves the current group open.
        if (!line.empty() && line.front() != ' ') {
            inGroup = line == group;
            continue;
        }
        const auto start = line.find_first_not_of(' ');
        // The label is compared as a prefix at the first non-blank column, and the first match in
        // the group wins. A line shorter than the label simply does not match.
        if (inGroup && start != std::string::npos &&
            line.compare(start, label.size(), label) == 0) {
            // In "  Money:   123456" start is 2 and the label is 6 long, so the search begins at 8
            // and finds the value at 11. A label with nothing after it gives an empty string.
            const auto value = line.find_first_not_of(' ', start + label.size());
            return value == std::string::npos ? "" : line.substr(value);
        }
    }
    // A missing line must not pass for an empty value, so the result is a marker that no expected
    // value equals and that names what was sought.
    return "<no " + group + " " + label + ">";
}

TEST(CliShow, TextIsGroupedLikeTheWindowWithListsByLabel) {
    const TempDir dir;
    const Outcome run = RunCli({"show", dir.Write("known.zst", KnownState())});
    ASSERT_EQ(run.status, 0) << run.err;
    // The same loaded values as in the JSON test, now as list labels: cboWEAP/2 is 266 there and
    // 10-Pudding under Chr#3 here, since arrays count from 0 and headings from 1.
    const struct {
        const char *group, *label, *value;
    } cases[] = {
        {"General", "Money:", "123456"},        {"General", "Food:", "150"},
        {"General", "Time/Age:", ""},           {"General", "Enemy #3 HP:", "65535 42"},
        {"General", "(*)", "Keep it as it is"}, {"Chr#1", "Character:", "Unknown"},
        {"Chr#1", "Portrait:", "None"},         {"Chr#2", "Character:", "3-Arche"},
        {"Chr#2", "Portrait:", "Arche"},        {"Chr#3", "WEAP:", "10-Pudding"},
        {"Chr#4", "Exp.:", "1000000"},          {"Chr#5", "CON:", "200"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(run.out, c.group, c.label), c.value) << c.group << " " << c.label;
}

// The text names whom a portrait shows; the JSON keeps the picture's name, which scripts and the
// web page's tests read.
TEST(CliShow, APortraitIsItsCharacterInTextAndItsPictureInJson) {
    // Text and picture are listed separately because one does not follow from the other: character
    // 5 is Ramberd beside imgRambard, and 0 is None beside imgDefault.
    const struct {
        int character;
        const char *text, *picture;
    } cases[] = {
        {1, "Cless", "imgCless"},     {2, "Mint", "imgMint"},       {3, "Arche", "imgArche"},
        {4, "Chester", "imgChester"}, {5, "Ramberd", "imgRambard"}, {6, "Klarth", "imgKlarth"},
        {7, "Lia S.", "imgLia"},      {0, "None", "imgDefault"},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        Bytes image = KnownState();
        test::SetSlot(image, 2, test::zsnes::slot::kCharacter,
                      static_cast<std::uint32_t>(c.character));
        const std::string path = dir.Write("game.zst", image);
        const Outcome text = RunCli({"show", path});
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(Shown(text.out, "Chr#3", "Portrait:"), c.text) << c.character;
        EXPECT_EQ(text.out.find("img"), std::string::npos) << c.character;
        const Outcome json = RunCli({"show", path, "--json"});
        ASSERT_EQ(json.status, 0) << json.err;
        EXPECT_EQ(nlohmann::json::parse(json.out)["imgSlot"][2], c.picture) << c.character;
    }
}

TEST(CliShow, AnUnknownSignatureWarnsOnOneLineAndStillShows) {
    Bytes image = KnownState();
    test::SetBytes(image, 0, {'N', 'O', 'T', ' ', 'Z'});
    const TempDir dir;
    const std::string path = dir.Write("odd.zst", image);
    const Outcome run = RunCli({"show", path, "--json"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(nlohmann::json::parse(run.out)["txtMoney"], "123456");
    // The warning goes to the error stream, so the output above still parses as JSON. One newline
    // means one line, and it has to name the file.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(path), std::string::npos) << run.err;
}

TEST(CliHelp, NamesEveryControlAndTheExitStatuses) {
    const Outcome help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const Field& control : FormControls())
        EXPECT_NE(help.out.find("  " + std::string(control.name)), std::string::npos)
            << control.name;
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);
    // The short form is listed, and does what --help does wherever it stands.
    EXPECT_NE(help.out.find("ardentide-cli -h | --help | --version\n"), std::string::npos);
    // The second case names a file this test never creates, so status 0 shows that -h wins over
    // the command and its file.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"-h"}, std::vector<std::string>{"show", "game.zst", "-h"}}) {
        const Outcome shortForm = RunCli(args);
        EXPECT_EQ(shortForm.status, 0);
        EXPECT_EQ(shortForm.out, help.out);
    }

    const Outcome version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_NE(version.out.find(kVersion), std::string::npos) << version.out;
}

} // namespace
} // namespace ardentide
