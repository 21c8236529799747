#include "finding/state_folders.h"

#include <cstdlib>
#include <filesystem>

namespace ardentide {
namespace {

namespace fs = std::filesystem;

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string Join(const std::string& base, const std::string& below) {
    return (fs::path(base) / below).lexically_normal().string();
}

// The same folder, however it was spelt: "/a/b/", "/a/./b".
std::string Spelling(const std::string& path) {
    std::string normal = fs::path(path).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

} // namespace

FolderEnvironment FolderEnvironment::OfThisProcess() {
    return {Variable("HOME"), Variable("XDG_CONFIG_HOME"), Variable("MEDNAFEN_HOME")};
}

std::vector<StateFolder> DefaultStateFolders(const FolderEnvironment& environment) {
    std::vector<StateFolder> folders;
    const std::string& home = environment.home;
    // XDG: an unset or relative $XDG_CONFIG_HOME means ~/.config.
    const std::string config =
        !environment.xdgConfigHome.empty() && environment.xdgConfigHome.front() == '/'
            ? environment.xdgConfigHome
            : (home.empty() ? std::string() : Join(home, ".config"));
    const auto add = [&](const std::string& path, const char* keeper) {
        folders.push_back({path, keeper, kDefaultFolderDepth});
    };
    if (!config.empty()) {
        add(Join(config, "retroarch/states"), "RetroArch");
        add(Join(config, "Mesen2/SaveStates"), "Mesen 2");
    }
    if (!home.empty()) {
        add(Join(home, ".var/app/org.libretro.RetroArch/config/retroarch/states"),
            "RetroArch (Flatpak)");
        // A snap's $XDG_CONFIG_HOME is its own user data's .config.
        add(Join(home, "snap/retroarch/current/.config/retroarch/states"), "RetroArch (Snap)");
    }
    const std::string mednafen = !environment.mednafenHome.empty() ? environment.mednafenHome
                                 : home.empty()                    ? std::string()
                                                                   : Join(home, ".mednafen");
    if (!mednafen.empty())
        add(Join(mednafen, "mcs"), "Mednafen");
    if (!home.empty())
        add(Join(home, ".zsnes"), "ZSNES");
    return folders;
}

std::vector<StateFolder> FoldersToSearch(const std::vector<std::string>& named,
                                         const FolderEnvironment& environment) {
    std::vector<StateFolder> folders = DefaultStateFolders(environment);
    for (const std::string& path : named) {
        std::error_code error;
        const fs::path absolute = fs::absolute(path, error);
        folders.push_back({error ? path : absolute.string(), {}, kNamedFolderDepth});
    }
    std::vector<StateFolder> once;
    for (StateFolder& folder : folders) {
        folder.path = Spelling(folder.path);
        bool seen = false;
        for (StateFolder& earlier : once)
            if (earlier.path == folder.path) {
                earlier.depth = std::max(earlier.depth, folder.depth);
                seen = true;
            }
        if (!seen)
            once.push_back(std::move(folder));
    }
    return once;
}

} // namespace ardentide
