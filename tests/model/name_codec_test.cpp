#include "model/name_codec.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

constexpr std::uint8_t N = kNoNameCharacter;

RosterBytes Roster(const RosterName& first) {
    RosterBytes bytes{};
    for (auto& name : bytes)
        name = {33, 34, 35, N, N, N, N, N}; // "ABC"
    bytes[0] = first;
    return bytes;
}

std::array<SlotName, layout::kSlotCount> OneSlot(int character, std::string name) {
    std::array<SlotName, layout::kSlotCount> slots{};
    slots[0] = {character, std::move(name)};
    return slots;
}

TEST(DecodeRosterNames, StopsAtTheFirstByteThatIsNoLetter) {
    const struct {
        RosterName bytes;
        const char* text;
    } cases[] = {
        {{33, 66, 67, N, N, N, N, N}, "Abc"},
        {{33, 17, 66, N, N, N, N, N}, "A"}, // 17 is no letter; later letters are not shown
        {{58, 90, 33, 65, 40, 41, 42, 43}, "ZzAaHIJK"},
        {{N, 33, 33, N, N, N, N, N}, ""},
        {{0, 0, 0, 0, 0, 0, 0, 0}, ""},
        {{59, N, N, N, N, N, N, N}, ""}, // just past Z
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeRosterNames(Roster(c.bytes))[0], c.text);
}

TEST(EncodeRosterNames, WritesTheNameBoxOfTheCharacter) {
    const struct {
        const char* name;
        RosterName expected;
    } cases[] = {
        {"Abc", {33, 66, 67, N, N, N, N, N}},
        {"Ab 1", {33, 66, N, 17, N, N, N, N}}, // a space ends as 255, the digit 1 is 17
        {"", {N, N, N, N, N, N, N, N}},
        {"Abcdefgh", {33, 66, 67, 68, 69, 70, 71, 72}},
        {"Abcdefghij", {33, 66, 67, 68, 69, 70, 71, 72}},
        {"\x01x", {1, 88, N, N, N, N, N, N}},         // code 1 cannot be encoded: keeps byte 1
        {"\xC3\xA9", {201, N, N, N, N, N, N, N}},     // e acute, 0xE9 in the code page
        {"\xE2\x82\xAC", {96, N, N, N, N, N, N, N}},  // euro sign, 0x80 in the code page
        {"\xE4\xB8\x80Z", {1, 58, N, N, N, N, N, N}}, // a character the code page lacks
    };
    for (const auto& c : cases) {
        RosterBytes bytes = Roster({1, 2, 3, 4, 5, 6, 7, 8});
        EncodeRosterNames(bytes, OneSlot(1, c.name));
        EXPECT_EQ(bytes[0], c.expected) << '"' << c.name << '"';
    }
}

TEST(EncodeRosterNames, AnUnchangedBoxStoresTheDecodedNameOnly) {
    RosterBytes bytes = Roster({33, 17, 66, N, N, N, N, N});
    const RosterNameTexts texts = DecodeRosterNames(bytes);
    EncodeRosterNames(bytes, OneSlot(1, texts[0]));
    EXPECT_EQ(bytes[0], (RosterName{33, N, N, N, N, N, N, N}));
}

TEST(EncodeRosterNames, CharactersInNoSlotKeepTheirBytesButZeroes) {
    RosterBytes bytes = Roster({33, 0, 66, 0, 1, 2, 3, 0});
    EncodeRosterNames(bytes, OneSlot(2, "Xy"));
    EXPECT_EQ(bytes[0], (RosterName{33, N, 66, N, 1, 2, 3, N}));
    EXPECT_EQ(bytes[1], (RosterName{56, 89, N, N, N, N, N, N}));
    EXPECT_EQ(bytes[2], (RosterName{33, 34, 35, N, N, N, N, N}));
}

TEST(EncodeRosterNames, TheLowestSlotShowingACharacterWins) {
    RosterBytes bytes = Roster({33, 34, 35, N, N, N, N, N});
    std::array<SlotName, layout::kSlotCount> slots{};
    slots[1] = {3, "Low"};
    slots[3] = {3, "High"};
    slots[4] = {0, "None"}; // "no character" contributes no name
    slots[0] = {-1, "Unset"};
    EncodeRosterNames(bytes, slots);
    EXPECT_EQ(bytes[2], (RosterName{44, 79, 87, N, N, N, N, N}));
    EXPECT_EQ(bytes[0], (RosterName{33, 34, 35, N, N, N, N, N}));
}

TEST(FirstNonLetter, NamesTheFirstCharacterTheGameDoesNotShowAsTheTextSpellsIt) {
    const struct {
        const char* name;
        const char* refused; // nothing: a name the game shows whole
    } cases[] = {
        {"Cless", nullptr},
        {"AZaz", nullptr},
        {"", nullptr},
        {"Cl\xC3\xA9s", "\xC3\xA9"},                // e acute: two bytes
        {"\xC3\x96laf\xE2\x82\xACxyz", "\xC3\x96"}, // O umlaut before the euro sign
        {"Zz\xE2\x82\xAC", "\xE2\x82\xAC"},         // the euro sign: three bytes
        {"A\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // four bytes
        {"Ab 1", " "},
        {"Ab1", "1"},
        {"@", "@"},
        {"[", "["},
        {"`", "`"},
        {"{", "{"},         // just beside the letters
        {"A\xFFz", "\xFF"}, // no UTF-8: the byte alone
        {"A\xC3", "\xC3"},  // a sequence cut short
    };
    for (const auto& c : cases) {
        const std::optional<std::string> refused = FirstNonLetter(c.name);
        if (c.refused == nullptr)
            EXPECT_EQ(refused, std::nullopt) << '"' << c.name << '"';
        else
            EXPECT_EQ(refused, std::optional<std::string>(c.refused)) << '"' << c.name << '"';
        EXPECT_EQ(IsShowableName(c.name), c.refused == nullptr && *c.name != '\0') << c.name;
    }
}

TEST(CharToGameCode, FailsOutsideAByte) {
    EXPECT_EQ(CharToGameCode(0), 0);
    EXPECT_EQ(CharToGameCode(32), 0);
    EXPECT_EQ(CharToGameCode(65), 33);
    EXPECT_EQ(CharToGameCode(287), 255);
    EXPECT_EQ(CharToGameCode(288), std::nullopt);
    EXPECT_EQ(CharToGameCode(31), std::nullopt);
    EXPECT_EQ(CharToGameCode(1), std::nullopt);
    EXPECT_EQ(CharToGameCode(-5), std::nullopt);
}

} // namespace
} // namespace ardentide
