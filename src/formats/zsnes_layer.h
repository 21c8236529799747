#pragma once
// A ZSNES state: the work memory lies in the file itself, from kWorkMemoryOffset on. It takes any
// file that no other layer recognises, and says it recognised it only when the file bears a ZSNES
// signature.

#include "formats/layer.h"

#include <array>

namespace ardentide::layers {

inline constexpr std::size_t kZsnesWorkMemoryOffset = 0xC13;
inline constexpr std::size_t kZsnesSignatureLength = 26;
inline constexpr std::array<const char*, 2> kZsnesSignatures{"ZSNES Save State File V143",
                                                             "ZSNES Save State File V0.6"};

class ZsnesLayer final : public Layer {
public:
    std::string_view Name() const override { return "ZSNES state"; }
    bool Recognises(ByteView) const override { return true; }
    Peeled Peel(ByteView bytes) const override;
    bool TakesAnyFile() const override { return true; }
};

} // namespace ardentide::layers
