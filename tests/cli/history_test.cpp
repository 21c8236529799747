// backups, restore and diff: looking back at what saves did, and undoing them.

#include "cli_runner.h"
#include "stores/backups.h"
#include "support/fixture.h"
#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include <sys/stat.h>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
using test::Lines;
using test::Outcome;
using test::ReadBytes;
using test::RunCli;
using test::TempDir;

// Lists what lies in the backup folder beside the test's files. The sort matters because
// directory_iterator promises no order, and callers compare two such lists with ==. A folder that
// does not exist gives an empty list, which is how the tests check that no backup was made.
std::vector<fs::path> BackupFiles(const TempDir& dir) {
    const fs::path folder = dir.path() / kBackupFolderName;
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The first column of each line of backups: the backup's path.
std::vector<std::string> ListedPaths(const std::string& path) {
    const Outcome listed = RunCli({"backups", path});
    EXPECT_EQ(listed.status, 0) << listed.err;
    std::vector<std::string> paths;
    // The columns are parted by two spaces, so the path ends at the first pair of them. A test
    // path must therefore not hold two spaces in a row. A row without such a pair is taken whole,
    // as find then gives npos.
    for (const std::string& row : Lines(listed.out))
        paths.push_back(row.substr(0, row.find("  ")));
    return paths;
}

TEST(CliHistory, DiffBackupsAndRestoreUndoASave) {
    const TempDir dir;
    const Bytes original = test::KnownState();
    const std::string path = dir.Write("game.zst", original);

    // A file compared with itself gives status 0 and no output at all; status 3 further down is
    // the answer for states that differ.
    const Outcome same = RunCli({"diff", path, path});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_EQ(same.out, "");
    const Outcome none = RunCli({"backups", path});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "");

    // One plain text box, one box with an index and one combo box, so that each way of naming a
    // control passes through set, backups and diff. The combo box takes the number of its item: 1
    // shows up below as "1-Past".
    ASSERT_EQ(RunCli({"set", path, "txtMoney=5000", "txtLevel.1=12", "cboAge=1"}).status, 0);
    const Bytes edited = ReadBytes(path);

    const Outcome listed = RunCli({"backups", path});
    ASSERT_EQ(Lines(listed.out).size(), 1u) << listed.out;
    EXPECT_NE(listed.out.find("3 controls differ"), std::string::npos) << listed.out;
    const std::string newest = ListedPaths(path).front();
    // The backup is the file as it was before the save, byte for byte, not only the values that
    // the save changed.
    EXPECT_EQ(ReadBytes(newest), original);

    // diff names exactly the changed controls, in text and in JSON.
    const Outcome differ = RunCli({"diff", newest, path});
    EXPECT_EQ(differ.status, 3) << differ.err;
    const std::vector<std::string> rows = Lines(differ.out);
    ASSERT_EQ(rows.size(), 3u) << differ.out;
    EXPECT_EQ(rows[0], "txtMoney: \"123456\" -> \"5000\"");
    EXPECT_EQ(rows[1], "cboAge: \"\" -> \"1-Past\"");
    // Only the start of the row is compared, since the old level comes from KnownState and is not
    // fixed here; rfind with position 0 can match nowhere but at the beginning.
    EXPECT_EQ(rows[2].rfind("txtLevel.1: ", 0), 0u) << rows[2];
    // The files are swapped against the run above, so side "a" is now the edited file and its
    // money reads "5000" instead of "123456".
    const auto json = nlohmann::json::parse(RunCli({"diff", path, newest, "--json"}).out);
    std::set<std::string> named;
    // Rebuilds the names in the form set takes: an entry with control "txtLevel" and index 1
    // becomes "txtLevel.1", while one without an index keeps its bare name. A set is used, so this
    // check does not depend on the order of the entries.
    for (const auto& entry : json["controls"])
        named.insert(
            entry["control"].get<std::string>() +
            (entry.contains("index") ? "." + std::to_string(entry["index"].get<int>()) : ""));
    EXPECT_EQ(named, (std::set<std::string>{"txtMoney", "cboAge", "txtLevel.1"}));
    EXPECT_EQ(json["controls"][0]["a"], "5000");
    // Zero here means that the three controls account for every differing byte of the work memory;
    // a save that touched something else would be counted.
    EXPECT_EQ(json["otherBytes"], 0);

    // restore puts the old bytes back; a second restore the new ones.
    const Outcome first = RunCli({"restore", path});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(ReadBytes(path), original);
    // No backup is named, so restore takes the newest one. That is the one the first restore made
    // of the edited file before replacing it, which is why running it twice returns to the edited
    // bytes.
    const Outcome second = RunCli({"restore", path});
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(ReadBytes(path), edited);
    // One backup from set and one from each of the two restores: 1 + 2 = 3.
    EXPECT_EQ(ListedPaths(path).size(), 3u);
}

