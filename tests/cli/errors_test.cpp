// Every error has its exit status and one message line, and leaves the file as it was.

#include "cli_runner.h"
#include "stores/backups.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
using test::Outcome;
using test::RunCli;
using test::TempDir;

// The defaults describe the common row: one message, a fixture of full length, a writable file. A
// row lists its fields in order, so changing length means spelling out messages too, as in {...,
// 1, 1, 1000}.
struct ErrorCase {
    std::vector<std::string> args; // "FILE" stands for the fixture, "MISSING" for no file
    int status;
    std::size_t messages = 1; // lines on standard error
    std::size_t length = test::kRealStateLength;
    bool readOnly = false;
};

TEST(CliErrors, ReportOnStandardErrorAndLeaveTheFileAlone) {
    const ErrorCase cases[] = {
        {{}, 2},
        {{"frob", "FILE"}, 2},
        {{"show"}, 2},
        {{"show", "FILE", "--xml"}, 2},
        {{"set"}, 2},
        {{"set", "FILE", "txtFoo=1"}, 2},
        {{"set", "FILE", "txtLevel=1"}, 2},
        {{"set", "FILE", "txtMoney.0=1"}, 2},
        {{"set", "FILE", "txtLevel.5=1"}, 2},
        {{"set", "FILE", "txtLevel.x=1"}, 2},
        {{"set", "FILE", "txtLevel.0"}, 2},
        {{"set", "FILE", "cboAge=3-Future"}, 2},
        {{"set", "FILE", "cboAge=-1"}, 2},
        {{"set", "FILE", "cboWEAP.0=320"}, 2},
        {{"set", "FILE", "cboWEAP.0=excal"}, 2},   // a part of a name is no name
        {{"set", "FILE", "cboWEAP.0=?weapon"}, 2}, // several items share it: see CliSet
        {{"set", "FILE", "cboCharacter.0=Unknown"}, 2},
        {{"set", "FILE", "cmdTres=on"}, 2},
        {{"set", "FILE", "optItem=4"}, 2},
        {{"set", "FILE", "chkSkills.0=2"}, 2},
        {{"set", "FILE", "txtMoney=12345678"}, 2},
        {{"set", "FILE", "txtName.0=ÄÖÜßäöüßx"}, 2},
        {{"set", "FILE", "txtName.0=a\nb"}, 2},
        {{"set", "FILE", "txtMoney=1", "txtFoo=1", "txtLevel.0=1234"}, 2, 2},
        {{"set", "MISSING", "txtFoo=1"}, 2}, // assignments are checked before the file
        {{"show", "MISSING"}, 1},
        {{"set", "MISSING", "txtMoney=1"}, 1},
        {{"show", "FILE"}, 1, 1, 1000},
        {{"set", "FILE"}, 1, 1, 1000},
        {{"set", "FILE", "txtMoney=1"}, 1, 1, test::kRealStateLength, true},
    };
    for (const ErrorCase& c : cases) {
        const TempDir dir;
        const Bytes original = test::MakeSaveState(3, c.length);
        const std::string path = dir.Write("game.zst", original);
        if (c.readOnly)
            fs::permissions(path, fs::perms::owner_read);
        std::vector<std::string> args;
        std::string what;
        for (const std::string& arg : c.args) {
            args.push_back(arg == "FILE" ? path : arg == "MISSING" ? path + ".none" : arg);
            what += arg + " ";
        }

        const Outcome run = RunCli(args);
        EXPECT_EQ(run.status, c.status) << what << run.err;
        EXPECT_EQ(run.out, "") << what;
        EXPECT_EQ(static_cast<std::size_t>(std::count(run.err.begin(), run.err.end(), '\n')),
                  c.messages)
            << what << run.err;
        EXPECT_EQ(run.err.rfind("ardentide-cli: ", 0), 0u) << what << run.err;
        // Load and save errors, and every error of an assignment, name the file.
        if (c.status == 1 || (c.args.size() > 2 && c.args.front() == "set")) {
            EXPECT_NE(run.err.find(path), std::string::npos) << what << run.err;
        }

        EXPECT_EQ(test::ReadBytes(path), original) << what;
        // Nothing else appears beside the file: no backup, no temporary file.
        EXPECT_FALSE(fs::exists(dir.path() / kBackupFolderName)) << what;
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path()))
            ++entries;
        EXPECT_EQ(entries, 1u) << what;
    }
}

} // namespace
} // namespace ardentide
