// What is not a file (a folder, a named pipe) is refused by every command that takes a file, at
// once and in words that say what it is: opening a pipe would wait for a writer for ever.

#include "cli_runner.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::RunCli;
using test::TempDir;

TEST(CliNotAFile, EveryCommandRefusesAFolderOrANamedPipeAtOnce) {
    const struct {
        const char* what;
        const char* words;
        bool (*make)(const fs::path&);
    } kinds[] = {
        {"folder", "is a folder, not a file",
         [](const fs::path& p) { return fs::create_directory(p); }},
        {"named pipe", "is a named pipe, not a file",
         [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    };
    // "X" stands for the folder or pipe, "FILE" for a state beside it.
    const std::vector<std::vector<std::string>> commands = {
        {"show", "X"},         {"show", "X", "--json"},  {"set", "X", "txtMoney=1"},
        {"diff", "X", "FILE"}, {"diff", "FILE", "X"},    {"backups", "X"},
        {"restore", "X"},      {"restore", "FILE", "X"},
    };
    for (const auto& kind : kinds) {
        for (const auto& command : commands) {
            const TempDir dir;
            const Bytes original = test::MakeSaveState(3);
            const std::string file = dir.Write("game.zst", original);
            const fs::path odd = dir.path() / "odd.zst";
            ASSERT_TRUE(kind.make(odd)) << kind.what;
            std::vector<std::string> args;
            std::string what = std::string(kind.what) + ":";
            for (const std::string& arg : command) {
                args.push_back(arg == "X" ? odd.string() : arg == "FILE" ? file : arg);
                what += " " + arg;
            }

            const Outcome run = RunCli(args, {"LANG=C.UTF-8"}, std::chrono::seconds(10));
            ASSERT_FALSE(run.timedOut) << what << ": it waited on what it was given";
            EXPECT_EQ(run.status, 1) << what << run.err;
            EXPECT_EQ(run.out, "") << what;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << what << run.err;
            EXPECT_NE(run.err.find("\"" + odd.string() + "\" " + kind.words), std::string::npos)
                << what << ": " << run.err;
            EXPECT_EQ(test::ReadBytes(file), original) << what;
            // Nothing was written beside them: no backup folder, no temporary file.
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(dir.path()))
                names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, (std::vector<std::string>{"game.zst", "odd.zst"})) << what;
        }
    }
}

} // namespace
} // namespace ardentide