// diff says of each file what show says of it (none of the formats recognises it, it seems
// another game's), before comparing; states of the game compare without a word.
TEST(CliHistory, DiffWarnsOfAFileAsShowDoes) {
    Bytes noise(test::kRealStateLength);
    // The seed is fixed, so the noise is the same in each run and the expected number of warnings
    // holds.
    std::mt19937 draw(30);
    std::generate(noise.begin(), noise.end(), [&] { return static_cast<std::uint8_t>(draw()); });
    Bytes unsigned_ = test::KnownState();
    // Only the first five bytes change and the work memory stays that of KnownState. So diff is
    // expected to warn and still return 0.
    test::SetBytes(unsigned_, 0, {'N', 'O', 'T', ' ', 'Z'});
    const struct {
        const char* what;
        Bytes bytes;
        std::size_t warnings;
        int status; // of diff: the same work memory, or not
    } cases[] = {
        {"random bytes", noise, 2, 3},
        {"a state without its signature", unsigned_, 1, 0},
        {"a state", test::MakeSaveState(5), 0, 3},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        const std::string state = dir.Write("known.zst", test::KnownState());
        const std::string odd = dir.Write("odd.zst", c.bytes);
        const Outcome shown = RunCli({"show", odd});
        // A warning is no failure: show returns 0 even for random bytes and reports its doubts on
        // the error stream, one line each.
        ASSERT_EQ(shown.status, 0) << c.what << shown.err;
        EXPECT_EQ(Lines(shown.err).size(), c.warnings) << c.what << shown.err;
        // The odd file comes second in one run and first in the other, once as text and once as
        // JSON. The known state adds no line of its own, so the error output must equal that of
        // show exactly in both.
        for (const auto& args : {std::vector<std::string>{"diff", state, odd},
                                 std::vector<std::string>{"diff", odd, state, "--json"}}) {
            const Outcome differ = RunCli(args);
            EXPECT_EQ(differ.status, c.status) << c.what;
            EXPECT_EQ(differ.err, shown.err) << c.what;
        }
    }
}

TEST(CliHistory, BackupsOfAFileWithoutAnySaysSo) {
    const TempDir dir;
    const std::string path = dir.Write("game.zst", test::KnownState());
    const Outcome none = RunCli({"backups", path});
    EXPECT_EQ(none.status, 0) << none.err;
    EXPECT_EQ(none.out, "") << "the list stays empty for scripts";
    // The note goes to the error stream with status 0, so a script reading the list sees no rows
    // instead of a sentence. Once a save has made a backup, the note is gone.
    EXPECT_EQ(none.err, "ardentide-cli: \"" + path +
                            "\" has no backup yet; each save that "
                            "writes keeps one.\n");
    ASSERT_EQ(RunCli({"set", path, "txtMoney=5"}).status, 0);
    const Outcome one = RunCli({"backups", path});
    EXPECT_EQ(one.err, "");
    EXPECT_EQ(Lines(one.out).size(), 1u) << one.out;
}

TEST(CliHistory, ARestoreThatCannotBeDoneWritesNothing) {
    const TempDir dir;
    const std::string path = dir.Write("game.zst", test::KnownState());
    // A real save first, so that there is a backup whose bytes differ from the file. If a refused
    // restore fell back to that newest backup, the comparison with before would show it.
    ASSERT_EQ(RunCli({"set", path, "txtMoney=1"}).status, 0);
    const Bytes before = ReadBytes(path);
    const std::vector<fs::path> backups = BackupFiles(dir);

    const TempDir other;
    // Holds the same work memory as the file itself, so the refusal can only come from the
    // different format and not from the values.
    const std::string snes9x =
        other.Write("game.000", test::Snes9xStateWithRam(test::WorkMemoryOf(before)));
    const std::string notAState = other.Write("notes.txt", Bytes{'h', 'i'});
    struct Case {
        std::string backup, reason;
    };
    for (const Case& c :
         {Case{(dir.path() / "missing.bak").string(), "cannot be read"},
          Case{snes9x, "the backup is another kind of state"}, Case{notAState, "no save state"}}) {
        const Outcome refused = RunCli({"restore", path, c.backup});
        EXPECT_EQ(refused.status, 1) << c.backup;
        EXPECT_NE(refused.err.find(c.reason), std::string::npos) << refused.err;
        EXPECT_EQ(ReadBytes(path), before) << c.backup;
        // A restore that succeeds adds a backup of its own, so a refusal has to come before that
        // step: neither the file nor the list of backups may change.
        EXPECT_EQ(BackupFiles(dir), backups) << c.backup;
    }

    // The other way to fail: no backup is named and none exists. The attempt must not leave a
    // backup behind either.
    const TempDir fresh;
    const std::string lonely = fresh.Write("game.zst", test::KnownState());
    const Outcome nothing = RunCli({"restore", lonely});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_NE(nothing.err.find("it has no backup"), std::string::npos) << nothing.err;
    EXPECT_TRUE(BackupFiles(fresh).empty());
}

