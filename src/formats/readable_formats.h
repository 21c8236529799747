#pragma once
// The save states the editor reads, one entry per emulator, in the order the open dialog offers
// them. The About box, the help and the open dialog take their lists from here, so that an
// emulator the engine learns to read is named everywhere by one new entry. The texts for people
// are marked for the front ends' catalogues.

#include "common/texts.h"

#include <array>
#include <span>
#include <string_view>

namespace ardentide {

struct ReadableFormat {
    std::string_view emulator;                  // "ZSNES"
    std::string_view fileNames;                 // the file names, as a person reads them
    std::string_view filterName;                // the open dialog's name for the file type
    std::span<const std::string_view> patterns; // the open dialog's patterns for them
    std::string_view note = {};                 // what else a reader should know, if anything
};

inline constexpr std::array<std::string_view, 1> kZsnesPatterns{"*.zs*"};
inline constexpr std::array<std::string_view, 12> kSnes9xPatterns{
    "*.000", "*.001", "*.002", "*.003", "*.004", "*.005",
    "*.006", "*.007", "*.008", "*.009", "*.frz", "*.oops"};
// "*.state*" takes *.state, *.state1 to *.state999, *.state.auto and *.state.bak.
inline constexpr std::array<std::string_view, 1> kRetroArchPatterns{"*.state*"};
inline constexpr std::array<std::string_view, 2> kBsnesPatterns{"*.bst", "*.bsz"};
inline constexpr std::array<std::string_view, 1> kMesenPatterns{"*.mss"};

inline constexpr std::array kReadableFormats{
    ReadableFormat{"ZSNES", ARDENTIDE_TEXT("io", "*.zst, *.zs1 to *.zs9"),
                   ARDENTIDE_TEXT("io", "Zsnes Save State Files"), kZsnesPatterns},
    ReadableFormat{"Snes9x", ARDENTIDE_TEXT("io", "*.000 to *.009, *.frz, *.oops"),
                   ARDENTIDE_TEXT("io", "Snes9x Save States"), kSnes9xPatterns,
                   ARDENTIDE_TEXT("io", "compressed or plain")},
    ReadableFormat{
        "RetroArch",
        ARDENTIDE_TEXT("io", "*.state, *.state1 to *.state999, *.state.auto, *.state.bak"),
        ARDENTIDE_TEXT("io", "RetroArch Save States"), kRetroArchPatterns,
        ARDENTIDE_TEXT("io", "Snes9x, bsnes and bsnes-mercury cores")},
    ReadableFormat{"bsnes", "*.bst, *.bsz", ARDENTIDE_TEXT("io", "bsnes Save States"),
                   kBsnesPatterns, ARDENTIDE_TEXT("io", "v115 and later")},
    ReadableFormat{"Mesen 2", "*.mss", ARDENTIDE_TEXT("io", "Mesen 2 Save States"), kMesenPatterns},
};

} // namespace ardentide
