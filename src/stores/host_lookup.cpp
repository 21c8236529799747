#include "stores/host_lookup.h"

#include "stores/retroarch_commands.h"

namespace ardentide::live {

Addresses LookUp(const std::string& host, std::uint16_t port, int socketType, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = socketType;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (const int failure = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
        failure != 0) {
        error = "the host \"" + Printable(host) + "\" is unknown (" + ::gai_strerror(failure) + ")";
        return nullptr;
    }
    return Addresses(found);
}

} // namespace ardentide::live
