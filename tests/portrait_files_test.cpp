// The party panel loads these portraits as plain BMP files; a file the loader cannot read
// shows up as an empty slot, so their headers are checked here byte by byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

struct Portrait {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    std::uint16_t bits;
    std::uintmax_t fileSize;
};

void PrintTo(const Portrait& p, std::ostream* os) {
    *os << p.name;
}

const Portrait kPortraits[] = {
    {"imgDefault", 66, 66, 24, 13254}, {"imgCless", 65, 66, 24, 12990},
    {"imgMint", 66, 66, 24, 13254},    {"imgArche", 66, 66, 8, 5566},
    {"imgChester", 66, 66, 8, 5566},   {"imgRambard", 66, 66, 8, 5566},
    {"imgKlarth", 66, 66, 8, 5566},    {"imgLia", 65, 66, 8, 5566},
};

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
constexpr std::size_t kPalette = 256 * 4;

std::uint32_t u16(const std::vector<unsigned char>& d, std::size_t at) {
    return d.at(at) | (d.at(at + 1) << 8);
}

std::uint32_t u32(const std::vector<unsigned char>& d, std::size_t at) {
    return u16(d, at) | (u16(d, at + 2) << 16);
}

std::int32_t i32(const std::vector<unsigned char>& d, std::size_t at) {
    return static_cast<std::int32_t>(u32(d, at));
}

class PortraitFile : public ::testing::TestWithParam<Portrait> {
protected:
    std::filesystem::path path() const {
        return std::filesystem::path(ARDENTIDE_PORTRAIT_DIR) /
               (std::string(GetParam().name) + ".bmp");
    }

    std::vector<unsigned char> read() const {
        std::ifstream in(path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_P(PortraitFile, HeadersDescribeAnUncompressedBottomUpBitmap) {
    const Portrait& p = GetParam();
    ASSERT_TRUE(std::filesystem::exists(path())) << path();
    EXPECT_EQ(std::filesystem::file_size(path()), p.fileSize);

    const auto d = read();
    ASSERT_EQ(d.size(), p.fileSize);
    EXPECT_EQ(d[0], 'B');
    EXPECT_EQ(d[1], 'M');
    EXPECT_EQ(u32(d, 2), p.fileSize) << "bfSize";
    const std::size_t palette = p.bits == 8 ? kPalette : 0;
    EXPECT_EQ(u32(d, 10), kFileHeader + kInfoHeader + palette) << "bfOffBits";

    EXPECT_EQ(u32(d, 14), kInfoHeader) << "biSize";
    EXPECT_EQ(i32(d, 18), p.width);
    EXPECT_EQ(i32(d, 22), p.height) << "a positive height means rows are stored bottom-up";
    EXPECT_EQ(u16(d, 26), 1u) << "biPlanes";
    EXPECT_EQ(u16(d, 28), p.bits);
    EXPECT_EQ(u32(d, 30), 0u) << "biCompression must be BI_RGB";
    const std::uint32_t stride = (p.width * p.bits / 8 + 3) & ~3u;
    EXPECT_EQ(u32(d, 34), stride * p.height) << "biSizeImage";
    if (p.bits == 8) {
        EXPECT_EQ(u32(d, 46), 256u) << "biClrUsed";
    }
}

TEST_P(PortraitFile, PixelsAreNotAFlatColour) {
    const Portrait& p = GetParam();
    const auto d = read();
    ASSERT_EQ(d.size(), p.fileSize);

    const std::size_t offset = kFileHeader + kInfoHeader + (p.bits == 8 ? kPalette : 0);
    const std::size_t stride = (p.width * p.bits / 8 + 3) & ~std::size_t{3};
    ASSERT_EQ(offset + stride * p.height, d.size());

    // Resolve palette indices to colours so a palette of identical entries still counts as flat.
    std::set<std::uint32_t> colours;
    for (std::int32_t y = 0; y < p.height; ++y) {
        const std::size_t row = offset + y * stride;
        for (std::int32_t x = 0; x < p.width; ++x) {
            std::size_t at = row + x * 3;
            if (p.bits == 8) {
                at = kFileHeader + kInfoHeader + d[row + x] * 4;
            }
            colours.insert(d[at] | (d[at + 1] << 8) | (d[at + 2] << 16));
        }
    }
    EXPECT_GE(colours.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Portraits, PortraitFile, ::testing::ValuesIn(kPortraits),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
