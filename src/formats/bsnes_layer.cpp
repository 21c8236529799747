/*
 * Finds the work memory inside bsnes core data, although the size of the battery memory in front
 * of it is not recorded. Peel tells the two formats apart by their version fields, checks the
 * header and fills a Serializer with that format's offsets and field test. It then tries every
 * possible battery memory size and succeeds only if exactly one makes the fields behind it look
 * right. Otherwise it fails with a reason.
 */
#include "formats/bsnes_layer.h"

#include "formats/bsnes_layout.h"
#include "model/layout.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ardentide::layers {
namespace {

namespace b = bsnes;

struct Serializer {
    std::string name;          // "bsnes 115", "bsnes-mercury"
    std::size_t batteryMemory; // where the battery memory starts
    std::size_t workMemory;    // from the end of the battery memory
    // Whether the fields after a battery memory of this size look as the serializer writes them.
    bool (*fits)(ByteView data, std::size_t after);
};

bool AreBools(ByteView data, std::size_t at, std::size_t count) {
    // There is no bounds check here: the caller must make sure that at + count lies within data.
    return std::all_of(data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + count),
                       [](std::uint8_t b) { return b <= 1; });
}

bool IsCpuFrequency(std::uint32_t value) {
    return value == b::kNtscCpuFrequency || value == b::kPalCpuFrequency;
}

bool FitsV115(ByteView data, std::size_t after) {
    namespace v = b::v115;
    return IsCpuFrequency(ReadU32(data, after + v::kCpuFrequency)) &&
           AreBools(data, after + v::kCpuFlags, v::kCpuFlagCount) &&
           AreBools(data, after + v::kCounterFlags, v::kCounterFlagCount);
}

bool FitsMercury(ByteView data, std::size_t after) {
    namespace m = b::mercury;
    const std::uint32_t region = ReadU32(data, after + m::kRegion);
    const std::uint32_t frequency = ReadU32(data, after + m::kCpuFrequency);
    // Region and frequency must agree, which rules out more wrong sizes than either value would
    // alone.
    const bool ntsc = region == 0 && frequency == b::kNtscCpuFrequency;
    const bool pal = region == 1 && frequency == b::kPalCpuFrequency;
    return (ntsc || pal) && ReadU32(data, after + m::kExpansion) <= 1 &&
           AreBools(data, after + m::kCpuFlags, m::kCpuFlagCount) &&
           AreBools(data, after + m::kCpuModeFlags, m::kCpuModeFlagCount) &&
           AreBools(data, after + m::kCounterFlags, m::kCounterFlagCount) &&
           AreBools(data, after + m::kFieldHistory, m::kFieldHistoryCount);
}

// The version text of bsnes v115 and later ("115"), as a number; nothing when it is none.
std::optional<unsigned> V115Version(ByteView data) {
    namespace v = b::v115;
    if (data.size() < v::kVersion + v::kVersionLength)
        return std::nullopt;
    unsigned version = 0;
    std::size_t digits = 0;
    // The text ends at a zero byte or after all 16 bytes.
    for (; digits < v::kVersionLength && data[v::kVersion + digits] != 0; ++digits) {
        const std::uint8_t c = data[v::kVersion + digits];
        // Six digits at most keep the number below 1000000, so it cannot overflow; a seventh
        // character makes the whole text no version.
        if (c < '0' || c > '9' || digits >= 6)
            return std::nullopt;
        version = version * 10 + (c - '0');
    }
    if (digits == 0)
        return std::nullopt;
    return version;
}

std::string ProfileText(ByteView data) {
    namespace m = b::mercury;
    std::string profile;
    // Stops at the first byte that is not printable ASCII, so the result can go into a message as
    // it is. It may be empty, and Peel then leaves the brackets out of the name.
    for (std::size_t i = 0;
         i < m::kProfileLength && data[m::kProfile + i] >= 0x20 && data[m::kProfile + i] < 0x7F;
         ++i)
        profile += static_cast<char>(data[m::kProfile + i]);
    return profile;
}

std::vector<std::size_t> BatteryMemorySizes() {
    // 0 stands for no battery memory; the doubling from 1024 to 524288 adds ten more sizes.
    std::vector<std::size_t> sizes{0};
    for (std::size_t n = b::kSmallestBatteryMemory; n <= b::kLargestBatteryMemory; n *= 2)
        sizes.push_back(n);
    return sizes;
}

