#pragma once
// Just enough of RetroArch's state files for the emulator tests to look inside what RetroArch
// wrote, independently of the engine: the rzip compression, and the block container's start.

#include "stores/save_state_file.h"

#include <optional>
#include <string>

namespace ardentide::test {

inline constexpr const char* kRzipMagic = "#RZIPv\x01#";
inline constexpr std::size_t kRzipMagicLength = 8;
inline constexpr const char* kRastateMagic = "RASTATE";
inline constexpr std::size_t kRastateMagicLength = 7;

bool IsRzip(const Bytes& file);
bool IsRastate(const Bytes& bytes);

// The bytes a state holds: rzip unpacked, anything else as it is. Nothing where an rzip file is
// cut short, inconsistent or still being written; why says what was wrong.
std::optional<Bytes> UnpackState(const Bytes& file, std::string* why = nullptr);

// Offsets at which needle occurs in haystack.
std::vector<std::size_t> FindAll(const Bytes& haystack, const Bytes& needle);

} // namespace ardentide::test
