#include "model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ardentide {
namespace {

TEST(LenientNumber, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},    {"abc", 0},   {"12abc", 12}, {"  42", 42},   {"2.5", 2.5},     {"-3", -3},
        {"+7", 7},  {"1e5", 1e5}, {"1e", 1},     {"1e+", 1},     {"2E-1x", 0.2},   {".5", 0.5},
        {"5.", 5},  {"-", 0},     {"-.", 0},     {"12 3", 12},   {"0x10", 0},      {"1.2.3", 1.2},
        {"\t9", 9}, {"e5", 0},    {"007", 7},    {"-0.5", -0.5}, {"65535", 65535},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LenientNumber(c.text), c.expected) << '"' << c.text << '"';
}

// Whole numbers are read exactly, both where they fit a double digit by digit and where the
// general reading rounds them.
TEST(LenientNumber, WholeNumbersAreExact) {
    EXPECT_EQ(LenientNumber("999999999999999"), 999999999999999.0);
    EXPECT_EQ(LenientNumber("-123456789012345"), -123456789012345.0);
    EXPECT_EQ(LenientNumber("000000000000000123"), 123.0);
    EXPECT_EQ(LenientNumber("9007199254740993"), 9007199254740992.0); // 2^53 + 1, to even
    EXPECT_TRUE(std::signbit(LenientNumber("-0")));
}

TEST(LenientNumber, HugeExponentsDoNotFail) {
    EXPECT_EQ(LenientNumber("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LenientNumber("-1e999"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LenientNumber("1e-999"), 0.0);
}

TEST(StrictNumber, AcceptsOnlyAWholeNumber) {
    const struct {
        const char* text;
        std::optional<double> expected;
    } cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"12abc", std::nullopt},
        {"abc", std::nullopt},
        {"1 2", std::nullopt},
        {"1e", std::nullopt},
        {" 12 ", 12},
        {"-1", -1},
        {"2.5", 2.5},
        {"1e5", 1e5},
        {"+3", 3},
        {"5000", 5000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrictNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(IntegerConversion, RoundsHalvesToEvenAndFailsOutsideTheType) {
    EXPECT_EQ(ToUInt8(2.5), 2);
    EXPECT_EQ(ToUInt8(3.5), 4);
    EXPECT_EQ(ToUInt8(255.4), 255);
    EXPECT_EQ(ToUInt8(255.5), std::nullopt); // rounds to 256
    EXPECT_EQ(ToUInt8(-0.5), 0);             // rounds to -0, which is 0
    EXPECT_EQ(ToUInt8(-1), std::nullopt);
    EXPECT_EQ(ToInt16(32767), 32767);
    EXPECT_EQ(ToInt16(32768), std::nullopt);
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    EXPECT_EQ(ToInt32(2147483647), 2147483647);
    EXPECT_EQ(ToInt32(2147483647.5), std::nullopt);
    EXPECT_EQ(ToInt32(2147483648.0), std::nullopt);
    EXPECT_EQ(ToInt32(-2147483648.0), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ToInt32(-2.5), -2);
    EXPECT_EQ(ToInt32(std::numeric_limits<double>::infinity()), std::nullopt);
}

} // namespace
} // namespace ardentide