std::string BatteryText(std::size_t n) {
    return n == 0 ? "no battery memory" : SizeText(n) + " of battery memory";
}

} // namespace

// Only the signature is looked at here; whether the rest holds together is for Peel to say.
bool BsnesLayer::Recognises(ByteView bytes) const {
    return StartsWith(bytes, b::kSignature);
}

Peeled BsnesLayer::Peel(ByteView data) const {
    // The offsets and the test have no defaults, so each branch below must fill them or return.
    Serializer serializer;
    // Bytes 4 to 7 hold the version in this format but the size of the whole data in v115. A whole
    // v115 state is far longer than 27 bytes, so testing for bsnes-mercury first does not claim
    // one.
    if (data.size() >= b::mercury::kVersion + 4 &&
        ReadU32(data, b::mercury::kVersion) == b::mercury::kSerializerVersion) {
        if (data.size() < b::mercury::kBatteryMemory)
            return Peeled::Fail("its header is cut short");
        const std::string profile = ProfileText(data);
        serializer = {"bsnes-mercury" + (profile.empty() ? "" : " (" + profile + ")"),
                      b::mercury::kBatteryMemory, b::mercury::kWorkMemory, FitsMercury};
    } else if (const auto version = V115Version(data);
               version && *version >= b::v115::kOldestVersion) {
        namespace v = b::v115;
        if (data.size() < v::kBatteryMemory)
            return Peeled::Fail("its header is cut short");
        if (!AreBools(data, v::kSynchronize, 1) || !AreBools(data, v::kFastPpu, 1) ||
            ReadU32(data, v::kRandomEntropy) > v::kLargestEntropy)
            return Peeled::Fail("its header is damaged");
        // Only a recorded size above the real one is refused; extra bytes at the end are let
        // through.
        if (ReadU32(data, v::kSerializeSize) > data.size())
            return Peeled::Fail("it says it has " +
                                std::to_string(ReadU32(data, v::kSerializeSize)) +
                                " bytes, but has only " + std::to_string(data.size()));
        serializer = {"bsnes " + std::to_string(*version), v::kBatteryMemory, v::kWorkMemory,
                      FitsV115};
    } else {
        return Peeled::Fail("its serializer version is neither bsnes-mercury's 27 nor bsnes "
                            "115 or later");
    }

    // The length needed with no battery memory at all; each candidate size is added to it below.
    const std::size_t smallest =
        serializer.batteryMemory + serializer.workMemory + layout::kWorkMemorySize;
    if (data.size() < smallest)
        return Peeled::Fail("it is too short to hold the work memory (" +
                            std::to_string(data.size()) + " bytes, at least " +
                            std::to_string(smallest) + " expected)");
    std::vector<std::size_t> fitting;
    // The length test must stay first: the fields that fits reads lie before the work memory, so
    // it keeps those reads inside data.
    for (const std::size_t n : BatteryMemorySizes())
        if (smallest + n <= data.size() && serializer.fits(data, serializer.batteryMemory + n))
            fitting.push_back(n);
    if (fitting.empty())
        return Peeled::Fail(serializer.name + " data, but with no size of battery memory " +
                            "(none, or 1 KiB to 512 KiB) do its fields fall where they should");
    // Picking one of two fitting sizes could misplace the work memory by their difference, 1024
    // bytes between 1 KiB and 2 KiB, so the data is refused instead.
    if (fitting.size() > 1)
        return Peeled::Fail(serializer.name + " data, but its fields fit both " +
                            BatteryText(fitting[0]) + " and " + BatteryText(fitting[1]) +
                            ", so where its work memory lies is not certain");

    Peeled peeled;
    peeled.kind = Peeled::Kind::WorkMemory;
    // For v115 data with 8 KiB of battery memory this is 558 + 8192 + 86 = 8836.
    peeled.offset = serializer.batteryMemory + fitting.front() + serializer.workMemory;
    peeled.description = serializer.name + " core data, " + BatteryText(fitting.front());
    return peeled;
}

} // namespace ardentide::layers
