// list: the states of the game in a home laid out as the emulators keep them, and below a folder
// named, newest first; other games' states and other files are left out.

#include "cli_runner.h"
#include "formats/gzip_layer.h"
#include "formats/rzip_layer.h"
#include "support/fixture.h"
#include "support/mednafen.h"
#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::RunCli;
using test::TempDir;

// Takes the bare work memory out of a made ZSNES state, so that the same kind of game data can be
// wrapped in the format of any other emulator.
Bytes Memory(std::uint32_t seed) {
    return test::WorkMemoryOf(test::MakeSaveState(seed));
}

// Writes bytes at root/relative, its time days after 2026-01-01 00:00 UTC.
std::string Put(const fs::path& root, const std::string& relative, const Bytes& bytes,
                int days = 0) {
    const fs::path path = root / relative;
    // An ofstream does not create folders, so they have to exist before the file is opened.
    fs::create_directories(path.parent_path());
    // The stream is a temporary and closes at the end of this statement. The time must be set
    // after that, since a later flush would replace it with the current time.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    constexpr std::int64_t k2026 = 1767225600;
    // The epoch of file_clock is up to the library, so the Unix time is converted by from_sys.
    // With days = 10 the file is dated 2026-01-11 00:00 UTC.
    fs::last_write_time(path, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(
                                  std::chrono::seconds(k2026 + days * 86400))));
    return path.string();
}

// A ZSNES state whose party slots hold no one: a state, but not of this game.
Bytes NoParty(std::uint32_t seed) {
    Bytes state = test::MakeSaveState(seed);
    for (int slot = 0; slot < layout::kSlotCount; ++slot)
        test::SetSlot(state, slot, test::zsnes::slot::kCharacter, 0);
    return state;
}

// A state that list should report. entry is its name inside an archive and stays empty for a file
// that is itself the state.
struct Listed {
    std::string path;
    std::string entry = {};
};

// Each test gets two new temporary folders: home stands in for the user's home and named is the
// folder given on the command line. The states a developer has on the machine thus never enter the
// results.
class CliList : public testing::Test {
protected:
    // HOME as the emulators keep states there, with no other setting of the environment.
    Outcome List(std::vector<std::string> args) {
        args.insert(args.begin(), "list");
        // The two folder variables are set to empty so that they do not lead away from HOME, and
        // TZ=UTC keeps the printed times the same on every machine.
        return RunCli(args, {"LANG=C.UTF-8", "HOME=" + home.path().string(),
                             "XDG_CONFIG_HOME=", "MEDNAFEN_HOME=", "TZ=UTC"});
    }
    TempDir home, named;
};

