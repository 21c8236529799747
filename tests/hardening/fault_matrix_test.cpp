// Saves that meet a hostile file system: a folder that may not be written, a path that is no longer
// a file, a disk that fills up. Each ends in a clear message with the file as it was.

#include "editing/load_file.h"
#include "editing/save_file.h"
#include "stores/backups.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iostream>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ardentide {
namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct Outcome {
    SaveStatus status = SaveStatus::NoPath;
    std::string message;
};

// Loads the state, changes the money and saves.
Outcome LoadEditSave(const std::string& path, const SaveOptions& options = {}) {
    EditorForm form;
    EditingSession session;
    const LoadResult loaded = LoadFile(path, form, session);
    if (!loaded.ok())
        return {SaveStatus::Failed, "load: " + English(loaded.error)};
    form.txtMoney = "4321";
    const SaveResult saved = SaveFile(path, form, session, options);
    return {saved.status, English(saved.message)};
}

// Runs run in a child process, after prepare succeeds there: what run returns, or nothing when
// prepare fails or the child does not end normally (something thrown ended it, never the test
// runner's own loop).
std::optional<std::string> InChildProcess(const std::function<bool()>& prepare,
                                          const std::function<std::string()>& run) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        if (!prepare())
            ::_exit(2);
        try {
            const std::string said = run();
            const bool sent =
                ::write(pipeFds[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
            ::_exit(sent ? 0 : 1);
        } catch (...) {
            ::_exit(3);
        }
    }
    ::close(pipeFds[1]);
    std::string said;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    return said;
}

// Runs LoadEditSave where permission bits hold: in this process for an ordinary user, and in a
// child process switched to the user "nobody" for root, whom permission bits do not stop. Nothing
// when the switch fails.
std::optional<Outcome> LoadEditSaveWithoutPrivileges(const std::string& path) {
    if (::geteuid() != 0)
        return LoadEditSave(path);
    constexpr uid_t kNobody = 65534;
    const std::optional<std::string> report = InChildProcess(
        [] {
            return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
        },
        [&path] {
            const Outcome outcome = LoadEditSave(path);
            return static_cast<char>(outcome.status) + outcome.message;
        });
    if (!report || report->empty())
        return std::nullopt;
    return Outcome{static_cast<SaveStatus>((*report)[0]), report->substr(1)};
}

TEST(FaultMatrix, AFolderThatCannotBeWrittenKeepsTheFileAsItWas) {
    const struct {
        const char* what;
        bool backupsFolderReady; // then the failure comes at the temporary file, not the backup
        const char* reason;
    } cases[] = {
        {"no backups folder yet", false, "backup could not be written"},
        {"a writable backups folder", true, "cannot create a temporary file"},
    };
    constexpr auto kReadAndEnter = fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::group_read | fs::perms::group_exec |
                                   fs::perms::others_read | fs::perms::others_exec;
    constexpr auto kReadAndWrite = fs::perms::owner_read | fs::perms::owner_write |
                                   fs::perms::group_read | fs::perms::group_write |
                                   fs::perms::others_read | fs::perms::others_write;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const fs::path folder = dir.path() / "states";
        fs::create_directory(folder);
        const Bytes original = test::MakeSaveState();
        const std::string path = dir.Write("states/state.zst", original);
        if (c.backupsFolderReady) {
            fs::create_directory(folder / kBackupFolderName);
            fs::permissions(folder / kBackupFolderName, fs::perms::all);
        }
        // The file itself may be written by anyone; only its folder is closed.
        fs::permissions(path, kReadAndWrite);
        fs::permissions(folder, kReadAndEnter);
        fs::permissions(dir.path(), kReadAndEnter, fs::perm_options::add);
        const auto before = Names(folder);

        const std::optional<Outcome> outcome = LoadEditSaveWithoutPrivileges(path);
        if (!outcome)
            GTEST_SKIP() << "cannot run a child process as the user nobody, whom permission "
                            "bits stop (root is not stopped by them)";
        EXPECT_EQ(outcome->status, SaveStatus::Failed);
        EXPECT_TRUE(Contains(outcome->message, c.reason)) << outcome->message;
        EXPECT_TRUE(Contains(outcome->message, "Permission denied")) << outcome->message;
        EXPECT_EQ(test::ReadBytes(path), original);
        EXPECT_EQ(Names(folder), before);
    }
}

TEST(FaultMatrix, APathThatIsNoLongerAStateIsLeftAlone) {
    const struct {
        const char* what;
        void (*replace)(const fs::path&);
        const char* reason;
    } cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "not a file"},
        {"an empty file", [](const fs::path& p) { std::ofstream{p}; }, "too short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string path = dir.Write("state.zst", test::MakeSaveState());
        EditorForm form;
        EditingSession session;
        ASSERT_TRUE(LoadFile(path, form, session).ok());
        fs::remove(path);
        c.replace(path);
        form.txtMoney = "10";

        SaveOptions anyway;
        anyway.saveIfChangedOnDisk = true;
        const SaveResult result = SaveFile(path, form, session, anyway);
        EXPECT_EQ(result.status, SaveStatus::Failed);
        EXPECT_TRUE(Contains(English(result.message), path)) << result.message;
        EXPECT_TRUE(Contains(English(result.message), c.reason)) << result.message;
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{"state.zst"}) << "no backup";
        if (fs::is_directory(path))
            EXPECT_TRUE(fs::is_empty(path));
        else
            EXPECT_EQ(fs::file_size(path), 0u);
        EXPECT_EQ(form.txtMoney, "10") << "a failed save keeps the player's edits";
    }
}

