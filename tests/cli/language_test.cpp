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
    EXPECT_TRUE(Contains(german.out, "Fig. 3\n")) << german.out;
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

TEST(CliLanguage, AnUnknownLanguageIsAUsageErrorNamingTheLanguages) {
    const Outcome run = RunCli({"--lang", "xx", "show", "a.zst"});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(Contains(run.err, "unknown language \"xx\"; the languages are: en, de, fr, es, ja"))
        << run.err;
    EXPECT_EQ(RunCli({"show", "a.zst", "--lang"}).status, 2);
}
