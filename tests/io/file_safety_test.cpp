#include "save_support.h"

#include "stores/backups.h"
#include "stores/save_state_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
namespace L = test::zsnes;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Files in the folder other than the backups folder.
std::vector<std::string> FilesBeside(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename() != kBackupFolderName)
            names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SaveSafety, AFileThatCannotBeWrittenStaysAsItWas) {
    test::Workspace w(test::MakeSaveState());
    const Bytes before = w.Contents();
    fs::permissions(w.path, fs::perms::owner_read | fs::perms::group_read);
    w.form.txtMoney = "5000";
    const SaveResult result = w.Save();
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_TRUE(Contains(English(result.message), w.path)) << result.message;
    EXPECT_TRUE(Contains(English(result.message), "read-only")) << result.message;
    EXPECT_EQ(w.Contents(), before);
    EXPECT_EQ(FilesBeside(w.dir.path()), std::vector<std::string>{"state.zst"});
    EXPECT_FALSE(fs::exists(w.dir.path() / kBackupFolderName)) << "a refused save backs up nothing";
}

TEST(SaveSafety, AFileNoLayerRecognisesIsWrittenOnlyWhenTheCallerInsists) {
    // Named like a state, but another kind of file (it starts like a Zstandard frame): it loads,
    // as any file long enough does, but nothing says it is a save state.
    Bytes other = test::MakeSaveState(3, L::kMinimumFileLength);
    test::SetBytes(other, 0, {0x28, 0xB5, 0x2F, 0xFD});
    test::Workspace w(other, "random.zst");
    w.form.txtMoney = "5";
    const SaveResult refused = w.Save();
    EXPECT_EQ(refused.status, SaveStatus::Unrecognised);
    EXPECT_TRUE(Contains(English(refused.message), "Cannot save " + Quoted(w.path)))
        << refused.message;
    EXPECT_TRUE(Contains(English(refused.message), "it starts with 28 B5 2F FD 53 20"))
        << refused.message;
    EXPECT_EQ(w.Contents(), other);
    EXPECT_FALSE(fs::exists(w.dir.path() / kBackupFolderName)) << "a refused save backs up nothing";

    SaveOptions insist;
    insist.writeUnrecognised = true;
    const SaveResult saved = w.Save(insist);
    ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;
    EXPECT_EQ(test::Get(w.Contents(), L::kMoney), 5u);
    EXPECT_EQ(test::ReadBytes(saved.backupPath), other);
}

TEST(SaveSafety, AMissingFileIsNotCreated) {
    test::Workspace w(test::MakeSaveState());
    fs::remove(w.path);
    const SaveResult result = w.Save();
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_TRUE(Contains(English(result.message), "No such file")) << result.message;
    EXPECT_FALSE(fs::exists(w.path));
}

TEST(SaveSafety, AFileCutShortSinceTheLoadIsNotWritten) {
    test::Workspace w(test::MakeSaveState());
    const Bytes cut = test::MakeSaveState(1, L::kMinimumFileLength - 1);
    w.dir.Write("state.zst", cut);
    SaveOptions anyway;
    anyway.saveIfChangedOnDisk = true;
    const SaveResult result = w.Save(anyway);
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_TRUE(Contains(English(result.message), "too short")) << result.message;
    EXPECT_EQ(w.Contents(), cut);
}

TEST(SaveSafety, AFileChangedOnDiskIsWrittenOnlyWhenAskedTo) {
    test::Workspace w(test::MakeSaveState());
    Bytes changed = w.Contents();
    const L::Offset outside = 0x100; // a byte no save writes
    changed[outside] ^= 0xFF;
    test::Set(changed, L::kMoney, 777);
    w.dir.Write("state.zst", changed);
    w.form.txtBattles = "42";

    const SaveResult refused = w.Save();
    EXPECT_EQ(refused.status, SaveStatus::ChangedOnDisk);
    EXPECT_EQ(w.Contents(), changed);

    SaveOptions anyway;
    anyway.saveIfChangedOnDisk = true;
    ASSERT_EQ(w.Save(anyway).status, SaveStatus::Saved);
    const Bytes saved = w.Contents();
    EXPECT_EQ(saved[outside], changed[outside]); // the emulator's change is kept
    EXPECT_EQ(test::Get(saved, L::kBattles), 42u);
    EXPECT_EQ(test::Get(saved, L::kMoney), 777u); // the player did not change the money
    EXPECT_EQ(w.Save().status, SaveStatus::Saved) << "the reload takes the new content as loaded";
}

