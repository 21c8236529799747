// The real ares (Debian's ares 126), on a virtual display, on the generated test program: the
// state it saves holds the program's work memory where the editor finds it, and a state edited by
// the command-line tool loads in ares and keeps the edit when ares saves it again. ares is driven
// by scripts/ares-state (key presses, a scratch home): see there.

#include "cli/cli_runner.h"
#include "emulator/retroarch_state.h"
#include "emulator/test_rom.h"
#include "formats/opened_state.h"
#include "model/layout.h"
#include "support/fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

namespace ardentide::test {
namespace {

namespace L = test::zsnes;
namespace fs = std::filesystem;

constexpr std::size_t kBatteryKiB = 8;

// Why ares cannot run here, if it cannot: the script needs ares, xdotool and xvfb-run, and root
// for the scratch home it mounts over the real one.
std::optional<std::string> AresUnavailable() {
    for (const char* program : {"ares", "xdotool", "xvfb-run", "unshare"})
        if (std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) != 0)
            return std::string("\"") + program +
                   "\" is not installed (scripts/deps.sh lists the packages)";
    if (geteuid() != 0)
        return std::string("ares runs with a scratch home mounted over the real one, which "
                           "needs root");
    return std::nullopt;
}

#define ARDENTIDE_SKIP_UNLESS_ARES_RUNS()                                                          \
    if (const auto why = AresUnavailable()) {                                                      \
        if (std::getenv("ARDENTIDE_REQUIRE_ARES"))                                                 \
            FAIL() << *why;                                                                        \
        GTEST_SKIP() << *why;                                                                      \
    }

// Runs scripts/ares-state: ares on rom saves slot 1 (after loading the state to load, if any);
// the state it wrote, or nothing, with ares's and the script's output in log.
std::optional<fs::path> AresSaves(const fs::path& rom, const fs::path& out,
                                  const std::optional<fs::path>& load, const fs::path& log) {
    std::string command =
        std::string("'") + ARDENTIDE_ARES_STATE + "' '" + rom.string() + "' '" + out.string() + "'";
    if (load)
        command += " load '" + load->string() + "'";
    command += " >'" + log.string() + "' 2>&1";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    const fs::path state = out / (rom.stem().string() + ".bs1");
    return fs::exists(state) ? std::optional<fs::path>(state) : std::nullopt;
}

std::string Log(const fs::path& log) {
    const Bytes bytes = ReadBytes(log.string());
    return std::string(bytes.begin(), bytes.end());
}

// The money as the tool shows it in a state.
std::string ShownMoney(const fs::path& state) {
    const Outcome shown = RunCli({"show", state.string(), "--json"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    if (shown.status != 0)
        return "<show failed>";
    return nlohmann::json::parse(shown.out).at("txtMoney").get<std::string>();
}

TEST(AresRoundTrip, LoadsTheEditedStateAndKeepsTheEdit) {
    ARDENTIDE_SKIP_UNLESS_ARES_RUNS();
    const TempDir dir;
    const fs::path rom = dir.Write("test.sfc", TestRom(kBatteryKiB));
    const fs::path log = fs::path(dir.path()) / "ares.log";
    const auto original = AresSaves(rom, fs::path(dir.path()) / "first", std::nullopt, log);
    ASSERT_TRUE(original) << "ares saved no state:\n" << Log(log);

    // Found where ares keeps it, as ares's and nothing else.
    const OpenedState opened = OpenState(original->string(), ReadBytes(original->string()));
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(opened.Image(), TestRomWorkMemory());
    EXPECT_EQ(opened.Format(), "ares state (serializer version 125, ares v125 to v126), 8 KiB of "
                               "save memory, NTSC");

    const fs::path edited = fs::path(dir.path()) / "edited.bs1";
    fs::copy_file(*original, edited);
    const std::uint32_t money = 123456;
    // The test ROM's memory holds no names of the game: set writes it only with --force.
    const Outcome set =
        RunCli({"set", edited.string(), "--force", "txtMoney=" + std::to_string(money)});
    ASSERT_EQ(set.status, 0) << set.err;

    const auto again = AresSaves(rom, fs::path(dir.path()) / "again", edited, log);
    ASSERT_TRUE(again) << "ares saved no state:\n" << Log(log);
    EXPECT_EQ(ShownMoney(*again), std::to_string(money)) << "ares did not load the edited state";

    // Read without the tool: the work memory ares saved is the program's, but for the money.
    const auto found = FindAll(ReadBytes(original->string()), TestRomWorkMemory());
    ASSERT_EQ(found.size(), 1u) << "places of the test program's work memory in ares's state";
    const std::size_t at = found.front();
    const Bytes saved = ReadBytes(again->string());
    ASSERT_GE(saved.size(), at + L::kWorkMemorySize);
    Bytes expected = TestRomWorkMemory();
    const std::size_t moneyAt = L::kMoney.offset - L::kWorkMemoryStart;
    for (std::size_t i = 0; i < L::kMoney.width; ++i)
        expected[moneyAt + i] = static_cast<std::uint8_t>(money >> (8 * i));
    EXPECT_EQ(DifferingOffsets(
                  Bytes(saved.begin() + static_cast<std::ptrdiff_t>(at),
                        saved.begin() + static_cast<std::ptrdiff_t>(at + L::kWorkMemorySize)),
                  expected),
              std::vector<std::size_t>{});
}

} // namespace
} // namespace ardentide::test
