// A running game: `ardentide-cli show retroarch://...` on the real RetroArch, headless, running the
// generated test program, beside its floor in the same run: a bare client that pauses the game
// (PAUSE_TOGGLE, then GET_STATUS until it says PAUSED), sends the 32 reads of 4 KiB of the work
// memory at once, collects their replies and resumes it (PAUSE_TOGGLE, then GET_STATUS until it
// says PLAYING). Both do what a reader must: the game stands still while it is read, and plays
// on afterwards.

#include "emulator/retroarch.h"
#include "emulator/test_rom.h"
#include "support/fixture.h"

#include "model/layout.h"
#include "ratio_reporter.h"
#include "run_cli.h"
#include "stores/retroarch_commands.h"

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ardentide::bench {
namespace {

using namespace std::chrono_literals;

const char* const kCore = "bsnes_mercury_balanced";
constexpr std::size_t kBatteryKiB = 8;
constexpr std::size_t kReads = layout::kWorkMemorySize / live::kMostBytesPerRead;
constexpr auto kReplyWait = 1000ms;
constexpr auto kToggleWait = 200ms;
// Before each measured round the game plays this long, unmeasured: a pause toggle that follows
// the previous round's resume within a frame or two is taken for the same key still held, and
// the floor would then measure its own wait of kToggleWait rather than RetroArch.
constexpr auto kSettle = 100ms;

// The bare client's socket: connected to RetroArch's port, with a buffer for every reply.
class Client {
public:
    explicit Client(std::uint16_t port) {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in remote{};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        const int buffer = static_cast<int>(2 * kReads * live::kLongestReply);
        if (fd_ < 0 || ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer) != 0 ||
            ::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0)
            throw std::runtime_error("cannot set up the floor's socket");
    }
    ~Client() { ::close(fd_); }

    void Send(const std::string& command) {
        if (::send(fd_, command.data(), command.size(), 0) != static_cast<ssize_t>(command.size()))
            throw std::runtime_error("cannot send " + command);
    }
    std::string Receive() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(kReplyWait.count())) != 1)
            throw std::runtime_error("RetroArch did not answer the floor's client");
        std::string reply(live::kLongestReply, '\0');
        const ssize_t got = ::recv(fd_, reply.data(), reply.size(), 0);
        if (got < 0)
            throw std::runtime_error("cannot receive");
        reply.resize(static_cast<std::size_t>(got));
        return reply;
    }
    // Toggles the pause and asks the status until it says state. RetroArch takes a command for a
    // key press, and two presses close together for one held key: a toggle that did not take
    // effect is sent again.
    void Toggle(live::RunState state) {
        for (;;) {
            Send(live::PauseToggleCommand());
            const auto deadline = std::chrono::steady_clock::now() + kToggleWait;
            while (std::chrono::steady_clock::now() < deadline) {
                Send(live::StatusCommand());
                if (live::ParseStatusReply(Receive()).state == state)
                    return;
            }
        }
    }

private:
    int fd_ = -1;
};

Bytes ReadFloor(std::uint16_t port) {
    Client client(port);
    client.Toggle(live::RunState::Paused);
    for (std::size_t i = 0; i < kReads; ++i)
        client.Send(live::ReadCommand(
            static_cast<std::uint32_t>(live::kWorkMemoryAddress + i * live::kMostBytesPerRead),
            live::kMostBytesPerRead));
    std::vector<Bytes> parts(kReads);
    for (std::size_t got = 0; got < kReads;) {
        const std::string reply = client.Receive();
        for (std::size_t i = 0; i < kReads; ++i) {
            const auto address =
                static_cast<std::uint32_t>(live::kWorkMemoryAddress + i * live::kMostBytesPerRead);
            live::ReadReply read = live::ParseReadReply(reply, address, live::kMostBytesPerRead);
            if (read.answer == live::Answer::Data && parts[i].empty()) {
                parts[i] = std::move(read.bytes);
                ++got;
                break;
            }
        }
    }
    client.Toggle(live::RunState::Playing);
    Bytes memory;
    for (const Bytes& part : parts)
        memory.insert(memory.end(), part.begin(), part.end());
    return memory;
}

