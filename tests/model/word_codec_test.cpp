#include "model/word_codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ardentide {
namespace {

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

// Values at the edges of a byte, of the sign of a stored word and of each field's range, with
// the bytes each stores (or nothing, and the field keeps its bytes).
TEST(WriteUInt, StoresEdgeValuesAsBefore) {
    const double infinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        std::optional<Two> two;
        std::optional<Three> three;
    } cases[] = {
        {-0.5, Two{0x00, 0x00}, Three{0x00, 0x00, 0x00}},
        {-0.4, Two{0x00, 0x00}, Three{0x00, 0x00, 0x00}},
        {0.5, Two{0x00, 0x00}, Three{0x00, 0x00, 0x00}},
        {1.5, Two{0x02, 0x00}, Three{0x02, 0x00, 0x00}},
        {255.5, Two{0x00, 0x01}, Three{0x00, 0x01, 0x00}},
        {256.5, Two{0x00, 0x01}, Three{0x00, 0x01, 0x00}},
        {32767.5, Two{0x00, 0x80}, Three{0x00, 0x80, 0x00}},
        {65534.5, Two{0xFE, 0xFF}, Three{0xFE, 0xFF, 0x00}},
        {65535.5, std::nullopt, Three{0x00, 0x00, 0x01}},
        {8388607.5, std::nullopt, Three{0x00, 0x00, 0x80}},
        {0x123456, std::nullopt, Three{0x56, 0x34, 0x12}},
        {0xABCDEF, std::nullopt, Three{0xEF, 0xCD, 0xAB}},
        {16777214.5, std::nullopt, Three{0xFE, 0xFF, 0xFF}},
        {16777215.4, std::nullopt, Three{0xFF, 0xFF, 0xFF}},
        {16777215.5, std::nullopt, std::nullopt},
        {-2147483648.0, std::nullopt, std::nullopt},
        {-2147483648.5, std::nullopt, std::nullopt},
        {std::nan(""), std::nullopt, std::nullopt},
        {infinity, std::nullopt, std::nullopt},
        {-infinity, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WriteUInt16(c.value), c.two) << c.value;
        EXPECT_EQ(WriteUInt24(c.value), c.three) << c.value;
    }
}

// The high byte adds to the low word whatever the word's sign: 0x80 in either is no sign.
TEST(ReadUInt24, JoinsTheHighByteAboveTheUnsignedWord) {
    const struct {
        std::uint16_t word;
        std::uint8_t high;
        std::int32_t expected;
    } cases[] = {
        {0x0000, 0x80, 8388608}, {0x0001, 0xFF, 16711681}, {0x7FFF, 0x7F, 8355839},
        {0x8000, 0x00, 32768},   {0x8000, 0x80, 8421376},  {0xFFFF, 0x7F, 8388607},
        {0xFF00, 0x01, 130816},  {0x00FF, 0xFF, 16711935}, {0x8001, 0xFF, 16744449},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadUInt24(static_cast<std::int16_t>(c.word), c.high), c.expected)
            << std::hex << c.word << ' ' << int(c.high);
}

TEST(WordCodec, EveryWordComesBackThroughWriteAndRead) {
    for (int v = 0; v <= 0xFFFF; ++v) {
        const auto bytes = WriteUInt16(v);
        ASSERT_TRUE(bytes);
        ASSERT_EQ(ReadUInt16(static_cast<std::int16_t>((*bytes)[0] | (*bytes)[1] << 8)), v);
    }
}

} // namespace
} // namespace ardentide
