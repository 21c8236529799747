// libFuzzer entry: loading, an edit script, saving into the image and loading again.

#include "checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::string broken = ardentide::fuzz::CheckEditRoundTrip({data, size});
        !broken.empty()) {
        std::fprintf(stderr, "edit round trip: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
