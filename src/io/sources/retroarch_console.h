#pragma once
// A running game in RetroArch, reached through its network commands: its status, pausing and
// resuming, and reading and writing its memory. Every command waits a bounded time for its reply
// and is sent again a bounded number of times; a reply that does not answer exactly what was
// asked is never taken for data.

#include "io/save_state_file.h"
#include "retroarch_commands.h"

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
};

class RetroArchConsole {
public:
    explicit RetroArchConsole(LiveAddress address, ConsoleTiming timing = {});
    ~RetroArchConsole();
    RetroArchConsole(const RetroArchConsole&) = delete;
    RetroArchConsole& operator=(const RetroArchConsole&) = delete;

    // "RetroArch on 127.0.0.1:55355"
    std::string Name() const;

    // Each returns what failed, in words that complete "Cannot ...: ", or nothing.
    std::string Status(StatusReply& status);
    // Pauses the game when it plays; paused tells whether this call paused it.
    std::string Pause(bool& paused);
    std::string Resume();
    std::string Read(std::uint32_t address, std::size_t count, Bytes& into);
    // written counts the bytes RetroArch confirmed, also when a later command fails.
    std::string Write(std::uint32_t address, std::span<const std::uint8_t> bytes,
                      std::size_t& written);

private:
    template <typename Check> std::string Ask(const std::string& command, Check check);
    std::string WaitFor(RunState state);
    bool Settled(Answer answer, const std::string& reason, const char* verb, std::uint32_t at,
                 std::string& failure) const;

    LiveAddress address_;
    ConsoleTiming timing_;
    std::unique_ptr<UdpLink> link_;
};

} // namespace ardentide::live
