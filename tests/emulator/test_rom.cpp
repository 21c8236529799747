#include "test_rom.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <string_view>

namespace ardentide::test {
namespace {

using Byte = std::uint8_t;

// ---- Where things lie in the image ------------------------------------------------------------
// LoROM maps the image's 32 KiB to 8000-FFFF of bank 00: image offset = CPU address - 8000.
inline constexpr std::uint16_t kRomBase = 0x8000;
inline constexpr std::size_t kCodeOffset = 0x0000; // the program starts the image

// The internal header, and its fields relative to it.
inline constexpr std::size_t kHeader = 0x7FC0;
inline constexpr std::size_t kTitle = 0x00;
inline constexpr std::size_t kTitleWidth = 21;
inline constexpr std::size_t kMapMode = 0x15;
inline constexpr std::size_t kCartridgeType = 0x16;
inline constexpr std::size_t kRomSizeField = 0x17;
inline constexpr std::size_t kRamSizeField = 0x18;
inline constexpr std::size_t kDestination = 0x19;
inline constexpr std::size_t kDeveloper = 0x1A;
inline constexpr std::size_t kVersion = 0x1B;
inline constexpr std::size_t kComplement = 0x1C; // 16-bit
inline constexpr std::size_t kChecksum = 0x1E;   // 16-bit

// Interrupt vectors (16-bit CPU addresses in bank 00), relative to the image.
inline constexpr std::array<std::size_t, 5> kNativeVectors{0x7FE4, 0x7FE6, 0x7FE8, 0x7FEA,
                                                           0x7FEE}; // COP BRK ABORT NMI IRQ
inline constexpr std::array<std::size_t, 4> kEmulationVectors{0x7FF4, 0x7FF8, 0x7FFA,
                                                              0x7FFE}; // COP ABORT NMI IRQ/BRK
inline constexpr std::size_t kResetVector = 0x7FFC;

// ---- Header values ----------------------------------------------------------------------------
inline constexpr std::string_view kTitleText = "ARDENTIDE TEST";
inline constexpr Byte kTitlePadding = ' ';
inline constexpr Byte kLoRomSlow = 0x20;
inline constexpr Byte kRomOnly = 0x00;
inline constexpr Byte kRomRamBattery = 0x02;
inline constexpr Byte kRomSize32KiB = 0x05; // 1 KiB << 5
inline constexpr Byte kNorthAmerica = 0x01; // an NTSC console
inline constexpr Byte kNoDeveloper = 0x00;  // not 0x33, which announces an extended header
inline constexpr Byte kFirstVersion = 0x00;
inline constexpr Byte kFill = 0xFF; // unused space, as an erased chip reads
inline constexpr std::uint16_t kChecksumPlaceholder = 0x0000;
inline constexpr std::uint16_t kComplementPlaceholder = 0xFFFF;

// ---- 65816 machine code -----------------------------------------------------------------------
inline constexpr Byte kSei = 0x78;             // SEI: mask interrupts
inline constexpr Byte kClc = 0x18;             // CLC
inline constexpr Byte kXce = 0xFB;             // XCE: carry clear -> native mode
inline constexpr Byte kRep = 0xC2;             // REP #imm: clear status bits
inline constexpr Byte kWideAccAndIndex = 0x30; // the M and X bits: 16-bit A, X and Y
inline constexpr Byte kLdxImmediate = 0xA2;    // LDX #imm (16-bit here)
inline constexpr Byte kTxa = 0x8A;             // TXA
inline constexpr Byte kStaLongX = 0x9F;        // STA long,X: 24-bit address + X
inline constexpr Byte kEorImmediate = 0x49;    // EOR #imm (16-bit here)
inline constexpr Byte kInx = 0xE8;             // INX
inline constexpr Byte kBne = 0xD0;             // BNE rel8
inline constexpr Byte kBra = 0x80;             // BRA rel8
inline constexpr Byte kRti = 0x40;             // RTI
inline constexpr Byte kBankWorkLow = 0x7E;
inline constexpr Byte kBankWorkHigh = 0x7F;
inline constexpr Byte kBranchToItself = 0xFE; // rel8 of -2

// The program. X walks the even addresses 0000..FFFE once: after the last INX it wraps to 0000
// and BNE falls through. Nothing is pushed, so clearing the stack's page is harmless.
//   reset: SEI; CLC; XCE; REP #$30; LDX #$0000
//   fill:  TXA; STA $7E0000,X; EOR #$FFFF; STA $7F0000,X; INX; INX; BNE fill
//   idle:  BRA idle
//   spare: RTI                      ; every other vector, though none can fire
inline constexpr std::array<Byte, 8> kResetCode{kSei,          kClc, kXce, kRep, kWideAccAndIndex,
                                                kLdxImmediate, 0x00, 0x00};
inline constexpr std::array<Byte, 14> kFillBody{
    kTxa, kStaLongX, 0x00, 0x00, kBankWorkLow,  kEorImmediate, 0xFF,
    0xFF, kStaLongX, 0x00, 0x00, kBankWorkHigh, kInx,          kInx};
inline constexpr std::size_t kBranchLength = 2;
inline constexpr std::array<Byte, 2> kIdleCode{kBra, kBranchToItself};
inline constexpr std::array<Byte, 1> kSpareHandler{kRti};

void Put16(Bytes& image, std::size_t offset, std::uint16_t value) {
    image[offset] = static_cast<Byte>(value & 0xFF);
    image[offset + 1] = static_cast<Byte>(value >> 8);
}

std::uint16_t CpuAddress(std::size_t imageOffset) {
    return static_cast<std::uint16_t>(kRomBase + imageOffset);
}

// The size byte for 2^k KiB is k.
Byte RamSizeByte(std::size_t batteryKiB) {
    if (batteryKiB == 0)
        return 0;
    if (batteryKiB < kMinBatteryKiB || batteryKiB > kMaxBatteryKiB ||
        !std::has_single_bit(batteryKiB))
        throw std::invalid_argument("a SNES header cannot declare this battery memory size");
    return static_cast<Byte>(std::countr_zero(batteryKiB));
}

} // namespace

Bytes TestRom(std::size_t batteryKiB) {
    Bytes image(kTestRomSize, kFill);

    std::size_t at = kCodeOffset;
    const auto emit = [&](const auto& bytes) {
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
        at += bytes.size();
    };
    const std::size_t reset = at;
    emit(kResetCode);
    const std::size_t fill = at;
    emit(kFillBody);
    const auto backwards =
        static_cast<std::ptrdiff_t>(fill) - static_cast<std::ptrdiff_t>(at + kBranchLength);
    emit(std::array<Byte, 2>{kBne, static_cast<Byte>(static_cast<std::int8_t>(backwards))});
    emit(kIdleCode);
    const std::size_t spare = at;
    emit(kSpareHandler);

    const std::size_t header = kHeader;
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(header + kTitle), kTitleWidth,
                kTitlePadding);
    std::copy(kTitleText.begin(), kTitleText.end(),
              image.begin() + static_cast<std::ptrdiff_t>(header + kTitle));
    image[header + kMapMode] = kLoRomSlow;
    image[header + kCartridgeType] = batteryKiB == 0 ? kRomOnly : kRomRamBattery;
    image[header + kRomSizeField] = kRomSize32KiB;
    image[header + kRamSizeField] = RamSizeByte(batteryKiB);
    image[header + kDestination] = kNorthAmerica;
    image[header + kDeveloper] = kNoDeveloper;
    image[header + kVersion] = kFirstVersion;
    for (const std::size_t vector : kNativeVectors)
        Put16(image, vector, CpuAddress(spare));
    for (const std::size_t vector : kEmulationVectors)
        Put16(image, vector, CpuAddress(spare));
    Put16(image, kResetVector, CpuAddress(reset));

    // The checksum is the 16-bit sum of every byte, counted with the two fields holding a
    // checksum and complement that add up to the same bytes as the final ones.
    Put16(image, header + kComplement, kComplementPlaceholder);
    Put16(image, header + kChecksum, kChecksumPlaceholder);
    std::uint16_t sum = 0;
    for (const Byte b : image)
        sum = static_cast<std::uint16_t>(sum + b);
    Put16(image, header + kComplement, static_cast<std::uint16_t>(~sum));
    Put16(image, header + kChecksum, sum);
    return image;
}

Bytes TestRomWorkMemory() {
    Bytes memory(2 * kWorkMemoryBankSize);
    for (std::size_t address = 0; address < kWorkMemoryBankSize; address += 2) {
        const auto word = static_cast<std::uint16_t>(address);
        Put16(memory, address, word);
        Put16(memory, kWorkMemoryBankSize + address, static_cast<std::uint16_t>(~word));
    }
    return memory;
}

} // namespace ardentide::test
