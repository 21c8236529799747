#include "fake_retroarch.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ardentide::test {
namespace {

constexpr unsigned kFirstAddress = 0x7E0000;
constexpr std::size_t kMemorySize = 0x20000;
constexpr std::size_t kCommandBuffer = 2048; // as RetroArch: a longer command is cut

int LoopbackSocket(std::uint16_t* port) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("cannot open a loopback socket");
    if (port != nullptr)
        *port = ntohs(address.sin_port);
    return fd;
}

} // namespace

FakeRetroArch::FakeRetroArch(Bytes memory, bool playing, std::string content)
    : memory_(std::move(memory)), playing_(playing), content_(std::move(content)) {
    memory_.resize(kMemorySize, 0);
    socket_ = LoopbackSocket(&port_);
    forgerSocket_ = LoopbackSocket(nullptr);
    thread_ = std::thread([this] { Serve(); });
}

FakeRetroArch::~FakeRetroArch() {
    stop_ = true;
    thread_.join();
    ::close(socket_);
    ::close(forgerSocket_);
}

std::string FakeRetroArch::Source() const {
    return "retroarch://127.0.0.1:" + std::to_string(port_);
}

void FakeRetroArch::SetTamper(Tamper tamper) {
    const std::lock_guard lock(mutex_);
    tamper_ = std::move(tamper);
}

void FakeRetroArch::SetForger(std::function<std::optional<std::string>(const std::string&)> f) {
    const std::lock_guard lock(mutex_);
    forger_ = std::move(f);
}

void FakeRetroArch::RefuseWrite(int nth) {
    SetTamper([nth, writes = 0](int, const std::string& command,
                                const std::string& reply) mutable -> std::optional<std::string> {
        constexpr std::size_t kEcho = 24; // "WRITE_CORE_MEMORY 7e0000"
        if (command.rfind("WRITE_CORE_MEMORY", 0) == 0 && ++writes == nth)
            return command.substr(0, kEcho) + " -1 descriptor data is readonly\n";
        return reply;
    });
}

void FakeRetroArch::SetContentless() {
    const std::lock_guard lock(mutex_);
    contentless_ = true;
}

void FakeRetroArch::SetContent(std::string content, std::string crc32) {
    const std::lock_guard<std::mutex> lock(mutex_);
    content_ = std::move(content);
    crc32_ = std::move(crc32);
}

Bytes FakeRetroArch::Memory() const {
    const std::lock_guard lock(mutex_);
    return memory_;
}

void FakeRetroArch::SetMemory(Bytes memory) {
    const std::lock_guard lock(mutex_);
    memory.resize(kMemorySize, 0);
    memory_ = std::move(memory);
}

bool FakeRetroArch::Playing() const {
    const std::lock_guard lock(mutex_);
    return playing_;
}

void FakeRetroArch::SetDropper(std::function<bool(const std::string& command)> drop) {
    const std::lock_guard lock(mutex_);
    dropper_ = std::move(drop);
}

void FakeRetroArch::AnswerInPasses(std::chrono::milliseconds period) {
    passPeriodMs_ = static_cast<int>(period.count());
}

std::vector<int> FakeRetroArch::Passes() const {
    const std::lock_guard lock(mutex_);
    return passes_;
}

std::vector<bool> FakeRetroArch::PlayingWhen() const {
    const std::lock_guard lock(mutex_);
    return playingWhen_;
}

std::vector<std::string> FakeRetroArch::Commands() const {
    const std::lock_guard lock(mutex_);
    return commands_;
}

// The replies RetroArch 1.14 gives (command.c: command_get_status, command_read_memory,
// command_write_memory), including its way of reading the bytes of a write with strtoul.
std::string FakeRetroArch::Answer(const std::string& command) {
    char text[64];
    if (command == "GET_STATUS") {
        if (contentless_)
            return "GET_STATUS CONTENTLESS";
        return std::string("GET_STATUS ") + (playing_ ? "PLAYING" : "PAUSED") + " super_nes," +
               content_ + ",crc32=" + crc32_ + "\n";
    }
    if (command == "PAUSE_TOGGLE") {
        playing_ = !playing_;
        return {};
    }
    if (command.rfind("READ_CORE_MEMORY ", 0) == 0) {
        unsigned address = 0, count = 0;
        if (std::sscanf(command.c_str() + 17, "%x %u", &address, &count) != 2)
            return {};
        std::snprintf(text, sizeof text, "READ_CORE_MEMORY %x", address);
        std::string reply = text;
        if (address < kFirstAddress || address >= kFirstAddress + kMemorySize)
            return reply + " -1 no descriptor for address\n";
        const std::size_t at = address - kFirstAddress;
        count = static_cast<unsigned>(std::min<std::size_t>(count, kMemorySize - at));
        for (unsigned i = 0; i < count; ++i) {
            std::snprintf(text, sizeof text, " %02X", memory_[at + i]);
            reply += text;
        }
        return reply + "\n";
    }
    if (command.rfind("WRITE_CORE_MEMORY ", 0) == 0) {
        const char* arg = command.c_str() + 18;
        char* end = nullptr;
        const unsigned long address = std::strtoul(arg, &end, 16);
        arg = end;
        std::snprintf(text, sizeof text, "WRITE_CORE_MEMORY %lx", address);
        if (address < kFirstAddress || address >= kFirstAddress + kMemorySize)
            return std::string(text) + " -1 no descriptor for address\n";
        std::size_t at = address - kFirstAddress;
        const std::size_t start = at;
        while (*arg && at < kMemorySize) {
            memory_[at++] = static_cast<std::uint8_t>(std::strtoul(arg, &end, 16));
            arg = end;
        }
        return std::string(text) + " " + std::to_string(at - start) + "\n";
    }
    return {};
}

void FakeRetroArch::Serve() {
    std::vector<char> buffer(kCommandBuffer);
    int n = 0;
    int pass = 0;
    bool inPass = false; // answering every command that waits, until none does
    while (!stop_) {
        const int period = passPeriodMs_;
        if (period > 0 && !inPass) {
            std::this_thread::sleep_for(std::chrono::milliseconds(period));
            ++pass;
            inPass = true;
        }
        pollfd p{socket_, POLLIN, 0};
        if (::poll(&p, 1, inPass ? 0 : 20) <= 0) {
            inPass = false;
            continue;
        }
        sockaddr_storage from{};
        socklen_t fromLength = sizeof from;
        const ssize_t got = ::recvfrom(socket_, buffer.data(), buffer.size() - 1, 0,
                                       reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (got <= 0)
            continue;
        const std::string command(buffer.data(), static_cast<std::size_t>(got));
        std::optional<std::string> reply;
        std::optional<std::string> forged;
        {
            const std::lock_guard lock(mutex_);
            if (dropper_ && dropper_(command))
                continue;
            commands_.push_back(command);
            passes_.push_back(inPass ? pass : 0);
            playingWhen_.push_back(playing_);
            reply = Answer(command);
            if (tamper_)
                reply = tamper_(++n, command, *reply);
            if (forger_ && reply)
                forged = forger_(*reply);
        }
        const auto send = [&](int fd, const std::string& datagram) {
            ::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&from),
                     fromLength);
        };
        if (forged)
            send(forgerSocket_, *forged);
        if (reply && !reply->empty())
            send(socket_, *reply);
    }
}

} // namespace ardentide::test
