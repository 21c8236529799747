#include "retroarch.h"

#include "emulator/retroarch_state.h"
#include "support/fixture.h"
#include "support/peer_process.h"

#include "stores/retroarch_commands.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

namespace ardentide::test {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char* kProgram = "retroarch";
constexpr const char* kCoreDir = "/usr/lib/x86_64-linux-gnu/libretro";
constexpr const char* kCoreSuffix = "_libretro.so";
constexpr const char* kCoreInfoDir = "/usr/share/libretro/info";
constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kPlaying = "GET_STATUS PLAYING";

// Generous for a loaded machine: a start takes well under a second when nothing else runs.
constexpr auto kStartTimeout = 30s;
constexpr auto kStateTimeout = 20s;
constexpr auto kQuitTimeout = 10s;
constexpr auto kReplyTimeout = 500ms;
constexpr auto kPollInterval = 100ms;
// RetroArch turns each command into one frame's key press; commands in quick succession could
// fall into one frame or look like a held key.
constexpr auto kCommandGap = 1s;
// Time for the test program to fill the work memory once the content runs (it needs a fraction
// of a second of emulated time).
constexpr auto kSettleTime = 1s;

fs::path FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

fs::path CorePath(const std::string& core) {
    return fs::path(kCoreDir) / (core + kCoreSuffix);
}

// A socket of our own on the loopback address that talks to RetroArch's port there only.
int ConnectedSocket(std::uint16_t port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::runtime_error("cannot create a UDP socket");
    sockaddr_in local{};
    local.sin_family = AF_INET;
    ::inet_pton(AF_INET, kLoopback, &local.sin_addr);
    sockaddr_in remote = local;
    remote.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0) {
        ::close(fd);
        throw std::runtime_error("cannot set up the loopback command socket");
    }
    return fd;
}

void WriteConfig(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& kv) {
    std::ofstream out(file);
    for (const auto& [key, value] : kv)
        out << key << " = \"" << value << "\"\n";
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

std::optional<std::string> RetroArchUnavailable(const std::string& core) {
    if (FindProgram(kProgram).empty())
        return std::string("RetroArch is not installed (no \"") + kProgram +
               "\" on PATH; scripts/deps.sh lists the packages)";
    if (!fs::exists(CorePath(core)))
        return "the libretro core " + CorePath(core).string() +
               " is not installed (scripts/deps.sh lists the packages)";
    return std::nullopt;
}

RetroArch::RetroArch(const fs::path& dir, const std::string& core, const fs::path& content,
                     std::uint16_t port)
    : states_(dir / "states"), saves_(dir / "saves"), log_(dir / "retroarch.log"),
      contentStem_(content.stem().string()) {
    const fs::path program = FindProgram(kProgram);
    if (program.empty())
        throw std::runtime_error("RetroArch is not installed");
    const fs::path home = dir / "home";
    for (const fs::path& folder : {states_, saves_, home, home / ".config"})
        fs::create_directories(folder);
    // RetroArch binds its command port on every IPv4 address, so the probe does the same.
    port_ = port != 0 ? port : FreePort(SOCK_DGRAM, INADDR_ANY);
    socket_ = ConnectedSocket(port_);

    const fs::path config = dir / "retroarch.cfg";
    WriteConfig(config,
                {
                    // No window, sound, input devices or menu: it runs on a machine without any.
                    {"video_driver", "null"},
                    {"audio_driver", "null"},
                    {"audio_enable", "false"},
                    {"input_driver", "null"},
                    {"input_joypad_driver", "null"},
                    {"menu_driver", "null"},
                    {"midi_driver", "null"},
                    {"network_cmd_enable", "true"},
                    {"network_cmd_port", std::to_string(port_)},
                    {"savestate_directory", states_.string()},
                    {"savefile_directory", saves_.string()},
                    // States where the test looks for them, named by slot, compressed as by
                    // default, and written only when asked.
                    {"sort_savestates_enable", "false"},
                    {"sort_savefiles_enable", "false"},
                    {"sort_savestates_by_content_enable", "false"},
                    {"savestate_file_compression", "true"},
                    {"savestate_auto_save", "false"},
                    {"savestate_auto_load", "false"},
                    {"savestate_auto_index", "false"},
                    {"savestate_thumbnail_enable", "false"},
                    // One QUIT quits; nothing is written outside this folder.
                    {"quit_press_twice", "false"},
                    {"config_save_on_exit", "false"},
                    {"core_info_cache_enable", "false"},
                    {"history_list_enable", "false"},
                    {"content_runtime_log", "false"},
                    {"content_runtime_log_aggregate", "false"},
                    {"libretro_info_path", kCoreInfoDir},
                    {"libretro_directory", kCoreDir},
                });

    const int log = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (log < 0 || nothing < 0) {
        for (const int fd : {log, nothing, socket_})
            if (fd >= 0)
                ::close(fd);
        throw std::runtime_error("cannot open the log of RetroArch");
    }

    // Everything the child needs is made before fork: after it, only system calls.
    std::vector<std::string> args{
        program.string(),        "--verbose",     "--config=" + config.string(), "-L",
        CorePath(core).string(), content.string()};
    std::vector<std::string> env;
    constexpr std::array kReplaced{
        "HOME=", "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=", "XDG_DATA_HOME=", "DBUS_FATAL_WARNINGS="};
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (std::none_of(kReplaced.begin(), kReplaced.end(),
                         [&](const char* name) { return entry.rfind(name, 0) == 0; }))
            env.push_back(entry);
    }
    // Debian's game-mode client, where installed, aborts RetroArch on a machine without a
    // session bus unless libdbus treats its warning as a warning.
    env.push_back("DBUS_FATAL_WARNINGS=0");
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_CONFIG_HOME=" + (home / ".config").string());
    env.push_back("XDG_CACHE_HOME=" + (home / ".cache").string());
    env.push_back("XDG_DATA_HOME=" + (home / ".local/share").string());
    std::vector<char*> argv = ExecArray(args), envp = ExecArray(env);

    pid_ = ForkBoundToTest();
    if (pid_ < 0) {
        for (const int fd : {log, nothing, socket_})
            ::close(fd);
        throw std::runtime_error("cannot start RetroArch");
    }
    if (pid_ == 0) {
        // A group of its own, so that the kill reaches all of it.
        ::setpgid(0, 0);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::setpgid(pid_, pid_); // also from here, so that a kill right away reaches the group
    ::close(log);
    ::close(nothing);
}

RetroArch::~RetroArch() {
    Stop();
    if (socket_ >= 0)
        ::close(socket_);
}

bool RetroArch::Exited() {
    if (pid_ < 0)
        return true;
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == 0)
        return false;
    exitStatus_ = done == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
    return true;
}

