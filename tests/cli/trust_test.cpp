// The backups as players' clocks, links, cards and crashes meet them, run as a player runs the
// commands: every earlier content stays reachable, and each save is done or refused clearly.

#include "cli_runner.h"
#include "editing/load_file.h"
#include "stores/backups.h"
#include "support/fixture.h"
#include "support/zsnes_layout.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
using test::Lines;
using test::Outcome;
using test::ReadBytes;
using test::RunCli;
using test::TempDir;
namespace L = test::zsnes;

Bytes WithMoney(std::uint32_t money) {
    Bytes image = test::KnownState();
    test::Set(image, L::kMoney, money);
    return image;
}

// The money a state holds, as the editor reads it; nothing where it reads as no state.
std::optional<std::string> Money(const std::string& path) {
    EditorForm form;
    EditingSession session;
    if (!LoadFile(path, form, session).ok())
        return std::nullopt;
    return form.txtMoney;
}

std::vector<std::string> BackupMoney(const std::string& path) {
    std::vector<std::string> money;
    for (const BackupInfo& backup : ListBackups(path))
        money.push_back(Money(backup.path).value_or("?"));
    return money; // newest first
}

// real/s.zst holding 48250, and other/link.zst -> ../real/s.zst.
struct LinkedState {
    std::string real;
    fs::path link;
};

LinkedState LinkFromAnotherFolder(const TempDir& dir) {
    fs::create_directory(dir.path() / "real");
    fs::create_directory(dir.path() / "other");
    LinkedState state{dir.Write("real/s.zst", WithMoney(48250)), dir.path() / "other/link.zst"};
    fs::create_symlink("../real/s.zst", state.link);
    return state;
}

std::vector<std::string> Temporaries(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec); !ec && it != fs::directory_iterator(); ++it)
        if (it->path().filename().string().find(kTemporaryMarker) != std::string::npos)
            found.push_back(it->path().filename().string());
    return found;
}

// Restore after a clock change gives the content before the last save, and pruning after saves
// under two zones keeps the original and the newest contents.
TEST(Trust, BackupsFollowTheOrderOfTheSavesWhateverTheClockSays) {
    const TempDir dir;
    const std::string path = dir.Write("d.zst", WithMoney(48250));
    ASSERT_EQ(RunCli({"set", path, "txtMoney=1111"}, {"LANG=C.UTF-8", "TZ=AAA-1"}).status, 0);
    ASSERT_EQ(RunCli({"set", path, "txtMoney=2222"}, {"LANG=C.UTF-8", "TZ=UTC"}).status, 0);
    const Outcome restored = RunCli({"restore", path}, {"LANG=C.UTF-8", "TZ=UTC"});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(Money(path), "1111");

    const TempDir other;
    const std::string file = other.Write("d.zst", WithMoney(48250));
    std::string lastSaid;
    for (int i = 1; i <= 14; ++i) {
        const char* zone = i <= 11 ? "TZ=UTC" : "TZ=AAA+1"; // an hour behind for the last three
        const Outcome saved =
            RunCli({"set", file, "txtMoney=" + std::to_string(i)}, {"LANG=C.UTF-8", zone});
        ASSERT_EQ(saved.status, 0) << saved.err;
        lastSaid = saved.out;
    }
    EXPECT_EQ(BackupMoney(file),
              (std::vector<std::string>{"13", "12", "11", "10", "9", "8", "7", "6", "5", "48250"}));
    // The backup the last save named is still there.
    const std::string named = lastSaid.substr(lastSaid.rfind(" in \"") + 5);
    EXPECT_TRUE(fs::exists(named.substr(0, named.find('"')))) << lastSaid;
}

// Where a hard link to the file exists, the backup is a copy: a write through the other name
// never reaches it, and the save says that the other name keeps the earlier content.
TEST(Trust, AHardLinksWriteDoesNotReachTheBackup) {
    const TempDir dir;
    const std::string path = dir.Write("d.zst", WithMoney(48250));
    const fs::path other = dir.path() / "h2.zst";
    fs::create_hard_link(path, other);
    const Outcome saved = RunCli({"set", path, "txtMoney=6"});
    ASSERT_EQ(saved.status, 0) << saved.err;
    EXPECT_NE(saved.err.find("has other names (hard links); they keep the content"),
              std::string::npos)
        << saved.err;
    EXPECT_EQ(Money(other.string()), "48250");
    {
        std::fstream inPlace(other, std::ios::in | std::ios::out | std::ios::binary);
        const Bytes theirs = WithMoney(777);
        inPlace.write(reinterpret_cast<const char*>(theirs.data()),
                      static_cast<std::streamsize>(theirs.size()));
    }
    ASSERT_EQ(RunCli({"restore", path}).status, 0);
    EXPECT_EQ(Money(path), "48250");
}