// Tells whether a file was written at all, which comparing bytes cannot do when the same bytes are
// written again. Replacing the file by a new one shows in the inode, writing into it in place
// shows in the modification time.
struct FileIdentity {
    ino_t inode = 0;
    timespec modified{};
    bool operator==(const FileIdentity& o) const {
        // timespec has no operator== in C++, so its two fields are compared one by one; the
        // nanoseconds catch a write within the same second.
        return inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileIdentity IdentityOf(const std::string& path) {
    struct stat info {};
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // When stat fails the test is marked as failed and goes on with zeros.
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return {info.st_ino, info.st_mtim};
}

// Saves that change nothing write nothing, so twelve of them cannot push out the backup of the
// file before its first edit; twelve real saves keep that backup and the newest ones.
TEST(CliHistory, SavesThatChangeNothingWriteNothingAndTheFirstBackupStays) {
    const TempDir dir;
    const Bytes original = test::KnownState();
    const std::string path = dir.Write("g.zst", original);
    const FileIdentity before = IdentityOf(path);
    for (int i = 0; i < 12; ++i) {
        // No assignment, or one that stores what the file holds already.
        const Outcome same =
            i % 2 == 0 ? RunCli({"set", path}) : RunCli({"set", path, "txtMoney=123456"});
        EXPECT_EQ(same.status, 0) << same.err;
        EXPECT_EQ(same.out, "Nothing to save: the file already holds these values.\n");
    }
    EXPECT_TRUE(BackupFiles(dir).empty());
    EXPECT_TRUE(IdentityOf(path) == before) << "the file was replaced";
    EXPECT_EQ(ReadBytes(path), original);

    // Each amount differs from the one before, so each of the twelve saves writes and makes a
    // backup of the previous file: first the original, then the files with money 1 to 11.
    for (int money = 1; money <= 12; ++money) {
        const Outcome saved = RunCli({"set", path, "txtMoney=" + std::to_string(money)});
        ASSERT_EQ(saved.status, 0) << saved.err;
        EXPECT_EQ(saved.out.rfind("Saved ", 0), 0u) << saved.out;
    }
    const std::vector<std::string> listed = ListedPaths(path); // newest first
    // Twelve backups were made and ten stay: the original and the nine newest edits.
    ASSERT_EQ(listed.size(), 10u);
    EXPECT_EQ(ReadBytes(listed.back()), original) << "the backup before the first edit is kept";
    // The loop leaves out the last entry, which is the original. listed[0] comes from the twelfth
    // save and holds 11, listed[8] holds 3; the backups with 1 and 2 are those that were dropped.
    for (std::size_t i = 0; i + 1 < listed.size(); ++i)
        EXPECT_EQ(test::Get(ReadBytes(listed[i]), test::zsnes::kMoney), 11 - i) << listed[i];
}

// A file far larger than any save state is refused before it is read, by every command that
// reads it, and stays as it was.
TEST(CliHistory, AFileLargerThanAnyStateIsRefusedUnread) {
    const TempDir dir;
    const std::string huge = (dir.path() / "x.state").string();
    // Sparse: 200 MiB of zeros that take no room on the disk.
    { std::ofstream(huge).flush(); }
    fs::resize_file(huge, std::uintmax_t{200} << 20);
    const FileIdentity before = IdentityOf(huge);
    const std::string good = dir.Write("good.zst", test::KnownState());
    const std::string refusal = "the file is 200 MiB, larger than any save state (at most 64 MiB)";
    // The large file takes each place a command reads from: the state shown or edited, the second
    // file of diff, and the backup given to restore.
    for (const std::vector<std::string>& command : {std::vector<std::string>{"show", huge},
                                                    {"set", huge, "txtMoney=5"},
                                                    {"diff", good, huge},
                                                    {"restore", good, huge}}) {
        const Outcome refused = RunCli(command);
        EXPECT_EQ(refused.status, 1) << command.front();
        EXPECT_NE(refused.err.find(refusal), std::string::npos) << refused.err;
        // diff and restore are given two files, so the message has to say which of them is too
        // large.
        EXPECT_NE(refused.err.find(huge), std::string::npos) << refused.err;
        EXPECT_TRUE(IdentityOf(huge) == before) << command.front();
        EXPECT_EQ(fs::file_size(huge), std::uintmax_t{200} << 20);
    }
    // In the restore case the good file was the target. It keeps its bytes and gets no backup, so
    // the size is checked before anything is written.
    EXPECT_EQ(ReadBytes(good), test::KnownState());
    EXPECT_TRUE(BackupFiles(dir).empty());
}

// A bsnes state whose money box shows money.
Bytes BstWithMoney(std::uint32_t money) {
    // The amount also serves as the argument of MakeSaveState, and Set then puts it into the money
    // box. Only the work memory goes on into the bsnes state.
    Bytes image = test::MakeSaveState(money);
    test::Set(image, test::zsnes::kMoney, money);
    return test::Bst(test::BsnesV115Data(8192, test::WorkMemoryOf(image)));
}

TEST(CliHistory, BackupsAndRestoreTakeAnArchiveOfSeveralStatesWhole) {
    const TempDir dir;
    const std::vector<test::ZipEntry> slots{{"Quick/Slot 1.bst", BstWithMoney(111)},
                                            {"Quick/Slot 2.bst", BstWithMoney(222)}};
    const Bytes original = test::Zip(slots);
    const std::string path = dir.Write("game.bsz", original);
    const std::string second = "Quick/Slot 2.bst";
    // Edits one state inside the archive; the first slot must come through unchanged, as the
    // comparison with its own --entry below confirms.
    ASSERT_EQ(RunCli({"set", path, "--entry", second, "txtMoney=777", "txtLevel.1=12"}).status, 0);
    const Bytes edited = ReadBytes(path);

    // Without --entry the states are compared together, naming those that differ.
    const Outcome listed = RunCli({"backups", path});
    ASSERT_EQ(listed.status, 0) << listed.err;
    ASSERT_EQ(Lines(listed.out).size(), 1u) << listed.out;
    EXPECT_NE(listed.out.find("2 controls differ, in \"Quick/Slot 2.bst\""), std::string::npos)
        << listed.out;
    const Outcome first = RunCli({"backups", path, "--entry", "Quick/Slot 1.bst"});
    EXPECT_NE(first.out.find("0 controls differ"), std::string::npos) << first.out;

    // The emulator saves a third state: the backup lacks it, and says so.
    std::vector<test::ZipEntry> three = test::ZipEntries(edited);
    // The archive is rewritten directly and not through the tool, so no further backup arises and
    // the one from set is still the newest.
    three.push_back({"Quick/Slot 3.bst", BstWithMoney(333)});
    dir.Write("game.bsz", test::Zip(three));
    const Outcome lacking = RunCli({"backups", path});
    EXPECT_NE(lacking.out.find("; not in the backup: \"Quick/Slot 3.bst\""), std::string::npos)
        << lacking.out;
    // Puts the edited archive back, so that the backup made by the first restore holds exactly
    // these bytes for the second one to return.
    dir.Write("game.bsz", edited);

    // A backup is the whole archive: restore puts all of it back, and a second restore undoes it.
    const Outcome restored = RunCli({"restore", path});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(ReadBytes(path), original);
    ASSERT_EQ(RunCli({"restore", path}).status, 0);
    EXPECT_EQ(ReadBytes(path), edited);
}

TEST(CliHistory, DiffCountsBytesNoControlShowsAndComparesAcrossFormats) {
    const TempDir dir;
    const Bytes zsnes = test::KnownState();
    Bytes ram = test::WorkMemoryOf(zsnes);
    const std::string a = dir.Write("a.zst", zsnes);
    const std::string same = dir.Write("b.000", test::Snes9xStateWithRam(ram));
    // The two files differ in format but hold the same work memory, and that is what diff
    // compares: status 0.
    EXPECT_EQ(RunCli({"diff", a, same}).status, 0);

    // The offset counts from the start of the ZSNES file while ram begins with the work memory,
    // hence the subtraction. XOR with 0xFF changes the byte whatever its value was.
    ram[test::zsnes::kTreasureFlags.offset - test::zsnes::kWorkMemoryStart] ^=
        0xFF; // no control shows it
    const std::string other = dir.Write("c.000", test::Snes9xStateWithRam(ram));
    const Outcome differ = RunCli({"diff", a, other});
    EXPECT_EQ(differ.status, 3);
    // The whole output is this one line: no control is named, yet the status is 3 because one byte
    // differs.
    EXPECT_EQ(differ.out, "other bytes of the work memory that differ: 1\n");

    // Too few files, too many, an unknown option and no file at all are usage errors with status
    // 2. The call after the loop is well formed but cannot read its file, which gives 1.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"diff", a},
                                                  {"diff", a, a, a},
                                                  {"diff", a, same, "--xml"},
                                                  {"restore"},
                                                  {"backups"}}) {
        EXPECT_EQ(RunCli(wrong).status, 2) << wrong.front() << " " << wrong.size();
    }
    EXPECT_EQ(RunCli({"diff", a, (dir.path() / "missing.zst").string()}).status, 1);
}

} // namespace
} // namespace ardentide
