// show --follow: the values that change while it runs, one line each with the time; Ctrl+C ends
// it cleanly, and a file that goes away ends it with a message.

#include "cli_runner.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

extern char** environ;

namespace ardentide {
namespace {

namespace fs = std::filesystem;
namespace L = test::zsnes;

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// ardentide-cli show PATH --follow running in the background, its output into files.
class Following {
public:
    Following(const std::string& path, const fs::path& folder)
        : out_(folder / "out"), err_(folder / "err") {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::vector<std::string> args{ARDENTIDE_CLI, "show", path, "--follow"};
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        started_ = posix_spawn(&pid_, ARDENTIDE_CLI, &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Following() {
        if (started_ && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool started() const { return started_; }
    std::string out() const { return Read(out_); }
    std::string err() const { return Read(err_); }

    // Waits until the output holds text, at most limit.
    bool OutHolds(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            if (out().find(text) != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // The exit status once it ends by itself or after signal; -1 when it does not end in time.
    int End(int signal = 0) {
        if (signal != 0)
            kill(pid_, signal);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    fs::path out_, err_;
    pid_t pid_ = 0;
    bool started_ = false, ended_ = false;
};

TEST(CliFollow, PrintsEachChangeWithItsTimeUntilCtrlC) {
    const test::TempDir dir;
    Bytes state = test::MakeSaveState(3);
    test::Set(state, L::kMoney, 1111);
    const std::string path = dir.Write("game.zst", state);
    Following follow(path, dir.path());
    ASSERT_TRUE(follow.started());
    ASSERT_TRUE(follow.OutHolds("1111")) << follow.out() << follow.err();

    const test::Outcome set = test::RunCli({"set", path, "txtMoney=2222", "txtLevel.1=42"});
    ASSERT_EQ(set.status, 0) << set.err;
    ASSERT_TRUE(follow.OutHolds("txtMoney: \"1111\" -> \"2222\"")) << follow.out();
    ASSERT_TRUE(follow.OutHolds("txtLevel.1: ")) << follow.out();
    EXPECT_EQ(follow.End(SIGINT), 0) << follow.err();
    const std::string out = follow.out();
    EXPECT_TRUE(std::regex_search(out, std::regex("\n[0-9]{2}:[0-9]{2}:[0-9]{2} txtMoney: "
                                                  "\"1111\" -> \"2222\"\n")))
        << out;
    // Only what changed: no line for a value the save left alone.
    EXPECT_EQ(out.find("txtFood: "), std::string::npos) << out;
}

TEST(CliFollow, AFileThatGoesAwayEndsItWithWhy) {
    const test::TempDir dir;
    const std::string path = dir.Write("game.zst", test::MakeSaveState(4));
    Following follow(path, dir.path());
    ASSERT_TRUE(follow.started());
    ASSERT_TRUE(follow.OutHolds("General")) << follow.err();
    fs::remove(path);
    EXPECT_EQ(follow.End(), 1);
    EXPECT_NE(follow.err().find("Stopped following \"" + path + "\""), std::string::npos)
        << follow.err();
}

} // namespace
} // namespace ardentide
