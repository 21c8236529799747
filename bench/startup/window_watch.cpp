// Starts a program and prints the milliseconds until the X server maps its first top-level window,
// then ends the program. Watching the server rather than the program lets the editor and any other
// Qt program be timed the same way, without changing either.
//   ardentide-window-watch TIMEOUT_MS PROGRAM [ARGUMENTS...]
// Exits with 1 when no window is mapped within the time or the program ends first.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

enum class Outcome { Mapped, TimedOut, Exited };

// Waits for a top-level window of the program to be mapped.
Outcome WaitForMap(xcb_connection_t* x, pid_t child, Clock::time_point deadline) {
    const int fd = xcb_get_file_descriptor(x);
    constexpr int kPollMs = 20; // also how soon an early exit of the program is noticed
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event,
                                                                                   &std::free);
            constexpr std::uint8_t kEventCodeMask = 0x7F; // the top bit marks sent events
            if ((event->response_type & kEventCodeMask) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect)
                return Outcome::Mapped; // menus and tool tips set override_redirect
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TIMEOUT_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const auto timeout = std::chrono::milliseconds(std::atoi(argv[1]));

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
        ::execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        ::_exit(127);
    }
    if (child < 0) {
        std::perror("fork");
        return 2;
    }
    const Outcome outcome = WaitForMap(x, child, start + timeout);
    const double elapsed = MillisecondsSince(start);
    if (outcome != Outcome::Exited) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    xcb_disconnect(x);
    if (outcome != Outcome::Mapped) {
        std::fprintf(stderr, "%s showed no window\n", argv[2]);
        return 1;
    }
    std::printf("%.1f\n", elapsed);
    return 0;
}
