#include "formats/mednafen_bsnes_layer.h"

#include "formats/mednafen_layout.h"
#include "model/layout.h"

namespace ardentide::layers {
namespace {

namespace b = mednafen::bsnes;

} // namespace

Peeled MednafenBsnesLayer::Peel(ByteView data) const {
    if (!StartsWith(data, b::kSignature))
        return Peeled::Fail("its bsnes core state does not start with \"" +
                            std::string(b::kSignature) + "\"");
    if (data.size() < b::kVersionAt + 4)
        return Peeled::Fail("its bsnes core state is cut short");
    if (const std::uint32_t version = ReadU32(data, b::kVersionAt); version != b::kVersion)
        return Peeled::Fail("its bsnes core state has serializer version " +
                            std::to_string(version) + ", not " + std::to_string(b::kVersion) +
                            ", the one the editor reads");
    constexpr std::size_t smallest = b::kWorkMemory + layout::kWorkMemorySize;
    if (data.size() < smallest)
        return Peeled::Fail("its bsnes core state is too short to hold the work memory (" +
                            std::to_string(data.size()) + " bytes, at least " +
                            std::to_string(smallest) + " expected)");
    Peeled peeled;
    peeled.kind = Peeled::Kind::WorkMemory;
    peeled.offset = b::kWorkMemory;
    peeled.description = "bsnes core data (serializer version " + std::to_string(b::kVersion) + ")";
    return peeled;
}

} // namespace ardentide::layers