// What following costs the game: `show --follow` runs for a while beside a client that only asks
// the status (which pauses nothing), counting how often the game was paused and for how long.
struct FollowCost {
    double pausesPerSecond = 0;
    double pausedMsPerSecond = 0;
};

FollowCost MeasureFollowing(std::uint16_t port, const std::string& source,
                            std::chrono::seconds span) {
    const pid_t pid = StartProgram(ARDENTIDE_CLI, {"show", source, "--follow"});
    Client watcher(port);
    int pauses = 0;
    bool paused = false;
    std::chrono::steady_clock::duration pausedFor{};
    auto pausedSince = std::chrono::steady_clock::now();
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < span) {
        watcher.Send(live::StatusCommand());
        const bool now = live::ParseStatusReply(watcher.Receive()).state == live::RunState::Paused;
        const auto at = std::chrono::steady_clock::now();
        if (now && !paused) {
            ++pauses;
            pausedSince = at;
        } else if (!now && paused) {
            pausedFor += at - pausedSince;
        }
        paused = now;
        std::this_thread::sleep_for(2ms);
    }
    ::kill(pid, SIGINT);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const double seconds = std::chrono::duration<double>(span).count();
    return {pauses / seconds,
            std::chrono::duration<double, std::milli>(pausedFor).count() / seconds};
}

void Settle(benchmark::State& state) {
    state.PauseTiming();
    std::this_thread::sleep_for(kSettle);
    state.ResumeTiming();
}

} // namespace
} // namespace ardentide::bench

int main(int argc, char* argv[]) {
    using namespace ardentide;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (const auto why = test::RetroArchUnavailable(bench::kCore)) {
        std::cerr << "Cannot measure a running game: " << *why << "\n";
        return 1;
    }
    const test::TempDir dir;
    // Live backups of the tool go to the benchmark's own folder (show writes none).
    ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    const std::string content = dir.Write("test.sfc", test::TestRom(bench::kBatteryKiB));
    test::RetroArch retroArch(dir.path(), bench::kCore, content);
    if (!retroArch.WaitUntilPlaying()) {
        std::cerr << "RetroArch did not start the test program:\n" << retroArch.Log();
        return 1;
    }
    const std::uint16_t port = retroArch.Port();
    const std::string source = "retroarch://127.0.0.1:" + std::to_string(port);
    // Both read the program's memory, or nothing is measured.
    if (bench::ReadFloor(port) != test::TestRomWorkMemory() ||
        bench::RunCli({"show", source}) != 0) {
        std::cerr << "The running game cannot be read:\n" << retroArch.Log();
        return 1;
    }

    benchmark::RegisterBenchmark("live/show",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state) {
                                         bench::Settle(state);
                                         if (bench::RunCli({"show", source}) != 0)
                                             state.SkipWithError("show failed");
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("live/floor:pause_32_reads_at_once_resume",
                                 [&](benchmark::State& state) {
                                     for (auto _ : state) {
                                         bench::Settle(state);
                                         benchmark::DoNotOptimize(bench::ReadFloor(port));
                                     }
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    bench::RatioReporter reporter(
        {{"show of a running game", "live/show", "live/floor:pause_32_reads_at_once_resume", 1.5}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // Following costs the game no more than one pause a second.
    const bench::FollowCost cost = bench::MeasureFollowing(port, source, std::chrono::seconds(10));
    std::printf("show --follow: %.2f pauses per second (goal: at most 1), paused %.1f ms per "
                "second: %s\n",
                cost.pausesPerSecond, cost.pausedMsPerSecond,
                cost.pausesPerSecond <= 1.0 ? "met" : "NOT MET");
    retroArch.Stop();
    return 0;
}
