/*
 * Compares the start of a file with each known signature and reports the file as an image either
 * way; a match changes only the description and the recognised flag.
 */
#include "zsnes_layer.h"

#include "model/layout.h"

#include <cstring>

namespace ardentide::layers {

Peeled ZsnesLayer::Peel(ByteView bytes) const {
    Peeled peeled;
    peeled.kind = Peeled::Kind::Image;
    peeled.description = "file read as a ZSNES state (unknown signature)";
    peeled.recognised = false;
    constexpr std::size_t kVersionLength = 4; // "V143" ends the signature
    // The size is tested before memcmp, so a file shorter than a signature is not read past its
    // end and stays unrecognised.
    for (const char* signature : layout::kKnownSignatures)
        if (bytes.size() >= layout::kSignatureLength &&
            std::memcmp(bytes.data(), signature, layout::kSignatureLength) == 0) {
            peeled.description =
                "ZSNES state (" +
                std::string(signature + layout::kSignatureLength - kVersionLength, kVersionLength) +
                ")";
            peeled.recognised = true;
        }
    return peeled;
}

} // namespace ardentide::layers
