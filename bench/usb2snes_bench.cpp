// A game behind a usb2snes server: `ardentide-cli show usb2snes://...` beside its floor in the
// same run, through the same server (the real QUsb2Snes in front of the real RetroArch, and the
// suite's stand-in, as an emulator behind it and as a cartridge that answers in pieces of 1 KiB):
// a bare client (usb2snes_floor.cpp), a process as the tool is, that connects, attaches to the
// device and reads the work memory twice in the same pieces, as a reader of a game that cannot be
// paused must.

#include "emulator/qusb2snes.h"
#include "emulator/retroarch.h"
#include "emulator/test_rom.h"
#include "support/fixture.h"
#include "support/usb2snes_standin.h"
#include "support/zsnes_layout.h"

#include "model/layout.h"
#include "ratio_reporter.h"
#include "run_cli.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace ardentide::bench {
namespace {

const char* const kCore = "bsnes_mercury_balanced";
constexpr std::size_t kBatteryKiB = 8;

void Register(const std::string& kind, std::uint16_t port, const std::string& source) {
    benchmark::RegisterBenchmark(("usb2snes/" + kind + "/show").c_str(),
                                 [source](benchmark::State& state) {
                                     for (auto _ : state)
                                         if (RunCli({"show", source}) != 0)
                                             state.SkipWithError("show failed");
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(
        ("usb2snes/" + kind + "/floor:attach_two_reads").c_str(),
        [port](benchmark::State& state) {
            for (auto _ : state)
                if (RunProgram(ARDENTIDE_USB2SNES_FLOOR, {std::to_string(port)}) != 0)
                    state.SkipWithError("the floor failed");
        })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

} // namespace
} // namespace ardentide::bench

int main(int argc, char* argv[]) {
    using namespace ardentide;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (const auto why = test::Usb2SnesStandInUnavailable()) {
        std::cerr << "Cannot measure a game behind a usb2snes server: " << *why << "\n";
        return 1;
    }
    const test::TempDir dir;
    ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    const Bytes state = test::MakeSaveState(11);
    const Bytes memory(state.begin() + test::zsnes::kWorkMemoryStart,
                       state.begin() + test::zsnes::kWorkMemoryStart + layout::kWorkMemorySize);
    test::Usb2SnesStandIn emulator("emulator", memory);
    test::Usb2SnesStandIn cartridge("fxpak", memory);
    if (!emulator.Started() || !cartridge.Started()) {
        std::cerr << "The stand-in usb2snes server did not start\n";
        return 1;
    }
    for (const auto* server : {&emulator, &cartridge})
        if (bench::RunProgram(ARDENTIDE_USB2SNES_FLOOR, {std::to_string(server->Port())}) != 0 ||
            bench::RunCli({"show", server->Source()}) != 0) {
            std::cerr << "The game behind the stand-in cannot be read\n";
            return 1;
        }
    bench::Register("emulator", static_cast<std::uint16_t>(emulator.Port()), emulator.Source());
    bench::Register("cartridge", static_cast<std::uint16_t>(cartridge.Port()), cartridge.Source());
    // The server as it reaches an emulator: through the network commands of a real RetroArch that
    // runs the test program, where RetroArch and its core are installed.
    std::unique_ptr<test::RetroArch> retroArch;
    std::unique_ptr<test::Usb2SnesStandIn> bridge;
    std::unique_ptr<test::QUsb2Snes> qusb2snes;
    if (const auto why = test::RetroArchUnavailable(bench::kCore)) {
        std::cerr << "Without the RetroArch bridge: " << *why << "\n";
    } else {
        const std::string content = dir.Write("test.sfc", test::TestRom(bench::kBatteryKiB));
        // On the port QUsb2Snes reaches RetroArch on.
        retroArch = std::make_unique<test::RetroArch>(dir.path(), bench::kCore, content,
                                                      test::kQUsb2SnesRetroArchPort);
        if (!retroArch->WaitUntilPlaying()) {
            std::cerr << "RetroArch did not start the test program:\n" << retroArch->Log();
            return 1;
        }
        bridge = std::make_unique<test::Usb2SnesStandIn>(
            "emulator", Bytes{},
            std::vector<std::string>{"--retroarch",
                                     "127.0.0.1:" + std::to_string(retroArch->Port())});
        if (!bridge->Started() ||
            bench::RunProgram(ARDENTIDE_USB2SNES_FLOOR, {std::to_string(bridge->Port())}) != 0) {
            std::cerr << "The game behind the RetroArch bridge cannot be read\n";
            return 1;
        }
        bench::Register("retroarch-bridge", static_cast<std::uint16_t>(bridge->Port()),
                        bridge->Source());
        std::string notBuilt;
        if (const auto program = test::BuildQUsb2Snes(notBuilt)) {
            qusb2snes = std::make_unique<test::QUsb2Snes>(*program, dir.path());
            if (!qusb2snes->WaitForDevice() ||
                bench::RunProgram(ARDENTIDE_USB2SNES_FLOOR, {std::to_string(qusb2snes->Port())}) !=
                    0) {
                std::cerr << "The game behind QUsb2Snes cannot be read:\n" << qusb2snes->Log();
                return 1;
            }
            bench::Register("qusb2snes", qusb2snes->Port(), qusb2snes->Source());
        } else {
            std::cerr << "Without QUsb2Snes: " << notBuilt << "\n";
        }
    }
    bench::RatioReporter reporter(
        {{"show, emulator (stand-in)", "usb2snes/emulator/show",
          "usb2snes/emulator/floor:attach_two_reads", 1.5},
         {"show, cartridge (stand-in)", "usb2snes/cartridge/show",
          "usb2snes/cartridge/floor:attach_two_reads", 1.5},
         {"show, RetroArch bridge", "usb2snes/retroarch-bridge/show",
          "usb2snes/retroarch-bridge/floor:attach_two_reads", 1.5},
         {"show, QUsb2Snes in front of RetroArch", "usb2snes/qusb2snes/show",
          "usb2snes/qusb2snes/floor:attach_two_reads", 1.2}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    qusb2snes.reset();
    bridge.reset();
    if (retroArch)
        retroArch->Stop();
    return 0;
}
