/*
 * Loads, saves and restores a game that runs in RetroArch as if its work memory were a state file.
 * Load, save and restore each parse the address, pause the game if it plays, read the whole memory
 * in one go and wrap it with a header so that the ordinary state code can open it. Save and
 * restore keep that copy as a backup before the first write, then send only the bytes that differ
 * and read them back. A failed write leaves the game paused, because the memory may be half
 * changed; the other ways out resume a game that was paused here.
 */
#include "live_source.h"

#include "io/backups.h"
#include "io/layers/live_memory_layer.h"
#include "io/opened_state.h"
#include "model/layout.h"

#include <charconv>

namespace ardentide::live {
namespace {

namespace L = layout;
namespace fs = std::filesystem;

constexpr std::string_view kAddressForm = "retroarch://HOST or retroarch://HOST:PORT";
constexpr std::size_t kLongestHost = 253; // the longest name DNS allows

// Spelled out for ASCII, so the answer does not depend on the locale and is defined for negative
// char values too.
bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

// A run of bytes that differ between the memory as read and as it is to be.
struct Change {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// Compares byte by byte and joins neighbouring differences into one run: 00 01 02 03 against 00 FF
// FE 03 gives a single change at offset 1 with length 2. The loop is bounded by before alone, so
// after must be at least as long.
std::vector<Change> Changes(layers::ByteView before, layers::ByteView after) {
    std::vector<Change> changes;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        std::size_t end = i;
        while (end < before.size() && before[end] != after[end])
            ++end;
        changes.push_back({i, end - i});
        // The byte at end is equal or past the end, so the loop's own ++i may skip it.
        i = end;
    }
    return changes;
}

// Offsets count from the start of work memory, while the text shows console addresses. The last
// address is inclusive: offset 16 with length 4 names the addresses 16 to 19 bytes above
// kWorkMemoryAddress.
std::string RangeText(std::size_t offset, std::size_t length) {
    const auto first = static_cast<std::uint32_t>(kWorkMemoryAddress + offset);
    return length == 1 ? AddressText(first)
                       : AddressText(first) + "-" +
                             AddressText(static_cast<std::uint32_t>(first + length - 1));
}

std::string Bytes_(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

// The running game's work memory, read while the game stands still.
struct Reading {
    Report error;
    std::string game;
    Bytes memory;
    bool pausedHere = false; // the read paused the game, and it is still paused
};

// Resumes the game this program paused. Where it still stands, returns what the player learns of
// it: why, and that they resume it themselves; nothing when it plays on.
Report ResumeGame(RetroArchConsole& console) {
    Report error = console.Resume();
    if (error.empty())
        return {};
    // After a cancel the failure itself is no news, so only the advice to resume by hand is given.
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

// Asks the status first, since it names the game and shows whether there is one, then pauses and
// reads. With stayPaused the caller must resume the game when pausedHere is set. On an error
// pausedHere is false, so callers can return at once without resuming anything.
Reading ReadGame(RetroArchConsole& console, bool stayPaused) {
    Reading reading;
    StatusReply status;
    if ((reading.error = console.Status(status)).empty()) {
        if (status.state == RunState::Contentless)
            reading.error = console.NoGame();
        else
            reading.error = console.Pause(reading.pausedHere);
    }
    // A pause that failed leaves pausedHere false, so there is nothing to undo here.
    if (!reading.error.empty())
        return reading;
    reading.game = status.content;
    reading.error = console.Read(kWorkMemoryAddress, L::kWorkMemorySize, reading.memory);
    // A failed read resumes the game even for a caller that wanted it paused, because no write
    // will follow. The reason for the failed read comes first and any trouble with resuming is
    // added to it.
    if (!reading.error.empty() && reading.pausedHere) {
        reading.pausedHere = false;
        reading.error = Then(std::move(reading.error), ResumeGame(console));
    } else if (!stayPaused && reading.pausedHere) {
        // A game that cannot play on after it was read is no good start for a load.
        reading.pausedHere = false;
        reading.error = ResumeGame(console);
    }
    return reading;
}

// Writes every change of after over before into the game and reads it back. Returns what failed
// with what was written before it, or nothing.
Report WriteChanges(RetroArchConsole& console, layers::ByteView before, layers::ByteView after) {
    // Callers keep the game paused throughout; a playing game could change the memory between the
    // write and the comparison. Without any difference both loops are skipped and nothing is sent.
    const std::vector<Change> changes = Changes(before, after);
    std::vector<std::string> written;
    // what ends as a sentence.
    const auto failure = [&](Report::Value what) {
        // Tells the player whether the memory is still as it was. The ranges listed were
        // acknowledged by RetroArch, so a failure while reading back lists them all.
        if (written.empty())
            return Report(ARDENTIDE_TEXT("io", "%1 Nothing was written to the game."),
                          std::move(what));
        std::string list;
        for (const std::string& w : written)
            list += (list.empty() ? "" : ", ") + w;
        return Report(ARDENTIDE_TEXT("io", "%1 Written before that (%2 of %3 changed ranges): %4."),
                      std::move(what), std::to_string(written.size()),
                      std::to_string(changes.size()), list);
    };
    for (const Change& c : changes) {
        std::size_t done = 0;
        Report error = console.Write(static_cast<std::uint32_t>(kWorkMemoryAddress + c.offset),
                                     after.subspan(c.offset, c.length), done);
        // Recorded before the error is looked at, so that a range that failed half-way is listed
        // with the part that did go in. If a range of 300 bytes fails after 256, the list shows
        // those 256 bytes and the range counts as one of the written ones.
        if (done > 0)
            written.push_back(RangeText(c.offset, done) + " (" + Bytes_(done) + ")");
        if (!error.empty())
            return failure(std::move(error));
    }
    // Read back what was written: the game holds it, or the player hears of it.
    for (const Change& c : changes) {
        Bytes back;
        const auto at = static_cast<std::uint32_t>(kWorkMemoryAddress + c.offset);
        // Read in pieces, so each request stays within kMostBytesPerRead; the last piece is
        // whatever remains of the range.
        for (std::size_t done = 0; done < c.length; done += kMostBytesPerRead) {
            const std::size_t chunk = std::min(kMostBytesPerRead, c.length - done);
            Bytes part;
            if (Report error = console.Read(static_cast<std::uint32_t>(at + done), chunk, part);
                !error.empty())
                return failure(
                    Report(ARDENTIDE_TEXT("io", "the bytes written could not be read back: %1"),
                           std::move(error)));
            back.insert(back.end(), part.begin(), part.end());
        }
        // back starts at the range and after at the start of work memory, hence the offset on one
        // side only.
        if (!std::equal(back.begin(), back.end(), after.begin() + static_cast<long>(c.offset)))
            return failure(
                Report(ARDENTIDE_TEXT("io", "the game holds other bytes at %1 than were written."),
                       RangeText(c.offset, c.length)));
    }
    return {};
}

// An empty return means address is set; callers dereference it only after checking that.
std::string Parsed(const std::string& source, std::optional<LiveAddress>& address) {
    std::string why;
    address = ParseLiveSource(source, why);
    return why;
}

// Fits only a failed write, after which both callers return without resuming. The backup named
// must be the one taken just before that write, as it holds the memory the player wants back.
Report PutBack(const std::string& backup, const std::string& source) {
    return Report(ARDENTIDE_TEXT("io", "The game is left paused. Its memory as it was is kept in "
                                       "%1; %2 (or File > Restore Backup) puts it back."),
                  Quoted(backup), Quoted("ardentide-cli restore " + source + " " + backup));
}

} // namespace

// The comparison is case-sensitive. A text shorter than the scheme is compared whole and does not
// match.
bool IsLiveSource(std::string_view text) {
    return text.substr(0, kScheme.size()) == kScheme;
}

// Cuts the text into host and port, checks each, and stops at the first fault. Each failure goes
// through fail, which puts the expected form behind the reason, so why is never empty when nothing
// is returned. On success why is left as it was.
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
    // Brackets keep the colons of the address apart from the one before the port. For [::1]:55355
    // the bracket closes at index 4, so the host is ::1, the rest is :55355 and the port is 55355.
    if (!rest.empty() && rest.front() == '[') { // an IPv6 address: [::1]:55355
        const auto close = rest.find(']');
        if (close == std::string_view::npos)
            return fail("the host's \"[\" is not closed");
        host = rest.substr(1, close - 1);
        const std::string_view after = rest.substr(close + 1);
        if (!after.empty() && after.front() != ':')
            return fail("only a port may follow the host");
        port = after.empty() ? after : after.substr(1);
        // Checks the characters only; whether they form a real address shows when the link is
        // opened.
        if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != host.npos)
            return fail("the host is no IPv6 address");
        if (!after.empty() && port.empty())
            return fail("the port is missing after \":\"");
    } else {
        // The first colon ends the host, so an IPv6 address without brackets is refused: ::1 has
        // an empty host, and fe80::1 leaves :1 as its port.
        const auto colon = rest.find(':');
        host = rest.substr(0, colon);
        if (colon != std::string_view::npos) {
            port = rest.substr(colon + 1);
            if (port.empty())
                return fail("the port is missing after \":\"");
        }
        if (host.empty())
            return fail("the host is missing");
        if (!std::all_of(host.begin(), host.end(), IsHostCharacter))
            return fail("the host may hold only letters, digits, \".\", \"-\" and \"_\"");
    }
    if (host.size() > kLongestHost)
        return fail("the host is too long");
    address.host = std::string(host);
    // Without a port in the text, the address keeps the default port of LiveAddress.
    if (!port.empty()) {
        unsigned value = 0;
        const auto [end, fault] = std::from_chars(port.data(), port.data() + port.size(), value);
        // Comparing end with the end of the text refuses trailing characters, as in 80x. A number
        // too large for unsigned sets fault, and 70000 is caught by the range check.
        if (fault != std::errc{} || end != port.data() + port.size() || value == 0 || value > 65535)
            return fail("the port must be a number from 1 to 65535");
        address.port = static_cast<std::uint16_t>(value);
    }
    return address;
}

// The inverse of ParseLiveSource: a host with a colon can only have come from brackets, so it gets
// them back. The port is written out even when it was left to the default.
std::string LiveSourceText(const LiveAddress& address) {
    const bool v6 = address.host.find(':') != std::string::npos;
    return std::string(kScheme) + (v6 ? "[" + address.host + "]" : address.host) + ":" +
           std::to_string(address.port);
}

LoadResult LoadLive(const std::string& source, EditorForm& form, EditingSession& session,
                    Bytes* image, ConsoleTiming timing) {
    LoadResult result;
    result.status = LoadStatus::Failed;
    std::optional<LiveAddress> address;
    if (const std::string why = Parsed(source, address); !why.empty()) {
        result.error = Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2."), Quoted(source), why);
        return result;
    }
    RetroArchConsole console(*address, timing);
    // The game is paused only for the read and plays on before the state is opened, so decoding
    // does not hold it up.
    Reading reading = ReadGame(console, false);
    if (!reading.error.empty()) {
        // RetroArch's reason ends its own sentence: "...; is network_cmd_enable on?"
        result.error =
            Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2"), Quoted(source), reading.error);
        return result;
    }
    OpenedState state = OpenState(source, layers::LiveMemoryFile(reading.game, reading.memory));
    // This replaces the whole result, including the Failed status set above, so the format has to
    // be filled in afterwards.
    result = LoadOpened(source, state, form, session, image);
    result.format = console.Name() + ", running \"" + reading.game + "\"";
    // The memory of a running game changes all the time: a save compares with nothing.
    session.loadedImage.clear();
    return result;
}

SaveResult SaveLive(const std::string& source, EditorForm& form, EditingSession& session,
                    const SaveOptions& options, ConsoleTiming timing) {
    SaveResult result;
    result.status = SaveStatus::Failed;
    // Fills the shared result and returns a copy of it; the status stays Failed until the end of
    // the function. The source is always %1, so further values start at %2.
    const auto cannot = [&](const char* text, auto... values) {
        result.message = Report(text, Quoted(source), std::move(values)...);
        return result;
    };
    std::optional<LiveAddress> address;
    if (const std::string why = Parsed(source, address); !why.empty())
        return cannot(ARDENTIDE_TEXT("io", "Cannot save to %1: %2. Nothing was written."), why);
    // A cancel given with the timing wins over the one in the save options.
    if (timing.cancel == nullptr)
        timing.cancel = options.cancel;
    RetroArchConsole console(*address, timing);
    // Stays paused from here until the end, so that the bytes compared, backed up and overwritten
    // are the same ones.
    Reading reading = ReadGame(console, true);
    // Nothing was written: the game plays on, or the message says why it does not.
    const auto resumed = [&](SaveResult failed) {
        // A game that the player had paused before the save is left as it was.
        if (reading.pausedHere)
            failed.message = Then(std::move(failed.message), ResumeGame(console));
        return failed;
    };
    if (!reading.error.empty())
        return cannot(
            ARDENTIDE_TEXT("io", "Cannot save to %1: %2 Nothing was written to the game."),
            reading.error);

    // The memory is read afresh, so the form is applied to what the game holds now and not to what
    // was loaded earlier.
    const Bytes before = layers::LiveMemoryFile(reading.game, reading.memory);
    OpenedState state = OpenState(source, before);
    if (!state.ok())
        return resumed(cannot(
            ARDENTIDE_TEXT("io", "Cannot save to %1: %2: %3. Nothing was written to the game."),
            state.FailedLayer(), state.Failure()));
    // The form works on a copy of the roster bytes, so changes made to this one do not reach
    // session.rosterBytes.
    RosterBytes roster = session.rosterBytes;
    ApplyForm(state.Image(), form, roster, options.draw ? options.draw : ClockSeededDraw(),
              &session);
    // Has to succeed before state.File() is used below. Up to here the edits exist only in this
    // program, so a failure can still let the game play on.
    if (std::string error = state.Pack(); !error.empty())
        return resumed(
            cannot(ARDENTIDE_TEXT("io", "Cannot save to %1: %2. Nothing was written to the game."),
                   error));
    // The header exists only in the file form. Cutting it off both sides makes offset 0 stand for
    // kWorkMemoryAddress, which WriteChanges relies on.
    const layers::ByteView oldMemory =
        layers::ByteView(before).subspan(layers::kLiveMemoryHeaderLength);
    const layers::ByteView newMemory =
        layers::ByteView(state.File()).subspan(layers::kLiveMemoryHeaderLength);

    // Without a changed byte no backup is made and no write is sent, but the save still counts as
    // done.
    if (!std::equal(oldMemory.begin(), oldMemory.end(), newMemory.begin())) {
        const BackupResult backup =
            WriteLiveBackup(source, reading.game, before, std::chrono::system_clock::now());
        // No write without a backup: it is the only way back if the write fails midway.
        if (!backup.error.empty()) {
            result.message = backup.error;
            return resumed(result);
        }
        if (Report error = WriteChanges(console, oldMemory, newMemory); !error.empty()) {
            // The path goes into the result before cannot copies it, so the caller of a failed
            // save learns of the backup too.
            result.backupPath = backup.path;
            return cannot(ARDENTIDE_TEXT("io", "Cannot save to %1: %2 %3"), std::move(error),
                          PutBack(backup.path, source));
        }
        result.backupPath = backup.path;
    } else {
        result.nothingToSave = true;
        result.message = NothingToSave();
    }
    // The changes are already in the game, so trouble with resuming is a warning and does not turn
    // the save into a failure.
    if (reading.pausedHere)
        if (Report note = ResumeGame(console); !note.empty())
            result.warning =
                Report(ARDENTIDE_TEXT("io", "The changes were written. %1"), std::move(note));
    ShowSaved(state.Image(), form, session, options, result);
    session.loadedImage.clear();
    result.status = SaveStatus::Saved;
    return result;
}

RestoreResult RestoreLive(const std::string& source, const std::string& backup,
                          std::chrono::system_clock::time_point now, ConsoleTiming timing) {
    RestoreResult result;
    // Nothing was written: the game plays on, or the message says why it does not.
    const auto resumed = [&](RetroArchConsole& console, bool pausedHere) {
        if (pausedHere)
            result.error = Then(std::move(result.error), ResumeGame(console));
        return result;
    };
    const auto cannot = [&](const char* text, auto... values) {
        result.error = Report(text, Quoted(source), Quoted(backup), std::move(values)...);
        return result;
    };
    std::optional<LiveAddress> address;
    if (const std::string why = Parsed(source, address); !why.empty())
        return cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: %3. Nothing was written."),
                      why);
    // The backup is read and checked before the console is contacted, so a wrong file never pauses
    // the game.
    const ReadResult old = ReadWholeFile(backup);
    if (!old.ok())
        return cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup cannot be read "
                                           "(%3). Nothing was written."),
                      old.reason);
    // The length is fixed, so a truncated copy is refused even though its mark is right.
    if (old.bytes.size() != layers::kLiveMemoryFileLength ||
        !layers::StartsWith(old.bytes, layers::kLiveMemoryMark))
        return cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup is no copy of a "
                                           "running game's memory (those are in %3). Nothing was "
                                           "written."),
                      Quoted(LiveBackupFolder()));
    RetroArchConsole console(*address, timing);
    Reading reading = ReadGame(console, true);
    if (!reading.error.empty())
        return cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: %3 Nothing was written to "
                                           "the game."),
                      reading.error);
    // Games are told apart by the name stored in the backup and the one in RetroArch's status; one
    // game's memory would be meaningless in another.
    const std::string backupGame = layers::LiveMemoryGame(old.bytes);
    if (backupGame != reading.game) {
        cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup holds the memory "
                                    "of %3, but RetroArch runs %4. Nothing was written to "
                                    "the game."),
               Quoted(backupGame), Quoted(reading.game));
        return resumed(console, reading.pausedHere);
    }
    // The present memory is kept first, so a restore can itself be undone, also when it breaks off
    // half-way.
    const Bytes present = layers::LiveMemoryFile(reading.game, reading.memory);
    const BackupResult kept =
        WriteLiveBackup(source, reading.game, present, now, BackupFor::Restore);
    if (!kept.error.empty()) {
        result.error = kept.error;
        return resumed(console, reading.pausedHere);
    }
    const layers::ByteView from =
        layers::ByteView(present).subspan(layers::kLiveMemoryHeaderLength);
    const layers::ByteView to =
        layers::ByteView(old.bytes).subspan(layers::kLiveMemoryHeaderLength);
    // The game stays paused here, and the message points to the copy just made, not to the backup
    // that was being restored.
    if (Report error = WriteChanges(console, from, to); !error.empty())
        return cannot(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: %3 %4"), std::move(error),
                      PutBack(kept.path, source));
    if (reading.pausedHere)
        if (Report note = ResumeGame(console); !note.empty())
            result.warning =
                Report(ARDENTIDE_TEXT("io", "The backup was put back. %1"), std::move(note));
    // Set only on success; after a failed write the error text carries the path.
    result.keptAs = kept.path;
    return result;
}

// Reads no memory and makes no backup. A game that is not paused counts as success, so calling it
// twice does no harm.
Report ResumeLive(const std::string& source, ConsoleTiming timing) {
    std::optional<LiveAddress> address;
    if (std::string why = Parsed(source, address); !why.empty())
        return Report(ARDENTIDE_TEXT("io", "Cannot resume %1: %2."), Quoted(source), why);
    RetroArchConsole console(*address, timing);
    return console.Resume();
}

} // namespace ardentide::live
