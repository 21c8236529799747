#pragma once
// A running game in RetroArch, reached through its network commands: its status, pausing and
// resuming, and reading and writing its memory. Every command waits a bounded time for its reply
// and is sent again a bounded number of times; a reply that does not answer exactly what was
// asked is never taken for data.

#include "common/report.h"
#include "stores/retroarch_commands.h"
#include "stores/save_state_file.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace ardentide::live {

class UdpLink;

struct LiveAddress {
    std::string host;
    std::uint16_t port = kDefaultPort;
};

struct ConsoleTiming {
    std::chrono::milliseconds replyWait{1000}; // for one reply
    int attempts = 3;                          // sends of one command before giving up
    // Set from another thread when the player stops waiting: no command is sent after it, and a
    // wait for a reply ends within a fraction of a second. The command then fails as one that
    // got no answer does.
    const std::atomic<bool>* cancel = nullptr;
};

class RetroArchConsole {
public:
    explicit RetroArchConsole(LiveAddress address, ConsoleTiming timing = {});
    ~RetroArchConsole();
    RetroArchConsole(const RetroArchConsole&) = delete;
    RetroArchConsole& operator=(const RetroArchConsole&) = delete;

    // "RetroArch on 127.0.0.1:55355"
    std::string Name() const;

    // The same, worded for the player: "RetroArch on 127.0.0.1:55355".
    Report Who() const;

    // Each returns what failed, as a sentence that completes "Cannot ...: ", or nothing.
    Report Status(StatusReply& status);
    // Pauses the game when it plays; paused tells whether this call paused it.
    Report Pause(bool& paused);
    Report Resume();
    // Whether the player stopped waiting (ConsoleTiming::cancel): every command fails at once.
    bool Cancelled() const;
    // "RetroArch on ... runs no game.", for a status that says so.
    Report NoGame() const;
    Report Read(std::uint32_t address, std::size_t count, Bytes& into);
    // written counts the bytes RetroArch confirmed, also when a later command fails.
    Report Write(std::uint32_t address, std::span<const std::uint8_t> bytes, std::size_t& written);

private:
    template <typename Check> Report Ask(const std::string& command, Check check);
    // Asks the status until it says state; timedOut when it does not in time.
    Report WaitFor(RunState state, bool& timedOut);
    Report Stopped() const; // the failure of a command the player stopped waiting for
    bool Settled(Answer answer, const std::string& reason, bool read, std::uint32_t at,
                 Report& failure) const;

    LiveAddress address_;
    ConsoleTiming timing_;
    std::unique_ptr<UdpLink> link_;
};

} // namespace ardentide::live
