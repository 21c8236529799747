#pragma once
// The suite's stand-in usb2snes server (tests/usb2snes/usb2snes_standin.py) as a process of a
// test: started on a free port of 127.0.0.1, stopped when the object goes. What it was asked and
// what it wrote are read from its log, the memory it holds from its dump.

#include "stores/save_state_file.h"

#include <optional>
#include <string>
#include <vector>

namespace ardentide::test {

// Why the stand-in cannot run here (Debian's python3 or its websockets package is missing), or
// nothing where it can.
std::optional<std::string> Usb2SnesStandInUnavailable();

// In a GoogleTest body: skips with the reason where the stand-in cannot run; where
// ARDENTIDE_REQUIRE_TOOLS is set, as in CI, fails instead.
#define ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN()                                                   \
    if (const auto why = ::ardentide::test::Usb2SnesStandInUnavailable()) {                        \
        if (std::getenv("ARDENTIDE_REQUIRE_TOOLS"))                                                \
            FAIL() << *why;                                                                        \
        GTEST_SKIP() << *why;                                                                      \
    }

struct StandInEvent {
    std::string event; // "request", "binary", "wram", "ignored"
    std::string opcode, space, via, reason;
    std::vector<std::string> operands;
    std::size_t offset = 0, length = 0;
};

class Usb2SnesStandIn {
public:
    // kind: emulator, fxpak, short, long, close, silent, devices, nodevice, closewrite. memory:
    // the work memory it starts with (empty: its own pattern). extra: more of its arguments.
    Usb2SnesStandIn(const std::string& kind, const Bytes& memory,
                    const std::vector<std::string>& extra = {});
    ~Usb2SnesStandIn();
    Usb2SnesStandIn(const Usb2SnesStandIn&) = delete;
    Usb2SnesStandIn& operator=(const Usb2SnesStandIn&) = delete;

    bool Started() const { return port_ != 0; }
    int Port() const { return port_; }
    // "usb2snes://127.0.0.1:PORT" and the device, when one is given.
    std::string Source(const std::string& device = {}) const;
    // The work memory as the stand-in holds it now.
    Bytes Memory() const;
    std::vector<StandInEvent> Events() const;
    // The work memory's changes it logged, by what made them ("direct", "cmd", "game").
    std::vector<StandInEvent> Changes(const std::string& via) const;

private:
    std::string dir_;
    int pid_ = -1;
    int port_ = 0;
};

} // namespace ardentide::test
