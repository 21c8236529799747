#include "stores/udp_link.h"

#include "stores/host_lookup.h"
#include "stores/retroarch_commands.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ardentide::live {
namespace {

// The replies of a whole read of the work memory, asked at once; the system may grant less.
constexpr std::size_t kRepliesWanted = 32;
// What the system counts for a datagram in the buffer is more than its bytes (about 1.4 times
// for the longest reply on loopback): twice them stays on the safe side.
constexpr std::size_t kBufferPerReply = 2 * kLongestReply;

// Asks for a receive buffer that holds the replies of many questions sent together, and returns
// how many it holds.
std::size_t GrowReceiveBuffer(int fd) {
    int wanted = static_cast<int>(kRepliesWanted * kBufferPerReply);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &wanted, sizeof wanted);
    int granted = 0;
    socklen_t length = sizeof granted;
    if (::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &granted, &length) != 0 || granted <= 0)
        return 1;
    return std::max<std::size_t>(1, static_cast<std::size_t>(granted) / kBufferPerReply);
}

} // namespace

std::unique_ptr<UdpLink> UdpLink::Open(const std::string& host, std::uint16_t port,
                                       std::string& error) {
    const Addresses found = LookUp(host, port, SOCK_DGRAM, error);
    if (!found)
        return nullptr;
    int fd = -1;
    int lastError = 0;
    for (const addrinfo* a = found.get(); a != nullptr && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        // A connected datagram socket: the system sends to the peer and delivers only what
        // comes from its address and port.
        if (::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            lastError = errno;
            ::close(fd);
            fd = -1;
        }
    }
    if (fd < 0) {
        error = std::string("no socket to it can be made (") + std::strerror(lastError) + ")";
        return nullptr;
    }
    const std::size_t held = GrowReceiveBuffer(fd);
    return std::unique_ptr<UdpLink>(new UdpLink(fd, held));
}

UdpLink::~UdpLink() {
    if (socket_ >= 0)
        ::close(socket_);
}

bool UdpLink::Send(std::string_view datagram, std::string& error) {
    const ssize_t sent = ::send(socket_, datagram.data(), datagram.size(), MSG_NOSIGNAL);
    if (sent == static_cast<ssize_t>(datagram.size()))
        return true;
    // A refusal reported for an earlier datagram comes back here; the next send goes out.
    if (sent < 0 && errno == ECONNREFUSED &&
        ::send(socket_, datagram.data(), datagram.size(), MSG_NOSIGNAL) ==
            static_cast<ssize_t>(datagram.size()))
        return true;
    error = sent < 0 ? std::strerror(errno) : "the command was cut";
    return false;
}

std::optional<std::string> UdpLink::Receive(std::chrono::milliseconds wait, bool& refused) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::vector<char> buffer(kLongestReply + 1);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() < 0)
            return std::nullopt;
        pollfd p{socket_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        const ssize_t got = ::recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT);
        if (got < 0) {
            if (errno == ECONNREFUSED)
                refused = true;
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNREFUSED)
                continue;
            return std::nullopt;
        }
        // Longer than any reply asked for: not one of them.
        if (static_cast<std::size_t>(got) > kLongestReply)
            continue;
        return std::string(buffer.data(), static_cast<std::size_t>(got));
    }
}

void UdpLink::Drain() {
    char byte;
    while (::recv(socket_, &byte, 1, MSG_DONTWAIT) >= 0 || errno == ECONNREFUSED) {
    }
}

} // namespace ardentide::live
