#include "formats/layer.h"

namespace ardentide::layers {

Bytes Layer::Wrap(ByteView, const WrapNote*, std::string& error) const {
    error = "it cannot be written again";
    return {};
}

std::string SizeText(std::size_t bytes) {
    if (bytes >= 1024 && bytes % 1024 == 0)
        return std::to_string(bytes / 1024) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

} // namespace ardentide::layers
