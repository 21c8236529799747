#pragma once
// Little-endian reads and writes of the save state's fields, on the whole file held in memory.
// Callers make sure the image reaches past every range they touch.

#include "layout.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ardentide {

inline std::uint32_t ReadLittleEndian(std::span<const std::uint8_t> image, layout::Range r) {
    std::uint32_t value = 0;
    for (std::size_t i = r.width; i-- > 0;)
        value = (value << 8) | image[r.offset + i];
    return value;
}

inline std::uint8_t ReadByte(std::span<const std::uint8_t> image, layout::Range r) {
    return image[r.offset];
}
inline std::int16_t ReadInt16(std::span<const std::uint8_t> image, layout::Range r) {
    return static_cast<std::int16_t>(ReadLittleEndian(image, r));
}
inline std::int32_t ReadInt32(std::span<const std::uint8_t> image, layout::Range r) {
    return static_cast<std::int32_t>(ReadLittleEndian(image, r));
}

inline void WriteLittleEndian(std::span<std::uint8_t> image, layout::Range r, std::uint32_t value) {
    for (std::size_t i = 0; i < r.width; ++i, value >>= 8)
        image[r.offset + i] = static_cast<std::uint8_t>(value & 0xFF);
}

inline void WriteBytes(std::span<std::uint8_t> image, layout::Offset offset,
                       std::span<const std::uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        image[offset + i] = bytes[i];
}

} // namespace ardentide
