#include "mednafen.h"
#include "support/peer_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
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

// Debian installs Mednafen among the games, which root's PATH leaves out.
constexpr std::array kMednafenPlaces{"/usr/games/mednafen", "/usr/bin/mednafen"};
constexpr const char* kXvfbRun = "/usr/bin/xvfb-run";
constexpr const char* kScreen = "-screen 0 1024x768x24";
// Starting takes a second or two on a software renderer; the test program fills the work memory
// in a fraction of a second once it runs.
constexpr auto kPlayTime = 5s;
// Writing the state and closing the display when asked to quit.
constexpr auto kQuitTimeout = 30s;
constexpr auto kPollInterval = 100ms;

std::optional<fs::path> MednafenProgram() {
    for (const char* place : kMednafenPlaces)
        if (::access(place, X_OK) == 0)
            return fs::path(place);
    return std::nullopt;
}

fs::path Home(const fs::path& dir) {
    return dir / "home";
}

// The child of xvfb-run's shell that runs the program: the one to ask to quit.
std::optional<pid_t> ChildNamed(pid_t parent, const std::string& name) {
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string pid = entry.path().filename().string();
        if (!std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        std::ifstream status(entry.path() / "status");
        std::string line, comm;
        pid_t ppid = -1;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0)
                std::istringstream(line.substr(5)) >> comm;
            else if (line.rfind("PPid:", 0) == 0)
                std::istringstream(line.substr(5)) >> ppid;
        }
        if (ppid == parent && comm == name)
            return static_cast<pid_t>(std::stol(pid));
    }
    return std::nullopt;
}

// Waits for the child to end, at most until deadline; its exit status, or -1.
std::optional<int> WaitFor(pid_t pid, Clock::time_point deadline) {
    while (Clock::now() < deadline) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(kPollInterval);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> MednafenUnavailable() {
    if (!MednafenProgram())
        return std::string("Mednafen is not installed (Debian's package mednafen)");
    if (::access(kXvfbRun, X_OK) != 0)
        return std::string("xvfb-run is not installed (Debian's package xvfb)");
    return std::nullopt;
}

MednafenRun RunMednafen(const fs::path& dir, const fs::path& content, const std::string& module) {
    const fs::path home = Home(dir);
    fs::create_directories(home / ".cache");
    const fs::path logPath = dir / "mednafen.log";

    std::vector<std::string> args{kXvfbRun, "-a", "-s",        kScreen, MednafenProgram()->string(),
                                  "-sound", "0",  "-autosave", "1"};
    if (module != "snes")
        args.insert(args.end(), {"-force_module", module});
    args.push_back(content.string());
    std::vector<std::string> env;
    constexpr std::array kReplaced{"HOME=", "XDG_CACHE_HOME=", "DISPLAY="};
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        if (std::none_of(kReplaced.begin(), kReplaced.end(),
                         [&](const char* name) { return entry.rfind(name, 0) == 0; }))
            env.push_back(entry);
    }
    // Mesa writes a shader cache below the cache folder: keep it in the test's own.
    env.push_back("HOME=" + home.string());
    env.push_back("XDG_CACHE_HOME=" + (home / ".cache").string());
    std::vector<char*> argv = ExecArray(args), envp = ExecArray(env);

    const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (log < 0 || nothing < 0)
        throw std::runtime_error("cannot open the log of Mednafen");
    const pid_t pid = ForkBoundToTest();
    if (pid < 0)
        throw std::runtime_error("cannot start Mednafen");
    if (pid == 0) {
        // A group of its own, so that a kill reaches the display and Mednafen too.
        ::setpgid(0, 0);
        ::dup2(nothing, STDIN_FILENO);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);
    ::close(log);
    ::close(nothing);

    MednafenRun run;
    std::optional<int> status = WaitFor(pid, Clock::now() + kPlayTime);
    if (!status) {
        // Mednafen quits cleanly on SIGTERM, writing its autosave; xvfb-run then ends too.
        if (const auto mednafen = ChildNamed(pid, "mednafen"))
            ::kill(*mednafen, SIGTERM);
        status = WaitFor(pid, Clock::now() + kQuitTimeout);
        run.quit = status == 0;
    }
    if (!status) {
        ::kill(-pid, SIGKILL);
        int ignored = 0;
        ::waitpid(pid, &ignored, 0);
    }
    std::ifstream in(logPath, std::ios::binary);
    run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

std::optional<fs::path> MednafenAutosave(const fs::path& dir) {
    const fs::path states = Home(dir) / ".mednafen" / "mcs";
    std::optional<fs::path> found;
    if (!fs::is_directory(states))
        return std::nullopt;
    for (const auto& entry : fs::directory_iterator(states))
        if (entry.path().extension() == ".mca") {
            if (found)
                return std::nullopt;
            found = entry.path();
        }
    return found;
}

} // namespace ardentide::test
