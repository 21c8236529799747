#pragma once
// SHA-1, for the WebSocket handshake only: the server proves that it read the key by hashing it.
// It is not used anywhere a digest must resist an attacker.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace ardentide::live {

constexpr std::size_t kSha1DigestSize = 20;
using Sha1Digest = std::array<std::uint8_t, kSha1DigestSize>;

Sha1Digest Sha1(std::span<const std::uint8_t> bytes);

} // namespace ardentide::live
