// RetroArch states (rzip, RASTATE) around Snes9x, bsnes v115 and bsnes-mercury core data.

#include "format_support.h"
#include "support/retroarch.h"
#include "support/snes9x.h"

#include "formats/opened_state.h"
#include "formats/rzip_layer.h"
#include "model/byte_access.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

using test::Contains;

// Wrapped again unchanged, the real state unpacks to the same bytes in the same chunks.
TEST(RetroArch, TheRealMercuryStatePackedAgainUnchangedKeepsItsChunks) {
    const auto fixture = test::SharedFixture("retroarch-bsnes-mercury.state");
    if (!fixture)
        GTEST_SKIP() << "../shared/fixtures is absent; the real RetroArch state needs it";
    const Bytes file = test::ReadBytes(*fixture);
    OpenedState opened = OpenState(*fixture, file);
    ASSERT_TRUE(opened.ok()) << opened.error();
    ASSERT_EQ(opened.Pack(), "");
    std::uint32_t chunkSize = 0;
    EXPECT_EQ(test::RzipUnpack(opened.File(), &chunkSize), test::RzipUnpack(file));
    EXPECT_EQ(chunkSize, layers::kRzipDefaultChunkSize);
}

TEST(BsnesData, TheWorkMemoryIsFoundWhateverTheBatteryMemory) {
    const Bytes memory = test::TestProgramMemory();
    const struct {
        const char* what;
        Bytes core;
        const char* format;
    } cases[] = {
        {"v115, none", test::BsnesV115Data(0, memory), "bsnes 115 core data, no battery memory"},
        {"v115, 8 KiB", test::BsnesV115Data(8192, memory),
         "bsnes 115 core data, 8 KiB of battery memory"},
        {"v115, 512 KiB, PAL", test::BsnesV115Data(512 * 1024, memory, test::Region::Pal),
         "bsnes 115 core data, 512 KiB of battery memory"},
        {"mercury, none", test::MercuryData(0, memory),
         "bsnes-mercury (Balanced) core data, no battery memory"},
        {"mercury, 8 KiB, PAL", test::MercuryData(8192, memory, test::Region::Pal),
         "bsnes-mercury (Balanced) core data, 8 KiB of battery memory"},
        {"mercury, 256 KiB", test::MercuryData(256 * 1024, memory),
         "bsnes-mercury (Balanced) core data, 256 KiB of battery memory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool wrapped : {false, true}) {
            const Bytes file = wrapped ? layers::RzipCompress(test::RastateOf(c.core)) : c.core;
            OpenedState opened = OpenState("core.state", file);
            ASSERT_TRUE(opened.ok()) << opened.error();
            EXPECT_EQ(opened.Image(), memory);
            EXPECT_TRUE(Contains(opened.Format(), c.format)) << opened.Format();
        }
    }
}

} // namespace
} // namespace ardentide
