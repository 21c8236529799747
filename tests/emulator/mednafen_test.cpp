// The real Mednafen, headless, on the generated test program, with both of its SNES modules: the
// state it writes when it quits holds the program's work memory; a state edited by the
// command-line tool loads when Mednafen starts again, and keeps the edit when it is written anew.

#include "cli/cli_runner.h"
#include "emulator/mednafen.h"
#include "emulator/retroarch_state.h"
#include "emulator/test_rom.h"
#include "support/fixture.h"
#include "support/snes9x.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace ardentide::test {
namespace {

namespace L = test::zsnes;
namespace fs = std::filesystem;

constexpr std::size_t kBatteryKiB = 8;
constexpr std::int32_t kEditedMoney = 123456;

bool IsGzip(const Bytes& file) {
    return file.size() >= 2 && file[0] == 0x1F && file[1] == 0x8B;
}

std::string ShownMoney(const std::string& state) {
    const Outcome shown = RunCli({"show", state, "--json"});
    EXPECT_EQ(shown.status, 0) << shown.err;
    if (shown.status != 0)
        return "<show failed>";
    return nlohmann::json::parse(shown.out).at("txtMoney").get<std::string>();
}

// The test program's work memory with the money as the tool sets it.
Bytes MemoryWithMoney(std::optional<std::int32_t> money) {
    Bytes memory = TestRomWorkMemory();
    if (money)
        for (std::size_t i = 0; i < L::kMoney.width; ++i)
            memory[L::kMoney.offset - L::kWorkMemoryStart + i] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(*money) >> (8 * i));
    return memory;
}

std::string MoneyOf(const Bytes& memory) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < L::kMoney.width; ++i)
        value |= std::uint32_t{memory[L::kMoney.offset - L::kWorkMemoryStart + i]} << (8 * i);
    return std::to_string(static_cast<std::int32_t>(value));
}

class MednafenRoundTrip : public testing::TestWithParam<std::string> {};

TEST_P(MednafenRoundTrip, LoadsTheEditedStateAndKeepsTheEdit) {
    ARDENTIDE_SKIP_UNLESS_MEDNAFEN_RUNS();
    const std::string module = GetParam();
    const TempDir dir;
    const std::string content = dir.Write("test.sfc", TestRom(kBatteryKiB));

    const MednafenRun first = RunMednafen(dir.path(), content, module);
    ASSERT_TRUE(first.quit) << first.log;
    const auto autosave = MednafenAutosave(dir.path());
    ASSERT_TRUE(autosave) << "no autosave state\n" << first.log;
    const std::string state = autosave->string();
    const Bytes original = ReadBytes(state);
    ASSERT_TRUE(IsGzip(original)) << "Mednafen compresses its states unless told otherwise";
    // Read without the tool: the program's work memory lies at exactly one place.
    const Bytes unpacked = GunzipWithSystemTool(state);
    const auto places = FindAll(unpacked, TestRomWorkMemory());
    ASSERT_EQ(places.size(), 1u) << "places of the test program's work memory in the state";
    const std::size_t at = places.front();

    ASSERT_EQ(ShownMoney(state), MoneyOf(TestRomWorkMemory()))
        << "the tool read the money from somewhere else than the work memory";
    // The test ROM's memory holds no names of the game: set writes it only with --force.
    const Outcome set =
        RunCli({"set", state, "--force", "txtMoney=" + std::to_string(kEditedMoney)});
    ASSERT_EQ(set.status, 0) << set.err;
    const Bytes edited = ReadBytes(state);
    EXPECT_TRUE(IsGzip(edited)) << "the edit changed the compression";
    const Bytes editedUnpacked = GunzipWithSystemTool(state);
    ASSERT_EQ(editedUnpacked.size(), unpacked.size());
    const auto changed = DifferingOffsets(unpacked, editedUnpacked);
    ASSERT_FALSE(changed.empty());
    EXPECT_GE(changed.front(), at);
    EXPECT_LT(changed.back(), at + L::kWorkMemorySize) << "a byte outside the work memory changed";

    // Mednafen loads the edited state at start (or, failing that, says so and writes none) and
    // writes it again when it quits; the program idles, so the memory is what was loaded.
    const MednafenRun second = RunMednafen(dir.path(), content, module);
    ASSERT_TRUE(second.quit) << second.log;
    EXPECT_EQ(second.log.find("load error"), std::string::npos) << second.log;
    const Bytes again = ReadBytes(state);
    EXPECT_NE(again, edited) << "Mednafen did not write the state again\n" << second.log;
    EXPECT_EQ(ShownMoney(state), std::to_string(kEditedMoney));
    const Bytes againUnpacked = GunzipWithSystemTool(state);
    ASSERT_GE(againUnpacked.size(), at + L::kWorkMemorySize);
    const Bytes memory(againUnpacked.begin() + static_cast<std::ptrdiff_t>(at),
                       againUnpacked.begin() +
                           static_cast<std::ptrdiff_t>(at + L::kWorkMemorySize));
    EXPECT_EQ(DifferingOffsets(memory, MemoryWithMoney(kEditedMoney)), std::vector<std::size_t>{});
}

INSTANTIATE_TEST_SUITE_P(Modules, MednafenRoundTrip, testing::Values("snes", "snes_faust"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param == "snes" ? std::string("Snes")
                                                         : std::string("SnesFaust");
                         });

} // namespace
} // namespace ardentide::test
