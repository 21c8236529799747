#pragma once
// A running game in RetroArch, reached through its network commands: its status, pausing and
// resuming, and reading and writing its memory. Every command waits a bounded time for its reply
// and is sent again a bounded number of times; a reply that does not answer exactly what was
// asked is never taken for data.
//
// A paused RetroArch reads its commands once a pass of its loop (about every 10 ms) and answers
// all that wait in that pass, so the reads and writes of memory are sent together (as many as
// the receive buffer holds replies for) and each reply is matched to its own command. Only a
// command whose reply is lost is sent again. The outcome is the one of sending them one after
// another: the failure of the first command, in order, that fails.

#include "common/report.h"
#include "stores/retroarch_commands.h"
#include "stores/save_state_file.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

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
    // The same, where the status was just asked.
    Report Pause(const StatusReply& status, bool& paused);
    Report Resume();
    // The same, where status was asked after the game was paused (and nothing sent since).
    Report Resume(const StatusReply& status);
    // Whether the player stopped waiting (ConsoleTiming::cancel): every command fails at once.
    bool Cancelled() const;
    // "RetroArch on ... runs no game.", for a status that says so.
    Report NoGame() const;
    Report Read(std::uint32_t address, std::size_t count, Bytes& into);
    // Reads every range, all sent together: into gets one Bytes per range. When one fails, those
    // before it are read, failed is its index, and the failure is returned.
    struct Range {
        std::uint32_t address = 0;
        std::size_t count = 0;
    };
    Report Read(std::span<const Range> ranges, std::vector<Bytes>& into, std::size_t& failed);
    // What a read that resumes the game sent after its reads, for ResumeAfter.
    struct ResumeSent {
        bool toggled = false;     // the pause toggle went, after every read
        bool statusKnown = false; // the status asked just before it was answered
        StatusReply status;       // that status: the game's state before the toggle
        // A read was sent again after the toggle: its bytes may come from the game as it ran.
        bool readAfterToggle = false;
    };
    // Reads every range of a game this program paused, then, in the same batch, asks the status
    // and toggles the pause: RetroArch answers them in the reads' pass of its loop, after the
    // reads, and the game plays on from the next pass rather than two passes later. Where a
    // read fails before everything was sent, the toggle is not sent.
    Report ReadThenResume(std::span<const Range> ranges, std::vector<Bytes>& into,
                          std::size_t& failed, ResumeSent& sent);
    // Finishes the resume that ReadThenResume began: waits until the game plays, and resumes it
    // as Resume does where the toggle was not sent or got lost.
    Report ResumeAfter(const ResumeSent& sent);

    // One block of memory to write, of any length.
    struct Block {
        std::uint32_t address = 0;
        std::span<const std::uint8_t> bytes;
    };
    // Writes every block in commands of at most kMostBytesPerWrite bytes, all sent together.
    // confirmed gets, per block, the runs of it that RetroArch confirmed (offset in the block and
    // length, in order), also when a command fails; when every command before the failing one
    // was confirmed, that is one run from each block's start, as a write in order leaves it.
    struct Run {
        std::size_t offset = 0;
        std::size_t length = 0;
    };
    Report Write(std::span<const Block> blocks, std::vector<std::vector<Run>>& confirmed);

private:
    Report Read(std::span<const Range> ranges, std::vector<Bytes>& into, std::size_t& failed,
                ResumeSent* resume);
    // Sends the commands together, as many at a time as replies fit the receive buffer, until
    // each one's reply answers it or its attempts run out. check(i, reply, failure) reads a
    // reply and returns whether it answers command i, setting failure when the answer is one.
    // Returns the failure of the first command that fails, with its index in failed (size when
    // none fails).
    // A last command that has no reply goes once, right after every command was sent once,
    // unless one failed before that.
    struct Last {
        std::string command;
        bool sent = false;
        // The first command, in order, that was sent again after it (SIZE_MAX: none).
        std::size_t firstSentAgainAfter = SIZE_MAX;
    };
    template <typename Check>
    Report AskAll(const std::vector<std::string>& commands, Check check, std::size_t& failed,
                  Last* last = nullptr);
    template <typename Check> Report Ask(const std::string& command, Check check);
    Report NoAnswer(const std::string& command, const std::string& other, bool refused) const;
    Report Unreachable(const std::string& why) const;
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
