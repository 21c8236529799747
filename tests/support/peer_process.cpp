#include "support/peer_process.h"

#include <csignal>
#include <stdexcept>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ardentide::test {

std::uint16_t FreePort(int type, std::uint32_t address) {
    const std::string kind = type == SOCK_DGRAM ? "UDP" : "TCP";
    const int probe = ::socket(AF_INET, type, 0);
    if (probe < 0)
        throw std::runtime_error("cannot create a " + kind + " socket");
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_addr.s_addr = htonl(address);
    socklen_t length = sizeof bound;
    const bool ok = ::bind(probe, reinterpret_cast<sockaddr*>(&bound), sizeof bound) == 0 &&
                    ::getsockname(probe, reinterpret_cast<sockaddr*>(&bound), &length) == 0;
    ::close(probe);
    if (!ok)
        throw std::runtime_error("cannot find a free " + kind + " port");
    return ntohs(bound.sin_port);
}

std::vector<char*> ExecArray(std::vector<std::string>& strings) {
    std::vector<char*> array;
    array.reserve(strings.size() + 1);
    for (std::string& s : strings)
        array.push_back(s.data());
    array.push_back(nullptr);
    return array;
}

void StopChild(pid_t pid, std::chrono::milliseconds wait) {
    ::kill(pid, SIGTERM);
    const auto until = std::chrono::steady_clock::now() + wait;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

pid_t ForkBoundToTest() {
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
    }
    return pid;
}

} // namespace ardentide::test
