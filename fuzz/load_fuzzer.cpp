// libFuzzer entry: loading arbitrary bytes of any length.

#include "checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::string broken = ardentide::fuzz::CheckLoad({data, size}); !broken.empty()) {
        std::fprintf(stderr, "load: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