// A tmpfs of the test's own, of a given size, mounted inside a temporary folder.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) : mountPoint_(dir_.path() / "disk") {
        fs::create_directory(mountPoint_);
        const std::string options = "size=" + std::to_string(bytes);
        mounted_ = ::mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_)
            ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const fs::path& path() const { return mountPoint_; }

private:
    test::TempDir dir_;
    fs::path mountPoint_;
    bool mounted_ = false;
};

constexpr std::size_t kSlack = 64 * 1024; // room for folders, less than any whole state

TEST(FaultMatrix, ADiskTooFullForTheNewContentKeepsTheFileAsItWas) {
    const Bytes original = test::MakeSaveState();
    SmallDisk disk(original.size() + kSlack); // the state, not a second copy of it
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root or CAP_SYS_ADMIN); "
                        "tests/io covers a write that fails part-way";
    const std::string path = (disk.path() / "state.zst").string();
    test::TempDir scratch;
    fs::copy_file(scratch.Write("state.zst", original), path);

    const Outcome outcome = LoadEditSave(path);
    EXPECT_EQ(outcome.status, SaveStatus::Failed);
    EXPECT_TRUE(Contains(outcome.message, "writing failed")) << outcome.message;
    EXPECT_TRUE(Contains(outcome.message, "No space left")) << outcome.message;
    EXPECT_TRUE(Contains(outcome.message, "The file was not changed")) << outcome.message;
    EXPECT_EQ(test::ReadBytes(path), original);
    EXPECT_EQ(Names(disk.path()), (std::vector<std::string>{kBackupFolderName, "state.zst"}))
        << "the temporary file is removed";
    EXPECT_EQ(Names(disk.path() / kBackupFolderName), std::vector<std::string>{})
        << "a failed save keeps no backup";
}

TEST(FaultMatrix, ABackupTakesNoRoomOfItsOwn) {
    const Bytes original = test::MakeSaveState();
    SmallDisk disk(2 * original.size() + kSlack); // the state and its new copy, no third one
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root or CAP_SYS_ADMIN)";
    const std::string path = (disk.path() / "state.zst").string();
    test::TempDir scratch;
    fs::copy_file(scratch.Write("state.zst", original), path);

    const Outcome outcome = LoadEditSave(path);
    ASSERT_EQ(outcome.status, SaveStatus::Saved) << outcome.message;
    EXPECT_NE(test::ReadBytes(path), original);
    const std::vector<std::string> backups = Names(disk.path() / kBackupFolderName);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(test::ReadBytes((disk.path() / kBackupFolderName / backups[0]).string()), original);
}

// Whether this build runs under AddressSanitizer, which reserves more address space than any
// limit below leaves.
constexpr bool kAddressSanitizer =
#if defined(__SANITIZE_ADDRESS__)
    true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

// Loads path in a child process that may map only a few MiB more than it has: what the load
// says, or nothing when the child did not end normally (something thrown ended it).
std::optional<std::string> LoadWithLittleMemory(const std::string& path) {
    return InChildProcess(
        [] {
            std::ifstream statm("/proc/self/statm");
            std::uint64_t pages = 0;
            statm >> pages;
            constexpr rlim_t kHeadroom = 8u << 20;
            const rlimit limit{pages * ::sysconf(_SC_PAGESIZE) + kHeadroom,
                               pages * ::sysconf(_SC_PAGESIZE) + kHeadroom};
            return pages != 0 && ::setrlimit(RLIMIT_AS, &limit) == 0;
        },
        [&path] {
            EditorForm form;
            EditingSession session;
            return English(LoadFile(path, form, session).error);
        });
}

// Memory that runs out while a file is read, or while its layers are unpacked, makes the load
// fail with a message; nothing thrown escapes it.
TEST(FaultMatrix, MemoryThatRunsOutFailsTheLoadWithAMessage) {
    if (kAddressSanitizer)
        GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
    test::TempDir dir;
    const std::string plain = (dir.path() / "large.zst").string();
    { std::ofstream(plain).flush(); }
    fs::resize_file(plain, std::uintmax_t{48} << 20); // sparse: no room on the disk
    // 12 MiB of zeros in a gzip file of a few KiB: the file is small, what it unpacks to is not.
    const std::string zeros = (dir.path() / "zeros").string();
    { std::ofstream(zeros).flush(); }
    fs::resize_file(zeros, std::uintmax_t{12} << 20);
    const std::string packed = (dir.path() / "packed.000").string();
    ASSERT_EQ(std::system(("gzip -c < '" + zeros + "' > '" + packed + "'").c_str()), 0);

    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {plain, "there is not enough memory to read it"},
        {packed, "there is not enough memory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<std::string> said = LoadWithLittleMemory(c.path);
        ASSERT_TRUE(said.has_value()) << "the load did not return";
        EXPECT_EQ(*said, "Cannot load " + Quoted(c.path) + ": " + c.reason + ".");
    }
}

} // namespace
} // namespace ardentide