// Sets the file's modification time to the given one (seconds and nanoseconds).
void SetModified(const std::string& path, const struct timespec& when) {
    const struct timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Waits until the file's last status change is old enough for its identity to be trusted: the
// change time cannot be set back, so a test that wants a trusted identity waits it out.
void LetTheChangeSettle(const std::string& path) {
    constexpr auto kCoarsestTime = std::chrono::milliseconds(2100);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
    const auto changed = std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(info.st_ctim.tv_sec) +
            std::chrono::nanoseconds(info.st_ctim.tv_nsec)));
    std::this_thread::sleep_until(changed + kCoarsestTime);
}

struct timespec Modified(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mtim;
}

// Writes content over the file's bytes in place: the same inode, the same size.
void OverwriteInPlace(const std::string& path, const Bytes& content) {
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.write(reinterpret_cast<const char*>(content.data()),
               static_cast<std::streamsize>(content.size()));
    ASSERT_TRUE(file.good()) << path;
}

// A save that may trust the file's identity (device, inode, size, times) as the load found it
// still notices every change that leaves another identity, a change that puts the modification
// time back (the change time moves all the same), and a change within the same tick of the file
// system's clock as the write the load saw. The window's save never trusts it: the same identity
// put back over another content is still noticed.
TEST(SaveSafety, AChangeOnDiskIsNoticedWhetherTheIdentityIsTrustedOrNot) {
    enum class Change { ReplacedKeepingTheTime, WrittenInPlace, WrittenInPlaceKeepingTheTime };
    const struct timespec anHourAgo { ::time(nullptr) - 3600, 123456789 };
    const struct {
        const char* what;
        bool trust;
        bool writtenJustBeforeTheLoad; // else an hour before
        Change change;
    } cases[] = {
        {"another file renamed over it, with the same size and time", true, false,
         Change::ReplacedKeepingTheTime},
        {"written in place with the same size", true, false, Change::WrittenInPlace},
        {"written in place with the same size and modification time", true, false,
         Change::WrittenInPlaceKeepingTheTime},
        {"written in place in the same tick as the write before the load", true, true,
         Change::WrittenInPlaceKeepingTheTime},
        {"the window's save, with the same identity put back", false, false,
         Change::WrittenInPlaceKeepingTheTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir dir;
        const std::string path = dir.Write("state.zst", test::MakeSaveState());
        if (!c.writtenJustBeforeTheLoad) {
            SetModified(path, anHourAgo);
            LetTheChangeSettle(path);
        }
        const struct timespec loadedTime = Modified(path);
        EditorForm form;
        EditingSession session;
        ASSERT_TRUE(LoadFile(path, form, session).ok());

        Bytes changed = test::ReadBytes(path);
        test::Set(changed, L::kMoney, 777);
        switch (c.change) {
        case Change::ReplacedKeepingTheTime: {
            const std::string other = dir.Write("other.zst", changed);
            SetModified(other, loadedTime);
            fs::rename(other, path);
            break;
        }
        case Change::WrittenInPlace:
            OverwriteInPlace(path, changed);
            break;
        case Change::WrittenInPlaceKeepingTheTime:
            OverwriteInPlace(path, changed);
            SetModified(path, loadedTime);
            break;
        }
        ASSERT_EQ(test::ReadBytes(path).size(), session.loadedImage.size());

        form.txtBattles = "42";
        SaveOptions options;
        options.trustFileIdentity = c.trust;
        options.draw = [] { return 0.5f; };
        const SaveResult refused = SaveFile(path, form, session, options);
        EXPECT_EQ(refused.status, SaveStatus::ChangedOnDisk);
        EXPECT_EQ(English(refused.message),
                  Quoted(path) + " has changed on disk since it was loaded.");
        EXPECT_EQ(test::ReadBytes(path), changed);
    }
}

// A save that trusts the identity works on the buffer the load read: one that fails (the write
// of the file, or of its backup) gives it back as loaded, so that a later save still tells a
// change on disk and writes from the content as it was.
TEST(SaveSafety, ATrustedSaveThatFailsKeepsTheContentAsLoaded) {
    const struct timespec anHourAgo { ::time(nullptr) - 3600, 0 };
    const struct {
        const char* what;
        bool failTheWrite; // else the backup cannot be written
    } cases[] = {{"the write fails", true}, {"the backup cannot be written", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir dir;
        const std::string path = dir.Write("state.zst", test::MakeSaveState());
        SetModified(path, anHourAgo);
        LetTheChangeSettle(path);
        const Bytes before = test::ReadBytes(path);
        EditorForm form;
        EditingSession session;
        ASSERT_TRUE(LoadFile(path, form, session).ok());

        form.txtMoney = "5000";
        SaveOptions options;
        options.trustFileIdentity = true;
        options.draw = [] { return 0.5f; };
        const fs::path backups = dir.path() / kBackupFolderName;
        if (c.failTheWrite) {
            options.probe = [](std::size_t written) { return written == 0; };
        } else {
            dir.Write(kBackupFolderName, {1}); // a file where the backups' folder goes
        }
        EXPECT_EQ(SaveFile(path, form, session, options).status, SaveStatus::Failed);
        fs::remove(backups);
        EXPECT_EQ(test::ReadBytes(path), before);
        EXPECT_EQ(session.loadedImage, before);

        options.probe = {};
        ASSERT_EQ(SaveFile(path, form, session, options).status, SaveStatus::Saved);
        Bytes wanted = before;
        test::Set(wanted, L::kMoney, 5000);
        EXPECT_EQ(test::ReadBytes(path), wanted);
    }
}

TEST(SaveSafety, AWriteThatFailsHalfwayLeavesTheOriginalIntact) {
    test::Workspace w(test::MakeSaveState());
    const Bytes before = w.Contents();
    w.form.txtMoney = "5000";
    SaveOptions options;
    options.probe = [](std::size_t written) { return written == 0; }; // fails after one chunk
    w.dir.Write("state.zst", before); // unchanged content: no "changed on disk" question
    const SaveResult result = w.Save(options);
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_TRUE(Contains(English(result.message), "was not changed")) << result.message;
    EXPECT_EQ(w.Contents(), before);
    EXPECT_EQ(w.form.txtMoney, "5000") << "a failed save keeps the player's edits";
    EXPECT_EQ(FilesBeside(w.dir.path()), std::vector<std::string>{"state.zst"});
}

TEST(SaveSafety, AStaleTemporaryFileIsCleanedUpAndPermissionsKept) {
    test::Workspace w(test::MakeSaveState());
    w.dir.Write(".state.zst.ardentide-tmp-abc123", {1, 2, 3});
    fs::permissions(w.path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    w.form.txtMoney = "4321";
    ASSERT_EQ(w.Save().status, SaveStatus::Saved);
    EXPECT_EQ(FilesBeside(w.dir.path()), std::vector<std::string>{"state.zst"});
    EXPECT_EQ(fs::status(w.path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The step that failed is told as data beside the message, and a failure after the temporary
// file was made takes it away again.
TEST(AtomicWrite, SaysWhichStepFailedAndLeavesNothingBehind) {
    const struct {
        const char* what;
        const char* target;  // within the test's folder
        bool folderInTheWay; // a folder with a file in it stands where the target goes
        bool refuseWriting;
        std::optional<WriteStep> step;
        const char* reason;
    } cases[] = {
        {"a folder that does not exist", "missing/state.zst", false, false,
         WriteStep::CreateTemporary, "cannot create a temporary file beside it (No such file"},
        {"a write that fails part-way", "state.zst", false, true, WriteStep::Write,
         "writing failed"},
        {"a folder where the file goes", "state.zst", true, false, WriteStep::Rename,
         "renaming the temporary file failed"},
        {"nothing in the way", "state.zst", false, false, std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path target = dir.path() / c.target;
        if (c.folderInTheWay) {
            fs::create_directory(target);
            std::ofstream{target / "inside"};
        }
        WriteProbe probe;
        if (c.refuseWriting)
            probe = [](std::size_t) { return false; };
        const Bytes content(100000, 7);
        const auto failure = WriteAtomically(target, content, 0644, nullptr, probe);
        ASSERT_EQ(failure.has_value(), c.step.has_value());
        if (failure) {
            EXPECT_EQ(failure->step, *c.step);
            EXPECT_TRUE(Contains(English(failure->report), c.reason)) << failure->report;
            EXPECT_EQ(FilesBeside(dir.path()), c.folderInTheWay
                                                   ? std::vector<std::string>{"state.zst"}
                                                   : std::vector<std::string>{})
                << "no temporary file is left";
        } else {
            EXPECT_EQ(test::ReadBytes(target.string()), content);
        }
    }
}

// Only a replacement that got as far as writing says that the file was not changed: without a
// temporary file nothing was written at all.
TEST(AtomicWrite, AReplacementSaysTheFileWasNotChangedOnlyOnceWritingBegan) {
    const struct {
        const char* what;
        std::size_t nameLength; // the temporary file's name adds 22 characters to it
        bool refuseWriting;
        const char* ending;
    } cases[] = {
        {"a write that fails part-way", 10, true, "). The file was not changed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const Bytes before(1000, 1);
        const std::string path = dir.Write(std::string(c.nameLength, 'a'), before);
        WriteProbe probe;
        if (c.refuseWriting)
            probe = [](std::size_t) { return false; };
        const std::string said = English(ReplaceFileContent(path, Bytes(1000, 2), probe));
        EXPECT_EQ(said.rfind("Cannot save " + Quoted(path) + ": ", 0), 0u) << said;
        EXPECT_TRUE(said.ends_with(c.ending)) << said;
        EXPECT_EQ(test::ReadBytes(path), before);
    }
}

TEST(SaveSafety, ALinkStaysALinkAndItsTargetIsSaved) {
    test::TempDir dir;
    const std::string target = dir.Write("real.zst", test::MakeSaveState());
    const fs::path link = dir.path() / "link.zst";
    fs::create_symlink("real.zst", link);
    EditorForm form;
    EditingSession session;
    ASSERT_EQ(LoadFile(link.string(), form, session).status, LoadStatus::Loaded);
    form.txtMoney = "123";
    ASSERT_EQ(SaveFile(link.string(), form, session).status, SaveStatus::Saved);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(test::Get(test::ReadBytes(target), L::kMoney), 123u);
}

TEST(Backups, EachSaveKeepsThePreviousContentTheFirstAndTheNewest) {
    test::Workspace w(test::MakeSaveState());
    const std::uint32_t generated = test::Get(w.Contents(), L::kMoney);
    Bytes previous;
    std::string lastBackup;
    for (int i = 0; i < 12; ++i) {
        previous = w.Contents();
        w.form.txtMoney = std::to_string(1000 + i);
        const SaveResult result = w.Save();
        ASSERT_EQ(result.status, SaveStatus::Saved) << result.message;
        EXPECT_FALSE(result.nothingToSave);
        lastBackup = result.backupPath;
    }
    const fs::path folder = w.dir.path() / kBackupFolderName;
    std::vector<fs::path> backups(fs::directory_iterator(folder), {});
    EXPECT_EQ(backups.size(), 10u);
    EXPECT_EQ(fs::path(lastBackup).parent_path(), folder);
    EXPECT_EQ(test::ReadBytes(lastBackup), previous);
    // The file before the first save stays; of the others, the newest nine (1002 to 1010).
    std::vector<std::uint32_t> kept;
    for (const auto& b : backups)
        kept.push_back(test::Get(test::ReadBytes(b.string()), L::kMoney));
    std::sort(kept.begin(), kept.end());
    std::vector<std::uint32_t> expected{generated};
    for (std::uint32_t money = 1002; money <= 1010; ++money)
        expected.push_back(money);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(kept, expected);
}

// Saves that leave every byte as it is: no backup, no new file, and the result says so. A text
// that differs from the one shown but stores the same bytes changes nothing either; a bulk change
// that changes bytes is a change.
TEST(Backups, ASaveThatChangesNothingWritesNothing) {
    test::Workspace w(test::MakeSaveState());
    const Bytes before = w.Contents();
    const std::string money = w.form.txtMoney;
    struct stat was {};
    ASSERT_EQ(::stat(w.path.c_str(), &was), 0);
    for (const std::string& typed : {money, "  " + money, money}) {
        w.form.txtMoney = typed;
        const SaveResult result = w.Save();
        ASSERT_EQ(result.status, SaveStatus::Saved) << result.message;
        EXPECT_TRUE(result.nothingToSave) << typed;
        EXPECT_EQ(English(result.message), "Nothing to save: the file already holds these values.");
        EXPECT_TRUE(result.backupPath.empty());
        EXPECT_EQ(w.form.txtMoney, money) << "the form shows what the file holds";
    }
    struct stat now {};
    ASSERT_EQ(::stat(w.path.c_str(), &now), 0);
    EXPECT_EQ(now.st_ino, was.st_ino) << "the file was replaced";
    EXPECT_EQ(w.Contents(), before);
    EXPECT_FALSE(fs::exists(w.dir.path() / kBackupFolderName));

    w.form.cmdTres = kTreasureOn;
    const SaveResult taken = w.Save();
    ASSERT_EQ(taken.status, SaveStatus::Saved) << taken.message;
    EXPECT_FALSE(taken.nothingToSave);
    EXPECT_NE(w.Contents(), before);
    EXPECT_EQ(test::ReadBytes(taken.backupPath), before);
}

// Backups of one second differ by their number, in the names written before as in new ones, and
// list newest first.
TEST(Backups, BackupsOfTheSameSecondAreToldApart) {
    const test::TempDir dir;
    const std::string path = dir.Write("g.zst", test::MakeSaveState());
    const fs::path folder = dir.path() / kBackupFolderName;
    fs::create_directory(folder);
    for (const char* name : {"g.zst.2026-12-12_20-51-07.bak", "g.zst.2026-12-12_20-51-07_2.bak",
                             "g.zst.2026-12-12_20-51-07_10.bak", "g.zst.2026-12-12_20-51-08.bak"})
        std::ofstream(folder / name) << "x";
    std::vector<std::string> taken;
    for (const BackupInfo& b : ListBackups(path))
        taken.push_back(b.taken);
    EXPECT_EQ(taken, (std::vector<std::string>{"2026-12-12 20:51:08", "2026-12-12 20:51:07 (10)",
                                               "2026-12-12 20:51:07 (2)", "2026-12-12 20:51:07"}));

    // Three taken now, in one second, of three contents.
    const auto now = std::chrono::system_clock::now();
    for (int i = 0; i < 3; ++i) {
        Bytes content = test::MakeSaveState();
        content.back() = static_cast<std::uint8_t>(i + 1);
        ASSERT_TRUE(ReplaceFileContent(path, content).empty()); // as a save does: a new file
        ASSERT_TRUE(WriteBackup(path, now).error.empty());
    }
    const std::vector<BackupInfo> listed = ListBackups(path);
    ASSERT_EQ(listed.size(), 7u);
    EXPECT_EQ(listed[0].taken, listed[2].taken + " (3)");
    EXPECT_EQ(listed[1].taken, listed[2].taken + " (2)");
}

TEST(Backups, ASaveWhoseBackupCannotBeWrittenWritesNothing) {
    test::Workspace w(test::MakeSaveState());
    const Bytes before = w.Contents();
    w.dir.Write(kBackupFolderName, {}); // a file where the folder should be
    w.form.txtMoney = "5";
    const SaveResult result = w.Save();
    EXPECT_EQ(result.status, SaveStatus::Failed);
    EXPECT_TRUE(Contains(English(result.message), "backup")) << result.message;
    EXPECT_EQ(w.Contents(), before);
}

TEST(RealState, LoadAndSaveKeepEveryByteOutsideTheListedRanges) {
    const auto fixture = test::SharedFixture("other-game-zsnes-v143.zst");
    if (!fixture)
        GTEST_SKIP() << "../shared/fixtures is absent; the real-state round trip needs it";
    const Bytes original = test::ReadBytes(*fixture);
    test::Workspace w(original); // a copy: the shared file is read-only
    w.form.txtMoney = "4321";    // a save without an edit would write nothing
    ASSERT_EQ(w.Save().status, SaveStatus::Saved);
    const Bytes saved = w.Contents();
    ASSERT_EQ(saved.size(), original.size());
    for (std::size_t offset : test::DifferingOffsets(original, saved)) {
        bool listed = false;
        for (const L::Range r : L::WrittenRanges())
            listed = listed || (offset >= r.offset && offset < r.end());
        EXPECT_TRUE(listed) << "byte 0x" << std::hex << offset << " changed";
    }
    EXPECT_EQ(std::vector<std::uint8_t>(saved.begin(), saved.begin() + 28),
              std::vector<std::uint8_t>(original.begin(), original.begin() + 28));
}

// Compressed states, packed again, need not come out as their emulator wrote them: a save
// without an edit leaves each real state as it is, with no backup.
TEST(RealState, ASaveWithoutAnEditWritesNoFormat) {
    for (const char* name :
         {"bsnes-v115-slot1.bst", "bsnes-v115.bsz", "mesen2.mss", "other-game-snes9x.000",
          "other-game-zsnes-v143.zst", "retroarch-bsnes-mercury.state"}) {
        SCOPED_TRACE(name);
        const auto fixture = test::SharedFixture(name);
        if (!fixture)
            GTEST_SKIP() << "../shared/fixtures is absent; the real states are needed";
        const Bytes original = test::ReadBytes(*fixture);
        test::Workspace w(original, name);
        const SaveResult result = w.Save();
        ASSERT_EQ(result.status, SaveStatus::Saved) << result.message;
        EXPECT_TRUE(result.nothingToSave);
        EXPECT_EQ(w.Contents(), original);
        EXPECT_FALSE(fs::exists(w.dir.path() / kBackupFolderName));
    }
}

} // namespace
} // namespace ardentide