// A file that is gone, a link to one that is gone, or one grown past any state is what restore
// is for: the backup is put in its place, and the grown file kept as a backup first.
TEST(Trust, RestoreBringsBackAMissingOrOversizedFile) {
    const struct {
        const char* what;
        void (*breakIt)(const fs::path& file);
        bool keeps; // the present file is kept as a backup
        const char* said;
    } cases[] = {
        {"deleted", [](const fs::path& f) { fs::remove(f); }, false, "There was no file at"},
        {"grown to 70 MiB", [](const fs::path& f) { fs::resize_file(f, 70u << 20); }, true,
         "could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const std::string path = dir.Write("d.zst", WithMoney(48250));
        ASSERT_EQ(RunCli({"set", path, "txtMoney=1111"}).status, 0);
        c.breakIt(path);
        const Outcome restored = RunCli({"restore", path});
        ASSERT_EQ(restored.status, 0) << restored.err;
        EXPECT_NE(restored.err.find(c.said), std::string::npos) << restored.err;
        EXPECT_EQ(Money(path), "48250");
        const std::vector<BackupInfo> backups = ListBackups(path);
        ASSERT_EQ(backups.size(), c.keeps ? 2u : 1u);
        if (c.keeps) {
            EXPECT_EQ(backups.front().size, std::uintmax_t{70} << 20);
        }
    }

    // A link to a file that was deleted: restored where the link leads.
    const TempDir dir;
    const auto [real, link] = LinkFromAnotherFolder(dir);
    ASSERT_EQ(RunCli({"set", link.string(), "txtMoney=5"}).status, 0);
    fs::remove(real);
    const Outcome restored = RunCli({"restore", link.string()});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Money(real), "48250");
}

// With other/link.zst -> ../real/s.zst every command finds the backups beside real/s.zst.
TEST(Trust, ALinkFromAnotherFolderHasTheBackupsOfTheFileItNames) {
    const TempDir dir;
    const auto [real, link] = LinkFromAnotherFolder(dir);
    ASSERT_EQ(RunCli({"set", link.string(), "txtMoney=5"}).status, 0);
    ASSERT_EQ(RunCli({"set", real, "txtMoney=6"}).status, 0);
    EXPECT_FALSE(fs::exists(dir.path() / "other" / kBackupFolderName));
    for (const std::string& name : {link.string(), real}) {
        SCOPED_TRACE(name);
        const Outcome listed = RunCli({"backups", name});
        ASSERT_EQ(listed.status, 0) << listed.err;
        ASSERT_EQ(Lines(listed.out).size(), 2u) << listed.out;
        EXPECT_EQ(listed.out.find("not readable"), std::string::npos) << listed.out;
    }
    const Outcome restored = RunCli({"restore", link.string()});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(Money(real), "5");
}

// Any name the file system takes saves, backs up and restores: the temporary file's and the
// backup's names are shortened, the same way each time, so the backups are found again.
TEST(Trust, AnyNameTheFileSystemTakesSavesAndRestores) {
    for (const std::size_t length : {232u, 255u}) {
        SCOPED_TRACE(length);
        const TempDir dir;
        const std::string name = std::string(length - 4, 'a') + ".zst";
        const std::string path = dir.Write(name, WithMoney(48250));
        for (const char* money : {"txtMoney=1", "txtMoney=2"}) {
            const Outcome saved = RunCli({"set", path, money});
            ASSERT_EQ(saved.status, 0) << saved.err;
        }
        // Another long name that starts alike has backups of its own.
        const std::string twin = dir.Write(
            std::string(length - 4, 'a').replace(length - 5, 1, "b") + ".zst", WithMoney(9));
        ASSERT_EQ(RunCli({"set", twin, "txtMoney=10"}).status, 0);
        EXPECT_EQ(BackupMoney(path), (std::vector<std::string>{"1", "48250"}));
        EXPECT_EQ(BackupMoney(twin), (std::vector<std::string>{"9"}));
        ASSERT_EQ(RunCli({"restore", path}).status, 0);
        EXPECT_EQ(Money(path), "1");
        EXPECT_EQ(Temporaries(dir.path()), std::vector<std::string>{});
    }
}