TEST_F(CliList, ListsThisGamesStatesNewestFirstAndNothingElse) {
    const fs::path& h = home.path();
    const fs::path& n = named.path();
    // Filled with falling day numbers, 800 down to 100, so the order of the push_back calls is the
    // order expected. The states lie partly in named and partly in home: both must come out as one
    // list sorted by time.
    std::vector<Listed> expected; // newest first
    const auto rastate = [](std::uint32_t seed) {
        return test::RastateOf(test::Snes9xStateWithRam(Memory(seed)));
    };
    expected.push_back({Put(n, "snes/mesen/Game_1.mss",
                            test::Mss(test::MssData(test::MesenRecords(Memory(10)))), 800)});
    // Both states share the time of the one file, so the time alone cannot order them.
    const std::string bsz =
        Put(n, "snes/bsnes/Game.bsz",
            test::Zip({{"Quick/Slot 1.bst", test::Bst(test::BsnesV115Data(8192, Memory(8)))},
                       {"Quick/Slot 2.bst", test::Bst(test::BsnesV115Data(8192, Memory(9)))}}),
            700);
    expected.push_back({bsz, "Quick/Slot 2.bst"}); // the one saved last first
    expected.push_back({bsz, "Quick/Slot 1.bst"});
    expected.push_back({Put(n, "snes/zsnes/game.zst", test::MakeSaveState(7), 600)});
    expected.push_back(
        {Put(h, ".mednafen/mcs/Game.0123456789abcdef0123456789abcdef.mc0",
             GzipCompress(test::MednafenState(test::MednafenSnesSections(Memory(6)))), 500)});
    expected.push_back({Put(h, "snap/retroarch/current/.config/retroarch/states/snap.state",
                            layers::RzipCompress(rastate(5)), 400)});
    expected.push_back({Put(h, ".var/app/org.libretro.RetroArch/config/retroarch/states/flat.state",
                            layers::RzipCompress(rastate(4)), 300)});
    expected.push_back(
        {Put(h, ".config/retroarch/states/Snes9x/game.state1", rastate(3), 200)}); // a core's
    expected.push_back(
        {Put(h, ".config/retroarch/states/game.state", layers::RzipCompress(rastate(2)), 100)});

    // Other games' states, too deep a folder, other files: none is listed.
    Put(n, "snes/zsnes/other.zs1", NoParty(11), 900);
    // What must be left out is dated day 900, later than all that is expected, so a wrongly listed
    // file would come first.
    Put(h, ".config/retroarch/states/other.state",
        test::RastateOf(test::Snes9xStateWithRam(test::WorkMemoryOf(NoParty(12)))), 900);
    // A sample that is not available is skipped, and the rest of the test still counts.
    for (const char* other : {"other-game-snes9x.000", "other-game-zsnes-v143.zst", "mesen2.mss"})
        if (const auto fixture = test::SharedFixture(other))
            Put(n, std::string("snes/others/") + other, test::ReadBytes(*fixture), 900);
    // A proper state of the game, so nothing but its depth of five folders can keep it out.
    Put(n, "a/b/c/d/e/too-deep.zst", test::MakeSaveState(13), 900);
    Put(n, "roms/Game.sfc", Bytes(3 << 20, 0x5A), 900);
    Bytes large(17u << 20, 0);
    const std::string zip = "PK\3\4";
    // Writes the four bytes over the start of the 17 MiB of zeros; the size does not change.
    std::copy(zip.begin(), zip.end(), large.begin()); // starts like an archive, but is too large
    Put(n, "videos/large.zip", large, 900);
    Put(n, "notes.txt", Bytes{'h', 'i', '\n'}, 900);
    // Has the extension of a state but no content; it must be passed over without an error or a
    // message.
    Put(n, "empty.state", {}, 900);

    const Outcome run = List({named.path().string(), "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto json = nlohmann::json::parse(run.out);
    ASSERT_TRUE(json.is_array());
    ASSERT_EQ(json.size(), expected.size()) << run.out;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].path);
        const auto& state = json[i];
        EXPECT_EQ(state.at("path"), expected[i].path);
        // A missing "entry" reads as empty here, which is what a file with a single state is
        // expected to give.
        EXPECT_EQ(state.value("entry", ""), expected[i].entry);
        EXPECT_FALSE(state.at("format").get<std::string>().empty());
        // Position 10 is just behind the date: day 800 gives "2028-03-11T00:00:00+00:00", of which
        // the time and zone are compared.
        EXPECT_EQ(state.at("modified").get<std::string>().substr(10), "T00:00:00+00:00")
            << "at midnight UTC, in ISO 8601 with the zone: " << state.at("modified");

        // The play time and the party are what show reads in the same state.
        std::vector<std::string> show{"show", expected[i].path, "--json"};
        if (!expected[i].entry.empty())
            show.insert(show.end(), {"--entry", expected[i].entry});
        const Outcome shown = RunCli(show);
        ASSERT_EQ(shown.status, 0) << shown.err;
        const auto values = nlohmann::json::parse(shown.out);
        // The hours stand as they are and the minutes get two digits: "3" and "5" become "3:05".
        EXPECT_EQ(state.at("playTime"),
                  values.at("txtTimeH").get<std::string>() + ":" +
                      (values.at("txtTimeM").get<std::string>().size() < 2 ? "0" : "") +
                      values.at("txtTimeM").get<std::string>());
        const char* names[] = {"Cless", "Mint", "Arche", "Chester", "Ramberd"};
        ASSERT_EQ(state.at("party").size(), 5u);
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_EQ(state.at("party")[slot].at("character"), names[slot]);
            // list gives the level as a number and show gives it as text, so one side is
            // converted.
            EXPECT_EQ(std::to_string(state.at("party")[slot].at("level").get<int>()),
                      values.at("txtLevel")[slot].get<std::string>());
        }
    }
}

TEST_F(CliList, LinesNewestFirstAndWhereItLookedWhenNothingIsFound) {
    const std::string older = Put(named.path(), "a/old.zst", test::MakeSaveState(1), 10);
    const std::string newer = Put(named.path(), "b/new.zst", test::MakeSaveState(2), 20);
    Outcome run = List({named.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::size_t first = run.out.find(newer), second = run.out.find(older);
    EXPECT_NE(first, std::string::npos) << run.out;
    EXPECT_LT(first, second) << run.out;
    // One line for each state and no heading, so scripts can count lines; home is still empty
    // here.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 2) << run.out;
    EXPECT_NE(run.out.find("Cless "), std::string::npos) << run.out;

    // Nothing found is no failure; a folder that is not there is named.
    fs::create_directories(home.path() / ".config/retroarch/states");
    const std::string missing = (named.path() / "not-there").string();
    run = List({missing});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("\"" + missing + "\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find((home.path() / ".config/retroarch/states").string() + " (RetroArch)"),
              std::string::npos)
        << run.err;
    run = List({missing, "--json"});
    EXPECT_EQ(run.status, 0);
    // With --json an empty result is still a valid array, so a reader needs no special case.
    EXPECT_EQ(run.out, "[]\n");

    // A misspelt option is a usage error and is not taken for the name of a folder.
    run = List({"--jsn"});
    EXPECT_EQ(run.status, 2) << run.err;
}

} // namespace
} // namespace ardentide
