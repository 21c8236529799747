#include "stores/live_source.h"

#include "stores/running_game_source.h"

#include "formats/live_memory_layer.h"
#include "model/layout.h"
#include "stores/address_parts.h"
#include "stores/backups.h"

#include <algorithm>

namespace ardentide::live {
namespace {

namespace L = layout;
namespace fs = std::filesystem;

constexpr std::string_view kAddressForm = "retroarch://HOST or retroarch://HOST:PORT";

// A run of bytes that differ between the memory as read and as it is to be.
struct Change {
    std::size_t offset = 0;
    std::size_t length = 0;
};

std::vector<Change> Changes(layers::ByteView before, layers::ByteView after) {
    std::vector<Change> changes;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        std::size_t end = i;
        while (end < before.size() && before[end] != after[end])
            ++end;
        changes.push_back({i, end - i});
        i = end;
    }
    return changes;
}

// The running game's work memory, read while the game stands still.
struct Reading {
    Report error;
    std::string game;
    std::string crc32;
    Bytes memory;
    bool pausedHere = false; // the read paused the game, and it is still paused
};

// Resumes the game this program paused. Where it still stands, returns what the player learns of
// it: why, and that they resume it themselves; nothing when it plays on.
Report ResumeGame(RetroArchConsole& console, const RetroArchConsole::ResumeSent* sent = nullptr) {
    Report error = sent != nullptr ? console.ResumeAfter(*sent) : console.Resume();
    if (error.empty())
        return {};
    if (console.Cancelled())
        return Report(ARDENTIDE_TEXT("io", "The game is left paused; resume it in RetroArch."));
    return Report(ARDENTIDE_TEXT("io", "The game could not be resumed: %1 Resume it in RetroArch."),
                  std::move(error));
}

// what, then note when there is one.
Report Then(Report what, Report note) {
    if (note.empty())
        return what;
    return Report(ARDENTIDE_TEXT("io", "%1 %2"), std::move(what), std::move(note));
}

// resumeWithReads: a game paused here to be read is let go in the reads' own batch (see
// RetroArchConsole::ReadThenResume) rather than after their replies.
Reading ReadGame(RetroArchConsole& console, bool stayPaused, bool resumeWithReads = true) {
    Reading reading;
    StatusReply status;
    if ((reading.error = console.Status(status)).empty()) {
        if (status.state == RunState::Contentless)
            reading.error = console.NoGame();
        else
            reading.error = console.Pause(status, reading.pausedHere);
    }
    if (!reading.error.empty())
        return reading;
    reading.game = status.content;
    reading.crc32 = status.crc32;
    const RetroArchConsole::Range whole{kWorkMemoryAddress, L::kWorkMemorySize};
    std::vector<Bytes> read;
    std::size_t failed = 0;
    RetroArchConsole::ResumeSent sent;
    const bool together = resumeWithReads && !stayPaused && reading.pausedHere;
    reading.error = together ? console.ReadThenResume(std::span(&whole, 1), read, failed, sent)
                             : console.Read(std::span(&whole, 1), read, failed);
    if (reading.error.empty())
        reading.memory = std::move(read.front());
    // A save reads with the game kept paused, unless the read failed.
    if (!reading.pausedHere || (stayPaused && reading.error.empty()))
        return reading;
    reading.pausedHere = false;
    Report resumed = ResumeGame(console, together ? &sent : nullptr);
    if (!reading.error.empty()) {
        reading.error = Then(std::move(reading.error), std::move(resumed));
    } else if (!resumed.empty()) {
        // A game that cannot play on after it was read is no good start for a load.
        reading.error = std::move(resumed);
    } else if (together && sent.readAfterToggle) {
        // A reply was lost and its read went again once the game was let go: those bytes may
        // come from the game as it ran. It is read again, and resumed after the reads.
        return ReadGame(console, stayPaused, false);
    }
    return reading;
}

// Writes every change of after over before into the game and reads it back. Returns what failed
// with what was written before it, or nothing.
Report WriteChanges(RetroArchConsole& console, layers::ByteView before, layers::ByteView after) {
    const std::vector<Change> changes = Changes(before, after);
    std::vector<std::string> written;
    // what ends as a sentence.
    const auto failure = [&](Report::Value what, std::size_t changesWritten) {
        if (written.empty())
            return Report(ARDENTIDE_TEXT("io", "%1 Nothing was written to the game."),
                          std::move(what));
        std::string list;
        for (const std::string& w : written)
            list += (list.empty() ? "" : ", ") + w;
        return Report(ARDENTIDE_TEXT("io", "%1 Written before that (%2 of %3 changed ranges): %4."),
                      std::move(what), std::to_string(changesWritten),
                      std::to_string(changes.size()), list);
    };
    // Every write is sent together, then every read-back: RetroArch answers in the order it
    // reads, so a read sent with the writes could overtake a write sent again.
    std::vector<RetroArchConsole::Block> blocks;
    std::vector<RetroArchConsole::Range> ranges;
    for (const Change& c : changes) {
        const auto at = static_cast<std::uint32_t>(kWorkMemoryAddress + c.offset);
        blocks.push_back({at, after.subspan(c.offset, c.length)});
        ranges.push_back({at, c.length});
    }
    std::vector<std::vector<RetroArchConsole::Run>> confirmed;
    const Report writeError = console.Write(blocks, confirmed);
    for (std::size_t i = 0; i < changes.size(); ++i)
        for (const RetroArchConsole::Run& run : confirmed[i])
            written.push_back(RangeText(changes[i].offset + run.offset, run.length) + " (" +
                              BytesText(run.length) + ")");
    // A change counts once, however many runs of it were confirmed.
    const auto changesWritten = static_cast<std::size_t>(std::count_if(
        confirmed.begin(), confirmed.end(), [](const auto& runs) { return !runs.empty(); }));
    if (!writeError.empty())
        return failure(writeError, changesWritten);
    // Read back what was written: the game holds it, or the player hears of it.
    std::vector<Bytes> back;
    std::size_t failed = 0;
    const Report readError = console.Read(ranges, back, failed);
    for (std::size_t i = 0; i < back.size(); ++i)
        if (!std::equal(back[i].begin(), back[i].end(),
                        after.begin() + static_cast<long>(changes[i].offset)))
            return failure(
                Report(ARDENTIDE_TEXT("io", "the game holds other bytes at %1 than were written."),
                       RangeText(changes[i].offset, changes[i].length)),
                changesWritten);
    if (!readError.empty())
        return failure(
            Report(ARDENTIDE_TEXT("io", "the bytes written could not be read back: %1"), readError),
            changesWritten);
    return {};
}

std::string Parsed(const std::string& source, std::optional<LiveAddress>& address) {
    std::string why;
    address = ParseLiveSource(source, why);
    return why;
}

Report PutBack(const std::string& backup, const std::string& source) {
    return Report(ARDENTIDE_TEXT("io", "The game is left paused. Its memory as it was is kept in "
                                       "%1; %2 (or File > Restore Backup) puts it back."),
                  Quoted(backup), Quoted("ardentide-cli restore " + source + " " + backup));
}

} // namespace

