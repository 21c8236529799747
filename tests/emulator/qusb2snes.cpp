#include "emulator/qusb2snes.h"

#include "stores/usb2snes_client.h"
#include "support/peer_process.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ardentide::test {
namespace {

namespace fs = std::filesystem;

constexpr std::chrono::seconds kDeviceWait{30};
constexpr std::chrono::seconds kStopWait{5};

} // namespace

std::optional<fs::path> BuildQUsb2Snes(std::string& why) {
    const fs::path script = fs::path(ARDENTIDE_QUSB2SNES_SOURCE) / "build";
    if (!fs::exists(script)) {
        why = "absent: " + std::string(ARDENTIDE_QUSB2SNES_SOURCE) +
              " is absent (the source of QUsb2Snes, beside this tree in ../shared)";
        return std::nullopt;
    }
    // The script builds once per folder and prints the program's path as its last line. The
    // page's test builds into the same folder, maybe at the same moment: one build at a time.
    const std::string out = ARDENTIDE_QUSB2SNES_BUILD;
    const std::string command =
        "flock '" + out + ".lock' '" + script.string() + "' '" + out + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        why = "cannot run " + script.string();
        return std::nullopt;
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    while (!output.empty() && output.back() == '\n')
        output.pop_back();
    const std::string last = output.substr(output.rfind('\n') + 1);
    if (status != 0 || !fs::exists(last)) {
        why = "QUsb2Snes did not build (" + script.string() + "): " + output;
        return std::nullopt;
    }
    return fs::path(last);
}

QUsb2Snes::QUsb2Snes(const fs::path& program, const fs::path& dir) : log_(dir / "qusb2snes.log") {
    const fs::path home = dir / "qusb2snes-home";
    const fs::path config = home / ".config";
    fs::create_directories(config / "nyo.fr");
    port_ = FreePort(SOCK_STREAM, INADDR_LOOPBACK);
    {
        std::ofstream settings(config / "nyo.fr" / "QUsb2Snes.conf");
        settings << "[General]\nlisten=127.0.0.1\nport=" << port_ << "\n";
        if (!settings)
            throw std::runtime_error("cannot write the settings of QUsb2Snes");
    }
    std::vector<std::string> args{program.string(), "-retroarch"};
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_", 0) != 0 &&
            entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_CONFIG_HOME=" + config.string());
    env.push_back("XDG_DATA_HOME=" + (home / ".local/share").string());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    const int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (log < 0)
        throw std::runtime_error("cannot open the log of QUsb2Snes");
    std::vector<char*> argv = ExecArray(args), envp = ExecArray(env);
    pid_ = ForkBoundToTest();
    if (pid_ == 0) {
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(log);
    if (pid_ < 0)
        throw std::runtime_error("cannot start QUsb2Snes");
}

QUsb2Snes::~QUsb2Snes() {
    if (pid_ <= 0)
        return;
    StopChild(pid_, kStopWait);
}

std::string QUsb2Snes::Source() const {
    return "usb2snes://127.0.0.1:" + std::to_string(port_);
}

std::optional<std::string> QUsb2Snes::WaitForDevice() {
    usb2snes::Address address;
    address.host = "127.0.0.1";
    address.port = port_;
    const auto until = std::chrono::steady_clock::now() + kDeviceWait;
    while (std::chrono::steady_clock::now() < until) {
        usb2snes::Client client(address, {std::chrono::milliseconds(1000), 1});
        std::vector<std::string> devices;
        if (client.Connect().empty() && client.Devices(devices).empty() && !devices.empty())
            return devices.front();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return std::nullopt;
}

std::string QUsb2Snes::Log() const {
    std::ifstream in(log_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace ardentide::test
