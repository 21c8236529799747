// Several writers of one file at once: two windows, or a window beside a script. Each save either
// lands with its edit or is refused as a change on disk; none loses another's edit, removes
// another's temporary file or takes another's backup name.

#include "save_support.h"

#include "stores/backups.h"
#include "stores/save_state_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <latch>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
namespace L = test::zsnes;

// Every file of the folder and of its backup folder whose name marks a temporary file.
std::vector<std::string> TemporariesIn(const fs::path& folder) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.path().filename().string().find(kTemporaryMarker) != std::string::npos)
            found.push_back(entry.path().string());
    return found;
}

// Waits until every file's last status change is old enough for its identity to be trusted (the
// command line's save trusts it), so that both ways of telling a change on disk are taken.
void LetTheChangesSettle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
}

struct Writer {
    const char* what;
    std::function<void(EditorForm&)> edit;
    L::Range range;
    std::uint32_t value;
};

TEST(SeveralWriters, TwoSavesStartedTogetherEachLandOrAreRefused) {
    constexpr int kRounds = 24;
    const Writer writers[2] = {
        {"money", [](EditorForm& f) { f.txtMoney = "111"; }, L::kMoney, 111},
        {"battles", [](EditorForm& f) { f.txtBattles = "222"; }, L::kBattles, 222},
    };
    const test::TempDir dir;
    std::vector<std::string> paths;
    for (int round = 0; round < kRounds; ++round) {
        fs::create_directory(dir.path() / std::to_string(round));
        paths.push_back(dir.Write(std::to_string(round) + "/state.zst", test::MakeSaveState()));
    }
    LetTheChangesSettle();

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string& path = paths[static_cast<std::size_t>(round)];
        SaveResult results[2];
        std::latch loaded(2);
        std::vector<std::thread> threads;
        for (int w = 0; w < 2; ++w)
            threads.emplace_back([&, w] {
                EditorForm form;
                EditingSession session;
                const bool ok = LoadFile(path, form, session).ok();
                loaded.arrive_and_wait(); // both have loaded before either saves
                if (!ok)
                    return;
                writers[w].edit(form);
                SaveOptions options;
                options.draw = [] { return 0.5f; };
                // Half the rounds as the command line saves, trusting the file's identity.
                options.trustFileIdentity = round % 2 == 0;
                results[w] = SaveFile(path, form, session, options);
            });
        for (std::thread& t : threads)
            t.join();

        const Bytes saved = test::ReadBytes(path);
        int landed = 0;
        for (int w = 0; w < 2; ++w) {
            SCOPED_TRACE(writers[w].what);
            const SaveResult& r = results[w];
            if (r.status == SaveStatus::Saved) {
                ++landed;
                EXPECT_EQ(test::Get(saved, writers[w].range), writers[w].value)
                    << "a save said Saved but its edit is not in the file";
            } else {
                EXPECT_EQ(r.status, SaveStatus::ChangedOnDisk) << r.message;
                EXPECT_EQ(English(r.message),
                          Quoted(path) + " has changed on disk since it was loaded.");
            }
        }
        // Both loaded the same content, so the second to save always finds it changed.
        EXPECT_EQ(landed, 1);
        EXPECT_EQ(TemporariesIn(fs::path(path).parent_path()), std::vector<std::string>{});
    }
}

// A temporary file is removed as left over only once its writer is gone: a write under way keeps
// a lock on its own.
TEST(SeveralWriters, OnlyTemporariesOfEndedWritesAreRemoved) {
    const test::TempDir dir;
    const std::string live = dir.Write(std::string(".state.zst") + kTemporaryMarker + "live", {1});
    const std::string left = dir.Write(std::string(".state.zst") + kTemporaryMarker + "left", {2});
    const int held = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    RemoveStaleTemporaries(dir.path(), "state.zst");
    EXPECT_TRUE(fs::exists(live)) << "the temporary file of a write under way was removed";
    EXPECT_FALSE(fs::exists(left));
    ::close(held);
    RemoveStaleTemporaries(dir.path(), "state.zst");
    EXPECT_FALSE(fs::exists(live));
}

// Backups taken at once in the same second each get a name of their own, whether the backup
// folder is beside the file or on another device.
TEST(SeveralWriters, BackupsTakenAtOnceNeverShareAName) {
    constexpr int kEach = 8;
    const struct {
        const char* what;
        bool otherDevice;
    } cases[] = {{"linked", false}, {"copied to another device", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const test::TempDir dir;
        const std::string path = dir.Write("state.zst", test::MakeSaveState());
        if (c.otherDevice) {
            const fs::path shm = "/dev/shm";
            struct stat here {
            }, there{};
            if (::stat(shm.c_str(), &there) != 0 || ::stat(path.c_str(), &here) != 0 ||
                here.st_dev == there.st_dev)
                GTEST_SKIP() << "no folder on another device than the temporary folder";
            const fs::path folder = shm / ("ardentide-test-" + std::to_string(::getpid()));
            fs::create_directory(folder);
            fs::create_directory_symlink(folder, dir.path() / kBackupFolderName);
        }
        const auto now = std::chrono::system_clock::now();
        std::vector<std::string> taken[2];
        std::latch start(2);
        std::vector<std::thread> threads;
        for (int w = 0; w < 2; ++w)
            threads.emplace_back([&, w] {
                start.arrive_and_wait();
                for (int i = 0; i < kEach; ++i) {
                    // A new backup each time (WriteBackup would find the newest one already
                    // holding the file's content, and keep that one).
                    const BackupResult backup = WriteBackupOf(path, test::ReadBytes(path), now);
                    EXPECT_TRUE(backup.error.empty()) << backup.error;
                    taken[w].push_back(backup.path);
                }
            });
        for (std::thread& t : threads)
            t.join();
        std::set<std::string> names(taken[0].begin(), taken[0].end());
        names.insert(taken[1].begin(), taken[1].end());
        EXPECT_EQ(names.size(), 2u * kEach) << "two backups were given one name";
        for (const std::string& name : names)
            EXPECT_EQ(test::ReadBytes(name), test::ReadBytes(path)) << name;
        EXPECT_EQ(TemporariesIn(dir.path() / kBackupFolderName), std::vector<std::string>{});
        if (c.otherDevice)
            fs::remove_all(fs::canonical(dir.path() / kBackupFolderName));
    }
}

} // namespace
} // namespace ardentide