bool IsLiveSource(std::string_view text) {
    return text.substr(0, kScheme.size()) == kScheme;
}

std::optional<LiveAddress> ParseLiveSource(std::string_view text, std::string& why) {
    const auto fail = [&](const std::string& reason) -> std::optional<LiveAddress> {
        why = reason + " (" + std::string(kAddressForm) + ")";
        return std::nullopt;
    };
    if (!IsLiveSource(text))
        return fail("not a RetroArch address");
    std::string_view rest = text.substr(kScheme.size());
    if (!rest.empty() && rest.back() == '/')
        rest.remove_suffix(1);
    LiveAddress address;
    std::string_view host, port;
    if (!rest.empty() && rest.front() == '[') { // an IPv6 address: [::1]:55355
        const auto close = rest.find(']');
        if (close == std::string_view::npos)
            return fail("the host's \"[\" is not closed");
        host = rest.substr(1, close - 1);
        const std::string_view after = rest.substr(close + 1);
        if (!after.empty() && after.front() != ':')
            return fail("only a port may follow the host");
        port = after.empty() ? after : after.substr(1);
        if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != host.npos)
            return fail("the host is no IPv6 address");
        if (!after.empty() && port.empty())
            return fail("the port is missing after \":\"");
    } else {
        const auto colon = rest.find(':');
        host = rest.substr(0, colon);
        if (colon != std::string_view::npos) {
            port = rest.substr(colon + 1);
            if (port.empty())
                return fail("the port is missing after \":\"");
        }
        if (host.empty())
            return fail("the host is missing");
        if (!live::IsHostName(host))
            return fail(std::string(live::kHostCharactersFault));
    }
    if (host.size() > live::kLongestHost)
        return fail(std::string(live::kHostLengthFault));
    address.host = std::string(host);
    if (!port.empty()) {
        const auto number = live::PortOf(port);
        if (!number)
            return fail(std::string(live::kPortFault));
        address.port = *number;
    }
    return address;
}

