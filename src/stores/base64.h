#pragma once
// Base64 with padding (the standard alphabet), as the WebSocket handshake's key and answer are
// written.

#include <cstdint>
#include <span>
#include <string>

namespace ardentide::live {

std::string Base64(std::span<const std::uint8_t> bytes);

} // namespace ardentide::live
