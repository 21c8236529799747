// Replays the fuzzers' seed corpus and every input that once broke a promise, so that a normal
// build (without clang or libFuzzer) keeps them fixed.

#include "fuzz/checks.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>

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
                                         Target{"edit", fuzz::CheckEditRoundTrip},
                                         Target{"reply", fuzz::CheckReply}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ardentide
