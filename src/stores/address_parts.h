#pragma once
// The parts of a running game's address that every scheme spells alike: a host named by letters,
// digits, ".", "-" and "_" (a name or an IPv4 address), and a port from 1 to 65535.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ardentide::live {

inline constexpr std::size_t kLongestHost = 253; // the longest name DNS allows
inline constexpr unsigned kHighestPort = 65535;

inline constexpr std::string_view kHostCharactersFault =
    "the host may hold only letters, digits, \".\", \"-\" and \"_\"";
inline constexpr std::string_view kHostLengthFault = "the host is too long";
inline constexpr std::string_view kPortFault = "the port must be a number from 1 to 65535";

inline bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-' || c == '_';
}

inline bool IsHostName(std::string_view host) {
    return std::all_of(host.begin(), host.end(), IsHostCharacter);
}

// The port text names, or nothing where it names none.
inline std::optional<std::uint16_t> PortOf(std::string_view text) {
    unsigned value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (fault != std::errc{} || end != text.data() + text.size() || value == 0 ||
        value > kHighestPort)
        return std::nullopt;
    return static_cast<std::uint16_t>(value);
}

} // namespace ardentide::live
