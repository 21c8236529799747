// libFuzzer entry: RetroArch's and usb2snes servers' replies and running games' addresses, as any
// local process could send or a player could type them.

#include "checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const std::string broken = ardentide::fuzz::CheckReply({data, size}); !broken.empty()) {
        std::fprintf(stderr, "reply: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
