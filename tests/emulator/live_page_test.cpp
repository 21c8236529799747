// The web page in Debian's chromium edits the running game through the real QUsb2Snes in front
// of the real RetroArch: the page, served at http://localhost (the one origin QUsb2Snes trusts
// without asking), connects, edits and saves (tests/web/page_test.mjs in its QUsb2Snes mode);
// the work memory RetroArch then reads back is the one `ardentide-cli set` of the same edits
// leaves through RetroArch's own commands, byte for byte.

#include "cli/cli_runner.h"
#include "emulator/qusb2snes.h"
#include "emulator/retroarch.h"
#include "emulator/test_rom.h"
#include "support/fixture.h"
#include "support/snes9x.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ardentide::test {
namespace {

constexpr std::size_t kBatteryKiB = 8;
const char* const kCore = "bsnes_mercury_balanced";
constexpr int kSkipped = 77;

// Why the page cannot be served at http://localhost here, or nothing where it can.
std::optional<std::string> PortEightyUnavailable() {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0)
        return "cannot create a TCP socket";
    const int yes = 1;
    ::setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(80);
    const bool bound = ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const int error = errno;
    ::close(probe);
    if (bound)
        return std::nullopt;
    return std::string("port 80 of 127.0.0.1 cannot be bound (") + std::strerror(error) +
           "): the page cannot be served at http://localhost, the origin QUsb2Snes trusts";
}

struct PageRun {
    int status = -1;
    std::string output;
};

// The page's test in its QUsb2Snes mode, against the server on port; what it printed.
PageRun RunPage(std::uint16_t port) {
    const std::string command = std::string("ARDENTIDE_PAGE_QUSB2SNES_PORT=") +
                                std::to_string(port) + " '" + ARDENTIDE_NODE + "' '" +
                                ARDENTIDE_PAGE_TEST + "' --browser chromium '" + ARDENTIDE_SITE +
                                "' '" + ARDENTIDE_CLI + "' '" + ARDENTIDE_DEMO + "' 2>&1";
    PageRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        run.output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The edits the page made, as ardentide-cli set takes them: its line "SET a=b c=d".
std::vector<std::string> EditsOf(const std::string& output) {
    std::istringstream lines(output);
    std::vector<std::string> edits;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("SET ", 0) != 0)
            continue;
        std::istringstream words(line.substr(4));
        for (std::string word; words >> word;)
            edits.push_back(word);
    }
    return edits;
}

TEST(LivePage, ThePageEditsTheGameThroughTheRealQUsb2Snes) {
    if (std::string(ARDENTIDE_NODE).empty()) {
        if (std::getenv("ARDENTIDE_REQUIRE_WEB"))
            FAIL() << "node is missing";
        GTEST_SKIP() << "node is missing: apt-get install -y nodejs";
    }
    if (const auto why = PortEightyUnavailable()) {
        if (std::getenv("ARDENTIDE_REQUIRE_QUSB2SNES"))
            FAIL() << *why;
        GTEST_SKIP() << *why;
    }
    ARDENTIDE_SKIP_UNLESS_RETROARCH_RUNS(kCore);
    ARDENTIDE_BUILD_QUSB2SNES_OR_SKIP(program);
    const TempDir dir;
    ::setenv("XDG_DATA_HOME", (dir.path() / "data").c_str(), 1);
    const std::string content = dir.Write("test.sfc", TestRom(kBatteryKiB));
    RetroArch retroArch(dir.path(), kCore, content, kQUsb2SnesRetroArchPort);
    ASSERT_TRUE(retroArch.WaitUntilPlaying()) << retroArch.Log();
    QUsb2Snes server(program, dir.path());
    ASSERT_TRUE(server.WaitForDevice()) << server.Log();

    const Bytes memory = WorkMemoryOf(MakeSaveState(11));
    ASSERT_TRUE(WriteConsole(retroArch, memory)) << retroArch.Log();
    const PageRun page = RunPage(server.Port());
    if (page.status == kSkipped)
        GTEST_SKIP() << page.output;
    ASSERT_EQ(page.status, 0) << page.output << server.Log();
    const std::vector<std::string> edits = EditsOf(page.output);
    ASSERT_FALSE(edits.empty()) << page.output;
    const auto viaPage = ReadConsole(retroArch);
    ASSERT_TRUE(viaPage);

    // The same edits from the same memory through RetroArch's own commands.
    ASSERT_TRUE(WriteConsole(retroArch, memory)) << retroArch.Log();
    std::vector<std::string> args{"set",
                                  "retroarch://127.0.0.1:" + std::to_string(retroArch.Port())};
    args.insert(args.end(), edits.begin(), edits.end());
    const Outcome set = RunCli(args);
    ASSERT_EQ(set.status, 0) << set.err;
    const auto viaRetroArch = ReadConsole(retroArch);
    ASSERT_TRUE(viaRetroArch);
    EXPECT_NE(*viaPage, memory);
    EXPECT_EQ(*viaPage, *viaRetroArch)
        << "differing bytes: " << DifferingOffsets(*viaPage, *viaRetroArch).size();
    EXPECT_TRUE(retroArch.Stop()) << retroArch.Log();
    ::unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace ardentide::test
