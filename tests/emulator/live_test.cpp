// Live editing against the real RetroArch, headless, running the generated test program: the
// command-line tool shows and changes the running game through RetroArch's network commands,
// exactly as it shows and changes the same state as a file; and through a usb2snes server that
// bridges the same RetroArch (the stand-in, and the real QUsb2Snes), exactly as through
// RetroArch's own commands.

#include "cli/cli_runner.h"
#include "emulator/qusb2snes.h"
#include "emulator/retroarch.h"
#include "emulator/test_rom.h"
#include "support/fixture.h"
#include "support/usb2snes_standin.h"

#include "model/layout.h"
#include "stores/retroarch_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ardentide::test {
namespace {

namespace L = test::zsnes;

constexpr std::size_t kBatteryKiB = 8;
const char* const kCore = "bsnes_mercury_balanced";

// The image must reach at least kWorkMemoryStart + kWorkMemorySize bytes; the iterators are not
// checked.
Bytes WorkMemoryOf(const Bytes& image) {
    return Bytes(image.begin() + L::kWorkMemoryStart,
                 image.begin() + L::kWorkMemoryStart + L::kWorkMemorySize);
}

TEST(LiveRetroArch, ShowAndSetOnTheRunningGameMatchTheFile) {
    ARDENTIDE_SKIP_UNLESS_RETROARCH_RUNS(kCore);
    // Declared before retroArch and so destroyed after it: the process is stopped while its folder
    // is still there.
    const TempDir dir;
    ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    const std::string content = dir.Write("test.sfc", TestRom(kBatteryKiB));
    RetroArch retroArch(dir.path(), kCore, content);
    // The wait includes time for the test program to fill the work memory; state written before
    // that could be overwritten by it.
    ASSERT_TRUE(retroArch.WaitUntilPlaying()) << retroArch.Log();

    const Bytes state = MakeSaveState(11);
    const std::string file = dir.Write("game.zst", state);
    ASSERT_TRUE(WriteConsole(retroArch, WorkMemoryOf(state))) << retroArch.Log();
    // Reading back shows that the write arrived and that the running program leaves the memory
    // alone, so that later differences come from the tool.
    ASSERT_EQ(ReadConsole(retroArch), WorkMemoryOf(state));

    const std::string source = "retroarch://127.0.0.1:" + std::to_string(retroArch.Port());
    const Outcome fromFile = RunCli({"show", file, "--json"});
    const Outcome live = RunCli({"show", source, "--json"});
    ASSERT_EQ(live.status, 0) << live.err;
    EXPECT_EQ(live.out, fromFile.out);
    EXPECT_EQ(live.err, "");

    const std::vector<std::string> edits{"txtMoney=654321", "txtName.0=Quill", "txtLevel.2=77",
                                         "cboWEAP.1=3"};
    std::vector<std::string> onFile{"set", file}, onLive{"set", source};
    onFile.insert(onFile.end(), edits.begin(), edits.end());
    onLive.insert(onLive.end(), edits.begin(), edits.end());
    const Outcome setFile = RunCli(onFile);
    const Outcome setLive = RunCli(onLive);
    ASSERT_EQ(setFile.status, 0) << setFile.err;
    ASSERT_EQ(setLive.status, 0) << setLive.err;

    const auto after = ReadConsole(retroArch);
    ASSERT_TRUE(after);
    const Bytes expected = WorkMemoryOf(ReadBytes(file));
    // Without this, edits that changed nothing on either side would pass the comparison below.
    EXPECT_NE(expected, WorkMemoryOf(state));
    EXPECT_EQ(*after, expected) << "differing bytes: " << DifferingOffsets(*after, expected).size();

    // The game must still be running after the edits, not only hold the right bytes.
    const auto status = retroArch.Ask(live::StatusCommand());
    ASSERT_TRUE(status);
    EXPECT_EQ(live::ParseStatusReply(*status).state, live::RunState::Playing) << *status;
    // True only if the process ended by itself with status 0; a kill fails the test.
    EXPECT_TRUE(retroArch.Stop()) << retroArch.Log();
    ::unsetenv("XDG_DATA_HOME");
}

// The stand-in usb2snes server as an emulator's bridge (the way such servers reach RetroArch):
// show and set through usb2snes:// give what they give through retroarch:// on the same game.
TEST(LiveRetroArch, ShowAndSetThroughAUsb2SnesServerMatchRetroArchsOwnCommands) {
    ARDENTIDE_SKIP_UNLESS_RETROARCH_RUNS(kCore);
    ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN();
    const TempDir dir;
    ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    const std::string content = dir.Write("test.sfc", TestRom(kBatteryKiB));
    RetroArch retroArch(dir.path(), kCore, content);
    ASSERT_TRUE(retroArch.WaitUntilPlaying()) << retroArch.Log();
    const std::string retroArchSource = "retroarch://127.0.0.1:" + std::to_string(retroArch.Port());
    Usb2SnesStandIn server("emulator", {},
                           {"--retroarch", "127.0.0.1:" + std::to_string(retroArch.Port())});
    ASSERT_TRUE(server.Started());

    const Bytes memory = WorkMemoryOf(MakeSaveState(11));
    ASSERT_TRUE(WriteConsole(retroArch, memory)) << retroArch.Log();
    const Outcome direct = RunCli({"show", retroArchSource, "--json"});
    const Outcome bridged = RunCli({"show", server.Source(), "--json"});
    ASSERT_EQ(bridged.status, 0) << bridged.err;
    EXPECT_EQ(bridged.out, direct.out);
    EXPECT_EQ(bridged.err, "");

    // The same edits each way, from the same memory, leave the same memory.
    const std::vector<std::string> edits{"txtMoney=654321", "txtName.0=Quill", "txtLevel.2=77",
                                         "cboWEAP.1=3", "itemList.3=139"};
    const auto setThrough = [&](const std::string& source) -> std::optional<Bytes> {
        if (!WriteConsole(retroArch, memory))
            return std::nullopt;
        std::vector<std::string> args{"set", source};
        args.insert(args.end(), edits.begin(), edits.end());
        const Outcome set = RunCli(args);
        EXPECT_EQ(set.status, 0) << set.err;
        return ReadConsole(retroArch);
    };
    const auto viaRetroArch = setThrough(retroArchSource);
    const auto viaUsb2Snes = setThrough(server.Source());
    ASSERT_TRUE(viaRetroArch && viaUsb2Snes);
    EXPECT_NE(*viaUsb2Snes, memory);
    EXPECT_EQ(*viaUsb2Snes, *viaRetroArch)
        << "differing bytes: " << DifferingOffsets(*viaUsb2Snes, *viaRetroArch).size();
    EXPECT_EQ(RunCli({"show", server.Source(), "--json"}).out,
              RunCli({"show", retroArchSource, "--json"}).out);
    EXPECT_TRUE(retroArch.Stop()) << retroArch.Log();
    ::unsetenv("XDG_DATA_HOME");
}

// The real QUsb2Snes in front of the same RetroArch: show, set, diff, backups and restore on
// usb2snes:// agree with retroarch://, byte for byte in the work memory as RetroArch reads it.
TEST(LiveRetroArch, TheRealQUsb2SnesAgreesWithRetroArchsOwnCommands) {
    ARDENTIDE_SKIP_UNLESS_RETROARCH_RUNS(kCore);
    ARDENTIDE_BUILD_QUSB2SNES_OR_SKIP(program);
    const TempDir dir;
    ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    const std::string content = dir.Write("test.sfc", TestRom(kBatteryKiB));
    RetroArch retroArch(dir.path(), kCore, content, kQUsb2SnesRetroArchPort);
    ASSERT_TRUE(retroArch.WaitUntilPlaying()) << retroArch.Log();
    const std::string retroArchSource = "retroarch://127.0.0.1:" + std::to_string(retroArch.Port());
    QUsb2Snes server(program, dir.path());
    const auto device = server.WaitForDevice();
    ASSERT_TRUE(device) << server.Log();
    const std::string source = server.Source();

    const Bytes state = MakeSaveState(11);
    const Bytes memory = WorkMemoryOf(state);
    const std::string file = dir.Write("game.zst", state);
    ASSERT_TRUE(WriteConsole(retroArch, memory)) << retroArch.Log();
    const Outcome direct = RunCli({"show", retroArchSource, "--json"});
    const Outcome bridged = RunCli({"show", source, "--json"});
    ASSERT_EQ(bridged.status, 0) << bridged.err << server.Log();
    EXPECT_EQ(bridged.out, direct.out);
    EXPECT_EQ(bridged.err, "");

    // The same edits each way, from the same memory, leave the same memory; a long run of bytes
    // (the item list) goes in more than one write.
    std::vector<std::string> edits{"txtMoney=654321", "txtName.0=Quill", "txtLevel.2=77",
                                   "cboWEAP.1=3"};
    for (int i = 0; i < 40; ++i)
        edits.push_back("itemList." + std::to_string(i + 1) + "=" + std::to_string(100 + i));
    const auto setThrough = [&](const std::string& through) -> std::optional<Bytes> {
        if (!WriteConsole(retroArch, memory))
            return std::nullopt;
        std::vector<std::string> args{"set", through};
        args.insert(args.end(), edits.begin(), edits.end());
        const Outcome set = RunCli(args);
        EXPECT_EQ(set.status, 0) << set.err;
        return ReadConsole(retroArch);
    };
    const auto viaRetroArch = setThrough(retroArchSource);
    const auto viaUsb2Snes = setThrough(source);
    ASSERT_TRUE(viaRetroArch && viaUsb2Snes);
    EXPECT_NE(*viaUsb2Snes, memory);
    EXPECT_EQ(*viaUsb2Snes, *viaRetroArch)
        << "differing bytes: " << DifferingOffsets(*viaUsb2Snes, *viaRetroArch).size();

    // The game against the state it came from, and its backups, alike each way.
    const Outcome diffBridged = RunCli({"diff", source, file});
    const Outcome diffDirect = RunCli({"diff", retroArchSource, file});
    EXPECT_EQ(diffBridged.status, diffDirect.status) << diffBridged.err;
    EXPECT_EQ(diffBridged.out, diffDirect.out);
    EXPECT_NE(diffBridged.out.find("txtMoney"), std::string::npos) << diffBridged.out;
    const Outcome backupsBridged = RunCli({"backups", source});
    ASSERT_EQ(backupsBridged.status, 0) << backupsBridged.err;
    EXPECT_EQ(backupsBridged.out, RunCli({"backups", retroArchSource}).out);

    // The set through the server kept the memory as it was: its restore puts it back.
    const Outcome restored = RunCli({"restore", source});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(ReadConsole(retroArch), memory);
    // That restore kept the edited memory in turn, which RetroArch's own commands put back.
    const Outcome undone = RunCli({"restore", retroArchSource});
    ASSERT_EQ(undone.status, 0) << undone.err;
    EXPECT_EQ(ReadConsole(retroArch), viaUsb2Snes);
    EXPECT_TRUE(retroArch.Stop()) << retroArch.Log();
    ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace ardentide::test
