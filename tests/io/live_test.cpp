// A running game through RetroArch's network commands, against a stand-in that answers as
// RetroArch does and can lose, forge or refuse replies.

#include "support/fake_retroarch.h"
#include "support/fixture.h"

#include "editing/load_file.h"
#include "editing/restore_backup.h"
#include "editing/save_file.h"
#include "formats/live_memory_layer.h"
#include "model/layout.h"
#include "stores/backups.h"
#include "stores/live_source.h"
#include "stores/retroarch_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <thread>

namespace ardentide::test {
namespace {

namespace L = test::zsnes;
using namespace ardentide::live;

// A wait of 150 ms keeps the tests in which replies never arrive short. The longer wait of the
// cancellation test is written out there, because it must still be running when the player gives
// up.
constexpr ConsoleTiming kQuick{std::chrono::milliseconds(150), 3};

SaveOptions QuickSave() {
    SaveOptions options;
    options.timing = kQuick;
    return options;
}

// Cuts the work memory out of a whole save state, so that one generated state can serve both as a
// file and as the memory of a running game. The image must reach to the end of that range, since
// nothing checks its length here.
Bytes WorkMemoryOf(const Bytes& image) {
    return Bytes(image.begin() + L::kWorkMemoryStart,
                 image.begin() + L::kWorkMemoryStart + L::kWorkMemorySize);
}

// Searching backwards from position 0 can only match at the start, so this is a prefix test that
// does not scan the rest of a long command.
bool IsRead(const std::string& command) {
    return command.rfind("READ_CORE_MEMORY", 0) == 0;
}

// The reply to the first read is lost on its way back.
FakeRetroArch::Tamper LoseTheFirstReadsReply() {
    // The flag lives in the closure, hence mutable: a copy of the returned function carries its
    // own flag and loses one reply of its own. Returning nullopt drops the reply after the game
    // has handled the command, unlike a dropper, which keeps the game from hearing it.
    return [lost = false](int, const std::string& c,
                          const std::string& r) mutable -> std::optional<std::string> {
        if (IsRead(c) && !lost) {
            lost = true;
            return std::nullopt;
        }
        return r;
    };
}

// Loads the running game into form; the memory the load read (empty when it failed).
Bytes LoadLive(FakeRetroArch& game, EditorForm& form, EditingSession& session) {
    Bytes image;
    const LoadResult loaded = LoadFile(game.Source(), form, session, {}, &image, nullptr, kQuick);
    // An EXPECT does not leave the function, so a failed load goes on to return empty bytes, and
    // the caller's comparison with the true memory fails as well.
    EXPECT_TRUE(loaded.ok()) << loaded.error;
    return loaded.ok() ? image : Bytes{};
}

// Live backups go to a folder of the test's own.
class Live : public testing::Test {
protected:
    // The environment belongs to the whole process, so it is set before each test of this fixture
    // and removed after it. The folder is a member and therefore exists before SetUp runs.
    void SetUp() override { ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }
    TempDir data_;
};

// Calls the parsers directly, without a game. An answer about another address or another command
// is Other, a refusal carries RetroArch's own words, and a reply to the right question with the
// wrong contents is Malformed.
TEST(LiveCommands, RepliesAreDataOnlyWhenTheyAnswerExactlyWhatWasAsked) {
    constexpr std::uint32_t kAt = 0x7E0010;
    struct Case {
        const char* reply;
        Answer answer;
        const char* reason;
    } cases[] = {
        {"READ_CORE_MEMORY 7e0010 0A FF\n", Answer::Data, ""},
        {"READ_CORE_MEMORY 7e0010 0a ff", Answer::Data, ""},
        {"READ_CORE_MEMORY 7e0012 0A FF\n", Answer::Other, ""},
        {"WRITE_CORE_MEMORY 7e0010 2\n", Answer::Other, ""},
        {"READ_CORE_MEMORY 7e0010 -1 no descriptor for address\n", Answer::Refused,
         "no descriptor for address"},
        {"READ_CORE_MEMORY 7e0010 0A\n", Answer::Malformed, "1 bytes instead of 2"},
        {"READ_CORE_MEMORY 7e0010 0A FF 00\n", Answer::Malformed, "3 bytes instead of 2"},
        {"READ_CORE_MEMORY 7e0010 0A GG\n", Answer::Malformed, "byte 2 is not two hexadecimal"},
        {"READ_CORE_MEMORY 7e0010 0AFF\n", Answer::Malformed, "not in pairs"},
        {"READ_CORE_MEMORY 7e0010\n", Answer::Malformed, "0 bytes instead of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // All rows are judged as answers to the same question, two bytes at 7E0010. That is why
        // 7e0012 is Other while one or three bytes at 7e0010 are Malformed.
        const ReadReply read = ParseReadReply(c.reply, kAt, 2);
        EXPECT_EQ(read.answer, c.answer);
        // The reason is looked for as a part of the text. An empty one is found at position 0 of
        // any string, so rows without a reason pass this line whatever the parser says.
        EXPECT_NE(read.reason.find(c.reason), std::string::npos) << read.reason;
        // Bytes may come only with Data. A parser that left the bytes it had read before the
        // fault, such as the 0A of "0A GG", would fail here.
        if (c.answer == Answer::Data)
            EXPECT_EQ(read.bytes, (Bytes{0x0A, 0xFF}));
        else
            EXPECT_TRUE(read.bytes.empty());
    }

    // A write is answered with the number of bytes written, and it counts as done only when that
    // number is the one asked for, here 2.
    EXPECT_EQ(ParseWriteReply("WRITE_CORE_MEMORY 7e0010 2\n", kAt, 2).answer, Answer::Data);
    EXPECT_EQ(ParseWriteReply("WRITE_CORE_MEMORY 7e0010 1\n", kAt, 2).answer, Answer::Malformed);
    EXPECT_EQ(ParseWriteReply("WRITE_CORE_MEMORY 7e0010 131056\n", kAt, 2).answer,
              Answer::Malformed);
    // The count must be the whole rest of the reply: a parser that stopped at the first character
    // that is no digit would read 2 and accept it.
    EXPECT_EQ(ParseWriteReply("WRITE_CORE_MEMORY 7e0010 2x\n", kAt, 2).answer, Answer::Malformed);
    EXPECT_EQ(ParseWriteReply("WRITE_CORE_MEMORY 7f0010 2\n", kAt, 2).answer, Answer::Other);
    EXPECT_EQ(
        ParseWriteReply("WRITE_CORE_MEMORY 7e0010 -1 descriptor data is readonly\n", kAt, 2).answer,
        Answer::Refused);

    // The name of the game may itself contain commas. It is what stands between the system and the
    // closing crc32 field, so "super_nes,a,b,crc32=1f" gives "a,b" and not "a".
    const StatusReply playing = ParseStatusReply("GET_STATUS PLAYING super_nes,a,b,crc32=1f\n");
    EXPECT_EQ(playing.state, RunState::Playing);
    EXPECT_EQ(playing.content, "a,b");
    EXPECT_EQ(ParseStatusReply("GET_STATUS CONTENTLESS").state, RunState::Contentless);
    // The escape ends before y, which is no hexadecimal digit, so the name holds the control
    // character 1 between x and y. Such a character is replaced by a question mark before the name
    // can be shown.
    EXPECT_EQ(ParseStatusReply("GET_STATUS PAUSED super_nes,x\x01y,crc32=0\n").content, "x?y");
    // A state word that is not known and a reply to another command both give an error, rather
    // than a default state that a caller could take for true.
    EXPECT_FALSE(ParseStatusReply("GET_STATUS RUNNING super_nes,x,crc32=0\n").error.empty());
    EXPECT_FALSE(ParseStatusReply("VERSION 1.14.0\n").error.empty());
}

TEST(LiveCommands, WritesStayWithinWhatRetroArchReadsWhole) {
    const Bytes most(kMostBytesPerWrite, 0xAB);
    const std::string command = WriteCommand(0x7E0000, most);
    // The command takes 24 characters up to the end of the address and three more for each byte, a
    // space and two digits. The largest permitted write must still come out below 2047.
    EXPECT_LT(command.size(), 2047u);
    EXPECT_EQ(command.substr(0, 29), "WRITE_CORE_MEMORY 7e0000 AB A");
    // The space goes before each byte, not after it, so the command ends with a digit.
    EXPECT_NE(command.back(), ' ');
    // One byte too many and no bytes at all are refused by throwing, so a caller has to split its
    // data and leave out empty ranges before it builds a command.
    EXPECT_THROW(WriteCommand(0x7E0000, Bytes(kMostBytesPerWrite + 1, 0)), std::invalid_argument);
    EXPECT_THROW(WriteCommand(0x7E0000, Bytes{}), std::invalid_argument);
    // The address is written in hexadecimal with small letters and the length in decimal: 16 bytes
    // are asked for as 16, not as 10.
    EXPECT_EQ(ReadCommand(0x7F00A0, 16), "READ_CORE_MEMORY 7f00a0 16");
}

TEST(LiveCommands, Addresses) {
    struct Case {
        const char* text;
        const char* host;
        // Zero can mark a refusal without hiding a real case, because port 0 is itself among the
        // addresses that must be refused.
        int port; // 0: refused
    } cases[] = {
        {"retroarch://127.0.0.1:55355", "127.0.0.1", 55355},
        {"retroarch://localhost", "localhost", kDefaultPort},
        {"retroarch://game-box.lan:4000/", "game-box.lan", 4000},
        {"retroarch://[::1]:5000", "::1", 5000},
        {"retroarch://[::1]", "::1", kDefaultPort},
        {"retroarch://", "", 0},
        {"retroarch://host:", "", 0},
        {"retroarch://host:0", "", 0},
        {"retroarch://host:65536", "", 0},
        {"retroarch://host:12ab", "", 0},
        {"retroarch://a b:1", "", 0},
        {"retroarch://user@host:1", "", 0},
        {"retroarch://host/../x", "", 0},
        {"retroarch://[::1", "", 0},
        {"state.zst", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        const auto address = ParseLiveSource(c.text, why);
        // An ASSERT, so that a wrong refusal or a wrong acceptance ends the test here instead of
        // going on to compare a host and port the row does not have.
        ASSERT_EQ(address.has_value(), c.port != 0) << why;
        if (address) {
            EXPECT_EQ(address->host, c.host);
            EXPECT_EQ(address->port, c.port);
        } else {
            // Whatever is wrong with the address, the explanation shows the form that is expected,
            // also for a plain file name such as state.zst.
            EXPECT_NE(why.find("retroarch://HOST:PORT"), std::string::npos) << why;
        }
    }
}

// Loads the same bytes twice, once as a save state file and once as the memory of a game, and
// expects the editor to see no difference.
TEST_F(Live, TheRunningGameShowsAsItsStateWouldAndPlaysOnAfterwards) {
    const TempDir dir;
    const Bytes state = MakeSaveState(7);
    const std::string file = dir.Write("game.zst", state);
    FakeRetroArch retroArch(WorkMemoryOf(state));

    EditorForm fromFile, live;
    EditingSession fileSession, liveSession;
    ASSERT_TRUE(LoadFile(file, fromFile, fileSession).ok());
    const LoadResult loaded = LoadFile(retroArch.Source(), live, liveSession);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(live, fromFile);
    EXPECT_EQ(liveSession.rosterBytes, fileSession.rosterBytes);
    EXPECT_TRUE(loaded.notThisGame.empty()) << loaded.notThisGame;
    // The name comes from the game's status reply; "test" is what the fake reports unless it is
    // given another name.
    EXPECT_NE(loaded.format.find("running \"test\""), std::string::npos) << loaded.format;

    // Read while paused, then resumed.
    const auto commands = retroArch.Commands();
    const auto pause = std::find(commands.begin(), commands.end(), "PAUSE_TOGGLE");
    const auto firstRead = std::find_if(commands.begin(), commands.end(), IsRead);
    // If no pause was sent, the search ends at commands.end(), which is not before the first read,
    // so this also fails when the toggle is missing.
    EXPECT_LT(pause, firstRead);
    EXPECT_TRUE(retroArch.Playing());
}

TEST_F(Live, ASaveWritesExactlyWhatAFileSaveWritesAndKeepsABackup) {
    const TempDir dir;
    const Bytes state = MakeSaveState(3);
    const std::string file = dir.Write("game.zst", state);
    FakeRetroArch retroArch(WorkMemoryOf(state));

    // Runs the same load, edit and save on a path or on a live address, so that a difference in
    // the resulting memory can only come from where the data was saved to.
    const auto edit = [](const std::string& path) {
        EditorForm form;
        EditingSession session;
        EXPECT_TRUE(LoadFile(path, form, session).ok());
        form.txtMoney = "123456";
        form.txtName[1] = "Zed";
        form.itemList[4] = EntryHolding(300); // the item list too, as for any other value
        SaveOptions options;
        // A fixed draw takes chance out of the save. With real random numbers the file and the
        // game could rightly end up with different bytes, and the comparison below would mean
        // nothing.
        options.draw = [] { return 0.0f; };
        const SaveResult saved = SaveFile(path, form, session, options);
        EXPECT_EQ(saved.status, SaveStatus::Saved) << saved.message;
        // Saving must leave what the player typed in the form as it was.
        EXPECT_EQ(form.txtMoney, "123456");
        return saved;
    };
    edit(file);
    const SaveResult live = edit(retroArch.Source());

    // The file is read again after its save, and its work memory must equal the game's byte for
    // byte, not just in the edited fields.
    EXPECT_EQ(retroArch.Memory(), WorkMemoryOf(ReadBytes(file)));
    // Guards the comparison above, which would also hold if neither save had changed anything.
    EXPECT_NE(retroArch.Memory(), WorkMemoryOf(state));
    // Item 300 does not fit in one byte: 300 - 256 leaves 44 in the number byte of slot 4, and the
    // flag byte of the same slot is checked with it.
    EXPECT_EQ(retroArch.Memory()[layout::kItemNumbers.offset + 4], 44);
    EXPECT_EQ(retroArch.Memory()[layout::kItemFlags.offset + 4], 0x8F);
    EXPECT_TRUE(retroArch.Playing());
    for (const std::string& c : retroArch.Commands()) {
        if (c.rfind("WRITE_CORE_MEMORY", 0) == 0) {
            // The bound is the 24 characters before the data, one to spare and three for each
            // byte. A longer command would mean that the save had not split a range.
            EXPECT_TRUE(c.size() <= 25 + 3 * kMostBytesPerWrite && c.back() != ' ') << c;
        }
    }

    // The backup holds the memory as it was, and opens like any state.
    ASSERT_FALSE(live.backupPath.empty());
    // The backup lies directly in the live folder under the data folder, and its name starts with
    // the game's, followed by a dot.
    EXPECT_EQ(std::filesystem::path(live.backupPath).parent_path(),
              data_.path() / kLiveBackupFolder);
    EXPECT_EQ(std::filesystem::path(live.backupPath).filename().string().rfind("test.", 0), 0u);
    EXPECT_EQ(ReadBytes(live.backupPath), layers::LiveMemoryFile("test", WorkMemoryOf(state)));
    // The list for a live address puts the newest backup first, so the one just made must be at
    // the front.
    EXPECT_EQ(ListBackups(retroArch.Source()).front().path, live.backupPath);
    EditorForm backupForm, original;
    EditingSession s1, s2;
    ASSERT_TRUE(LoadFile(live.backupPath, backupForm, s1).ok());
    // The save has overwritten game.zst by now, so the untouched state is written to a new file to
    // be compared with the backup.
    ASSERT_TRUE(LoadFile(dir.Write("original.zst", state), original, s2).ok());
    EXPECT_EQ(backupForm, original);
}

TEST_F(Live, RepliesThatDoNotAnswerAreNeverTakenForData) {
    const Bytes memory = WorkMemoryOf(MakeSaveState(5));
    struct Case {
        const char* what;
        FakeRetroArch::Tamper tamper;
        const char* error; // empty: the load succeeds with the true memory
    } cases[] = {
        {"the first reply to a read is lost", LoseTheFirstReadsReply(), ""},
        {"a read answers another address",
         [&](int, const std::string& c, const std::string& r) -> std::optional<std::string> {
             // The reply is well formed but answers a question that was not asked at 7e0000. It is
             // passed over, so the load ends for want of an answer instead of showing a byte from
             // elsewhere.
             return IsRead(c) ? "READ_CORE_MEMORY 7f0000 00\n" : r;
         },
         "gave no answer to READ_CORE_MEMORY 7e0000"},
        {"a read answers with fewer bytes",
         [&](int, const std::string& c, const std::string& r) -> std::optional<std::string> {
             // The last four characters are a space, two digits and the line end. Cutting them and
             // putting the line end back takes away exactly one byte, so 4096 become 4095.
             return IsRead(c) ? r.substr(0, r.size() - 4) + "\n" : r;
         },
         "malformed reply (4095 bytes instead of 4096)"},
        {"RetroArch refuses the read",
         [&](int, const std::string& c, const std::string& r) -> std::optional<std::string> {
             // A refusal is an answer: the message gives RetroArch's reason rather than saying
             // that no answer came.
             return IsRead(c) ? "READ_CORE_MEMORY 7e0000 -1 no memory map defined\n" : r;
         },
         "refused to read 7E0000: no memory map defined"},
        {"nothing answers",
         [](int, const std::string&, const std::string&) { return std::nullopt; },
         "did not answer; is network_cmd_enable on?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game for each case, so that neither the tampering nor a pause left by a failed
        // load reaches the next one.
        FakeRetroArch retroArch(memory);
        retroArch.SetTamper(c.tamper);
        EditorForm form;
        EditingSession session;
        Bytes image;
        const LoadResult loaded =
            LoadFile(retroArch.Source(), form, session, {}, &image, nullptr, kQuick);
        if (*c.error == 0) {
            ASSERT_TRUE(loaded.ok()) << loaded.error;
            // Success is not enough: the bytes asked for again after the loss must have gone to
            // their own place in the image.
            EXPECT_EQ(image, memory);
        } else {
            EXPECT_FALSE(loaded.ok());
            EXPECT_NE(English(loaded.error).find(c.error), std::string::npos) << loaded.error;
        }
    }
}

// A game paused to be read plays on after it: the status and the toggle go last with the reads,
// answered in their pass, and a status after them confirms that the game plays. What is shown
// was read while the game stood still, also when a reply or the toggle is lost.
TEST_F(Live, TheGameIsLetGoInTheReadsPassAndWhatIsShownWasReadWhilePaused) {
    const Bytes memory = WorkMemoryOf(MakeSaveState(7));
    // Loses the first command after a read that is.
    const auto loseFirst = [&](std::function<bool(const std::string&)> is) {
        // The condition, whether a read has been seen and whether something was lost are all kept
        // in the closure. The status asked before the first read therefore gets through, and it is
        // the later one that goes missing.
        return [is, read = false, lost = false](const std::string& c) mutable {
            read = read || IsRead(c);
            if (lost || !read || !is(c))
                return false;
            // Assigns and returns true at once: this command is lost, and from here on nothing
            // more is, so that a repeated one arrives.
            return lost = true;
        };
    };
    const auto same = [](const std::string& command) {
        return [command](const std::string& c) { return c == command; };
    };
    // A dropper loses the command itself, so a lost toggle leaves the game paused. A tamper loses
    // the reply to a command that was carried out. An empty function means that the case does not
    // use that kind of loss.
    struct Case {
        const char* what;
        std::function<bool(const std::string&)> drop;
        FakeRetroArch::Tamper tamper;
    } cases[] = {
        {"nothing lost", nullptr, nullptr},
        {"the status asked with the reads is lost", loseFirst(same(StatusCommand())), nullptr},
        {"the toggle sent with the reads is lost", loseFirst(same(PauseToggleCommand())), nullptr},
        {"a read's reply is lost, and the read goes again after the toggle", nullptr,
         LoseTheFirstReadsReply()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeRetroArch retroArch(memory, true);
        // Commands that wait when a pass comes are answered together in it, which is what makes
        // the numbers of the passes below worth comparing.
        retroArch.AnswerInPasses(std::chrono::milliseconds(10));
        if (c.drop)
            retroArch.SetDropper(c.drop);
        if (c.tamper)
            retroArch.SetTamper(c.tamper);
        EditorForm form;
        EditingSession session;
        EXPECT_EQ(LoadLive(retroArch, form, session), memory);
        EXPECT_TRUE(retroArch.Playing());

        // The three lists run side by side: the same index gives a command, the pass that answered
        // it and whether the game was playing then.
        const auto commands = retroArch.Commands();
        const auto passes = retroArch.Passes();
        const auto playing = retroArch.PlayingWhen();
        // The last read of each address, the one shown, came while the game was paused.
        std::set<std::string> seen;
        // The size of the list stands for "none found yet", as no command has that index.
        std::size_t lastRead = commands.size();
        // Goes from the last command to the first. The test reads i before it is lowered, so the
        // unsigned index stops at 0 without wrapping round.
        for (std::size_t i = commands.size(); i-- > 0;) {
            if (!IsRead(commands[i]))
                continue;
            if (lastRead == commands.size())
                lastRead = i;
            // Going backwards, the first time a read is met is the last time it was sent. Earlier
            // ones for the same block are left out, since a later reply took their place.
            if (seen.insert(commands[i]).second) {
                EXPECT_FALSE(playing[i]) << commands[i];
            }
        }
        // Every block must be among the reads, 32 of them at 4 KiB each. Without this, a load that
        // had skipped some would pass the check of the pauses.
        EXPECT_EQ(seen.size(), L::kWorkMemorySize / kMostBytesPerRead);
        if (c.drop || c.tamper)
            continue;
        // Status and toggle in the last read's pass, then one status: pause and resume, no more.
        const auto after = [&](std::size_t n) { return lastRead + n; };
        // Three commands may follow the last read. This is an ASSERT because the lines below index
        // the lists at those places.
        ASSERT_EQ(after(4), commands.size());
        EXPECT_EQ(commands[after(1)], StatusCommand());
        EXPECT_EQ(commands[after(2)], PauseToggleCommand());
        EXPECT_EQ(passes[after(1)], passes[lastRead]);
        EXPECT_EQ(passes[after(2)], passes[lastRead]);
        EXPECT_EQ(commands[after(3)], StatusCommand());
        // One toggle pauses the game before the reads and one resumes it. A third would leave it
        // paused again.
        EXPECT_EQ(std::count(commands.begin(), commands.end(), PauseToggleCommand()), 2);
    }
}

// A paused RetroArch answers once a pass of its loop: the reads of a load, the writes of a save
// and their read-back each wait together for a pass or two rather than one pass each, and a
// lost reply is asked again for its own command alone.
TEST_F(Live, CommandsWaitTogetherForOnePassAndALostReplyIsAskedAlone) {
    const Bytes memory = WorkMemoryOf(MakeSaveState(6));
    // This game is paused before the editor comes to it, so neither the load nor the save may set
    // it playing.
    FakeRetroArch retroArch(memory, false);
    retroArch.AnswerInPasses(std::chrono::milliseconds(10));
    // The block with index 5 lies within the batch, with other reads before and after it, so a
    // load that asked for the whole batch again would show in the counts.
    constexpr std::uint32_t kLost = kWorkMemoryAddress + 5 * kMostBytesPerRead;
    retroArch.SetTamper([lost = false](int, const std::string& c,
                                       const std::string& r) mutable -> std::optional<std::string> {
        // The whole command is compared, so no other block is touched, and the flag stays set for
        // the reads of the later save and load.
        if (!lost && c == ReadCommand(kLost, kMostBytesPerRead)) {
            lost = true;
            return std::nullopt;
        }
        return r;
    });
    const auto starting = [](const std::string& prefix) {
        return [prefix](const std::string& c) { return c.rfind(prefix, 0) == 0; };
    };
    // The passes that answered the commands from the from-th on that match.
    const auto passesOf = [&](std::size_t from, const std::function<bool(const std::string&)>& is) {
        const auto commands = retroArch.Commands();
        const auto passes = retroArch.Passes();
        std::set<int> taken;
        std::size_t count = 0;
        for (std::size_t i = from; i < commands.size(); ++i)
            if (is(commands[i])) {
                // A set, so that many commands answered in one pass count as one pass. The pair
                // returned holds the number of passes first and the number of commands second.
                taken.insert(passes[i]);
                ++count;
            }
        return std::pair(taken.size(), count);
    };

    EditorForm form;
    EditingSession session;
    EXPECT_EQ(LoadLive(retroArch, form, session), memory);
    const auto commands = retroArch.Commands();
    const auto [readPasses, reads] = passesOf(0, starting("READ_CORE_MEMORY"));
    // Each 4 KiB once, and the one whose reply was lost once more.
    EXPECT_EQ(reads, L::kWorkMemorySize / kMostBytesPerRead + 1);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), ReadCommand(kLost, kMostBytesPerRead)),
              2);
    // The lost reply costs a wait of its own, and the system may hold fewer replies than 32.
    EXPECT_LE(readPasses, 4u);

    // Five changed ranges apart from each other: five writes, five reads back.
    form.txtMoney = "424242";
    form.txtBattles = "777";
    for (int slot = 0; slot < 3; ++slot)
        form.txtLevel[slot] = std::to_string(61 + slot);
    // Marks where the load's commands end, so that the counts below take in the save alone.
    const std::size_t before = retroArch.Commands().size();
    const SaveResult saved = SaveFile(retroArch.Source(), form, session, QuickSave());
    ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;
    // The list is fetched again because the earlier one is a copy from before the save.
    const auto all = retroArch.Commands();
    const auto firstWrite = static_cast<std::size_t>(
        std::find_if(all.begin(), all.end(), starting("WRITE_CORE_MEMORY")) - all.begin());
    const auto [writePasses, writes] = passesOf(before, starting("WRITE_CORE_MEMORY"));
    // A save also reads the memory before it writes. Counting from the first write leaves those
    // reads out, and what remains is the read-back.
    const auto [backPasses, readsBack] = passesOf(firstWrite, starting("READ_CORE_MEMORY"));
    EXPECT_GE(writes, 5u);
    // What was written is read back command for command: a write without its check, or a block
    // read back twice, would upset the balance.
    EXPECT_EQ(readsBack, writes);
    EXPECT_LE(writePasses, 2u);
    EXPECT_LE(backPasses, 2u);
    EXPECT_FALSE(retroArch.Playing());
    EditorForm again;
    EditingSession s;
    ASSERT_TRUE(LoadFile(retroArch.Source(), again, s, {}, nullptr, nullptr, kQuick).ok());
    // Loading once more compares the player's form with what the game really holds, not with what
    // the save reported.
    EXPECT_EQ(again, form);
}

TEST_F(Live, AReplyFromAnotherPortIsIgnored) {
    const Bytes memory = WorkMemoryOf(MakeSaveState(5));
    FakeRetroArch retroArch(memory);
    // Every reply is preceded by a well-formed one with other bytes, from another port.
    retroArch.SetForger([](const std::string& reply) -> std::optional<std::string> {
        std::string forged = reply;
        for (std::size_t i = 26; i + 2 < forged.size(); i += 3)
            forged[i] = '0', forged[i + 1] = '0';
        return forged;
    });
    EditorForm form;
    EditingSession session;
    Bytes image;
    ASSERT_TRUE(LoadFile(retroArch.Source(), form, session, {}, &image, nullptr, kQuick).ok());
    // A load that merely succeeds does not tell whose bytes it took, so the whole image is
    // compared with the game's memory.
    EXPECT_EQ(image, memory);
}

TEST_F(Live, AFailureMidwaySaysWhatWasWrittenAndTheBackupPutsItBack) {
    const Bytes memory = WorkMemoryOf(MakeSaveState(9));
    FakeRetroArch retroArch(memory);
    EditorForm form;
    EditingSession session;
    ASSERT_TRUE(LoadFile(retroArch.Source(), form, session, {}, nullptr, nullptr, kQuick).ok());
    // Money and battles lie apart in memory, so the two edits make two changed ranges and two
    // writes.
    form.txtMoney = "999";
    form.txtBattles = "4321";
    // The first write goes through and the second is refused, which is the state the message
    // describes as 1 of 2 changed ranges.
    retroArch.RefuseWrite(2);
    const SaveResult saved = SaveFile(retroArch.Source(), form, session, QuickSave());
    ASSERT_EQ(saved.status, SaveStatus::Failed);
    EXPECT_NE(English(saved.message).find("refused to write"), std::string::npos) << saved.message;
    EXPECT_NE(English(saved.message).find("Written before that (1 of 2 changed ranges): 7E"),
              std::string::npos)
        << saved.message;
    EXPECT_NE(English(saved.message).find("left paused"), std::string::npos) << saved.message;
    ASSERT_FALSE(saved.backupPath.empty());
    EXPECT_NE(English(saved.message).find(saved.backupPath), std::string::npos);
    EXPECT_FALSE(retroArch.Playing());
    // Confirms that the game really is left half changed; otherwise the restore below would have
    // nothing to put back.
    EXPECT_NE(retroArch.Memory(), memory);

    // Takes away any tampering before the restore, which has to write to this same game.
    retroArch.SetTamper({});
    const RestoreResult restored =
        RestoreBackup(retroArch.Source(), saved.backupPath, std::chrono::system_clock::now());
    ASSERT_TRUE(restored.ok()) << restored.error;
    EXPECT_EQ(retroArch.Memory(), memory);
    // The restore first keeps the memory it is about to replace, here the half-written one, and
    // says where.
    EXPECT_FALSE(restored.keptAs.empty());
}

TEST_F(Live, ABackupOfAnotherGameOrFileIsNotPutIntoTheGame) {
    const Bytes memory = WorkMemoryOf(MakeSaveState(2));
    // The name is the point of this test: the game calls itself "other", while the backup below
    // was made from "test".
    FakeRetroArch retroArch(memory, true, "other");
    const TempDir dir;
    const std::string backup =
        dir.Write("test.bak", layers::LiveMemoryFile("test", WorkMemoryOf(MakeSaveState(4))));
    // An ordinary save state opens in the editor, but it must not be accepted as a backup of a
    // live game.
    const std::string state = dir.Write("game.zst", MakeSaveState(4));
    const auto now = std::chrono::system_clock::now();
    const RestoreResult otherGame = RestoreBackup(retroArch.Source(), backup, now);
    EXPECT_NE(English(otherGame.error).find("memory of \"test\", but RetroArch runs \"other\""),
              std::string::npos)
        << otherGame.error;
    const RestoreResult notLive = RestoreBackup(retroArch.Source(), state, now);
    EXPECT_NE(English(notLive.error).find("no copy of a running game's memory"), std::string::npos)
        << notLive.error;
    // Both refusals must come before anything is written, and a game paused to be looked at must
    // be playing again.
    EXPECT_EQ(retroArch.Memory(), memory);
    EXPECT_TRUE(retroArch.Playing());
}

TEST_F(Live, AGameThatIsNotRunningIsSaidSo) {
    FakeRetroArch retroArch(Bytes{});
    retroArch.SetContentless();
    EditorForm form;
    EditingSession session;
    const LoadResult loaded =
        LoadFile(retroArch.Source(), form, session, {}, nullptr, nullptr, kQuick);
    EXPECT_NE(English(loaded.error).find("runs no game"), std::string::npos) << loaded.error;
    // The session has no successful load behind it. The save must still end with a plain failure
    // that says the game was not touched.
    const SaveResult saved = SaveFile(retroArch.Source(), form, session, QuickSave());
    EXPECT_EQ(saved.status, SaveStatus::Failed);
    EXPECT_NE(English(saved.message).find("Nothing was written"), std::string::npos)
        << saved.message;
}

// The live backups are pruned as a file's are: each game's first backup stays beside its newest,
// and backups of one second are told apart.
TEST_F(Live, EachGameKeepsItsFirstBackupAndTheNewest) {
    // One time for all twelve backups, so they share the same second and have to be told apart by
    // something other than the clock.
    const auto now = std::chrono::system_clock::now();
    for (int money = 0; money < 12; ++money) {
        Bytes image = MakeSaveState(2);
        // The money serves as the number of the backup: 0 is the first and 11 the newest, and it
        // can be read back from the opened files.
        Set(image, L::kMoney, static_cast<std::uint32_t>(money));
        const BackupResult kept =
            WriteLiveBackup("retroarch://127.0.0.1:55355", "test",
                            layers::LiveMemoryFile("test", WorkMemoryOf(image)), now);
        ASSERT_TRUE(kept.error.empty()) << kept.error;
    }
    const std::vector<BackupInfo> listed = ListBackups("retroarch://127.0.0.1:55355");
    ASSERT_EQ(listed.size(), 10u);
    std::vector<std::uint32_t> money;
    std::set<std::string> taken;
    for (const BackupInfo& b : listed) {
        EditorForm form;
        EditingSession session;
        ASSERT_TRUE(LoadFile(b.path, form, session).ok()) << b.path;
        money.push_back(static_cast<std::uint32_t>(std::stoul(form.txtMoney)));
        taken.insert(b.taken);
    }
    // Of twelve backups ten remain: the nine newest, 11 down to 3, and the first, 0. Numbers 1 and
    // 2 have been pruned.
    EXPECT_EQ(money, (std::vector<std::uint32_t>{11, 10, 9, 8, 7, 6, 5, 4, 3, 0}));
    // The set drops repeated texts, so it is as large as the list only if no two backups show the
    // same time to the player.
    EXPECT_EQ(taken.size(), listed.size()) << "two rows read the same";
}

// Without a home or a data folder, and with a temporary folder that is not there, live backups
// have nowhere to go: said, not thrown.
TEST(LiveBackups, NoFolderForThemIsAFailureNotAnException) {
    struct Saved {
        const char* name;
        // Empty when the variable was not set at all, which is not the same as being set to an
        // empty text and has to be put back differently.
        std::optional<std::string> value;
    };
    std::vector<Saved> saved;
    for (const char* name : {"XDG_DATA_HOME", "HOME", "TMPDIR"}) {
        // The value is copied at once, since the pointer from getenv may no longer hold after the
        // variable is changed.
        const char* value = std::getenv(name);
        saved.push_back(
            {name, value != nullptr ? std::optional<std::string>(value) : std::nullopt});
    }
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    ::setenv("TMPDIR", "/nonexistent-ardentide-tmp", 1);

    std::vector<BackupInfo> listed;
    EXPECT_NO_THROW(listed = ListBackups("retroarch://127.0.0.1:55355"));
    EXPECT_TRUE(listed.empty());
    BackupResult kept;
    EXPECT_NO_THROW(
        kept = WriteLiveBackup("retroarch://127.0.0.1:55355", "test",
                               layers::LiveMemoryFile("test", Bytes(L::kWorkMemorySize, 0)),
                               std::chrono::system_clock::now()));
    EXPECT_NE(English(kept.error).find("neither XDG_DATA_HOME nor HOME is set"), std::string::npos)
        << kept.error;
    EXPECT_NE(English(kept.error).find("Nothing was written to the game"), std::string::npos)
        << kept.error;

    // Puts the environment back for the tests that follow. The checks above are EXPECTs for that
    // reason: an ASSERT that failed would return before this loop.
    for (const Saved& s : saved) {
        if (s.value)
            ::setenv(s.name, s.value->c_str(), 1);
        else
            ::unsetenv(s.name);
    }
}

TEST_F(Live, AGameThatCannotBeResumedIsSaidSo) {
    // Once the memory has been read, RetroArch hears no status and no toggle: the game, paused
    // for the read, cannot be resumed.
    const auto statusLostAfterARead = [](FakeRetroArch& game, bool refuseReads) {
        game.SetDropper([read = false](const std::string& c) mutable {
            read = read || IsRead(c);
            return read && (c == StatusCommand() || c == PauseToggleCommand());
        });
        if (refuseReads)
            game.SetTamper(
                [](int, const std::string& c, const std::string& r) -> std::optional<std::string> {
                    return IsRead(c) ? "READ_CORE_MEMORY 7e0000 -1 no memory map defined\n" : r;
                });
    };
    const Bytes memory = WorkMemoryOf(MakeSaveState(5));
    const TempDir dir;
    const std::string sameGame = dir.Write("test.bak", layers::LiveMemoryFile("test", memory));
    // A plain file used as the data folder: no folder can be made beneath it, so writing the
    // backup fails whatever rights the user has.
    const std::string notAFolder = dir.Write("plain", Bytes{1});
    const auto now = std::chrono::system_clock::now();
    struct Case {
        const char* what;
        // A load gives its error, a save its message and a successful restore its warning.
        // Returning them as one type lets all cases share the same checks.
        std::function<Report(FakeRetroArch&)> run; // the report the player reads
        const char* before;                        // what the report says first
    } cases[] = {
        {"a load whose read is refused",
         [&](FakeRetroArch& game) {
             statusLostAfterARead(game, true);
             EditorForm form;
             EditingSession session;
             return LoadFile(game.Source(), form, session, {}, nullptr, nullptr, kQuick).error;
         },
         "refused to read 7E0000"},
        {"a save whose backup cannot be written",
         [&](FakeRetroArch& game) {
             EditorForm form;
             EditingSession session;
             EXPECT_TRUE(LoadFile(game.Source(), form, session, {}, nullptr, nullptr, kQuick).ok());
             form.txtMoney = "4242";
             // Set after the load, which has therefore resumed the game properly. It is the save's
             // own read that sets off the loss.
             statusLostAfterARead(game, false);
             ::setenv("XDG_DATA_HOME", notAFolder.c_str(), 1);
             return SaveFile(game.Source(), form, session, QuickSave()).message;
         },
         "the backup of the game's memory could not be written"},
        {"a restore of another game's backup",
         [&](FakeRetroArch& game) {
             statusLostAfterARead(game, false);
             const std::string other =
                 dir.Write("other.bak", layers::LiveMemoryFile("other", memory));
             return RestoreBackup(game.Source(), other, now, {.timing = kQuick}).error;
         },
         "but RetroArch runs \"test\""},
        {"a restore whose backup of the present memory cannot be written",
         [&](FakeRetroArch& game) {
             statusLostAfterARead(game, false);
             ::setenv("XDG_DATA_HOME", notAFolder.c_str(), 1);
             return RestoreBackup(game.Source(), sameGame, now, {.timing = kQuick}).error;
         },
         "the backup of the game's memory could not be written"},
        {"a restore that puts the backup back",
         [&](FakeRetroArch& game) {
             statusLostAfterARead(game, false);
             const RestoreResult restored =
                 RestoreBackup(game.Source(), sameGame, now, {.timing = kQuick});
             // The restore counts as successful although the game stays paused, so the trouble
             // with resuming is reported as a warning and not as an error.
             EXPECT_TRUE(restored.ok()) << restored.error;
             EXPECT_EQ(game.Memory(), memory);
             return restored.warning;
         },
         "The backup was put back."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
        // The data folder is set again before this line because two of the cases point it at the
        // plain file.
        FakeRetroArch game(WorkMemoryOf(MakeSaveState(9)));
        const std::string report = English(c.run(game));
        EXPECT_FALSE(game.Playing());
        const std::size_t first = report.find(c.before);
        const std::size_t resume =
            report.find("The game could not be resumed: RetroArch on 127.0.0.1:");
        EXPECT_NE(first, std::string::npos) << report;
        EXPECT_NE(resume, std::string::npos) << report;
        // What happened comes first and the trouble with resuming after it. A missing second part
        // would give npos, the largest value, and pass this comparison, so both are also checked
        // on their own.
        EXPECT_LT(first, resume) << report;
        EXPECT_NE(report.find("did not answer; is network_cmd_enable on? Resume it in RetroArch."),
                  std::string::npos)
            << report;
    }
}

TEST_F(Live, ACancelledWaitSendsNothingMore) {
    const Bytes memory = WorkMemoryOf(MakeSaveState(4));
    // The player stops waiting while RetroArch does not answer the status: the load fails at
    // once, after one command rather than every attempt's.
    {
        FakeRetroArch silent(memory);
        silent.SetTamper([](int, const std::string&, const std::string&) { return std::nullopt; });
        // Shared between the player's thread and the waiting load, hence atomic.
        std::atomic<bool> cancel{false};
        std::thread player([&] {
            // After 100 ms the load is still within its first wait of 1000 ms, so the cancellation
            // has to interrupt a wait and not merely prevent the next attempt.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            cancel = true;
        });
        EditorForm form;
        EditingSession session;
        const LoadResult loaded = LoadFile(silent.Source(), form, session, {}, nullptr, nullptr,
                                           {std::chrono::milliseconds(1000), 3, &cancel});
        // Joined before any check, and before the flag the thread writes to goes out of scope. A
        // thread destroyed while still joinable would end the whole program.
        player.join();
        EXPECT_FALSE(loaded.ok());
        EXPECT_NE(English(loaded.error).find("the wait for RetroArch on 127.0.0.1:"),
                  std::string::npos)
            << loaded.error;
        EXPECT_NE(English(loaded.error).find("was cancelled."), std::string::npos) << loaded.error;
        // A single status request: no repeat, no pause and no read followed the cancellation.
        EXPECT_EQ(silent.Commands(), std::vector<std::string>{"GET_STATUS"});
    }
    // Cancelled while a write waits for its reply: the save fails part-way like any other, with
    // the backup that puts the memory back, and the game is left paused.
    FakeRetroArch game(memory);
    EditorForm form;
    EditingSession session;
    ASSERT_TRUE(LoadFile(game.Source(), form, session, {}, nullptr, nullptr, kQuick).ok());
    form.txtMoney = "999";
    std::atomic<bool> cancel{false};
    game.SetTamper(
        [&](int, const std::string& c, const std::string& r) -> std::optional<std::string> {
            if (c.rfind("WRITE_CORE_MEMORY", 0) != 0)
                return r;
            // Cancels just as the first write arrives and then withholds its reply, so the save is
            // certain to be waiting for that write when it finds out.
            cancel = true;
            return std::nullopt;
        });
    SaveOptions options;
    options.cancel = &cancel;
    const SaveResult saved = SaveFile(game.Source(), form, session, options);
    ASSERT_EQ(saved.status, SaveStatus::Failed);
    const std::string message = English(saved.message);
    EXPECT_NE(message.find("was cancelled. Nothing was written to the game."), std::string::npos)
        << message;
    EXPECT_NE(message.find("The game is left paused."), std::string::npos) << message;
    ASSERT_FALSE(saved.backupPath.empty());
    // The backup was made before the first write, so it holds the memory as it was loaded.
    EXPECT_EQ(ReadBytes(saved.backupPath), layers::LiveMemoryFile("test", memory));
    EXPECT_FALSE(game.Playing());
    // After the write nothing more is sent: no repeat, no status and no toggle, which is why the
    // game stays paused.
    EXPECT_EQ(game.Commands().back().rfind("WRITE_CORE_MEMORY", 0), 0u);
}

} // namespace
} // namespace ardentide::test
