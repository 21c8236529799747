// Replays the fuzzers' seed corpus and every input that once broke a promise, so that a normal
// build (without clang or libFuzzer) keeps them fixed.

#include "formats/opened_state.h"
#include "fuzz/checks.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/seeds.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>

namespace ardentide {
namespace {

namespace fs = std::filesystem;

using Check = std::function<std::string(std::span<const std::uint8_t>)>;

struct Target {
    const char* name;
    Check check;
};

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

class FuzzReplay : public testing::TestWithParam<Target> {};

// Seeds live in fuzz/corpus/<target>, inputs that found a fault in fuzz/regressions/<target>.
std::vector<fs::path> InputsOf(const std::string& target) {
    std::vector<fs::path> inputs;
    for (const char* folder : {"corpus", "regressions"}) {
        const fs::path dir = fs::path(ARDENTIDE_FUZZ_DIR) / folder / target;
        if (fs::is_directory(dir))
            for (const auto& entry : fs::directory_iterator(dir))
                if (entry.is_regular_file())
                    inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

TEST_P(FuzzReplay, EveryKeptInputHoldsEveryPromise) {
    const auto inputs = InputsOf(GetParam().name);
    ASSERT_FALSE(inputs.empty()) << "no seed corpus under " << ARDENTIDE_FUZZ_DIR;
    for (const fs::path& input : inputs) {
        const Bytes bytes = test::ReadBytes(input.string());
        EXPECT_EQ(GetParam().check(bytes), "") << input;
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, FuzzReplay,
                         testing::Values(Target{"load", fuzz::CheckLoad},
                                         Target{"edit",
                                                [](std::span<const std::uint8_t> input) {
                                                    return fuzz::CheckEditRoundTrip(input);
                                                }},
                                         Target{"reply", fuzz::CheckReply}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every container the edit fuzzer builds has a kept seed that comes as far as a save into it, so
// that the suite itself saves into each (the archive into a state of several) and a container
// added later is seen to lack one. A whole file's seeds are the real states, below.
TEST(FuzzContainers, EveryContainerHasAKeptEditSeedThatSaves) {
    std::set<int> saved;
    bool severalStates = false;
    for (const fs::path& input : InputsOf("edit")) {
        const Bytes bytes = test::ReadBytes(input.string());
        bool reached = false;
        EXPECT_EQ(fuzz::CheckEditRoundTrip(bytes, &reached), "") << input;
        if (bytes.size() < 2)
            continue; // the container and its choices are zeros: a ZSNES state, seeded enough
        const int kind = bytes[0] % fuzz::kContainerCount;
        if (reached)
            saved.insert(kind);
        if (reached && kind == static_cast<int>(fuzz::Container::BszArchive))
            severalStates |=
                OpenState("seed.bsz", fuzz::StateFile(fuzz::Container::BszArchive, {}, bytes[1]))
                    .Entries()
                    .size() > 1;
    }
    for (int kind = 0; kind < fuzz::kContainerCount; ++kind) {
        if (kind != static_cast<int>(fuzz::Container::WholeFile)) {
            EXPECT_TRUE(saved.count(kind))
                << "no kept seed saves into " << fuzz::ContainerName(fuzz::Container(kind));
        }
    }
    EXPECT_TRUE(severalStates) << "no kept seed saves into an archive of several states";
}

// The files the load fuzzer starts from, one of every container: each loads, and each opens as
// its container (a file read as a ZSNES state for want of any mark would hold no promise of it).
TEST(FuzzContainers, EveryContainerFileLoads) {
    const auto files = fuzz::ContainerFiles();
    ASSERT_EQ(files.size(), 2u * (fuzz::kContainerCount - 1));
    for (const fuzz::Seed& file : files) {
        EXPECT_EQ(fuzz::CheckLoad(file.input), "") << file.name;
        const OpenedState opened = OpenState(file.name, file.input);
        EXPECT_TRUE(opened.Recognised()) << file.name;
        EXPECT_TRUE(opened.ok() || opened.Entries().size() > 1)
            << file.name << ": " << English(opened.error());
    }
}

// The real states, where ../shared/fixtures has them: loaded as they are, and edited under each
// kept script, in every state of an archive, saved, loaded again and compared.
class FuzzRealStates : public testing::TestWithParam<const char*> {};

TEST_P(FuzzRealStates, LoadAndEveryKeptScriptRoundTrip) {
    const auto path = test::SharedFixture(GetParam());
    if (!path)
        GTEST_SKIP() << "../shared/fixtures/" << GetParam() << " is absent";
    const Bytes file = test::ReadBytes(*path);
    EXPECT_EQ(fuzz::CheckLoad(file), "");

    std::vector<fuzz::Seed> scripts;
    for (const fs::path& input : InputsOf("edit"))
        scripts.push_back({input.filename().string(), test::ReadBytes(input.string())});
    const auto seeds = fuzz::WholeFileSeeds(GetParam(), file, scripts);
    ASSERT_FALSE(seeds.empty());
    for (const fuzz::Seed& seed : seeds) {
        bool saved = false;
        EXPECT_EQ(fuzz::CheckEditRoundTrip(seed.input, &saved), "") << seed.name;
        EXPECT_TRUE(saved) << seed.name << " did not come as far as a save";
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FuzzRealStates,
                         testing::Values("bsnes-v115-slot1.bst", "bsnes-v115.bsz", "mesen2.mss",
                                         "retroarch-bsnes-mercury.state", "other-game-snes9x.000",
                                         "other-game-zsnes-v143.zst"),
                         [](const auto& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace ardentide
