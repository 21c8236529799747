// The generated test program is a well-formed cartridge image; that the program itself does what
// it should is shown by running it in the emulator (retroarch_test).

#include "emulator/test_rom.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ardentide::test {
namespace {

std::uint16_t Word(const Bytes& bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// Published places of the header fields, spelled here independently of the generator.
constexpr std::size_t kRamSizeByte = 0x7FD8;
constexpr std::size_t kCartridgeTypeByte = 0x7FD6;
constexpr std::size_t kComplementWord = 0x7FDC;
constexpr std::size_t kChecksumWord = 0x7FDE;
constexpr std::size_t kResetVectorWord = 0x7FFC;

TEST(TestRom, HeaderDeclaresTheBatteryMemoryAndAValidChecksum) {
    for (const std::size_t kib : {0u, 2u, 8u, 128u}) {
        SCOPED_TRACE(kib);
        const auto rom = TestRom(kib);
        ASSERT_EQ(rom.size(), kTestRomSize);
        const std::uint8_t ramSize = rom[kRamSizeByte];
        EXPECT_EQ(ramSize == 0 ? 0u : std::size_t{1} << ramSize, kib);
        EXPECT_EQ(rom[kCartridgeTypeByte], kib == 0 ? 0x00 : 0x02); // ROM only; ROM+RAM+battery

        unsigned sum = 0;
        for (const std::uint8_t b : rom)
            sum += b;
        EXPECT_EQ(Word(rom, kChecksumWord), sum & 0xFFFF);
        EXPECT_EQ(Word(rom, kChecksumWord) ^ Word(rom, kComplementWord), 0xFFFF);
    }
}

TEST(TestRom, ResetStartsWithMaskedInterruptsAndTheProgramIsTheSameForEverySize) {
    const auto rom = TestRom(8);
    const std::uint16_t reset = Word(rom, kResetVectorWord);
    ASSERT_GE(reset, 0x8000);
    EXPECT_EQ(rom[reset - 0x8000], 0x78); // SEI
    const auto other = TestRom(0);
    EXPECT_TRUE(std::equal(rom.begin(), rom.begin() + 0x7FC0, other.begin()));
}

TEST(TestRom, SizesTheHeaderCannotExpressAreRefused) {
    for (const std::size_t kib : {1u, 3u, 6u, 256u, 512u})
        EXPECT_THROW(TestRom(kib), std::invalid_argument) << kib;
}

TEST(TestRom, WorkMemoryHoldsEachWordsAddressThenItsComplement) {
    const auto memory = TestRomWorkMemory();
    ASSERT_EQ(memory.size(), 0x20000u);
    const struct {
        std::size_t offset;
        std::uint16_t word;
    } cases[] = {{0x00000, 0x0000}, {0x01234, 0x1234}, {0x0FFFE, 0xFFFE},
                 {0x10000, 0xFFFF}, {0x11234, 0xEDCB}, {0x1FFFE, 0x0001}};
    for (const auto& c : cases)
        EXPECT_EQ(Word(memory, c.offset), c.word) << c.offset;
}

} // namespace
} // namespace ardentide::test
