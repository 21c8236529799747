/*
 * Converts the roster's fixed eight-byte names to text and back, and tells which texts the game
 * can show. On the way in, a typed name goes from UTF-8 to code points, then to Windows-1252
 * codes, then to game codes, and a character refused at one of these steps does not stop the rest
 * of the name. On the way out only letter codes are read, so a name that holds anything else comes
 * back cut at that point.
 */
#include "name_codec.h"

#include "utf8.h"

#include <algorithm>

namespace ardentide {
namespace {

constexpr int kGameCodeShift = 32;
// Character codes less 32: 'A' is 65 and so 33, 'z' is 122 and so 90.
constexpr std::uint8_t kUpperFirst = 33, kUpperLast = 58; // A..Z
constexpr std::uint8_t kLowerFirst = 65, kLowerLast = 90; // a..z

bool IsLetterCode(std::uint8_t b) {
    return (b >= kUpperFirst && b <= kUpperLast) || (b >= kLowerFirst && b <= kLowerLast);
}

// Windows-1252 bytes 0x80..0x9F and the code points they stand for (0 where the byte is unused).
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
constexpr int kHighControlsFirst = 0x80;
constexpr char32_t kLatin1Last = 0xFF;

// The first code points whose UTF-8 takes two, three and four bytes.
constexpr char32_t kTwoByteUtf8 = 0x80, kThreeByteUtf8 = 0x800, kFourByteUtf8 = 0x10000;
constexpr std::size_t kLongestUtf8 = 4;

} // namespace

std::optional<int> Windows1252Code(char32_t codePoint) {
    if (codePoint < kHighControlsFirst)
        return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == codePoint)
            return kHighControlsFirst + i;
    // Code points 0x80 to 0x9F that the table did not match fall through to no result; from 0xA0
    // to 0xFF code point and byte are equal.
    if (codePoint >= kHighControlsFirst + 32 && codePoint <= kLatin1Last)
        return static_cast<int>(codePoint);
    return std::nullopt;
}

bool IsNameLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
}

std::optional<std::string> FirstNonLetter(std::string_view name) {
    const auto letter = [](char c) { return IsNameLetter(static_cast<unsigned char>(c)); };
    const auto at = std::find_if_not(name.begin(), name.end(), letter);
    if (at == name.end())
        return std::nullopt;
    // The letters are single bytes, so the character starts here; its length is that of its
    // UTF-8 sequence, or one byte where the sequence is ill-formed.
    const std::string_view rest = name.substr(static_cast<std::size_t>(at - name.begin()));
    // At least one byte is left here, as the end was ruled out above, and four bytes are enough
    // for the longest sequence.
    const std::optional<char32_t> first = DecodeUtf8(rest.substr(0, kLongestUtf8)).front();
    std::size_t length = 1;
    if (first && *first >= kTwoByteUtf8)
        length = *first < kThreeByteUtf8 ? 2 : *first < kFourByteUtf8 ? 3 : 4;
    return std::string(rest.substr(0, length));
}

bool IsShowableName(std::string_view name) {
    return !name.empty() && !FirstNonLetter(name);
}

std::optional<std::uint8_t> CharToGameCode(int code) {
    if (code == 0)
        return 0;
    // A space, code 32, gives 0; control codes 1 to 31 turn negative and are refused.
    const int game = code - kGameCodeShift;
    if (game < 0 || game > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(game);
}

RosterNameTexts DecodeRosterNames(const RosterBytes& bytes) {
    RosterNameTexts texts;
    for (std::size_t k = 0; k < bytes.size(); ++k) {
        for (std::uint8_t b : bytes[k]) {
            if (!IsLetterCode(b))
                break;
            texts[k].push_back(static_cast<char>(b + kGameCodeShift));
        }
    }
    return texts;
}

void EncodeRosterNames(RosterBytes& bytes, const std::array<SlotName, layout::kSlotCount>& slots) {
    for (int id = 1; id <= layout::kCharacterCount; ++id) {
        // Ids 0 and -1 never match, since the loop starts at 1, so slots without a character write
        // nothing.
        const auto slot = std::find_if(slots.begin(), slots.end(),
                                       [id](const SlotName& s) { return s.character == id; });
        if (slot == slots.end())
            continue;
        RosterName& name = bytes[static_cast<std::size_t>(id - 1)];
        const std::vector<std::optional<char32_t>> characters = DecodeUtf8(slot->name);
        // The stored name sets the count, so characters past the eighth are dropped.
        for (std::size_t p = 0; p < name.size(); ++p) {
            if (p >= characters.size()) {
                name[p] = kNoNameCharacter;
                continue;
            }
            // A character that cannot be encoded leaves its position as it was.
            if (!characters[p])
                continue;
            const auto code = Windows1252Code(*characters[p]);
            if (!code)
                continue;
            if (const auto game = CharToGameCode(*code))
                name[p] = *game;
        }
    }
    // Runs last because the loop above can itself write 0, for a space; that space is then stored
    // as 255 and ends the name when it is decoded.
    for (RosterName& name : bytes)
        std::replace(name.begin(), name.end(), std::uint8_t{0}, kNoNameCharacter);
}

} // namespace ardentide
