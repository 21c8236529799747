#include "model/hex_number_codec.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

TEST(HexToValue, ReadsTheLastEightDigits) {
    const struct {
        const char* text;
        std::uint64_t expected;
    } cases[] = {
        {"", 0},
        {"&hff", 255},
        {"&HFF", 255},
        {"1G", 0},
        {"ff", 255},
        {"123456789", 591751049},
        {"FFFFFFFF", 4294967295u},
        {"0", 0},
        {"G123456789", 591751049},
        {"-1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HexToValue(c.text), c.expected) << '"' << c.text << '"';
}

TEST(PadHex, PadsOnlyShortTextsToKnownWidths) {
    const struct {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"", 4, ""},     {"ABCDE", 4, "ABCDE"}, {"7", 6, "000007"}, {"7", 2, "07"},
        {"7F", 2, "7F"}, {"ABC", 4, "0ABC"},    {"7", 3, "7"},      {"12345", 6, "012345"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(PadHex(text, c.width), c.expected);
        EXPECT_EQ(text, c.expected) << "padded in place";
    }
}

TEST(ReadUInt, GivesTheStoredBytesAsUnsigned) {
    const auto word = [](std::uint8_t low, std::uint8_t high) {
        return static_cast<std::int16_t>(low | high << 8);
    };
    EXPECT_EQ(ReadUInt16(word(0xFF, 0xFF)), 65535);
    EXPECT_EQ(ReadUInt16(word(0x00, 0x80)), 32768);
    EXPECT_EQ(ReadUInt16(word(0x34, 0x12)), 0x1234);
    EXPECT_EQ(ReadUInt16(0), 0);
    EXPECT_EQ(ReadUInt24(word(0x9F, 0x86), 0x01), 99999);
    EXPECT_EQ(ReadUInt24(word(0xFF, 0xFF), 0x00), 65535);
    EXPECT_EQ(ReadUInt24(word(0xFF, 0xFF), 0xFF), 16777215);
    EXPECT_EQ(ReadUInt24(word(0x40, 0x42), 0x0F), 1000000);
}

using Two = std::array<std::uint8_t, 2>;
using Three = std::array<std::uint8_t, 3>;

TEST(WriteUInt16, StoresLittleEndianRoundingHalvesToEven) {
    const struct {
        double value;
        std::optional<Two> expected;
    } cases[] = {
        {0, Two{0x00, 0x00}},
        {65535, Two{0xFF, 0xFF}},
        {12.5, Two{0x0C, 0x00}},
        {13.5, Two{0x0E, 0x00}},
        {256, Two{0x00, 0x01}},
        {65535.4, Two{0xFF, 0xFF}},
        // Outside the field's range nothing is written (the field keeps its bytes).
        {-1, std::nullopt},
        {65536, std::nullopt},
        {65535.5, std::nullopt},
        {1e9, std::nullopt},
        {2147483648.0, std::nullopt},
        {2147483647.5, std::nullopt},
        {-16777216, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteUInt16(c.value), c.expected) << c.value;
}

TEST(WriteUInt24, StoresLittleEndianRoundingHalvesToEven) {
    const struct {
        double value;
        std::optional<Three> expected;
    } cases[] = {
        {9999999, Three{0x7F, 0x96, 0x98}},
        {0, Three{0, 0, 0}},
        {16777215, Three{0xFF, 0xFF, 0xFF}},
        {1000000, Three{0x40, 0x42, 0x0F}},
        {-1, std::nullopt},
        {16777216, std::nullopt},
        {2147483648.0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteUInt24(c.value), c.expected) << c.value;
}

TEST(HexNumberCodec, EveryWordComesBackThroughWriteAndRead) {
    for (int v = 0; v <= 0xFFFF; ++v) {
        const auto bytes = WriteUInt16(v);
        ASSERT_TRUE(bytes);
        ASSERT_EQ(ReadUInt16(static_cast<std::int16_t>((*bytes)[0] | (*bytes)[1] << 8)), v);
    }
}

} // namespace
} // namespace ardentide
