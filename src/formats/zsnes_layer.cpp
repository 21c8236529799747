/*
 * Describes a file as work memory at a fixed offset; a matching signature changes only the
 * description and the recognised flag.
 */
#include "formats/zsnes_layer.h"

#include <cstring>

namespace ardentide::layers {

Peeled ZsnesLayer::Peel(ByteView bytes) const {
    Peeled peeled;
    peeled.kind = Peeled::Kind::WorkMemory;
    peeled.offset = kZsnesWorkMemoryOffset;
    peeled.description = "file read as a ZSNES state (unknown signature)";
    peeled.recognised = false;
    constexpr std::size_t kVersionLength = 4; // "V143" ends the signature
    for (const char* signature : kZsnesSignatures)
        if (bytes.size() >= kZsnesSignatureLength &&
            std::memcmp(bytes.data(), signature, kZsnesSignatureLength) == 0) {
            // The last 4 of the signature's 26 characters name the version, so "ZSNES Save State
            // File V143" gives "ZSNES state (V143)".
            peeled.description =
                "ZSNES state (" +
                std::string(signature + kZsnesSignatureLength - kVersionLength, kVersionLength) +
                ")";
            peeled.recognised = true;
        }
    return peeled;
}

} // namespace ardentide::layers
