#include "stores/retroarch_console.h"

#include "stores/udp_link.h"

#include <thread>

namespace ardentide::live {
namespace {

// How often the status is asked while waiting for a pause or a resume to take effect.
constexpr std::chrono::milliseconds kStatusPoll{20};
// How long a wait for a reply goes on before it looks whether the player stopped waiting.
constexpr std::chrono::milliseconds kCancelPoll{50};

std::string HostText(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

} // namespace

RetroArchConsole::RetroArchConsole(LiveAddress address, ConsoleTiming timing)
    : address_(std::move(address)), timing_(timing) {}

RetroArchConsole::~RetroArchConsole() = default;

Report RetroArchConsole::Who() const {
    return Report(ARDENTIDE_TEXT("io", "RetroArch on %1"),
                  HostText(Printable(address_.host)) + ":" + std::to_string(address_.port));
}

std::string RetroArchConsole::Name() const {
    return "RetroArch on " + HostText(Printable(address_.host)) + ":" +
           std::to_string(address_.port);
}

// Sends the command until a reply answers it or the attempts run out. check reads a reply and
// returns whether it answers this command, setting error when the answer is a failure.
template <typename Check> Report RetroArchConsole::Ask(const std::string& command, Check check) {
    const auto unreachable = [this](const std::string& why) {
        return Report(ARDENTIDE_TEXT("io", "%1 cannot be reached: %2."), Who(), why);
    };
    if (!link_) {
        std::string error;
        link_ = UdpLink::Open(address_.host, address_.port, error);
        if (!link_)
            return unreachable(error);
    }
    std::string other; // the last reply that answered something else
    bool refused = false;
    for (int attempt = 0; attempt < timing_.attempts; ++attempt) {
        if (Cancelled())
            return Stopped();
        link_->Drain();
        std::string error;
        if (!link_->Send(command, error))
            return unreachable(error);
        const auto deadline = std::chrono::steady_clock::now() + timing_.replyWait;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            if (Cancelled())
                return Stopped();
            const std::optional<std::string> reply =
                link_->Receive(std::min(left, kCancelPoll), refused);
            if (!reply)
                continue;
            if (Report failure; check(*reply, failure))
                return failure;
            other = *reply;
        }
        if (refused)
            break; // nothing listens there: sending again changes nothing
    }
    const std::string shortCommand = command.substr(0, command.find(' ', command.find(' ') + 1));
    if (!other.empty())
        return Report(ARDENTIDE_TEXT("io", "%1 gave no answer to %2 (its last reply: \"%3\")."),
                      Who(), shortCommand, Printable(other));
    if (refused)
        return Report(ARDENTIDE_TEXT("io", "%1 did not answer (nothing listens on that port); is "
                                           "network_cmd_enable on?"),
                      Who());
    return Report(ARDENTIDE_TEXT("io", "%1 did not answer; is network_cmd_enable on?"), Who());
}

Report RetroArchConsole::Status(StatusReply& status) {
    return Ask(StatusCommand(), [&](const std::string& reply, Report&) {
        StatusReply parsed = ParseStatusReply(reply);
        if (!parsed.error.empty())
            return false;
        status = std::move(parsed);
        return true;
    });
}

Report RetroArchConsole::WaitFor(RunState state, bool& timedOut) {
    timedOut = false;
    const auto deadline = std::chrono::steady_clock::now() + timing_.replyWait;
    StatusReply status;
    do {
        if (Report error = Status(status); !error.empty())
            return error;
        if (status.state == state)
            return {};
        if (Cancelled())
            return Stopped();
        std::this_thread::sleep_for(kStatusPoll);
    } while (std::chrono::steady_clock::now() < deadline);
    timedOut = true;
    return {};
}

Report RetroArchConsole::Pause(bool& paused) {
    paused = false;
    StatusReply status;
    if (Report error = Status(status); !error.empty())
        return error;
    if (status.state == RunState::Contentless)
        return NoGame();
    if (status.state == RunState::Paused)
        return {};
    // The toggle has no reply: it took effect once the status says so. It is sent again only
    // while the status still says the game plays.
    for (int attempt = 0; attempt < timing_.attempts; ++attempt) {
        std::string error;
        if (!link_->Send(PauseToggleCommand(), error))
            return Report(ARDENTIDE_TEXT("io", "%1 cannot be reached: %2."), Who(), error);
        bool timedOut = false;
        if (Report waited = WaitFor(RunState::Paused, timedOut); !waited.empty())
            return waited;
        if (!timedOut) {
            paused = true;
            return {};
        }
    }
    return Report(ARDENTIDE_TEXT("io", "%1 did not pause the game."), Who());
}

Report RetroArchConsole::Resume() {
    StatusReply status;
    for (int attempt = 0; attempt < timing_.attempts; ++attempt) {
        if (Report error = Status(status); !error.empty())
            return error;
        if (status.state != RunState::Paused)
            return {};
        std::string error;
        if (!link_->Send(PauseToggleCommand(), error))
            return Report(ARDENTIDE_TEXT("io", "%1 cannot be reached: %2."), Who(), error);
        bool timedOut = false;
        if (Report waited = WaitFor(RunState::Playing, timedOut); !waited.empty())
            return waited;
        if (!timedOut)
            return {};
    }
    return Report(ARDENTIDE_TEXT("io", "%1 did not resume the game."), Who());
}

bool RetroArchConsole::Cancelled() const {
    return timing_.cancel != nullptr && timing_.cancel->load();
}

Report RetroArchConsole::Stopped() const {
    return Report(ARDENTIDE_TEXT("io", "the wait for %1 was cancelled."), Who());
}

Report RetroArchConsole::NoGame() const {
    return Report(ARDENTIDE_TEXT("io", "%1 runs no game."), Who());
}

// Whether a reply answers the read (or write) of at, and with what failure (none for data).
bool RetroArchConsole::Settled(Answer answer, const std::string& reason, bool read,
                               std::uint32_t at, Report& failure) const {
    switch (answer) {
    case Answer::Other:
        return false;
    case Answer::Data:
        failure = {};
        return true;
    case Answer::Refused:
        failure = read ? Report(ARDENTIDE_TEXT("io", "%1 refused to read %2: %3."), Who(),
                                AddressText(at), reason)
                       : Report(ARDENTIDE_TEXT("io", "%1 refused to write %2: %3."), Who(),
                                AddressText(at), reason);
        return true;
    case Answer::Malformed:
        failure = read ? Report(ARDENTIDE_TEXT("io", "%1 answered the read of %2 with a malformed "
                                                     "reply (%3)."),
                                Who(), AddressText(at), reason)
                       : Report(ARDENTIDE_TEXT("io", "%1 answered the write of %2 with a "
                                                     "malformed reply (%3)."),
                                Who(), AddressText(at), reason);
        return true;
    }
    return false;
}

Report RetroArchConsole::Read(std::uint32_t address, std::size_t count, Bytes& into) {
    into.clear();
    into.reserve(count);
    for (std::size_t done = 0; done < count;) {
        const std::size_t chunk = std::min(kMostBytesPerRead, count - done);
        const auto at = static_cast<std::uint32_t>(address + done);
        Report error = Ask(ReadCommand(at, chunk), [&](const std::string& reply, Report& failure) {
            ReadReply read = ParseReadReply(reply, at, chunk);
            if (read.answer == Answer::Data)
                into.insert(into.end(), read.bytes.begin(), read.bytes.end());
            return Settled(read.answer, read.reason, true, at, failure);
        });
        if (!error.empty())
            return error;
        done += chunk;
    }
    return {};
}

Report RetroArchConsole::Write(std::uint32_t address, std::span<const std::uint8_t> bytes,
                               std::size_t& written) {
    written = 0;
    for (std::size_t& done = written; done < bytes.size();) {
        const std::size_t chunk = std::min(kMostBytesPerWrite, bytes.size() - done);
        const auto at = static_cast<std::uint32_t>(address + done);
        Report error = Ask(WriteCommand(at, bytes.subspan(done, chunk)),
                           [&](const std::string& reply, Report& failure) {
                               const WriteReply write = ParseWriteReply(reply, at, chunk);
                               return Settled(write.answer, write.reason, false, at, failure);
                           });
        if (!error.empty())
            return error;
        done += chunk;
    }
    return {};
}

} // namespace ardentide::live