// The smaller ones: names that would break a line, a backup folder that is a link to nothing,
// and a planted backup number at the top of an int.
TEST(Trust, StrangeNamesAndPlantedBackupsAreHandled) {
    {
        const TempDir dir;
        const std::string path = dir.Write("two\nlines.zst", WithMoney(1));
        ASSERT_EQ(RunCli({"set", path, "txtMoney=2"}).status, 0);
        ASSERT_EQ(RunCli({"set", path, "txtMoney=3"}).status, 0);
        const Outcome listed = RunCli({"backups", path});
        ASSERT_EQ(listed.status, 0) << listed.err;
        EXPECT_EQ(Lines(listed.out).size(), 2u) << listed.out;
        EXPECT_NE(listed.out.find("two\\nlines.zst"), std::string::npos) << listed.out;
        const Outcome shown = RunCli({"set", path, "txtMoney=x"});
        EXPECT_EQ(shown.err.find("two\nlines"), std::string::npos) << shown.err;
    }
    {
        const TempDir dir;
        const std::string path = dir.Write("d.zst", WithMoney(1));
        fs::create_symlink(dir.path() / "gone", dir.path() / kBackupFolderName);
        const Outcome saved = RunCli({"set", path, "txtMoney=2"});
        EXPECT_EQ(saved.status, 1);
        EXPECT_NE(saved.err.find("a symbolic link to nothing"), std::string::npos) << saved.err;
        EXPECT_EQ(Money(path), "1");
    }
    {
        const TempDir dir;
        const std::string path = dir.Write("d.zst", WithMoney(1));
        const fs::path folder = dir.path() / kBackupFolderName;
        fs::create_directory(folder);
        std::ofstream(folder / "d.zst.2026-01-01_00-00-00.2147483647.bak") << "x";
        // Too long to be a number of ours: not a backup, and no part of the numbering.
        std::ofstream(folder / "d.zst.2026-01-01_00-00-00.99999999999999999999.bak") << "x";
        const Outcome saved = RunCli({"set", path, "txtMoney=2"});
        ASSERT_EQ(saved.status, 0) << saved.err;
        EXPECT_NE(saved.out.find(".2147483648.bak"), std::string::npos) << saved.out;
        EXPECT_EQ(ListBackups(path).size(), 2u);
    }
}

// strace widens a save's windows and kills it part-way: where it is absent the cases skip, unless
// ARDENTIDE_REQUIRE_STRACE (CI) makes them fail.
bool HaveStrace() {
    return std::system("strace -V >/dev/null 2>&1") == 0;
}

#define REQUIRE_STRACE()                                                                           \
    do {                                                                                           \
        if (!HaveStrace()) {                                                                       \
            if (std::getenv("ARDENTIDE_REQUIRE_STRACE") != nullptr)                                \
                FAIL() << "strace is not installed (scripts/deps.sh installs it)";                 \
            GTEST_SKIP() << "strace is not installed; the fault injection needs it";               \
        }                                                                                          \
    } while (false)

// Runs ardentide-cli under strace with the given fault injection; its exit status (-1 when it
// did not exit normally, as when killed), its standard error in err.
int RunInjected(const std::string& inject, const std::vector<std::string>& args,
                const fs::path& errFile, std::string* err = nullptr) {
    // LeakSanitizer cannot run in a traced program, and then fails it: in a sanitizer build the
    // leak check is left to the runs that are not traced.
    std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" "
                          "timeout 60 strace -f -qq -o /dev/null -e inject=" +
                          inject + " " + std::string(ARDENTIDE_CLI);
    for (const std::string& arg : args)
        command += " '" + arg + "'";
    command += " >/dev/null 2>'" + errFile.string() + "'";
    const int status = std::system(command.c_str());
    if (err != nullptr) {
        std::ifstream in(errFile);
        err->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (!WIFEXITED(status))
        return -1;
    const int code = WEXITSTATUS(status);
    return code == 128 + SIGKILL || code == 124 ? -1 : code;
}

// Saves killed before they finish cost no history: after 9 saves, 10 killed ones and one more,
// the backups hold the original and the contents of every save since.
TEST(Trust, KilledSavesCostNoHistory) {
    REQUIRE_STRACE();
    const TempDir dir;
    const std::string path = dir.Write("d.zst", WithMoney(48250));
    for (int i = 1; i <= 9; ++i)
        ASSERT_EQ(RunCli({"set", path, "txtMoney=" + std::to_string(i)}).status, 0);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(RunInjected("fsync:signal=SIGKILL:when=1", {"set", path, "txtMoney=100"},
                              dir.path() / "err"),
                  -1);
    EXPECT_EQ(Money(path), "9");
    ASSERT_EQ(RunCli({"set", path, "txtMoney=10"}).status, 0);
    EXPECT_EQ(BackupMoney(path),
              (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "48250"}));
    EXPECT_EQ(Temporaries(dir.path()), std::vector<std::string>{});
}

