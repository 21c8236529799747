#include "formats/bst_layer.h"

namespace ardentide::layers {
namespace {

constexpr std::uint32_t kSignature = 0x5A220000; // Program::State::Signature
constexpr std::size_t kStateSizeAt = 4;          // u32 R
constexpr std::size_t kPreviewSizeAt = 8;        // u32 P
constexpr std::size_t kHeaderSize = 12;

// nall's RLE<1>: runs of one-byte words, a repeat worth writing from 4 bytes on.
constexpr std::size_t kUnpackedSizeLength = 8; // u64
constexpr std::size_t kShortestRepeat = 4;     // M = 4 / S
constexpr std::size_t kRepeatFlag = 128;       // a count byte of 128 or more starts a repeat
constexpr std::size_t kLongestLiteral = 128;   // bytes copied as they are after one count byte
constexpr std::size_t kLongestRepeat = 127 + kShortestRepeat;

struct BstNote final : WrapNote {
    Bytes preview; // the P bytes after the state, kept as they are
};

} // namespace

Bytes BsnesRlePack(ByteView in) {
    Bytes out;
    out.reserve(kUnpackedSizeLength + in.size() / 2);
    AppendU64(out, in.size());
    std::size_t base = 0;
    std::size_t skip = 0; // bytes from base on not yet written, none of them a repeat
    const auto flush = [&] {
        out.push_back(static_cast<std::uint8_t>(skip - 1));
        out.insert(out.end(), in.begin() + static_cast<std::ptrdiff_t>(base),
                   in.begin() + static_cast<std::ptrdiff_t>(base + skip));
        base += skip;
        skip = 0;
    };
    // The loop of Encode::RLE, step for step: where it looks for a repeat decides every byte.
    while (base + skip < in.size()) {
        std::size_t same = 1;
        for (std::size_t at = base + skip + 1; at < in.size(); ++at) {
            if (in[at] != in[base + skip])
                break;
            if (++same == kLongestRepeat)
                break;
        }
        if (same < kShortestRepeat) {
            if (++skip == kLongestLiteral)
                flush();
        } else {
            if (skip != 0)
                flush();
            out.push_back(static_cast<std::uint8_t>(kRepeatFlag | (same - kShortestRepeat)));
            out.push_back(in[base]);
            base += same;
        }
    }
    if (skip != 0)
        flush();
    return out;
}

Bytes BsnesRleUnpack(ByteView packed, std::string& error) {
    if (packed.size() < kUnpackedSizeLength) {
        error = "its packed state is cut short";
        return {};
    }
    const std::uint64_t size = ReadU64(packed, 0);
    if (size > kLargestUnpackedState) {
        error = "its packed state says it unpacks to " + std::to_string(size) +
                " bytes, far more than a save state";
        return {};
    }
    Bytes out;
    out.reserve(static_cast<std::size_t>(size));
    std::size_t at = kUnpackedSizeLength;
    const auto fail = [&](const std::string& why) {
        error = "its packed state " + why;
        return Bytes{};
    };
    while (out.size() < size) {
        if (at == packed.size())
            return fail("ends after " + std::to_string(out.size()) + " of the " +
                        std::to_string(size) + " bytes it says it unpacks to");
        const std::size_t count = packed[at++];
        const std::size_t left = static_cast<std::size_t>(size) - out.size();
        if (count < kRepeatFlag) {
            const std::size_t n = count + 1;
            if (n > left)
                return fail("has a run past the " + std::to_string(size) + " bytes it states");
            if (n > packed.size() - at)
                return fail("ends inside a run");
            out.insert(out.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
                       packed.begin() + static_cast<std::ptrdiff_t>(at + n));
            at += n;
        } else {
            const std::size_t n = (count & (kRepeatFlag - 1)) + kShortestRepeat;
            if (n > left)
                return fail("has a run past the " + std::to_string(size) + " bytes it states");
            if (at == packed.size())
                return fail("ends inside a run");
            out.insert(out.end(), n, packed[at++]);
        }
    }
    if (at != packed.size())
        return fail("has " + std::to_string(packed.size() - at) +
                    " bytes after the data it says it holds");
    return out;
}

bool BstLayer::Recognises(ByteView bytes) const {
    return bytes.size() >= sizeof kSignature && ReadU32(bytes, 0) == kSignature;
}

Peeled BstLayer::Peel(ByteView bytes) const {
    if (bytes.size() < kHeaderSize)
        return Peeled::Fail("its header is cut short");
    const std::uint64_t state = ReadU32(bytes, kStateSizeAt);
    const std::uint64_t preview = ReadU32(bytes, kPreviewSizeAt);
    if (kHeaderSize + state + preview != bytes.size())
        return Peeled::Fail("its header gives " + std::to_string(state) + " bytes of state and " +
                            std::to_string(preview) + " of preview, but " +
                            std::to_string(bytes.size() - kHeaderSize) + " bytes follow it");
    Peeled peeled;
    peeled.unpacked =
        BsnesRleUnpack(bytes.subspan(kHeaderSize, static_cast<std::size_t>(state)), peeled.error);
    if (!peeled.error.empty())
        return peeled;
    auto note = std::make_shared<BstNote>();
    const auto previewStart = bytes.begin() + static_cast<std::ptrdiff_t>(kHeaderSize + state);
    note->preview.assign(previewStart, bytes.end());
    peeled.note = std::move(note);
    peeled.kind = Peeled::Kind::Unpacked;
    peeled.description = "bsnes state";
    return peeled;
}

Bytes BstLayer::Wrap(ByteView inner, const WrapNote* note, std::string& error) const {
    const auto* bst = dynamic_cast<const BstNote*>(note);
    if (bst == nullptr) {
        error = "its preview picture is missing";
        return {};
    }
    const Bytes state = BsnesRlePack(inner);
    Bytes out;
    out.reserve(kHeaderSize + state.size() + bst->preview.size());
    AppendU32(out, kSignature);
    AppendU32(out, static_cast<std::uint32_t>(state.size()));
    AppendU32(out, static_cast<std::uint32_t>(bst->preview.size()));
    out.insert(out.end(), state.begin(), state.end());
    out.insert(out.end(), bst->preview.begin(), bst->preview.end());
    return out;
}

} // namespace ardentide::layers
