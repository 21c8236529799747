#pragma once
// What must hold for any input, whatever its bytes: shared by the fuzzers, which stop at the first
// broken promise, and by the test that replays their corpus and every input that once failed.
// Each returns what went wrong, or nothing.

#include <cstdint>
#include <span>
#include <string>

namespace ardentide::fuzz {

// Loading: a state is refused exactly when it is too short, and a state that loads gives controls
// a window can show (every list on one of its entries or none, every name fitting its box).
std::string CheckLoad(std::span<const std::uint8_t> input);

// Loading, editing as the input says, saving and loading again: the saved state keeps its length,
// no byte outside the fields a save writes changes, the file opens as the same format holding
// what was saved, nothing else of it changes (its innermost layer outside the work memory, the
// other states of an archive), and the saved state loads as above. saved, when given, tells
// whether the input came as far as a save (a whole file that does not open as a long enough
// state is left to the load check).
std::string CheckEditRoundTrip(std::span<const std::uint8_t> input, bool* saved = nullptr);

// RetroArch's replies and the addresses of running games: the first byte picks the parser, the
// next two the offset asked in the work memory, the next two the count asked, the rest is the
// reply. A reply is taken as data only when it is exactly the answer RetroArch would give, and
// every text taken from a reply is printable.
std::string CheckReply(std::span<const std::uint8_t> input);

} // namespace ardentide::fuzz
