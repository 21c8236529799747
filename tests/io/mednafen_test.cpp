// Mednafen's states: what the editor says a state is, and where it finds the work memory, for
// both SNES modules, gzip-compressed or plain, with a preview picture or without.

#include "support/mednafen.h"
#include "support/retroarch.h"

#include "formats/gzip_layer.h"
#include "formats/opened_state.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

struct Case {
    bool faust;
    bool gzip;
    std::uint32_t width, height;
    std::string format;
};

TEST(Mednafen, NamesTheModuleAndThePreviewAndFindsTheMemoryWhereItLies) {
    const Bytes memory = test::TestProgramMemory();
    const std::vector<Case> cases{
        {false, true, 0, 0,
         "gzip / Mednafen 1.29.0 state, no preview, snes module / bsnes core data (serializer "
         "version 4)"},
        {false, false, 256, 224,
         "Mednafen 1.29.0 state, 256x224 preview, snes module / bsnes core data (serializer "
         "version 4)"},
        {true, true, 256, 239, "gzip / Mednafen 1.29.0 state, 256x239 preview, snes_faust module"},
        {true, false, 0, 0, "Mednafen 1.29.0 state, no preview, snes_faust module"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const Bytes state = test::MednafenState(c.faust ? test::MednafenFaustSections(memory)
                                                        : test::MednafenSnesSections(memory),
                                                c.width, c.height);
        const OpenedState opened = OpenState("game.mca", c.gzip ? GzipCompress(state) : state);
        ASSERT_TRUE(opened.ok()) << opened.error();
        EXPECT_EQ(opened.Format(), c.format);
        EXPECT_EQ(opened.Image(), memory);
        EXPECT_TRUE(opened.Recognised());
        // The memory in the bytes it came from: the state itself, or the bsnes core's state.
        const std::size_t at = c.faust ? test::MednafenVariableAt(state, "SNES", "WRAM")
                                       : test::MednafenVariableAt(state, "DATA", "OmniCat") +
                                             test::kMednafenBsnesWorkMemory;
        const std::size_t coreAt = at - opened.WorkMemoryOffset();
        ASSERT_LE(coreAt + opened.CoreData().size(), state.size());
        EXPECT_TRUE(std::equal(opened.CoreData().begin(), opened.CoreData().end(),
                               state.begin() + static_cast<std::ptrdiff_t>(coreAt)));
        EXPECT_EQ(opened.MemoryLiesInFile(), !c.gzip);
        if (!c.gzip) {
            EXPECT_EQ(opened.FileLengthHolding(0), at);
        }
    }
}

} // namespace
} // namespace ardentide