std::string LiveSourceText(const LiveAddress& address) {
    const bool v6 = address.host.find(':') != std::string::npos;
    return std::string(kScheme) + (v6 ? "[" + address.host + "]" : address.host) + ":" +
           std::to_string(address.port);
}

namespace {

// The running game's work memory is read while the game stands still; a save or a restore keeps
// it paused (when it paused it) until it ends.
class LiveSource final : public RunningGameSource {
public:
    LiveSource(std::string source, const SourceTiming& timing)
        : RunningGameSource(std::move(source),
                            ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup holds the "
                                                 "memory of %3, but RetroArch runs %4. Nothing "
                                                 "was written to the game.")) {
        if (const std::string why = Parsed(source_, address_); !why.empty())
            why_ = why;
        else
            console_.emplace(*address_, timing);
    }

    std::string Format(const std::string&) const override {
        return console_->Name() + ", running \"" + reading_.game + "\"";
    }

    SourceRead Read(SourceUse use, const std::string& backup) override {
        // A game that cannot play on after it was read is no good start for a load; a save or a
        // restore keeps it still until it has written.
        reading_ = ReadGame(*console_, use != SourceUse::Load);
        SourceRead read;
        if (reading_.error.empty()) {
            read.bytes = layers::LiveMemoryFile(reading_.game, reading_.memory);
            return read;
        }
        read.error = ReadFailed(use, backup, reading_.error);
        return read;
    }

    std::string RunningGame() const override {
        return reading_.game + " (CRC32 " + reading_.crc32 + ")";
    }

    BackupResult KeepBackup(const Bytes& present, std::chrono::system_clock::time_point now,
                            BackupFor use) override {
        return WriteLiveBackup(source_, reading_.game, present, now, use);
    }

    // Only the ranges that differ are written, and read back; a failure leaves the game paused
    // with what was written before it.
    SourceWrite Write(const Bytes& present, const Bytes& wanted, const WriteProbe&, SourceUse use,
                      const std::string& keptAs, const std::string& restoring) override {
        const layers::ByteView from =
            layers::ByteView(present).subspan(layers::kLiveMemoryHeaderLength);
        const layers::ByteView to =
            layers::ByteView(wanted).subspan(layers::kLiveMemoryHeaderLength);
        Report error = WriteChanges(*console_, from, to);
        if (error.empty())
            return {};
        if (use == SourceUse::Restore)
            return {Report(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: %3 %4"),
                           Quoted(source_), Quoted(restoring), std::move(error),
                           PutBack(keptAs, source_)),
                    true};
        return {Report(ARDENTIDE_TEXT("io", "Cannot save to %1: %2 %3"), Quoted(source_),
                       std::move(error), PutBack(keptAs, source_)),
                true};
    }

    // Nothing was written: the game plays on, or the message says why it does not.
    Report Failed(Report message) override {
        if (!reading_.pausedHere)
            return message;
        reading_.pausedHere = false;
        return Then(std::move(message), ResumeGame(*console_));
    }

    Report Done(SourceUse use) override {
        if (!reading_.pausedHere)
            return {};
        reading_.pausedHere = false;
        Report note = ResumeGame(*console_);
        if (note.empty())
            return {};
        if (use == SourceUse::Restore)
            return Report(ARDENTIDE_TEXT("io", "The backup was put back. %1"), std::move(note));
        return Report(ARDENTIDE_TEXT("io", "The changes were written. %1"), std::move(note));
    }

    Report PlayOn() override {
        if (!why_.empty())
            return Report(ARDENTIDE_TEXT("io", "Cannot resume %1: %2."), Quoted(source_), why_);
        return console_->Resume();
    }

private:
    std::optional<LiveAddress> address_;
    std::optional<RetroArchConsole> console_;
    Reading reading_;
};

} // namespace

std::unique_ptr<Source> OpenLiveSource(const std::string& source, const SourceTiming& timing) {
    return std::make_unique<LiveSource>(source, timing);
}

} // namespace ardentide::live
