#pragma once
// The addresses of a host, as both links to a running game look them up: a name, an IPv4 address
// or an IPv6 address, every address the system knows for it, in its order.

#include <netdb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace ardentide::live {

struct AddressesFree {
    void operator()(addrinfo* found) const { ::freeaddrinfo(found); }
};
using Addresses = std::unique_ptr<addrinfo, AddressesFree>;

// How long a name is looked up where the caller names no wait.
inline constexpr std::chrono::milliseconds kLookUpWait{5000};

// The addresses of host's port for sockets of socketType (SOCK_STREAM, SOCK_DGRAM); nothing, with
// error set, when the host is unknown, or when the system does not know within wait (cancel, when
// set, ends the wait too). A numeric address, and localhost, are known at once; the system's own
// lookup of a name, which may take its own time over it, runs aside and is waited for no longer.
Addresses LookUp(const std::string& host, std::uint16_t port, int socketType, std::string& error,
                 std::chrono::milliseconds wait = kLookUpWait,
                 const std::atomic<bool>* cancel = nullptr);

} // namespace ardentide::live
