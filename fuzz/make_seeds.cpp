// Writes the seeds that are built rather than kept (seeds.h) into OUT/load and OUT/edit: a file of
// every container, and each STATE as it is and under each edit script of EDIT_SEEDS' files.
//   ardentide-fuzz-seeds OUT EDIT_SEEDS [STATE...]

#include "seeds.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using ardentide::Bytes;
using ardentide::fuzz::Seed;

namespace {

Bytes Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

bool Write(const fs::path& folder, const Seed& seed) {
    std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(seed.input.data()),
              static_cast<std::streamsize>(seed.input.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT EDIT_SEEDS [STATE...]\n", argv[0]);
        return 2;
    }
    const fs::path load = fs::path(argv[1]) / "load", edit = fs::path(argv[1]) / "edit";
    fs::create_directories(load);
    fs::create_directories(edit);

    std::vector<Seed> scripts;
    for (const auto& entry : fs::directory_iterator(argv[2]))
        if (entry.is_regular_file())
            scripts.push_back({entry.path().filename().string(), Read(entry.path())});
    std::sort(scripts.begin(), scripts.end(),
              [](const Seed& a, const Seed& b) { return a.name < b.name; });

    std::vector<Seed> loadSeeds = ardentide::fuzz::ContainerFiles(), editSeeds;
    for (int i = 3; i < argc; ++i) {
        const fs::path path = argv[i];
        const Seed state{path.filename().string(), Read(path)};
        loadSeeds.push_back(state);
        for (Seed& seed : ardentide::fuzz::WholeFileSeeds(state.name, state.input, scripts))
            editSeeds.push_back(std::move(seed));
    }
    const auto writeAll = [](const fs::path& folder, const std::vector<Seed>& seeds) {
        for (const Seed& seed : seeds)
            if (!Write(folder, seed)) {
                std::perror((folder / seed.name).c_str());
                return false;
            }
        return true;
    };
    if (!writeAll(load, loadSeeds) || !writeAll(edit, editSeeds))
        return 1;
    std::printf("seeds: %zu files for load, %zu inputs for edit\n", loadSeeds.size(),
                editSeeds.size());
    return 0;
}
