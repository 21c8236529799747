#pragma once
// The real QUsb2Snes, the usb2snes server most players run, built for a test from its source in
// ../shared/peers/qusb2snes (its own script builds it without its window, once per build tree)
// and run headless in front of the suite's RetroArch: its own home and configuration, listening
// on a free port of 127.0.0.1, bridging RetroArch's network commands on port kRetroArchPort.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace ardentide::test {

// QUsb2Snes reaches RetroArch on this port only.
inline constexpr std::uint16_t kQUsb2SnesRetroArchPort = 55355;

// The program, built where it was not yet; or why it cannot be (its source is absent, or the
// build failed: why then holds the build's last words).
std::optional<std::filesystem::path> BuildQUsb2Snes(std::string& why);

// In a GoogleTest body: builds QUsb2Snes into program, or skips saying why where its source is
// absent (CI sets ARDENTIDE_REQUIRE_QUSB2SNES, where that fails instead); a build that fails
// fails the test.
#define ARDENTIDE_BUILD_QUSB2SNES_OR_SKIP(program)                                                 \
    std::filesystem::path program;                                                                 \
    {                                                                                              \
        std::string why_;                                                                          \
        const auto built_ = ::ardentide::test::BuildQUsb2Snes(why_);                               \
        if (!built_) {                                                                             \
            if (why_.rfind("absent:", 0) != 0 || std::getenv("ARDENTIDE_REQUIRE_QUSB2SNES"))       \
                FAIL() << why_;                                                                    \
            GTEST_SKIP() << why_;                                                                  \
        }                                                                                          \
        program = *built_;                                                                         \
    }

class QUsb2Snes {
public:
    // Starts program with its home below dir, bridging RetroArch.
    QUsb2Snes(const std::filesystem::path& program, const std::filesystem::path& dir);
    ~QUsb2Snes();
    QUsb2Snes(const QUsb2Snes&) = delete;
    QUsb2Snes& operator=(const QUsb2Snes&) = delete;

    std::uint16_t Port() const { return port_; }
    // "usb2snes://127.0.0.1:PORT"
    std::string Source() const;
    // Waits until it lists a device (it finds RetroArch a moment after it starts); the device's
    // name, or nothing when none comes in time.
    std::optional<std::string> WaitForDevice();
    // Everything it printed so far, for failure messages.
    std::string Log() const;

private:
    std::filesystem::path log_;
    std::uint16_t port_ = 0;
    pid_t pid_ = -1;
};

} // namespace ardentide::test
