/*
 * Builds each line whole, then writes and flushes it; usage errors go the same way.
 */
#include "messages.h"

#include "cli.h"
#include "words.h"

#include <ostream>
#include <string>

namespace ardentide::cli {

void Message(std::ostream& err, std::string_view text) {
    std::string line = "ardentide-cli: ";
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and get escaped below;
        // a newline becomes \x0A.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            line += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        } else {
            line += c;
        }
    }
    err << line << '\n' << std::flush;
}

int UsageError(std::ostream& err, std::string_view text) {
    Message(err, Utf8(Words::tr("%1; run \"ardentide-cli --help\" for the usage").arg(Q(text))));
    return kUsageError;
}

} // namespace ardentide::cli
