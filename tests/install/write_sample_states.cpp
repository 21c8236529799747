// Writes one small save state of every format the editor reads into the folder given, named as
// the emulator names it and again under a name that says nothing, so that a test can check how
// the desktop's file-type database names each one: by its name, and by its content alone.
//   write_sample_states FOLDER

#include "formats/rzip_layer.h"
#include "support/fixture.h"
#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using ardentide::Bytes;
namespace test = ardentide::test;

void Write(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_sample_states FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const Bytes zsnes = test::MakeSaveState(7);
    const Bytes memory = test::WorkMemoryOf(zsnes);
    const Bytes snes9x = test::Snes9xStateWithRam(memory);
    const Bytes bsnesCore = test::BsnesV115Data(8192, memory);
    const Bytes bst = test::Bst(bsnesCore);
    const Bytes mss = test::Mss(test::MssData(test::MesenRecords(memory)));
    const Bytes rastate = test::RastateOf(snes9x);
    const Bytes rzip = ardentide::layers::RzipCompress(test::RastateOf(bsnesCore));

    const std::vector<std::pair<const char*, const Bytes*>> files{
        {"slot.zst", &zsnes},
        {"slot.zs3", &zsnes},
        {"zsnes-content", &zsnes},
        {"game.000", &snes9x},
        {"snes9x-content", &snes9x},
        {"game.state", &rastate},
        {"game.state12", &rzip},
        {"rastate-content", &rastate},
        {"rzip-content", &rzip},
        {"bsnes-core.state", &bsnesCore},
        {"bsnes-core-content", &bsnesCore},
        {"quick.bst", &bst},
        {"bst-content", &bst},
        {"game.mss", &mss},
        {"mss-content", &mss},
    };
    for (const auto& [name, bytes] : files)
        Write(folder / name, *bytes);
    Write(folder / "game.bsz", test::Zip({{"Quick/Slot 1.bst", bst}}));
    return 0;
}
