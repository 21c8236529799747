#include "fuzz_input.h"

#include "model/layout.h"

#include <algorithm>

namespace ardentide::fuzz {

Bytes StateFromBytes(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= layout::kMinimumFileLength)
        return Bytes(bytes.begin(), bytes.end());
    Bytes image(layout::kMinimumFileLength + bytes.size());
    if (bytes.empty())
        return image;
    // Doubling the repeated prefix keeps the period and costs a few copies instead of a loop per
    // byte (which the fuzzer's coverage hooks would make slow).
    std::copy(bytes.begin(), bytes.end(), image.begin());
    for (std::size_t filled = bytes.size(); filled < image.size();) {
        const std::size_t n = std::min(filled, image.size() - filled);
        std::copy_n(image.begin(), n, image.begin() + static_cast<std::ptrdiff_t>(filled));
        filled += n;
    }
    return image;
}

} // namespace ardentide::fuzz
