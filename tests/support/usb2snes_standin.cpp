#include "support/usb2snes_standin.h"

#include "support/fixture.h"
#include "support/peer_process.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace ardentide::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPython = "/usr/bin/python3";
constexpr std::chrono::seconds kStartWait{10};
constexpr std::chrono::seconds kStopWait{5};

} // namespace

std::optional<std::string> Usb2SnesStandInUnavailable() {
    if (!fs::exists(kPython))
        return std::string("the usb2snes stand-in needs ") + kPython + " (package python3)";
    if (std::system((std::string(kPython) + " -c 'import websockets' >/dev/null 2>&1").c_str()) !=
        0)
        return std::string("the usb2snes stand-in needs the websockets module of ") + kPython +
               " (package python3-websockets)";
    return std::nullopt;
}

Usb2SnesStandIn::Usb2SnesStandIn(const std::string& kind, const Bytes& memory,
                                 const std::vector<std::string>& extra) {
    char folder[] = "/tmp/ardentide-standin-XXXXXX";
    if (::mkdtemp(folder) == nullptr)
        return;
    dir_ = folder;
    std::vector<std::string> args{
        kPython, ARDENTIDE_USB2SNES_STANDIN, "--kind", kind, "--port", "0",
        "--log", dir_ + "/log.jsonl"};
    if (std::find(extra.begin(), extra.end(), "--retroarch") == extra.end()) {
        args.insert(args.end(), {"--dump", dir_ + "/memory"});
        if (!memory.empty()) {
            std::ofstream(dir_ + "/start", std::ios::binary)
                .write(reinterpret_cast<const char*>(memory.data()),
                       static_cast<std::streamsize>(memory.size()));
            args.insert(args.end(), {"--memory", dir_ + "/start"});
        }
    }
    args.insert(args.end(), extra.begin(), extra.end());
    int out[2];
    if (::pipe(out) != 0)
        return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv = ExecArray(args);
        ::execv(kPython, argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // Its first line says where it listens.
    std::string line;
    const auto until = std::chrono::steady_clock::now() + kStartWait;
    while (pid_ > 0 && line.find('\n') == std::string::npos &&
           std::chrono::steady_clock::now() < until) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        line.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    if (line.rfind("LISTENING ", 0) == 0)
        port_ = std::atoi(line.c_str() + 10);
}

Usb2SnesStandIn::~Usb2SnesStandIn() {
    if (pid_ > 0) {
        StopChild(pid_, kStopWait);
    }
    if (!dir_.empty()) {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
}

std::string Usb2SnesStandIn::Source(const std::string& device) const {
    return "usb2snes://127.0.0.1:" + std::to_string(port_) + (device.empty() ? "" : "/" + device);
}

Bytes Usb2SnesStandIn::Memory() const {
    return ReadBytes(dir_ + "/memory");
}

std::vector<StandInEvent> Usb2SnesStandIn::Events() const {
    std::vector<StandInEvent> events;
    std::ifstream log(dir_ + "/log.jsonl");
    for (std::string line; std::getline(log, line);) {
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_object())
            continue;
        StandInEvent e;
        e.event = j.value("event", "");
        e.opcode = j.value("opcode", "");
        e.space = j.value("space", "");
        e.via = j.value("via", "");
        e.reason = j.value("reason", "");
        if (j.contains("operands") && j["operands"].is_array())
            for (const auto& o : j["operands"])
                e.operands.push_back(o.is_string() ? o.get<std::string>() : o.dump());
        e.offset = j.value("offset", std::size_t{0});
        e.length = j.value("length", std::size_t{0});
        events.push_back(std::move(e));
    }
    return events;
}

std::vector<StandInEvent> Usb2SnesStandIn::Changes(const std::string& via) const {
    std::vector<StandInEvent> changes;
    for (StandInEvent& e : Events())
        if (e.event == "wram" && e.via == via)
            changes.push_back(std::move(e));
    return changes;
}

} // namespace ardentide::test
