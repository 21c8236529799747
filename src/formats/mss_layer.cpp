#include "formats/mss_layer.h"

#include "formats/mss_records_layer.h"
#include "formats/zlib_codec.h"

#include <array>

namespace ardentide::layers {
namespace {

constexpr std::string_view kMagic = "MSS";
constexpr std::size_t kFormatVersionAt = 7;   // after the u32 emulator version
constexpr std::size_t kConsoleTypeAt = 11;    // u32
constexpr std::size_t kScreenshotAt = 15;     // frame-buffer size, width, height, scale x 100,
constexpr std::size_t kScreenshotSizeAt = 16; //   then the compressed size (from kScreenshotAt)
constexpr std::size_t kScreenshotHeader = 20;
constexpr std::size_t kNameLengthSize = 4;    // u32, then the ROM name
constexpr std::size_t kPackedSizesLength = 8; // u32 unpacked size, u32 packed size
constexpr std::uint32_t kFormatVersion = 4;   // SaveStateManager::FileFormatVersion
constexpr std::uint8_t kCompressed = 1;       // Serializer::SaveTo
constexpr std::uint8_t kNotCompressed = 0;
constexpr int kCompressionLevel = 1; // Emulator::Serialize's default; any level loads

// ConsoleType in Core/Shared/SettingTypes.h; only the SNES's states hold this game.
constexpr std::uint32_t kSnes = 0;
constexpr std::array<std::string_view, 7> kConsoleNames{
    "SNES", "Game Boy", "NES", "PC Engine", "Master System", "Game Boy Advance", "WonderSwan"};

const MssRecordsLayer kRecords;

struct MssNote final : WrapNote {
    Bytes header; // everything up to and with the "compressed" flag, kept as it is
};

std::string ConsoleText(std::uint32_t type) {
    const std::string number = "console type " + std::to_string(type);
    return type < kConsoleNames.size() ? std::string(kConsoleNames[type]) + " (" + number + ")"
                                       : number;
}

} // namespace

bool MssLayer::Recognises(ByteView bytes) const {
    return StartsWith(bytes, kMagic);
}

Peeled MssLayer::Peel(ByteView bytes) const {
    if (bytes.size() < kScreenshotAt + kScreenshotHeader)
        return Peeled::Fail("its header is cut short");
    if (const std::uint32_t version = ReadU32(bytes, kFormatVersionAt); version != kFormatVersion)
        return Peeled::Fail("its format version is " + std::to_string(version) + ", not " +
                            std::to_string(kFormatVersion) + ", the one the editor reads");
    if (const std::uint32_t type = ReadU32(bytes, kConsoleTypeAt); type != kSnes)
        return Peeled::Fail("it is a state of the " + ConsoleText(type) + ", not of the SNES");

    std::size_t at = kScreenshotAt + kScreenshotHeader;
    const std::size_t screenshot = ReadU32(bytes, kScreenshotAt + kScreenshotSizeAt);
    if (screenshot > bytes.size() - at)
        return Peeled::Fail("its screenshot runs past the end of the file");
    at += screenshot;
    if (bytes.size() - at < kNameLengthSize)
        return Peeled::Fail("the file ends before its ROM name");
    const std::size_t name = ReadU32(bytes, at);
    at += kNameLengthSize;
    if (name > bytes.size() - at)
        return Peeled::Fail("its ROM name runs past the end of the file");
    at += name;
    if (at == bytes.size())
        return Peeled::Fail("the file ends before its data");
    const std::uint8_t flag = bytes[at++];

    Peeled peeled;
    peeled.inner = &kRecords;
    if (flag == kNotCompressed) {
        peeled.kind = Peeled::Kind::Slice;
        peeled.offset = at;
        peeled.length = bytes.size() - at;
        peeled.description = "Mesen 2 state (format 4, SNES), not compressed";
        return peeled;
    }
    if (flag != kCompressed)
        return Peeled::Fail("its compression flag is " + std::to_string(flag) +
                            ", neither 0 nor 1");
    auto note = std::make_shared<MssNote>();
    note->header.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    if (bytes.size() - at < kPackedSizesLength)
        return Peeled::Fail("the file ends before the sizes of its data");
    const std::size_t unpacked = ReadU32(bytes, at);
    const std::size_t packed = ReadU32(bytes, at + 4);
    at += kPackedSizesLength;
    if (unpacked > kLargestUnpackedState)
        return Peeled::Fail("it says its data unpacks to " + std::to_string(unpacked) +
                            " bytes, far more than a save state");
    if (packed != bytes.size() - at)
        return Peeled::Fail("it says its data is " + std::to_string(packed) +
                            " bytes packed, but " + std::to_string(bytes.size() - at) +
                            " bytes follow");
    peeled.unpacked.resize(unpacked);
    std::size_t produced = 0;
    switch (InflateInto(bytes.subspan(at), peeled.unpacked, kZlibWindowBits, produced)) {
    case InflateResult::Ok:
        if (produced == unpacked)
            break;
        [[fallthrough]];
    case InflateResult::Overrun:
        return Peeled::Fail("its data does not unpack to the " + std::to_string(unpacked) +
                            " bytes it states");
    case InflateResult::Trailing:
        return Peeled::Fail("its data has bytes after its compressed stream");
    case InflateResult::Damaged:
        return Peeled::Fail("its compressed data is damaged");
    }
    peeled.note = std::move(note);
    peeled.kind = Peeled::Kind::Unpacked;
    peeled.description = "Mesen 2 state (format 4, SNES)";
    return peeled;
}

Bytes MssLayer::Wrap(ByteView inner, const WrapNote* note, std::string& error) const {
    const auto* mss = dynamic_cast<const MssNote*>(note);
    if (mss == nullptr) {
        error = "its header is missing";
        return {};
    }
    const Bytes packed = Deflate(inner, kCompressionLevel, kZlibWindowBits);
    if (packed.empty()) {
        error = "compressing failed";
        return {};
    }
    Bytes out = mss->header;
    out.reserve(out.size() + kPackedSizesLength + packed.size());
    AppendU32(out, static_cast<std::uint32_t>(inner.size()));
    AppendU32(out, static_cast<std::uint32_t>(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

} // namespace ardentide::layers
