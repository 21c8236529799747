// The real RetroArch, headless, on the generated test program: the states it writes hold the
// program's work memory, and a state edited by the command-line tool loads in RetroArch and keeps
// the edit when RetroArch saves it again.

#include "cli/cli_runner.h"
#include "emulator/retroarch.h"
#include "emulator/retroarch_state.h"
#include "emulator/test_rom.h"
#include "model/layout.h"
#include "support/fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace ardentide::test {
namespace {

namespace L = test::zsnes;
namespace fs = std::filesystem;

constexpr std::size_t kBatteryKiB = 8; // as most cartridges with a battery
constexpr std::size_t kKiB = 1024;
const char* const kContentFile = "test.sfc";

std::string CoreName(const testing::TestParamInfo<std::string>& info) {
    return info.param;
}

// Where the test program's whole work memory lies in the unpacked bytes of a state; fails the
// test unless it lies at exactly one place.
std::optional<std::size_t> WorkMemoryIn(const Bytes& unpacked) {
    const auto found = FindAll(unpacked, TestRomWorkMemory());
    EXPECT_EQ(found.size(), 1u) << "places of the test program's work memory in the state";
    if (found.size() != 1)
        return std::nullopt;
    return found.front();
}

Bytes Unpacked(const Bytes& file) {
    std::string why;
    auto bytes = UnpackState(file, &why);
    EXPECT_TRUE(bytes) << why;
    return bytes ? *bytes : Bytes{};
}

class RetroArchStates : public testing::TestWithParam<std::string> {};

TEST_P(RetroArchStates, HoldTheWorkMemoryAfterTheBatteryMemoryTheHeaderDeclares) {
    const std::string core = GetParam();
    ARDENTIDE_SKIP_UNLESS_RETROARCH_RUNS(core);
    std::vector<std::size_t> workMemoryAt;
    for (const std::size_t batteryKiB : {std::size_t{0}, kBatteryKiB}) {
        SCOPED_TRACE(std::to_string(batteryKiB) + " KiB of battery memory");
        const TempDir dir;
        const std::string content = dir.Write(kContentFile, TestRom(batteryKiB));
        RetroArch retroArch(dir.path(), core, content);
        ASSERT_TRUE(retroArch.WaitUntilPlaying()) << retroArch.Log();

        retroArch.Send("SAVE_STATE");
        const auto state = retroArch.WaitForState(0);
        ASSERT_TRUE(state) << "no state at " << retroArch.StatePath(0) << "\n" << retroArch.Log();
        EXPECT_TRUE(retroArch.Stop()) << retroArch.Log();

        // RetroArch writes the battery memory the header declares, if any, when it quits.
        const fs::path battery = retroArch.BatterySavePath();
        EXPECT_EQ(fs::exists(battery) ? fs::file_size(battery) : 0, batteryKiB * kKiB);
        ASSERT_TRUE(IsRzip(*state) || IsRastate(*state)) << "neither rzip nor a block container";
        const Bytes unpacked = Unpacked(*state);
        EXPECT_TRUE(IsRastate(unpacked));
        const auto at = WorkMemoryIn(unpacked);
        ASSERT_TRUE(at);
        workMemoryAt.push_back(*at);
    }
    // The core keeps the battery memory ahead of the work memory, which moves by its size.
    EXPECT_EQ(workMemoryAt[1] - workMemoryAt[0], kBatteryKiB * kKiB);
}

INSTANTIATE_TEST_SUITE_P(MercuryCores, RetroArchStates,
                         testing::Values("bsnes_mercury_balanced", "bsnes_mercury_performance"),
                         CoreName);

// The money as the program leaves it in the work memory, as the tool shows it.
std::string PatternMoney() {
    const Bytes memory = TestRomWorkMemory();
    const std::size_t at = L::kMoney.offset - L::kWorkMemoryStart;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < L::kMoney.width; ++i)
        value |= std::uint32_t{memory[at + i]} << (8 * i);
    return std::to_string(static_cast<std::int32_t>(value));
}

std::string ShownMoney(const std::string& state) {
    const Outcome shown = RunCli({"show", state, "--json"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    if (shown.status != 0)
        return "<show failed>";
    return nlohmann::json::parse(shown.out).at("txtMoney").get<std::string>();
}

class RetroArchRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(RetroArchRoundTrip, LoadsTheEditedStateAndKeepsTheEdit) {
    const std::string core = GetParam();
    ARDENTIDE_SKIP_UNLESS_RETROARCH_RUNS(core);
    const TempDir dir;
    const std::string content = dir.Write(kContentFile, TestRom(kBatteryKiB));
    RetroArch retroArch(dir.path(), core, content);
    ASSERT_TRUE(retroArch.WaitUntilPlaying()) << retroArch.Log();
    retroArch.Send("SAVE_STATE");
    const auto original = retroArch.WaitForState(0);
    ASSERT_TRUE(original) << retroArch.Log();
    const std::string state = retroArch.StatePath(0).string();

    // The test program's memory holds no names, so the tool warns that this may be another
    // game's state; it reads it all the same.
    const Outcome shown = RunCli({"show", state, "--json"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.err.find("does not start like"), std::string::npos) << shown.err;
    ASSERT_EQ(nlohmann::json::parse(shown.out).at("txtMoney"), PatternMoney())
        << "the tool read the money from somewhere else than the work memory";

    const std::uint32_t money = 123456;
    // The test ROM's memory holds no names of the game: set writes it only with --force.
    const Outcome set = RunCli({"set", state, "--force", "txtMoney=" + std::to_string(money)});
    ASSERT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(IsRzip(ReadBytes(state)), IsRzip(*original)) << "the edit changed the compression";

    retroArch.Send("LOAD_STATE");
    retroArch.Send("STATE_SLOT_PLUS");
    retroArch.Send("SAVE_STATE");
    const auto saved = retroArch.WaitForState(1);
    ASSERT_TRUE(saved) << "no state at " << retroArch.StatePath(1) << "\n" << retroArch.Log();
    EXPECT_TRUE(retroArch.Stop()) << retroArch.Log();

    EXPECT_EQ(ShownMoney(retroArch.StatePath(1).string()), std::to_string(money));

    // Read without the tool: the work memory RetroArch saved is the program's, but for the
    // money, which holds the edit.
    const auto at = WorkMemoryIn(Unpacked(*original));
    ASSERT_TRUE(at);
    const Bytes again = Unpacked(*saved);
    ASSERT_GE(again.size(), *at + L::kWorkMemorySize);
    const Bytes memory(again.begin() + static_cast<std::ptrdiff_t>(*at),
                       again.begin() + static_cast<std::ptrdiff_t>(*at + L::kWorkMemorySize));
    Bytes expected = TestRomWorkMemory();
    const std::size_t moneyAt = L::kMoney.offset - L::kWorkMemoryStart;
    for (std::size_t i = 0; i < L::kMoney.width; ++i)
        expected[moneyAt + i] = static_cast<std::uint8_t>(money >> (8 * i));
    EXPECT_EQ(DifferingOffsets(memory, expected), std::vector<std::size_t>{});
}

INSTANTIATE_TEST_SUITE_P(MercuryCores, RetroArchRoundTrip,
                         testing::Values("bsnes_mercury_balanced", "bsnes_mercury_performance"),
                         CoreName);

} // namespace
} // namespace ardentide::test
