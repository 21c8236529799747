// Starts a program and prints the milliseconds until the X server maps its first top-level window,
// then ends the program. Watching the server rather than the program lets the editor and any other
// Qt program be timed the same way, without changing either.
//   ardentide-window-watch TIMEOUT_MS PROGRAM [ARGUMENTS...]
// With --peak SETTLE_MS first, it prints instead the program's peak resident memory in KiB, read
// SETTLE_MS after the window was mapped (so that work the program defers until its window stands
// is counted too), just before the program is ended. With --size SETTLE_MS first, it prints the
// window's size as WIDTHxHEIGHT, SETTLE_MS after it was mapped (once the program has sized it).
// Exits with 1 when no window is mapped within the time or the program ends first.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

enum class Outcome { Mapped, TimedOut, Exited };

// Waits for a top-level window of the program to be mapped.
Outcome WaitForMap(xcb_connection_t* x, pid_t child, Clock::time_point deadline,
                   xcb_window_t& mapped) {
    const int fd = xcb_get_file_descriptor(x);
    constexpr int kPollMs = 20; // also how soon an early exit of the program is noticed
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event,
                                                                                   &std::free);
            constexpr std::uint8_t kEventCodeMask = 0x7F; // the top bit marks sent events
            if ((event->response_type & kEventCodeMask) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect) {
                mapped = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
                return Outcome::Mapped; // menus and tool tips set override_redirect
            }
        }
        if (::waitpid(child, nullptr, WNOHANG) == child)
            return Outcome::Exited;
        if (xcb_connection_has_error(x))
            break;
        pollfd readable{fd, POLLIN, 0};
        ::poll(&readable, 1, kPollMs);
    }
    return Outcome::TimedOut;
}

// The most the program has held in memory so far (VmHWM), in KiB; -1 where it cannot be read.
long PeakKib(pid_t child) {
    std::ifstream status("/proc/" + std::to_string(child) + "/status");
    const std::string key = "VmHWM:";
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    }
    return -1;
}

} // namespace

int main(int argc, char* argv[]) {
    int first = 1;
    long settleMs = -1; // only the time is asked for
    bool size = false;
    if (argc > 2 && (std::strcmp(argv[1], "--peak") == 0 || std::strcmp(argv[1], "--size") == 0)) {
        size = std::strcmp(argv[1], "--size") == 0;
        settleMs = std::atol(argv[2]);
        first = 3;
    }
    if (argc < first + 2) {
        std::fprintf(stderr,
                     "usage: %s [--peak|--size SETTLE_MS] TIMEOUT_MS PROGRAM [ARGUMENTS...]\n",
                     argv[0]);
        return 2;
    }
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[first]));
    char** program = argv + first + 1;

    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "cannot connect to the X server (DISPLAY)\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); // mask in force

    const auto start = Clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(xcb_get_file_descriptor(x));
        ::execvp(program[0], program);
        std::perror(program[0]);
        ::_exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    xcb_window_t window = XCB_NONE;
    Outcome outcome = WaitForMap(x, child, start + timeout, window);
    const double elapsed = MillisecondsSince(start);
    long peak = -1;
    int width = 0, height = 0;
    if (outcome == Outcome::Mapped && settleMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
        peak = PeakKib(child);
        if (xcb_get_geometry_reply_t* g =
                xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr)) {
            width = g->width;
            height = g->height;
            std::free(g);
        }
        if (::waitpid(child, nullptr, WNOHANG) == child)
            outcome = Outcome::Exited; // ended while settling: its figure is not the window's
    }
    if (outcome != Outcome::Exited) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    xcb_disconnect(x);
    if (outcome != Outcome::Mapped) {
        std::fprintf(stderr, "%s showed no window\n", program[0]);
        return 1;
    }
    if (settleMs < 0) {
        std::printf("%.1f\n", elapsed);
    } else if (size) {
        std::printf("%dx%d\n", width, height);
    } else if (peak < 0) {
        std::fprintf(stderr, "cannot read the peak memory of %s\n", program[0]);
        return 1;
    } else {
        std::printf("%ld\n", peak);
    }
    return 0;
}
