#pragma once
// The addresses of a host, as both links to a running game look them up: a name, an IPv4 address
// or an IPv6 address, every address the system knows for it, in its order.

#include <netdb.h>

#include <cstdint>
#include <memory>
#include <string>

namespace ardentide::live {

struct AddressesFree {
    void operator()(addrinfo* found) const { ::freeaddrinfo(found); }
};
using Addresses = std::unique_ptr<addrinfo, AddressesFree>;

// The addresses of host's port for sockets of socketType (SOCK_STREAM, SOCK_DGRAM); nothing, with
// error set, when the host is unknown. The system takes its own time over a name.
Addresses LookUp(const std::string& host, std::uint16_t port, int socketType, std::string& error);

} // namespace ardentide::live
