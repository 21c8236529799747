#pragma once
// Runs the real RetroArch headless for a test: its own folder (config, states, battery saves,
// home, log), its own command port, commands over UDP to 127.0.0.1 only. The process is always
// stopped: QUIT, then a kill once a grace period runs out; it also dies with the test process.

#include "stores/save_state_file.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace ardentide::test {

// Why RetroArch cannot run the core (a file name without "_libretro.so") on this machine, or
// nothing where it can.
std::optional<std::string> RetroArchUnavailable(const std::string& core);

// In a GoogleTest body: where RetroArch cannot run the core the test skips with the reason; CI
// sets ARDENTIDE_REQUIRE_RETROARCH, where a missing package is a failure instead.
#define ARDENTIDE_SKIP_UNLESS_RETROARCH_RUNS(core)                                                 \
    if (const auto why = ::ardentide::test::RetroArchUnavailable(core)) {                          \
        if (std::getenv("ARDENTIDE_REQUIRE_RETROARCH"))                                            \
            FAIL() << *why;                                                                        \
        GTEST_SKIP() << *why;                                                                      \
    }

class RetroArch {
public:
    // Starts RetroArch with the core on the content file; everything it writes goes below dir.
    // Its commands listen on port, or on a free one where port is 0.
    RetroArch(const std::filesystem::path& dir, const std::string& core,
              const std::filesystem::path& content, std::uint16_t port = 0);
    ~RetroArch();
    RetroArch(const RetroArch&) = delete;
    RetroArch& operator=(const RetroArch&) = delete;

    // Waits until RetroArch reports that the content runs; false if it does not in time.
    bool WaitUntilPlaying();
    // The port of its network commands, on 127.0.0.1.
    std::uint16_t Port() const { return port_; }
    // Sends a command and returns the reply, or nothing when none comes in time.
    std::optional<std::string> Ask(const std::string& command);
    // Sends a command no sooner than a moment after the previous one, so that RetroArch sees
    // each as a key press of its own.
    void Send(const std::string& command);

    // Where RetroArch keeps the state of a slot: slot 0 is "<content>.state", slot n
    // "<content>.staten".
    std::filesystem::path StatePath(int slot) const;
    // Waits until the slot's state file is there and completely written; its bytes, or nothing
    // if it does not come in time.
    std::optional<Bytes> WaitForState(int slot);
    // Where RetroArch writes the cartridge's battery memory when it quits.
    std::filesystem::path BatterySavePath() const;

    // Asks RetroArch to quit and waits; kills it when it does not. True if it quit by itself
    // with status 0. Further calls do nothing.
    bool Stop();
    // Everything RetroArch printed so far, for failure messages.
    std::string Log() const;

private:
    bool Exited();
    void Kill();

    std::filesystem::path states_;
    std::filesystem::path saves_;
    std::filesystem::path log_;
    std::string contentStem_;
    std::uint16_t port_ = 0;
    int socket_ = -1;
    pid_t pid_ = -1;
    int exitStatus_ = -1;
    std::chrono::steady_clock::time_point lastCommand_{};
};

// The console's whole work memory, read and written with RetroArch's own commands, in pieces its
// command buffer holds; nothing, or false, where a command goes unanswered or fails.
std::optional<Bytes> ReadConsole(RetroArch& retroArch);
bool WriteConsole(RetroArch& retroArch, const Bytes& memory);

} // namespace ardentide::test
