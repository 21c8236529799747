#pragma once
// Where the emulators keep their save states on Linux unless told otherwise, and the folders a
// search walks. Emulators that keep states beside the game (Snes9x, bsnes, ares) have no folder
// of their own here: the player names the folder of their games instead.

#include <string>
#include <vector>

namespace ardentide {

struct StateFolder {
    std::string path;
    std::string keeper; // who keeps states there ("RetroArch (Flatpak)"); empty for a named folder
    int depth = 0;      // how many levels of folders below it are searched
};

// What the default folders depend on, taken from the environment once.
struct FolderEnvironment {
    std::string home;          // $HOME
    std::string xdgConfigHome; // $XDG_CONFIG_HOME, empty where unset
    std::string mednafenHome;  // $MEDNAFEN_HOME, empty where unset
    static FolderEnvironment OfThisProcess();
};

// RetroArch sorts states into a core's or the content's folder where its settings say so; Mesen 2
// forks keep a folder per game: one level below covers both, two where both are on.
inline constexpr int kDefaultFolderDepth = 2;
// A folder the player names may hold their games sorted by system and by game.
inline constexpr int kNamedFolderDepth = 4;

// The emulators' own folders, whether they exist or not, in a fixed order.
std::vector<StateFolder> DefaultStateFolders(const FolderEnvironment& environment);

// The default folders and then the named ones (made absolute), each folder once.
std::vector<StateFolder> FoldersToSearch(const std::vector<std::string>& named,
                                         const FolderEnvironment& environment);

} // namespace ardentide
