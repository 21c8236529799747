/*
 * Walks the text from the front, turning each well-formed sequence into one code point and
 * stepping over anything else a byte at a time; the length is simply the size of that result.
 */
#include "utf8.h"

namespace ardentide {

std::vector<std::optional<char32_t>> DecodeUtf8(std::string_view text) {
    std::vector<std::optional<char32_t>> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t extra = 0;
        char32_t cp = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2, cp = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3, cp = lead & 0x07, least = 0x10000;
        } else {
            out.emplace_back(std::nullopt);
            ++i;
            continue;
        }
        // Tested before the loop so that no byte past the end is read: E2 82 alone gives 0 + 2 <
        // 2, false.
        bool ok = i + extra < text.size();
        for (std::size_t k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        // least rejects overlong forms: C0 80 decodes to 0, below 0x80.
        if (ok && extra > 0 && (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            out.emplace_back(std::nullopt);
            // Skips only the lead, so the byte that broke the sequence is decoded afresh: C3 41
            // gives an empty element, then 0x41.
            ++i;
            continue;
        }
        out.emplace_back(cp);
        i += extra + 1;
    }
    return out;
}

std::size_t Utf8Length(std::string_view text) {
    return DecodeUtf8(text).size();
}

} // namespace ardentide
