/*
 * Talks to RetroArch over UDP as questions and answers: a command goes out, and replies are read
 * until one answers it or the attempts run out. Ask holds that loop; status, reads and writes hand
 * it a check that tells their own answer from a stray one. Pausing and resuming send a toggle that
 * has no reply, and watch the status instead. The first Ask opens link_, so code that sends on it
 * directly must have asked for the status before. The calls that talk to RetroArch return an empty
 * string on success.
 */
#include "retroarch_console.h"

#include "udp_link.h"

#include <thread>

namespace ardentide::live {
namespace {

// How often the status is asked while waiting for a pause or a resume to take effect.
constexpr std::chrono::milliseconds kStatusPoll{20};

// An IPv6 host gets brackets, so that ::1 with port 55355 reads [::1]:55355.
std::string HostText(const std::string& host) {
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

} // namespace

// Opens no link yet, so an unreachable host shows at the first command.
RetroArchConsole::RetroArchConsole(LiveAddress address, ConsoleTiming timing)
    : address_(std::move(address)), timing_(timing) {}

// Defined here, where udp_link.h makes UdpLink a complete type.
RetroArchConsole::~RetroArchConsole() = default;

std::string RetroArchConsole::Name() const {
    return "RetroArch on " + HostText(Printable(address_.host)) + ":" +
           std::to_string(address_.port);
}

// Sends the command until a reply answers it or the attempts run out. check reads a reply and
// returns whether it answers this command, setting error when the answer is a failure.
template <typename Check>
std::string RetroArchConsole::Ask(const std::string& command, Check check) {
    // Opened once and reused by later commands; after a failed opening the next command tries
    // again.
    if (!link_) {
        std::string error;
        link_ = UdpLink::Open(address_.host, address_.port, error);
        if (!link_)
            return Name() + " cannot be reached: " + error;
    }
    std::string other; // the last reply that answered something else
    bool refused = false;
    for (int attempt = 0; attempt < timing_.attempts; ++attempt) {
        // Late replies to earlier commands are thrown away, so they are less likely to be taken
        // for the answer to this one.
        link_->Drain();
        std::string error;
        if (!link_->Send(command, error))
            return Name() + " cannot be reached: " + error;
        // The deadline is fixed per attempt, so stray replies shorten the remaining wait and
        // cannot extend it.
        const auto deadline = std::chrono::steady_clock::now() + timing_.replyWait;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                break;
            const std::optional<std::string> reply = link_->Receive(left, refused);
            if (!reply)
                break;
            // A true return ends the question, whether error is empty (success) or holds a
            // refusal. A refusal is not sent again.
            if (check(*reply, error))
                return error;
            other = *reply;
        }
        if (refused)
            break; // nothing listens there: sending again changes nothing
    }
    // Keeps the first two words for the message, so "A B C" becomes "A B" and the data of a long
    // write is left out. A command with fewer than two spaces is kept whole.
    const std::string shortCommand = command.substr(0, command.find(' ', command.find(' ') + 1));
    if (!other.empty())
        return Name() + " gave no answer to " + shortCommand + " (its last reply: \"" +
               Printable(other) + "\")";
    return Name() + " did not answer" + (refused ? " (nothing listens on that port)" : "") +
           "; is network_cmd_enable on?";
}

std::string RetroArchConsole::Status(StatusReply& status) {
    return Ask(StatusCommand(), [&](const std::string& reply, std::string& error) {
        StatusReply parsed = ParseStatusReply(reply);
        // A reply that is no status belongs to something else; Ask goes on listening, and status
        // keeps its old value.
        if (!parsed.error.empty())
            return false;
        status = std::move(parsed);
        error.clear();
        return true;
    });
}

// Returns nothing once the state is reached, the word "timeout" when it is not, and otherwise the
// error of a failed status. Pause and Resume compare with that exact word to decide whether to try
// again.
std::string RetroArchConsole::WaitFor(RunState state) {
    const auto deadline = std::chrono::steady_clock::now() + timing_.replyWait;
    StatusReply status;
    do {
        if (std::string error = Status(status); !error.empty())
            return error;
        if (status.state == state)
            return {};
        // The deadline is looked at only after a poll, so the status is asked at least once.
        std::this_thread::sleep_for(kStatusPoll);
    } while (std::chrono::steady_clock::now() < deadline);
    return "timeout";
}

// paused becomes true only when this call stopped the game. A game that already stood still
// succeeds with false, which tells the caller not to resume it.
std::string RetroArchConsole::Pause(bool& paused) {
    paused = false;
    StatusReply status;
    if (std::string error = Status(status); !error.empty())
        return error;
    if (status.state == RunState::Contentless)
        return Name() + " runs no game";
    if (status.state == RunState::Paused)
        return {};
    // The toggle has no reply: it took effect once the status says so. It is sent again only
    // while the status still says the game plays.
    for (int attempt = 0; attempt < timing_.attempts; ++attempt) {
        std::string error;
        // Sent past Ask, which would repeat it for want of a reply, and a second toggle would undo
        // the first. The status call above has opened link_.
        if (!link_->Send(PauseToggleCommand(), error))
            return Name() + " cannot be reached: " + error;
        const std::string waited = WaitFor(RunState::Paused);
        if (waited.empty()) {
            paused = true;
            return {};
        }
        if (waited != "timeout")
            return waited;
    }
    return Name() + " did not pause the game";
}

std::string RetroArchConsole::Resume() {
    StatusReply status;
    for (int attempt = 0; attempt < timing_.attempts; ++attempt) {
        // Asked again before each toggle: one that took effect late is noticed here instead of
        // being reversed.
        if (std::string error = Status(status); !error.empty())
            return error;
        // No game at all counts as resumed too, as there is nothing to toggle.
        if (status.state != RunState::Paused)
            return {};
        std::string error;
        if (!link_->Send(PauseToggleCommand(), error))
            return Name() + " cannot be reached: " + error;
        const std::string waited = WaitFor(RunState::Playing);
        if (waited.empty())
            return {};
        if (waited != "timeout")
            return waited;
    }
    return Name() + " did not resume the game";
}

// Whether a reply answers the read or write of at, and with what failure (none for data).
bool RetroArchConsole::Settled(Answer answer, const std::string& reason, const char* verb,
                               std::uint32_t at, std::string& failure) const {
    // False keeps Ask listening; true ends the question, with failure as its result.
    switch (answer) {
    case Answer::Other:
        return false;
    case Answer::Data:
        failure.clear();
        return true;
    case Answer::Refused:
        failure = Name() + " refused to " + verb + " " + AddressText(at) + ": " + reason;
        return true;
    case Answer::Malformed:
        failure = Name() + " answered the " + verb + " of " + AddressText(at) +
                  " with a malformed reply (" + reason + ")";
        return true;
    }
    return false;
}

// Reads piece by piece, each at its own address. After an error, into holds the pieces that came
// before it.
std::string RetroArchConsole::Read(std::uint32_t address, std::size_t count, Bytes& into) {
    into.clear();
    into.reserve(count);
    for (std::size_t done = 0; done < count;) {
        const std::size_t chunk = std::min(kMostBytesPerRead, count - done);
        const auto at = static_cast<std::uint32_t>(address + done);
        std::string error =
            Ask(ReadCommand(at, chunk), [&](const std::string& reply, std::string& failure) {
                ReadReply read = ParseReadReply(reply, at, chunk);
                // Appended only for data that answers this very address and length, so the pieces
                // stay in order and none is added twice.
                if (read.answer == Answer::Data)
                    into.insert(into.end(), read.bytes.begin(), read.bytes.end());
                return Settled(read.answer, read.reason, "read", at, failure);
            });
        if (!error.empty())
            return error;
        done += chunk;
    }
    return {};
}

std::string RetroArchConsole::Write(std::uint32_t address, std::span<const std::uint8_t> bytes,
                                    std::size_t& written) {
    written = 0;
    // done is written itself under another name, so the caller sees how far the write came even
    // when it fails. It grows only after a piece was acknowledged.
    for (std::size_t& done = written; done < bytes.size();) {
        const std::size_t chunk = std::min(kMostBytesPerWrite, bytes.size() - done);
        const auto at = static_cast<std::uint32_t>(address + done);
        std::string error =
            Ask(WriteCommand(at, bytes.subspan(done, chunk)),
                [&](const std::string& reply, std::string& failure) {
                    const WriteReply write = ParseWriteReply(reply, at, chunk);
                    return Settled(write.answer, write.reason, "write", at, failure);
                });
        if (!error.empty())
            return error;
        done += chunk;
    }
    return {};
}

} // namespace ardentide::live
