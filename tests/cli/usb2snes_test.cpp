// The command-line tool on a game behind a usb2snes server (the suite's stand-in): show, set,
// backups, diff and restore as on a file, and a server of several devices that makes it ask for
// one.

#include "cli/cli_runner.h"
#include "support/fixture.h"
#include "support/usb2snes_standin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ardentide::test {
namespace {

namespace L = test::zsnes;

Bytes WorkMemoryOf(const Bytes& image) {
    return Bytes(image.begin() + L::kWorkMemoryStart,
                 image.begin() + L::kWorkMemoryStart + L::kWorkMemorySize);
}

TEST(CliUsb2Snes, ShowSetBackupsDiffAndRestoreAsOnAFile) {
    ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN();
    const TempDir dir;
    ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    const Bytes state = KnownState();
    const std::string file = dir.Write("game.zst", state);
    Usb2SnesStandIn server("fxpak", WorkMemoryOf(state));
    ASSERT_TRUE(server.Started());
    const std::string source = server.Source();

    const Outcome shown = RunCli({"show", source, "--json"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, RunCli({"show", file, "--json"}).out);

    const Outcome set = RunCli({"set", source, "txtMoney=777", "txtName.1=Zed"});
    ASSERT_EQ(set.status, 0) << set.err;
    ASSERT_EQ(RunCli({"set", file, "txtMoney=777", "txtName.1=Zed"}).status, 0);
    EXPECT_EQ(server.Memory(), WorkMemoryOf(ReadBytes(file)));
    EXPECT_TRUE(server.Changes("direct").empty()) << "a cartridge is written by its routine";

    const Outcome backups = RunCli({"backups", source});
    ASSERT_EQ(backups.status, 0) << backups.err;
    const std::string backup = backups.out.substr(0, backups.out.find(".bak") + 4);
    ASSERT_NE(backup.find("live-backups/ARDENTIDE."), std::string::npos) << backups.out;
    const Outcome diff = RunCli({"diff", backup, source});
    EXPECT_EQ(diff.status, 3) << diff.err;
    EXPECT_NE(diff.out.find("txtMoney: "), std::string::npos) << diff.out;
    EXPECT_NE(diff.out.find("-> \"777\""), std::string::npos) << diff.out;

    const Outcome restored = RunCli({"restore", source, backup});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(server.Memory(), WorkMemoryOf(state));
    ::unsetenv("XDG_DATA_HOME");
}

TEST(CliUsb2Snes, AServerOfSeveralDevicesIsAskedForOne) {
    ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN();
    Usb2SnesStandIn server("emulator", WorkMemoryOf(KnownState()),
                           {"--device", "EMU One", "--device", "EMU Two"});
    ASSERT_TRUE(server.Started());
    const Outcome unnamed = RunCli({"show", server.Source()});
    EXPECT_EQ(unnamed.status, 1);
    EXPECT_NE(unnamed.err.find("has several devices (\"EMU One\", \"EMU Two\"); name one as "
                               "usb2snes://127.0.0.1:" +
                               std::to_string(server.Port()) + "/DEVICE"),
              std::string::npos)
        << unnamed.err;
    const Outcome named = RunCli({"show", server.Source("EMU%20Two"), "--json"});
    EXPECT_EQ(named.status, 0) << named.err;
}

} // namespace
} // namespace ardentide::test