void RetroArch::Kill() {
    if (pid_ < 0)
        return;
    ::kill(-pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    exitStatus_ = -1;
}

std::optional<std::string> RetroArch::Ask(const std::string& command) {
    // The longest reply: a read of 4 KiB, three characters a byte.
    std::vector<char> buffer(16384);
    while (::recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT) > 0) {
        // a late reply to an earlier question
    }
    lastCommand_ = Clock::now();
    if (::send(socket_, command.data(), command.size(), 0) < 0)
        return std::nullopt;
    pollfd wait{socket_, POLLIN, 0};
    const int timeout = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(kReplyTimeout).count());
    if (::poll(&wait, 1, timeout) <= 0)
        return std::nullopt;
    const ssize_t got = ::recv(socket_, buffer.data(), buffer.size(), 0);
    if (got <= 0) // nothing listens yet: the refusal comes back as an error
        return std::nullopt;
    std::string reply(buffer.data(), static_cast<std::size_t>(got));
    while (!reply.empty() && (reply.back() == '\n' || reply.back() == '\r'))
        reply.pop_back();
    return reply;
}

bool RetroArch::WaitUntilPlaying() {
    const auto deadline = Clock::now() + kStartTimeout;
    while (Clock::now() < deadline && !Exited()) {
        const auto reply = Ask("GET_STATUS");
        if (reply && reply->rfind(kPlaying, 0) == 0) {
            std::this_thread::sleep_for(kSettleTime);
            return true;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

void RetroArch::Send(const std::string& command) {
    const auto next = lastCommand_ + kCommandGap;
    if (Clock::now() < next)
        std::this_thread::sleep_until(next);
    lastCommand_ = Clock::now();
    ::send(socket_, command.data(), command.size(), 0);
}

fs::path RetroArch::StatePath(int slot) const {
    return states_ / (contentStem_ + ".state" + (slot > 0 ? std::to_string(slot) : ""));
}

fs::path RetroArch::BatterySavePath() const {
    return saves_ / (contentStem_ + ".srm");
}

std::optional<Bytes> RetroArch::WaitForState(int slot) {
    const fs::path path = StatePath(slot);
    const auto deadline = Clock::now() + kStateTimeout;
    std::optional<Bytes> previous;
    while (Clock::now() < deadline) {
        std::error_code ec;
        if (fs::exists(path, ec)) {
            Bytes bytes = ReadBytes(path.string());
            // Complete: an rzip file unpacks to its stated size, and nothing changed since the
            // last look (a plain file has no size of its own to check against).
            const bool whole = !bytes.empty() && (!IsRzip(bytes) || UnpackState(bytes));
            if (whole && previous && *previous == bytes)
                return bytes;
            previous = whole ? std::optional<Bytes>(std::move(bytes)) : std::nullopt;
        }
        if (Exited())
            break;
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;
}

bool RetroArch::Stop() {
    if (pid_ < 0)
        return exitStatus_ == 0;
    if (!Exited()) {
        Send("QUIT");
        const auto deadline = Clock::now() + kQuitTimeout;
        while (!Exited() && Clock::now() < deadline)
            std::this_thread::sleep_for(kPollInterval);
        if (!Exited()) {
            Kill();
            return false;
        }
    }
    return exitStatus_ == 0;
}

std::string RetroArch::Log() const {
    std::ifstream in(log_);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<Bytes> ReadConsole(RetroArch& retroArch) {
    Bytes memory;
    for (std::size_t at = 0; at < zsnes::kWorkMemorySize; at += live::kMostBytesPerRead) {
        const auto address = static_cast<std::uint32_t>(live::kWorkMemoryAddress + at);
        const auto reply = retroArch.Ask(live::ReadCommand(address, live::kMostBytesPerRead));
        if (!reply)
            return std::nullopt;
        const live::ReadReply read = live::ParseReadReply(*reply, address, live::kMostBytesPerRead);
        if (read.answer != live::Answer::Data)
            return std::nullopt;
        memory.insert(memory.end(), read.bytes.begin(), read.bytes.end());
    }
    return memory;
}

bool WriteConsole(RetroArch& retroArch, const Bytes& memory) {
    for (std::size_t at = 0; at < memory.size(); at += live::kMostBytesPerWrite) {
        const auto address = static_cast<std::uint32_t>(live::kWorkMemoryAddress + at);
        const auto chunk = std::span(memory).subspan(at, live::kMostBytesPerWrite);
        const auto reply = retroArch.Ask(live::WriteCommand(address, chunk));
        if (!reply ||
            live::ParseWriteReply(*reply, address, chunk.size()).answer != live::Answer::Data)
            return false;
    }
    return true;
}

} // namespace ardentide::test
