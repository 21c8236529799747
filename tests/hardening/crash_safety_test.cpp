// A save killed at any moment leaves the file with either its old or its new content, never a mix,
// and the next save clears away whatever the killed one left half done.

#include "editing/load_file.h"
#include "editing/save_file.h"
#include "stores/backups.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kMoneyA = "1111111";
constexpr const char* kMoneyB = "2222222";

// Files beside the state other than the state and its backups folder: what a killed save leaves.
std::vector<std::string> Leftovers(const fs::path& folder, const fs::path& state) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != state && entry.path().filename() != kBackupFolderName)
            names.push_back(entry.path().filename().string());
    return names;
}

// The save loop, started and waited for until it has loaded the state.
class SaveLoop {
public:
    explicit SaveLoop(const std::string& path) {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            throw std::runtime_error("pipe failed");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(ready[1], 3); // the copy stays open across exec
            ::execl(ARDENTIDE_SAVE_LOOP, ARDENTIDE_SAVE_LOOP, path.c_str(), kMoneyA, kMoneyB,
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(ready[1]);
        char byte = 0;
        started_ = pid_ > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    ~SaveLoop() {
        if (pid_ > 0 && !reaped_)
            Kill();
    }
    bool started() const { return started_; }

    // Kills the loop; true when it was still running (it never stops by itself while saves work).
    bool Kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    pid_t pid_ = -1;
    bool started_ = false;
    bool reaped_ = false;
};

struct Saver {
    EditorForm form;
    EditingSession session;
    SaveResult Save(const std::string& path, const char* money) {
        EXPECT_TRUE(LoadFile(path, form, session).ok());
        form.txtMoney = money;
        SaveOptions options;
        options.draw = [] { return 0.5f; };
        return SaveFile(path, form, session, options);
    }
};

TEST(CrashSafety, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewContent) {
    test::TempDir dir;
    const Bytes original = test::MakeSaveState();
    const std::string path = dir.Write("state.zst", original);
    Saver saver;
    ASSERT_EQ(saver.Save(path, kMoneyB).status, SaveStatus::Saved);
    const Bytes contentB = test::ReadBytes(path);
    const auto saveStart = Clock::now();
    ASSERT_EQ(saver.Save(path, kMoneyA).status, SaveStatus::Saved);
    const auto saveTime = Clock::now() - saveStart;
    const Bytes contentA = test::ReadBytes(path);
    ASSERT_NE(contentA, contentB);

    // Kills fall anywhere within the first few saves, however fast this disk is.
    const auto window = std::chrono::duration_cast<std::chrono::microseconds>(3 * saveTime);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    std::uniform_int_distribution<long> delay(0, window.count());
    SCOPED_TRACE("seed " + std::to_string(seed) + ", kills within " +
                 std::to_string(window.count()) + " us");

    constexpr int kKills = 200;
    int killedMidWrite = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SaveLoop loop(path);
        ASSERT_TRUE(loop.started()) << "the save loop did not start";
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ASSERT_TRUE(loop.Kill()) << "the save loop stopped by itself (a save failed)";

        const Bytes now = test::ReadBytes(path);
        ASSERT_TRUE(now == contentA || now == contentB)
            << "kill " << kill << ": the file is neither the old nor the new content ("
            << now.size() << " bytes)";
        if (!Leftovers(dir.path(), path).empty())
            ++killedMidWrite;
        // A backup is written the same way: whole or not at all.
        for (const auto& backup : fs::directory_iterator(dir.path() / kBackupFolderName)) {
            if (backup.path().filename().string().front() == '.')
                continue; // a killed backup's temporary file, cleared by the next save
            const Bytes kept = test::ReadBytes(backup.path().string());
            ASSERT_TRUE(kept == contentA || kept == contentB || kept == original)
                << "kill " << kill << ": backup " << backup.path() << " is cut short";
        }

        // The next save clears the half-done one away and writes what it should. It changes the
        // money, since a save that changes nothing writes nothing, not even that clearing.
        const bool holdsA = now == contentA;
        ASSERT_EQ(saver.Save(path, holdsA ? kMoneyB : kMoneyA).status, SaveStatus::Saved)
            << "kill " << kill;
        ASSERT_EQ(Leftovers(dir.path(), path), std::vector<std::string>{}) << "kill " << kill;
        ASSERT_EQ(test::ReadBytes(path), holdsA ? contentB : contentA) << "kill " << kill;
    }
    // Otherwise the kills all fell between saves and proved nothing.
    EXPECT_GT(killedMidWrite, 0);
    std::printf("%d of %d kills left a half-written temporary file\n", killedMidWrite, kKills);
}

} // namespace
} // namespace ardentide
