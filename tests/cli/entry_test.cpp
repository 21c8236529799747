// --entry: which state of an archive of several show and set open; never a guess.

#include "cli_runner.h"
#include "support/fixture.h"
#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace ardentide {
namespace {

namespace L = test::zsnes;
using test::RunCli;

// A bsnes state whose money box shows money.
Bytes BstWithMoney(std::uint32_t money) {
    // The amount also goes into MakeSaveState, so images built for different amounts come from
    // different arguments.
    Bytes image = test::MakeSaveState(money);
    // The money field is written explicitly after the image is built, so the tests need not rely
    // on what MakeSaveState leaves there.
    test::Set(image, L::kMoney, money);
    return test::Bst(test::BsnesV115Data(8192, test::WorkMemoryOf(image)));
}

// Counts newline characters, not pieces of text: "a\nb" gives 1 and an empty string gives 0, so a
// message is counted only once it ends its line.
std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(CliEntry, AnArchiveOfSeveralStatesNeedsItsEntryNamed) {
    const std::vector<test::ZipEntry> entries{{"Quick/Slot 1.bst", BstWithMoney(111)},
                                              {"Quick/Slot 2.bst", BstWithMoney(222)}};
    const Bytes archive = test::Zip(entries);
    const test::TempDir dir;
    const std::string path = dir.Write("game.bsz", archive);

    // The last row mixes the two spellings, --entry=NAME before the path and --entry NAME after
    // it, so a repeat has to be noticed across both forms.
    const struct {
        const char* what;
        std::vector<std::string> args;
    } refused[] = {
        {"show without --entry", {"show", path}},
        {"set without --entry", {"set", path, "txtMoney=5"}},
        {"an entry the archive lacks", {"show", path, "--entry", "Quick/Slot 3.bst"}},
        {"--entry without a name", {"show", path, "--entry"}},
        {"--entry twice", {"set", "--entry=Quick/Slot 1.bst", path, "--entry", "Quick/Slot 2.bst"}},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        const test::Outcome run = RunCli(r.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        // The set rows carry this check: a refusal that came after a partial write would show up
        // as a changed archive.
        EXPECT_EQ(test::ReadBytes(path), archive);
    }
    // Repeats the first refusal to look at its wording: the message must list the names that
    // --entry would accept.
    const test::Outcome listed = RunCli({"show", path});
    EXPECT_TRUE(
        Contains(listed.err, "it holds 2 states (\"Quick/Slot 1.bst\", \"Quick/Slot 2.bst\")"))
        << listed.err;
    EXPECT_TRUE(Contains(listed.err, "--entry")) << listed.err;

    const test::Outcome second = RunCli({"show", path, "--json", "--entry", "Quick/Slot 2.bst"});
    ASSERT_EQ(second.status, 0) << second.err;
    // Values in the JSON are strings, so the comparison is with "222" and not with a number.
    EXPECT_EQ(nlohmann::json::parse(second.out)["txtMoney"], "222");

    const test::Outcome set = RunCli({"set", "--entry=Quick/Slot 2.bst", path, "txtMoney=777"});
    ASSERT_EQ(set.status, 0) << set.err;
    const auto after = test::ZipEntries(test::ReadBytes(path));
    // This has to be an ASSERT, because the lines below index both entries.
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].name, "Quick/Slot 1.bst");
    // Slot 1 is compared by its unpacked data, since the archive as a whole has to change when
    // slot 2 is edited.
    EXPECT_EQ(after[0].data, entries[0].data);
    EXPECT_EQ(after[1].name, "Quick/Slot 2.bst");
    const test::Outcome shown = RunCli({"show", path, "--json", "--entry=Quick/Slot 2.bst"});
    EXPECT_EQ(nlohmann::json::parse(shown.out)["txtMoney"], "777");
}

TEST(CliEntry, AnArchiveOfOneStateNeedsNoneAndAFileOfOneTakesNone) {
    const test::TempDir dir;
    const std::string archive =
        dir.Write("one.bsz", test::Zip({{"Quick/Slot 4.bst", BstWithMoney(444)}}));
    const test::Outcome shown = RunCli({"show", archive, "--json"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(nlohmann::json::parse(shown.out)["txtMoney"], "444");
    // Naming the only entry is optional but not an error.
    EXPECT_EQ(RunCli({"show", archive, "--entry", "Quick/Slot 4.bst"}).status, 0);

    const Bytes state = test::MakeSaveState(5);
    const std::string zsnes = dir.Write("game.zst", state);
    const test::Outcome run = RunCli({"set", zsnes, "--entry", "Quick/Slot 1.bst", "txtMoney=1"});
    // The status is 1 here, while the entry refusals for an archive in the test above give 2. The
    // assignment itself is valid, so the message has to come from --entry meeting a plain state.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Contains(run.err, "not an archive")) << run.err;
    EXPECT_EQ(test::ReadBytes(zsnes), state);
}

} // namespace
} // namespace ardentide
