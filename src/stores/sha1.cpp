#include "stores/sha1.h"

#include <bit>
#include <vector>

namespace ardentide::live {
namespace {

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kLengthSize = 8; // the message's length in bits, at the end of the last block
constexpr std::size_t kRounds = 80;
constexpr std::size_t kWordsPerBlock = 16;
constexpr std::uint8_t kPaddingStart = 0x80;
constexpr std::array<std::uint32_t, 5> kInitial{0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u,
                                                0xC3D2E1F0u};
constexpr std::array<std::uint32_t, 4> kRoundConstants{0x5A827999u, 0x6ED9EBA1u, 0x8F1BBCDCu,
                                                       0xCA62C1D6u};
constexpr std::size_t kRoundsPerConstant = 20;

void Compress(std::array<std::uint32_t, 5>& state, const std::uint8_t* block) {
    std::array<std::uint32_t, kRounds> w{};
    for (std::size_t i = 0; i < kWordsPerBlock; ++i)
        w[i] = std::uint32_t{block[4 * i]} << 24 | std::uint32_t{block[4 * i + 1]} << 16 |
               std::uint32_t{block[4 * i + 2]} << 8 | std::uint32_t{block[4 * i + 3]};
    for (std::size_t i = kWordsPerBlock; i < kRounds; ++i)
        w[i] = std::rotl(w[i - 3] ^ w[i - 8] ^ w[i - 14] ^ w[i - 16], 1);
    auto [a, b, c, d, e] = state;
    for (std::size_t i = 0; i < kRounds; ++i) {
        std::uint32_t f = 0;
        switch (i / kRoundsPerConstant) {
        case 0:
            f = (b & c) | (~b & d);
            break;
        case 2:
            f = (b & c) | (b & d) | (c & d);
            break;
        default:
            f = b ^ c ^ d;
            break;
        }
        const std::uint32_t next =
            std::rotl(a, 5) + f + e + kRoundConstants[i / kRoundsPerConstant] + w[i];
        e = d;
        d = c;
        c = std::rotl(b, 30);
        b = a;
        a = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
}

} // namespace

Sha1Digest Sha1(std::span<const std::uint8_t> bytes) {
    std::array<std::uint32_t, 5> state = kInitial;
    const std::size_t whole = bytes.size() / kBlockSize * kBlockSize;
    for (std::size_t at = 0; at < whole; at += kBlockSize)
        Compress(state, bytes.data() + at);

    // The rest, the padding's first bit and the length fill one block or two.
    std::vector<std::uint8_t> tail(bytes.begin() + static_cast<std::ptrdiff_t>(whole), bytes.end());
    tail.push_back(kPaddingStart);
    while (tail.size() % kBlockSize != kBlockSize - kLengthSize)
        tail.push_back(0);
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    for (std::size_t i = 0; i < kLengthSize; ++i)
        tail.push_back(static_cast<std::uint8_t>(bits >> (8 * (kLengthSize - 1 - i))));
    for (std::size_t at = 0; at < tail.size(); at += kBlockSize)
        Compress(state, tail.data() + at);

    Sha1Digest digest{};
    for (std::size_t i = 0; i < state.size(); ++i)
        for (std::size_t j = 0; j < 4; ++j)
            digest[4 * i + j] = static_cast<std::uint8_t>(state[i] >> (24 - 8 * j));
    return digest;
}

} // namespace ardentide::live
