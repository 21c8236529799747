#pragma once
// The save states the editor reads, one entry per emulator, in the order the open dialog offers
// them. The About box, the help and the open dialog take their lists from here, and the desktop's
// file types (the installed shared-mime-info package, the desktop entry, the AppStream file) and
// the page's file handlers are written from it when the editor is built, so that an emulator the
// engine learns to read is named everywhere by one new entry. The texts for people are marked for
// the front ends' catalogues.

#include "common/texts.h"

#include <array>
#include <span>
#include <string_view>

namespace ardentide {

// A file type the desktop learns from the editor's package (a shared-mime-info type) and the page
// registers with the browser (a file handler of its manifest). A type is given by the file's first
// bytes wherever the format starts with a signature, and by its name where it does not (a
// compressed Snes9x state, a bsnes archive). src/formats/file_types.cpp writes them out.

// How a match reads the bytes at its offset, as shared-mime-info names it.
enum class MagicKind { String, Byte, Little32 };

struct MagicMatch {
    MagicKind kind;
    std::string_view value; // the text, or the number as shared-mime-info reads it ("0x5a220000")
    int offset;
    // Matches inside this one: where there are any, the type needs this match and one of them.
    std::span<const MagicMatch> within = {};
};

struct Glob {
    std::string_view pattern;
    int weight = 0; // 0: shared-mime-info's default weight, 50
};

// The page's manifest lists a type's extensions one by one, taken from its globs: a glob "*.ext"
// gives ".ext", and a glob with one range of characters ("*.zs[1-9]") one extension per
// character. A glob with two or more ranges (the 90 names of "*.state[1-9][0-9]") or a second
// dot ("*.state.auto": a browser reads only the last dot on) is left to the desktop.
struct FileType {
    std::string_view mimeType;         // "application/x-zsnes-savestate"
    std::string_view comment;          // the desktop's description, and the page's handler's name
    std::span<const MagicMatch> magic; // any one of them gives the type
    std::span<const Glob> globs;
    std::string_view subClassOf = {}; // the type this one is a kind of, if any
};

struct ReadableFormat {
    std::string_view emulator;                  // "ZSNES"
    std::string_view fileNames;                 // the file names, as a person reads them
    std::string_view filterName;                // the open dialog's name for the file type
    std::span<const std::string_view> patterns; // the open dialog's patterns for them
    std::span<const FileType> fileTypes;        // the desktop's and the page's types of its files
    std::string_view note = {};                 // what else a reader should know, if anything
};

inline constexpr std::array<std::string_view, 1> kZsnesPatterns{"*.zs*"};
inline constexpr std::array<MagicMatch, 1> kZsnesMagic{
    {{MagicKind::String, "ZSNES Save State File", 0}}};
// ZSNES names its first slot *.zst, the extension of Zstandard files too. Below Zstandard's weight
// of 50 the name alone leaves a .zst file Zstandard's; it only lets the content choose, so the
// ZSNES header makes a ZSNES state and anything else stays Zstandard's.
inline constexpr std::array<Glob, 2> kZsnesGlobs{{{"*.zst", 10}, {"*.zs[1-9]"}}};
inline constexpr std::array<FileType, 1> kZsnesTypes{
    {{"application/x-zsnes-savestate", "ZSNES save state", kZsnesMagic, kZsnesGlobs}}};

inline constexpr std::array<std::string_view, 12> kSnes9xPatterns{
    "*.000", "*.001", "*.002", "*.003", "*.004", "*.005",
    "*.006", "*.007", "*.008", "*.009", "*.frz", "*.oops"};
inline constexpr std::array<MagicMatch, 1> kSnes9xMagic{{{MagicKind::String, "#!s9xsnp:", 0}}};
// Snes9x compresses its states with gzip by default: those are known by name alone.
inline constexpr std::array<Glob, 3> kSnes9xGlobs{{{"*.00[0-9]"}, {"*.frz"}, {"*.oops"}}};
inline constexpr std::array<FileType, 1> kSnes9xTypes{
    {{"application/x-snes9x-savestate", "Snes9x save state", kSnes9xMagic, kSnes9xGlobs}}};

// "*.state*" takes *.state, *.state1 to *.state999, *.state.auto and *.state.bak.
inline constexpr std::array<std::string_view, 1> kRetroArchPatterns{"*.state*"};
inline constexpr std::array<MagicMatch, 2> kRetroArchMagic{
    {{MagicKind::String, "#RZIPv", 0}, {MagicKind::String, "RASTATE", 0}}};
inline constexpr std::array<Glob, 6> kRetroArchGlobs{{{"*.state"},
                                                      {"*.state[1-9]"},
                                                      {"*.state[1-9][0-9]"},
                                                      {"*.state[1-9][0-9][0-9]"},
                                                      {"*.state.auto"},
                                                      {"*.state.bak"}}};
inline constexpr std::array<FileType, 1> kRetroArchTypes{
    {{"application/x-retroarch-savestate", "RetroArch save state", kRetroArchMagic,
      kRetroArchGlobs}}};

inline constexpr std::array<std::string_view, 2> kBsnesPatterns{"*.bst", "*.bsz"};
// A .bst file starts with bsnes's state signature, 0x5A220000 little-endian; the data of the bsnes
// cores, which RetroArch wrote as they are before version 1.13, with "BST1".
inline constexpr std::array<MagicMatch, 2> kBsnesMagic{
    {{MagicKind::Little32, "0x5a220000", 0}, {MagicKind::String, "BST1", 0}}};
inline constexpr std::array<Glob, 1> kBstGlobs{{{"*.bst"}}};
// The ZIP archive bsnes keeps beside a ROM, one .bst for each slot.
inline constexpr std::array<Glob, 1> kBszGlobs{{{"*.bsz"}}};
inline constexpr std::array<FileType, 2> kBsnesTypes{
    {{"application/x-bsnes-savestate", "bsnes save state", kBsnesMagic, kBstGlobs},
     {"application/x-bsnes-savestate-archive",
      "bsnes save state archive",
      {},
      kBszGlobs,
      "application/zip"}}};

inline constexpr std::array<std::string_view, 9> kAresPatterns{
    "*.bs1", "*.bs2", "*.bs3", "*.bs4", "*.bs5", "*.bs6", "*.bs7", "*.bs8", "*.bs9"};
// An ares state starts "BST1", as the data of the bsnes cores do: it is known by its name.
inline constexpr std::array<Glob, 1> kAresGlobs{{{"*.bs[1-9]"}}};
inline constexpr std::array<FileType, 1> kAresTypes{
    {{"application/x-ares-savestate", "ares save state", {}, kAresGlobs}}};

inline constexpr std::array<std::string_view, 1> kMesenPatterns{"*.mss"};
// "MSS", then the emulator's version as a 32-bit number whose high byte (at 6) is 0.
inline constexpr std::array<MagicMatch, 1> kMesenVersionMagic{{{MagicKind::Byte, "0", 6}}};
inline constexpr std::array<MagicMatch, 1> kMesenMagic{
    {{MagicKind::String, "MSS", 0, kMesenVersionMagic}}};
inline constexpr std::array<Glob, 1> kMesenGlobs{{{"*.mss"}}};
inline constexpr std::array<FileType, 1> kMesenTypes{
    {{"application/x-mesen2-savestate", "Mesen 2 save state", kMesenMagic, kMesenGlobs}}};

inline constexpr std::array<std::string_view, 11> kMednafenPatterns{
    "*.mc0", "*.mc1", "*.mc2", "*.mc3", "*.mc4", "*.mc5",
    "*.mc6", "*.mc7", "*.mc8", "*.mc9", "*.mca"};
// Mednafen compresses its states with gzip by default; a plain one starts "MDFNSVST".
inline constexpr std::array<MagicMatch, 1> kMednafenMagic{{{MagicKind::String, "MDFNSVST", 0}}};
inline constexpr std::array<Glob, 2> kMednafenGlobs{{{"*.mc[0-9]"}, {"*.mca"}}};
inline constexpr std::array<FileType, 1> kMednafenTypes{
    {{"application/x-mednafen-savestate", "Mednafen save state", kMednafenMagic, kMednafenGlobs}}};

inline constexpr std::array kReadableFormats{
    ReadableFormat{"ZSNES", ARDENTIDE_TEXT("io", "*.zst, *.zs1 to *.zs9"),
                   ARDENTIDE_TEXT("io", "Zsnes Save State Files"), kZsnesPatterns, kZsnesTypes},
    ReadableFormat{"Snes9x", ARDENTIDE_TEXT("io", "*.000 to *.009, *.frz, *.oops"),
                   ARDENTIDE_TEXT("io", "Snes9x Save States"), kSnes9xPatterns, kSnes9xTypes,
                   ARDENTIDE_TEXT("io", "compressed or plain")},
    ReadableFormat{
        "RetroArch",
        ARDENTIDE_TEXT("io", "*.state, *.state1 to *.state999, *.state.auto, *.state.bak"),
        ARDENTIDE_TEXT("io", "RetroArch Save States"), kRetroArchPatterns, kRetroArchTypes,
        ARDENTIDE_TEXT("io", "Snes9x, bsnes and bsnes-mercury cores")},
    ReadableFormat{"bsnes", "*.bst, *.bsz", ARDENTIDE_TEXT("io", "bsnes Save States"),
                   kBsnesPatterns, kBsnesTypes, ARDENTIDE_TEXT("io", "v115 and later")},
    ReadableFormat{"ares", ARDENTIDE_TEXT("io", "*.bs1 to *.bs9"),
                   ARDENTIDE_TEXT("io", "ares Save States"), kAresPatterns, kAresTypes,
                   ARDENTIDE_TEXT("io", "v125 to v126")},
    ReadableFormat{"Mesen 2", "*.mss", ARDENTIDE_TEXT("io", "Mesen 2 Save States"), kMesenPatterns,
                   kMesenTypes},
    ReadableFormat{"Mednafen", ARDENTIDE_TEXT("io", "*.mc0 to *.mc9, *.mca"),
                   ARDENTIDE_TEXT("io", "Mednafen Save States"), kMednafenPatterns, kMednafenTypes,
                   ARDENTIDE_TEXT("io", "snes and snes_faust modules, compressed or plain")},
};

} // namespace ardentide
