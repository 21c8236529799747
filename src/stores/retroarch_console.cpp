#include "stores/retroarch_console.h"

#include "stores/udp_link.h"

namespace ardentide::live {
namespace {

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

Report RetroArchConsole::Unreachable(const std::string& why) const {
    return Report(ARDENTIDE_TEXT("io", "%1 cannot be reached: %2."), Who(), why);
}

// command got no reply that answers it; other is the last reply that answered nothing.
Report RetroArchConsole::NoAnswer(const std::string& command, const std::string& other,
                                  bool refused) const {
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

template <typename Check>
Report RetroArchConsole::AskAll(const std::vector<std::string>& commands, Check check,
                                std::size_t& failed, Last* last) {
    using Clock = std::chrono::steady_clock;
    failed = commands.size();
    if (!link_) {
        std::string error;
        link_ = UdpLink::Open(address_.host, address_.port, error);
        if (!link_) {
            failed = 0;
            return Unreachable(error);
        }
    }
    struct Question {
        int sends = 0;
        bool waiting = false; // sent, and its wait not over
        bool settled = false;
        Clock::time_point deadline;
        std::string other; // the last reply, while it waited, that answered nothing asked
    };
    std::vector<Question> questions(commands.size());
    Report failure;
    // Only the first failure in order counts: a command after it is not sent any more, and one
    // already sent is not sent again.
    const auto fail = [&](std::size_t i, Report why) {
        if (i < failed) {
            failed = i;
            failure = std::move(why);
        }
    };
    const std::size_t window = std::max<std::size_t>(1, link_->RepliesHeld());
    std::size_t waiting = 0;
    std::size_t unsent = 0; // commands before it were sent at least once
    bool refused = false;
    for (;;) {
        // Waits that ran out: the command goes again while it has attempts left.
        const auto now = Clock::now();
        std::vector<std::size_t> again;
        for (std::size_t i = 0; i < unsent; ++i) {
            Question& q = questions[i];
            if (!q.waiting || q.deadline > now)
                continue;
            q.waiting = false;
            --waiting;
            if (i >= failed)
                continue;
            // Where nothing listens, sending again changes nothing.
            if (q.sends < timing_.attempts && !refused)
                again.push_back(i);
            else
                fail(i, NoAnswer(commands[i], q.other, refused));
        }
        // Commands sent again, then new ones, in order, while the buffer holds their replies.
        const auto send = [&](std::size_t i) {
            if (Cancelled()) {
                fail(i, Stopped());
                return false;
            }
            // A reply waiting now answers a question asked before; none of this batch waits.
            if (waiting == 0)
                link_->Drain();
            std::string error;
            if (!link_->Send(commands[i], error)) {
                fail(i, Unreachable(error));
                return false;
            }
            Question& q = questions[i];
            ++q.sends;
            q.waiting = true;
            q.deadline = Clock::now() + timing_.replyWait;
            ++waiting;
            return true;
        };
        for (const std::size_t i : again) {
            if (i >= failed)
                continue;
            if (last != nullptr && last->sent)
                last->firstSentAgainAfter = std::min(last->firstSentAgainAfter, i);
            if (!send(i))
                return failure;
        }
        while (waiting < window && unsent < failed && unsent < commands.size()) {
            if (!send(unsent))
                return failure;
            ++unsent;
        }
        if (last != nullptr && !last->sent && unsent == commands.size() &&
            failed == commands.size() && !Cancelled()) {
            // Unsent, it changes nothing: whoever needs it to have gone looks at sent.
            std::string ignored;
            last->sent = link_->Send(last->command, ignored);
        }
        // Done when nothing before the first failure is left to ask, and no reply is awaited.
        std::size_t open = 0;
        while (open < failed && open < commands.size() && questions[open].settled)
            ++open;
        if (open == std::min(failed, commands.size()) && waiting == 0)
            return failure;
        if (Cancelled()) {
            fail(open, Stopped());
            return failure;
        }
        auto wake = Clock::now() + kCancelPoll;
        for (std::size_t i = 0; i < unsent; ++i)
            if (questions[i].waiting)
                wake = std::min(wake, questions[i].deadline);
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(wake - Clock::now());
        const std::optional<std::string> reply =
            link_->Receive(std::max(left, std::chrono::milliseconds(0)), refused);
        if (!reply)
            continue;
        bool answered = false;
        for (std::size_t i = 0; i < unsent && !answered; ++i) {
            Question& q = questions[i];
            Report why;
            if (q.settled || !check(i, *reply, why))
                continue;
            answered = true;
            q.settled = true;
            if (q.waiting) {
                q.waiting = false;
                --waiting;
            }
            if (!why.empty())
                fail(i, std::move(why));
        }
        if (!answered)
            for (Question& q : questions)
                if (q.waiting)
                    q.other = *reply;
    }
}

template <typename Check> Report RetroArchConsole::Ask(const std::string& command, Check check) {
    std::size_t failed = 0;
    return AskAll(
        {command},
        [&](std::size_t, const std::string& reply, Report& why) { return check(reply, why); },
        failed);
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
        // No pause between the questions: RetroArch answers each in a pass of its loop, which
        // paces them already.
        if (Cancelled())
            return Stopped();
    } while (std::chrono::steady_clock::now() < deadline);
    timedOut = true;
    return {};
}

Report RetroArchConsole::Pause(bool& paused) {
    StatusReply status;
    if (Report error = Status(status); !error.empty()) {
        paused = false;
        return error;
    }
    return Pause(status, paused);
}

Report RetroArchConsole::Pause(const StatusReply& status, bool& paused) {
    paused = false;
    if (status.state == RunState::Contentless)
        return NoGame();
    if (status.state == RunState::Paused)
        return {};
    // The toggle has no reply: it took effect once the status says so. It is sent again only
    // while the status still says the game plays.
    for (int attempt = 0; attempt < timing_.attempts; ++attempt) {
        std::string error;
        if (!link_->Send(PauseToggleCommand(), error))
            return Unreachable(error);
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
    if (Report error = Status(status); !error.empty())
        return error;
    return Resume(status);
}

Report RetroArchConsole::Resume(const StatusReply& asked) {
    StatusReply status = asked;
    for (int attempt = 0; attempt < timing_.attempts; ++attempt) {
        if (attempt > 0)
            if (Report error = Status(status); !error.empty())
                return error;
        if (status.state != RunState::Paused)
            return {};
        std::string error;
        if (!link_->Send(PauseToggleCommand(), error))
            return Unreachable(error);
        bool timedOut = false;
        if (Report waited = WaitFor(RunState::Playing, timedOut); !waited.empty())
            return waited;
        if (!timedOut)
            return {};
    }
    return Report(ARDENTIDE_TEXT("io", "%1 did not resume the game."), Who());
}

Report RetroArchConsole::ResumeAfter(const ResumeSent& sent) {
    if (!sent.toggled)
        return sent.statusKnown ? Resume(sent.status) : Resume();
    if (sent.statusKnown && sent.status.state == RunState::Contentless)
        return {};
    bool timedOut = false;
    if (sent.statusKnown && sent.status.state == RunState::Playing) {
        // The player resumed the game meanwhile, and the toggle paused it: once it did, the
        // game is resumed again. A toggle that got lost left it playing.
        if (Report error = WaitFor(RunState::Paused, timedOut); !error.empty())
            return error;
        return timedOut ? Report{} : Resume();
    }
    // A status asked in the toggle's own pass still says paused; the next one says playing.
    if (Report error = WaitFor(RunState::Playing, timedOut); !error.empty())
        return error;
    // Not playing in time: the toggle got lost, or the status before it did not say paused.
    return timedOut ? Resume() : Report{};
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
    const Range whole{address, count};
    std::vector<Bytes> read;
    std::size_t failed = 0;
    if (Report error = Read(std::span(&whole, 1), read, failed); !error.empty())
        return error;
    into = std::move(read.front());
    return {};
}

Report RetroArchConsole::Read(std::span<const Range> ranges, std::vector<Bytes>& into,
                              std::size_t& failed) {
    return Read(ranges, into, failed, nullptr);
}

Report RetroArchConsole::ReadThenResume(std::span<const Range> ranges, std::vector<Bytes>& into,
                                        std::size_t& failed, ResumeSent& sent) {
    sent = {};
    return Read(ranges, into, failed, &sent);
}

Report RetroArchConsole::Read(std::span<const Range> ranges, std::vector<Bytes>& into,
                              std::size_t& failed, ResumeSent* resume) {
    // Each range in commands of at most kMostBytesPerRead bytes; part tells whose they are.
    struct Part {
        std::size_t range = 0;
        std::uint32_t address = 0;
        std::size_t count = 0;
    };
    std::vector<Part> parts;
    std::vector<std::string> commands;
    for (std::size_t r = 0; r < ranges.size(); ++r)
        for (std::size_t done = 0; done < ranges[r].count; done += kMostBytesPerRead) {
            const Part part{r, static_cast<std::uint32_t>(ranges[r].address + done),
                            std::min(kMostBytesPerRead, ranges[r].count - done)};
            parts.push_back(part);
            commands.push_back(ReadCommand(part.address, part.count));
        }
    if (resume != nullptr)
        commands.push_back(StatusCommand());
    Last toggle{PauseToggleCommand()};
    std::vector<Bytes> bytes(parts.size());
    std::size_t failedPart = 0;
    Report error = AskAll(
        commands,
        [&](std::size_t i, const std::string& reply, Report& failure) {
            if (i == parts.size()) {
                StatusReply parsed = ParseStatusReply(reply);
                if (!parsed.error.empty())
                    return false;
                resume->status = std::move(parsed);
                resume->statusKnown = true;
                return true;
            }
            ReadReply read = ParseReadReply(reply, parts[i].address, parts[i].count);
            if (read.answer == Answer::Data)
                bytes[i] = std::move(read.bytes);
            return Settled(read.answer, read.reason, true, parts[i].address, failure);
        },
        failedPart, resume != nullptr ? &toggle : nullptr);
    if (resume != nullptr) {
        resume->toggled = toggle.sent;
        resume->readAfterToggle = toggle.firstSentAgainAfter < parts.size();
        // A status asked again after the toggle may already say what the toggle did.
        if (toggle.firstSentAgainAfter <= parts.size())
            resume->statusKnown = false;
    }
    into.assign(ranges.size(), Bytes{});
    for (Bytes& range : into)
        range.reserve(kMostBytesPerRead);
    // The status asked last fails only itself: the memory is read, and the resume asks again.
    if (failedPart >= parts.size()) {
        error = {};
        failedPart = parts.size();
    }
    failed = failedPart < parts.size() ? parts[failedPart].range : ranges.size();
    for (std::size_t i = 0; i < failedPart && i < parts.size(); ++i)
        into[parts[i].range].insert(into[parts[i].range].end(), bytes[i].begin(), bytes[i].end());
    into.resize(failed);
    return error;
}

Report RetroArchConsole::Write(std::span<const Block> blocks,
                               std::vector<std::vector<Run>>& confirmed) {
    struct Part {
        std::size_t block = 0;
        std::size_t offset = 0; // in the block
        std::size_t count = 0;
        std::uint32_t address = 0;
    };
    std::vector<Part> parts;
    std::vector<std::string> commands;
    for (std::size_t b = 0; b < blocks.size(); ++b)
        for (std::size_t done = 0; done < blocks[b].bytes.size(); done += kMostBytesPerWrite) {
            const std::size_t count = std::min(kMostBytesPerWrite, blocks[b].bytes.size() - done);
            const auto at = static_cast<std::uint32_t>(blocks[b].address + done);
            parts.push_back({b, done, count, at});
            commands.push_back(WriteCommand(at, blocks[b].bytes.subspan(done, count)));
        }
    std::vector<bool> written(parts.size(), false);
    std::size_t failed = 0;
    Report error = AskAll(
        commands,
        [&](std::size_t i, const std::string& reply, Report& failure) {
            const WriteReply write = ParseWriteReply(reply, parts[i].address, parts[i].count);
            written[i] = write.answer == Answer::Data;
            return Settled(write.answer, write.reason, false, parts[i].address, failure);
        },
        failed);
    confirmed.assign(blocks.size(), {});
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (!written[i])
            continue;
        std::vector<Run>& runs = confirmed[parts[i].block];
        if (!runs.empty() && runs.back().offset + runs.back().length == parts[i].offset)
            runs.back().length += parts[i].count;
        else
            runs.push_back({parts[i].offset, parts[i].count});
    }
    return error;
}

} // namespace ardentide::live
