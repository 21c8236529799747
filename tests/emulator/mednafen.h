#pragma once
// Runs the real Mednafen headless for a test, on a virtual display (xvfb-run), with its home in
// the test's own folder and autosave on: at start it loads the state it finds there
// (".mednafen/mcs/<name>.<digest>.mca"), and when asked to quit (SIGTERM) it writes it again.
// The process is always stopped: a kill once a grace period runs out, and it dies with the test.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace ardentide::test {

// Why Mednafen cannot run here (it or xvfb-run is not installed), or nothing where it can.
std::optional<std::string> MednafenUnavailable();

// In a GoogleTest body: where Mednafen cannot run the test skips with the reason; where
// ARDENTIDE_REQUIRE_MEDNAFEN is set, as in CI, a missing package is a failure instead.
#define ARDENTIDE_SKIP_UNLESS_MEDNAFEN_RUNS()                                                      \
    if (const auto why = ::ardentide::test::MednafenUnavailable()) {                               \
        if (std::getenv("ARDENTIDE_REQUIRE_MEDNAFEN"))                                             \
            FAIL() << *why;                                                                        \
        GTEST_SKIP() << *why;                                                                      \
    }

struct MednafenRun {
    bool quit = false; // it quit by itself, with status 0, when asked to
    std::string log;   // everything it printed
};

// Runs Mednafen's module ("snes", "snes_faust") on the content, lets it play a few seconds and
// asks it to quit. Everything it writes goes below dir.
MednafenRun RunMednafen(const std::filesystem::path& dir, const std::filesystem::path& content,
                        const std::string& module);

// The autosave state that a run in dir wrote, or nothing where there is none (or several).
std::optional<std::filesystem::path> MednafenAutosave(const std::filesystem::path& dir);

} // namespace ardentide::test