// A write that makes no progress is an error, and leaves neither a temporary file nor a backup.
TEST(Trust, AWriteThatTakesNothingFailsAndLeavesNothing) {
    REQUIRE_STRACE();
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers' runtime makes writes of its own (to probe memory through a pipe) before the
    // program's first: the write this case makes take nothing would be one of theirs.
    GTEST_SKIP() << "under the sanitizers the first write is their runtime's, not the save's";
#endif
    const TempDir dir;
    const Bytes before = WithMoney(48250);
    const std::string path = dir.Write("d.zst", before);
    std::string err;
    // The first write is the temporary file's.
    EXPECT_EQ(
        RunInjected("write:retval=0:when=1", {"set", path, "txtMoney=1"}, dir.path() / "err", &err),
        1);
    EXPECT_NE(err.find("writing failed (Input/output error)"), std::string::npos) << err;
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Temporaries(dir.path()), std::vector<std::string>{});
    EXPECT_EQ(ListBackups(path).size(), 0u);
}

// Another program that writes the file during the save: before the last check the save is
// refused and the file keeps that write; after it (during the rename) the save says so, exits
// with 1 and names the backup that holds the write. A rewrite that puts the time back is seen
// the same way.
TEST(Trust, AWriteDuringTheSaveIsReportedWithTheBackupThatHoldsIt) {
    REQUIRE_STRACE();
    const struct {
        const char* what;
        const char* inject;
        bool timeBack;
        bool saved; // the save went through (the write came after the last check)
    } cases[] = {
        {"while the temporary file is flushed", "fsync:delay_enter=1500000:when=1", false, false},
        {"the same, the time put back", "fsync:delay_enter=1500000:when=1", true, false},
        {"while it is renamed", "rename:delay_enter=1500000:when=1", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TempDir dir;
        const std::string path = dir.Write("d.zst", WithMoney(48250));
        // Settled: the save trusts a file whose time is old enough to tell a later write.
        const auto old = fs::last_write_time(path) - std::chrono::minutes(1);
        fs::last_write_time(path, old);
        std::thread other([&] {
            // Once the save's temporary file is there, the save is on its way to the delayed
            // call, however long it took to start.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (Temporaries(dir.path()).empty() && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            std::fstream inPlace(path, std::ios::in | std::ios::out | std::ios::binary);
            const Bytes theirs = WithMoney(777);
            inPlace.write(reinterpret_cast<const char*>(theirs.data()),
                          static_cast<std::streamsize>(theirs.size()));
            inPlace.close();
            if (c.timeBack)
                fs::last_write_time(path, old);
        });
        std::string err;
        const int status =
            RunInjected(c.inject, {"set", path, "txtMoney=1"}, dir.path() / "err", &err);
        other.join();
        EXPECT_EQ(status, 1) << err;
        if (!c.saved) {
            EXPECT_NE(err.find("another program wrote it while it was being saved"),
                      std::string::npos)
                << err;
            EXPECT_EQ(Money(path), "777");
            continue;
        }
        EXPECT_EQ(Money(path), "1");
        const std::string mark = "What the other program wrote is in \"";
        const auto at = err.find(mark);
        ASSERT_NE(at, std::string::npos) << err;
        const std::string backup =
            err.substr(at + mark.size(), err.find('"', at + mark.size()) - at - mark.size());
        EXPECT_EQ(Money(backup), "777") << backup;
    }
}

// A loop image of an exFAT volume mounted through FUSE, as an SD card or a USB stick holds a
// player's states: no hard links, names that ignore case. Made and mounted as root with
// exfatprogs and exfat-fuse; why not, where it cannot be.
class ExfatVolume {
public:
    explicit ExfatVolume(const fs::path& folder)
        : image_(folder / "card.img"), mount_(folder / "mnt") {
        if (::geteuid() != 0) {
            why_ = "not running as root (a loop device and a FUSE mount need it)";
            return;
        }
        for (const char* tool : {"losetup", "mkfs.exfat", "mount.exfat-fuse"})
            if (std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) !=
                0) {
                why_ = std::string(tool) + " is not installed (exfatprogs, exfat-fuse)";
                return;
            }
        if (!fs::exists("/dev/fuse")) {
            why_ = "there is no /dev/fuse";
            return;
        }
        fs::create_directory(mount_);
        const std::string made = "truncate -s 16M '" + image_.string() + "' && mkfs.exfat '" +
                                 image_.string() + "' >/dev/null 2>&1";
        if (std::system(made.c_str()) != 0) {
            why_ = "mkfs.exfat failed";
            return;
        }
        const fs::path device = folder / "device";
        if (std::system(("losetup -f --show '" + image_.string() + "' >'" + device.string() +
                         "' 2>/dev/null")
                            .c_str()) != 0) {
            why_ = "no loop device could be set up";
            return;
        }
        std::ifstream(device) >> device_;
        if (std::system(
                ("mount.exfat-fuse '" + device_ + "' '" + mount_.string() + "' >/dev/null 2>&1")
                    .c_str()) != 0) {
            why_ = "mount.exfat-fuse could not mount the image";
            return;
        }
        mounted_ = true;
    }
    ~ExfatVolume() {
        if (mounted_)
            std::system(("umount '" + mount_.string() + "'").c_str());
        if (!device_.empty())
            std::system(("losetup -d '" + device_ + "'").c_str());
    }
    ExfatVolume(const ExfatVolume&) = delete;
    ExfatVolume& operator=(const ExfatVolume&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& why() const { return why_; }
    const fs::path& path() const { return mount_; }

private:
    fs::path image_, mount_;
    std::string device_, why_;
    bool mounted_ = false;
};

// Saves, backups and restore on an exFAT volume, whatever the case of the name typed: the file
// keeps the name it has there, and its backups are found by any spelling.
TEST(Trust, SavesBackupsAndRestoreWorkOnAnExfatVolume) {
    const TempDir dir;
    const ExfatVolume volume(dir.path());
    if (!volume.mounted()) {
        if (std::getenv("ARDENTIDE_REQUIRE_EXFAT") != nullptr)
            FAIL() << "no exFAT volume: " << volume.why();
        GTEST_SKIP() << "no exFAT volume: " << volume.why();
    }
    const fs::path file = volume.path() / "demo.zst";
    {
        std::ofstream out(file, std::ios::binary);
        const Bytes state = WithMoney(48250);
        out.write(reinterpret_cast<const char*>(state.data()),
                  static_cast<std::streamsize>(state.size()));
    }
    const std::string upper = (volume.path() / "DEMO.ZST").string();
    const Outcome first = RunCli({"set", upper, "txtMoney=5"});
    ASSERT_EQ(first.status, 0) << first.err;
    // The backup that no link could make is the first of its number, not a second.
    EXPECT_NE(first.out.find(".1.bak"), std::string::npos) << first.out;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(volume.path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"ardentide-backups", "demo.zst"}));
    ASSERT_EQ(RunCli({"set", file.string(), "txtMoney=6"}).status, 0);
    for (const char* typed : {"demo.zst", "DEMO.ZST", "Demo.Zst"}) {
        SCOPED_TRACE(typed);
        const Outcome listed = RunCli({"backups", (volume.path() / typed).string()});
        ASSERT_EQ(listed.status, 0) << listed.err;
        EXPECT_EQ(Lines(listed.out).size(), 2u) << listed.out << listed.err;
    }
    const Outcome restored = RunCli({"restore", (volume.path() / "Demo.Zst").string()});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(Money(file.string()), "5");
    EXPECT_EQ(Temporaries(volume.path()), std::vector<std::string>{});
    EXPECT_EQ(Temporaries(volume.path() / kBackupFolderName), std::vector<std::string>{});
}

} // namespace
} // namespace ardentide
