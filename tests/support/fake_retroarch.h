#pragma once
// A stand-in for RetroArch's network commands on 127.0.0.1, answering as RetroArch 1.14 does
// (GET_STATUS, PAUSE_TOGGLE, READ_CORE_MEMORY, WRITE_CORE_MEMORY on banks 7E-7F), so that tests
// can make it lose, forge or refuse replies.

#include "stores/save_state_file.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ardentide::test {

class FakeRetroArch {
public:
    // What the fake does with a reply before sending it: returns the datagram to send instead,
    // or nothing to send none. n counts the commands received, from 1.
    using Tamper = std::function<std::optional<std::string>(int n, const std::string& command,
                                                            const std::string& reply)>;

    explicit FakeRetroArch(Bytes memory, bool playing = true, std::string content = "test");
    ~FakeRetroArch();
    FakeRetroArch(const FakeRetroArch&) = delete;
    FakeRetroArch& operator=(const FakeRetroArch&) = delete;

    std::string Source() const; // "retroarch://127.0.0.1:<port>"
    void SetTamper(Tamper tamper);
    // Commands for which drop returns true are lost on their way: never heard, never answered.
    void SetDropper(std::function<bool(const std::string& command)> drop);
    // Before each reply, a datagram from another port of the same address.
    void SetForger(std::function<std::optional<std::string>(const std::string& reply)> forger);
    void SetContentless();
    // RetroArch started again with other content (its name and checksum), the memory kept.
    void SetContent(std::string content, std::string crc32);
    // Refuses the nth write from now on (counted from 1) as a read-only memory block would.
    void RefuseWrite(int nth);

    // Answers as a paused RetroArch does: once a pass of period, every command waiting then.
    void AnswerInPasses(std::chrono::milliseconds period);
    // The pass each command was answered in, from 1, beside Commands() (0 outside passes).
    std::vector<int> Passes() const;
    // Whether the game played when each command arrived, beside Commands().
    std::vector<bool> PlayingWhen() const;

    Bytes Memory() const;
    // The game changes its own memory.
    void SetMemory(Bytes memory);
    bool Playing() const;
    std::vector<std::string> Commands() const;

private:
    void Serve();
    std::string Answer(const std::string& command);

    int socket_ = -1;
    int forgerSocket_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    Bytes memory_;
    bool playing_;
    bool contentless_ = false;
    std::string content_;
    std::string crc32_ = "e359ae17";
    std::vector<std::string> commands_;
    std::vector<int> passes_;
    std::vector<bool> playingWhen_;
    std::atomic<int> passPeriodMs_{0};
    Tamper tamper_;
    std::function<bool(const std::string&)> dropper_;
    std::function<std::optional<std::string>(const std::string&)> forger_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace ardentide::test
