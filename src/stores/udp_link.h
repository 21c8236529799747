#pragma once
// One UDP conversation with one peer: datagrams go to the peer's address and port, and only
// datagrams from exactly that address and port are received.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ardentide::live {

class UdpLink {
public:
    // Resolves host (a name, an IPv4 address or an IPv6 address) and binds a socket of its own.
    // Returns nothing with error set when the host is unknown or no socket can be made.
    static std::unique_ptr<UdpLink> Open(const std::string& host, std::uint16_t port,
                                         std::string& error);
    ~UdpLink();
    UdpLink(const UdpLink&) = delete;
    UdpLink& operator=(const UdpLink&) = delete;

    // Sends one datagram; false with error set when the system refuses it.
    bool Send(std::string_view datagram, std::string& error);
    // The next datagram from the peer, waiting at most wait; nothing when none comes in time.
    // refused is set when the system reports that nothing listens on the peer's port.
    std::optional<std::string> Receive(std::chrono::milliseconds wait, bool& refused);
    // Drops datagrams already waiting (late replies to earlier questions).
    void Drain();
    // How many replies of the longest kind the receive buffer holds while none is taken out:
    // how many questions may wait for their replies at once.
    std::size_t RepliesHeld() const { return repliesHeld_; }

private:
    explicit UdpLink(int socket, std::size_t repliesHeld)
        : socket_(socket), repliesHeld_(repliesHeld) {}
    int socket_ = -1;
    std::size_t repliesHeld_ = 1;
};

} // namespace ardentide::live
