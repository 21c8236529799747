// The tool in the system's language or the one --lang names: its messages and captions change,
// the JSON, the values and the exit statuses do not.

#include "cli_runner.h"

#include "support/fixture.h"

#include <gtest/gtest.h>

using ardentide::test::KnownState;
using ardentide::test::Outcome;
using ardentide::test::RunCli;
using ardentide::test::TempDir;

namespace {

const std::vector<std::string> kGerman{"LANG=de_DE.UTF-8"};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

} // namespace

TEST(CliLanguage, GermanSystemGivesGermanMessagesAndTheSameJson) {
    const TempDir dir;
    const std::string state = dir.Write("known.zst", KnownState());

    const Outcome english = RunCli({"show", state, "--json"});
    const Outcome german = RunCli({"show", state, "--json"}, kGerman);
    ASSERT_EQ(english.status, 0) << english.err;
    EXPECT_EQ(german.status, 0) << german.err;
    EXPECT_EQ(german.out, english.out);
    EXPECT_EQ(german.err, english.err);

    // The same under --lang, and with the order of the words unchanged around the values.
    for (const auto& [args, language] :
         std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>{
             {{"frobnicate"}, kGerman},
             {{"--lang", "de", "frobnicate"}, {"LANG=C.UTF-8"}},
             {{"frobnicate", "--lang=de"}, {"LANG=fr_FR.UTF-8"}}}) {
        const Outcome run = RunCli(args, language);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "ardentide-cli: unbekannter Befehl „frobnicate“; „ardentide-cli --help“ "
                           "zeigt den Aufruf\n");
    }
}

TEST(CliLanguage, ShowSpeaksTheLanguageButKeepsTheValues) {
    const TempDir dir;
    const std::string state = dir.Write("known.zst", KnownState());
    const Outcome english = RunCli({"show", state});
    const Outcome german = RunCli({"show", state, "--lang", "de"});
    ASSERT_EQ(english.status, 0) << english.err;
    ASSERT_EQ(german.status, 0) << german.err;
    EXPECT_TRUE(Contains(english.out, "  Money:")) << english.out;
    EXPECT_TRUE(Contains(german.out, "  Geld:")) << german.out;
    EXPECT_TRUE(Contains(german.out, "Held 3\n")) << german.out;
    EXPECT_FALSE(Contains(german.out, "Money:")) << german.out;
    // Line for line, what follows a caption is the same: values, item labels, era names.
    const auto value = [](const std::string& line) {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            return std::string();
        const auto start = line.find_first_not_of(' ', colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    };
    std::istringstream a(english.out), b(german.out);
    std::string lineA, lineB;
    int lines = 0;
    while (std::getline(a, lineA) && std::getline(b, lineB)) {
        EXPECT_EQ(value(lineA), value(lineB)) << lineA << " / " << lineB;
        ++lines;
    }
    EXPECT_GT(lines, 40);
    EXPECT_FALSE(std::getline(b, lineB)) << "German has more lines";
}

// What loading and saving report is worded in the language around its values (a path, the
// system's reason, a number, a reason inside the sentence), with the exit status of English.
TEST(CliLanguage, LoadAndSaveReportsAreWordedAroundTheirValues) {
    const TempDir dir;
    const std::string missing = (dir.path() / "missing%1.zst").string();
    const std::string tooShort = dir.Write("short.zst", ardentide::Bytes(10, 0));
    const std::string known = dir.Write("known.zst", KnownState());
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string english, german;
    };
    const Case cases[] = {
        {{"show", missing},
         1,
         "Cannot load \"" + missing + "\": No such file or directory.",
         "\"" + missing + "\" kann nicht geladen werden: No such file or directory."},
        {{"show", tooShort},
         1,
         "Cannot load \"" + tooShort +
             "\": the file is too short to be a save state of the game (10 bytes; at least ",
         "\"" + tooShort +
             "\" kann nicht geladen werden: Die Datei ist zu kurz für einen Spielstand des "
             "Spiels (10 Bytes; mindestens "},
        {{"set", known, "txtCON.1=1.5"},
         0,
         "txtCON.1: \"1.5\" is not a whole number; stored 2",
         "txtCON.1: \"1.5\" ist keine ganze Zahl; gespeichert: 2"},
    };
    for (const Case& c : cases) {
        // Each run sets the same values into the same file.
        dir.Write("known.zst", KnownState());
        const Outcome english = RunCli(c.args, {"LANG=C.UTF-8"});
        dir.Write("known.zst", KnownState());
        const Outcome german = RunCli(c.args, kGerman);
        const std::string what = c.args.front() + " " + c.args[1];
        EXPECT_EQ(english.status, c.status) << what << ": " << english.err;
        EXPECT_EQ(german.status, c.status) << what << ": " << german.err;
        EXPECT_TRUE(Contains(english.err, "ardentide-cli: " + c.english)) << english.err;
        EXPECT_TRUE(Contains(german.err, "ardentide-cli: " + c.german)) << german.err;
    }
}

TEST(CliLanguage, AnUnknownLanguageIsAUsageErrorNamingTheLanguages) {
    const Outcome run = RunCli({"--lang", "xx", "show", "a.zst"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, "unknown language \"xx\"; the languages are: en, de, fr, es, ja"))
        << run.err;
    EXPECT_EQ(RunCli({"show", "a.zst", "--lang"}).status, 2);
}
