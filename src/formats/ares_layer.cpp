#include "formats/ares_layer.h"

#include "formats/ares_layout.h"
#include "model/layout.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace ardentide::layers {
namespace {

namespace a = ares;

// The version text: printable characters, then NULs to the end of its 16 bytes; nothing when
// the bytes are not such a text (in bsnes's core data they hold the end of a size and "115").
std::optional<std::string> VersionText(ByteView bytes) {
    if (bytes.size() < a::kVersion + a::kVersionLength)
        return std::nullopt;
    const ByteView field = bytes.subspan(a::kVersion, a::kVersionLength);
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    if (end == field.begin() ||
        !std::all_of(end, field.end(), [](std::uint8_t b) { return b == 0; }))
        return std::nullopt;
    if (!std::all_of(field.begin(), end, [](std::uint8_t b) { return b > 0x20 && b < 0x7F; }))
        return std::nullopt;
    return std::string(field.begin(), end);
}

bool AreBools(ByteView data, std::size_t at, std::size_t count) {
    return std::all_of(data.begin() + static_cast<std::ptrdiff_t>(at),
                       data.begin() + static_cast<std::ptrdiff_t>(at + count),
                       [](std::uint8_t b) { return b <= 1; });
}

// Whether the CPU's state after N bytes of save memory looks as ares writes it: its clock one of
// the two, the scalar that goes with it, and its flags bools.
std::optional<std::uint64_t> CpuFrequencyAfter(ByteView data, std::size_t saveMemory) {
    const std::size_t cpu = a::kSaveMemory + saveMemory;
    const std::uint64_t frequency = ReadU64(data, cpu + a::kCpuFrequency);
    if (frequency != a::kNtscCpuFrequency && frequency != a::kPalCpuFrequency)
        return std::nullopt;
    if (ReadU64(data, cpu + a::kCpuScalar) != a::kSecond / frequency ||
        !AreBools(data, cpu + a::kCpuFlags, a::kCpuFlagCount) ||
        !AreBools(data, cpu + a::kCounterFlags, a::kCounterFlagCount))
        return std::nullopt;
    return frequency;
}

std::vector<std::size_t> SaveMemorySizes() {
    std::vector<std::size_t> sizes{0};
    for (std::size_t n = a::kSmallestSaveMemory; n <= a::kLargestSaveMemory; n *= 2)
        sizes.push_back(n);
    return sizes;
}

std::string SaveMemoryText(std::size_t n) {
    return n == 0 ? "no save memory" : SizeText(n) + " of save memory";
}

} // namespace

bool AresLayer::Recognises(ByteView bytes) const {
    return StartsWith(bytes, a::kSignature) && bytes.size() > a::kSynchronize &&
           bytes[a::kSynchronize] <= 1 && VersionText(bytes).has_value();
}

Peeled AresLayer::Peel(ByteView data) const {
    const auto version = VersionText(data);
    if (!version)
        return Peeled::Fail("its header is damaged");
    const std::string name = "ares serializer version " + *version;
    if (*version != a::kReadVersion)
        return Peeled::Fail("it was written by an ares of serializer version " + *version +
                            ", whose layout is not known here (only version " +
                            std::string(a::kReadVersion) + ", written by " +
                            std::string(a::kReadVersionReleases) + ", is read)");
    if (data[a::kSynchronize] != 1)
        return Peeled::Fail("it is a snapshot ares takes while running (run-ahead or rewind), "
                            "not a save state");
    if (data.size() < a::kSaveMemory)
        return Peeled::Fail("its header is cut short");
    if (ReadU32(data, a::kRandomEntropy) > a::kLargestEntropy)
        return Peeled::Fail("its header is damaged");

    const std::size_t smallest = a::kSaveMemory + a::kWorkMemory + layout::kWorkMemorySize;
    if (data.size() < smallest)
        return Peeled::Fail("it is too short to hold the work memory (" +
                            std::to_string(data.size()) + " bytes, at least " +
                            std::to_string(smallest) + " expected)");
    struct Fit {
        std::size_t saveMemory;
        std::uint64_t frequency;
    };
    std::vector<Fit> fitting;
    for (const std::size_t n : SaveMemorySizes())
        if (smallest + n <= data.size())
            if (const auto frequency = CpuFrequencyAfter(data, n))
                fitting.push_back({n, *frequency});
    if (fitting.empty())
        return Peeled::Fail(name + ", but with no size of save memory (none, or 1 KiB to " +
                            "512 KiB) does its CPU's state fall where it should");
    if (fitting.size() > 1)
        return Peeled::Fail(name + ", but its CPU's state fits both " +
                            SaveMemoryText(fitting[0].saveMemory) + " and " +
                            SaveMemoryText(fitting[1].saveMemory) +
                            ", so where its work memory lies is not certain");

    const Fit& fit = fitting.front();
    Peeled peeled;
    peeled.kind = Peeled::Kind::WorkMemory;
    peeled.offset = a::kSaveMemory + fit.saveMemory + a::kWorkMemory;
    peeled.description = "ares state (serializer version " + *version + ", " +
                         std::string(a::kReadVersionReleases) + "), " +
                         SaveMemoryText(fit.saveMemory) + ", " +
                         (fit.frequency == a::kNtscCpuFrequency ? "NTSC" : "PAL");
    return peeled;
}

} // namespace ardentide::layers
