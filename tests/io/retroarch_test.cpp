// RetroArch states (rzip, RASTATE) around Snes9x, bsnes v115 and bsnes-mercury core data.

#include "format_support.h"
#include "support/retroarch.h"
#include "support/snes9x.h"

#include "io/layers/rzip_layer.h"
#include "io/opened_state.h"
#include "model/byte_access.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

namespace L = layout;
using test::Contains;
using test::kFixtureBatteryMemory;
using test::kMercuryWorkMemory;
using test::kRastateMemData;
using test::kV115WorkMemory;

Bytes WorkMemoryOfImage(const Bytes& image) {
    return test::WorkMemoryOf(image);
}

TEST(RetroArch, TheRealMercuryStateHoldsTheTestProgramsWorkMemory) {
    const auto fixture = test::SharedFixture("retroarch-bsnes-mercury.state");
    if (!fixture)
        GTEST_SKIP() << "../shared/fixtures is absent; the real RetroArch state needs it";
    const Bytes file = test::ReadBytes(*fixture);
    OpenedState opened = OpenState(*fixture, file);
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(WorkMemoryOfImage(opened.Image()), test::TestProgramMemory());
    EXPECT_EQ(opened.Format(), "RetroArch rzip (128 KiB chunks) / RetroArch state / "
                               "bsnes-mercury (Balanced) core data, 8 KiB of battery memory");

    // Wrapped again unchanged, it unpacks to the same bytes in the same chunks.
    ASSERT_EQ(opened.Pack(), "");
    std::uint32_t chunkSize = 0;
    EXPECT_EQ(test::RzipUnpack(opened.File(), &chunkSize), test::RzipUnpack(file));
    EXPECT_EQ(chunkSize, layers::kRzipDefaultChunkSize);
}

TEST(RetroArch, AnEditOfTheRealStateChangesOnlyWorkMemoryAndKeepsTheCompression) {
    const auto fixture = test::SharedFixture("retroarch-bsnes-mercury.state");
    if (!fixture)
        GTEST_SKIP() << "../shared/fixtures is absent; the real RetroArch state needs it";
    const Bytes original = test::ReadBytes(*fixture);
    test::Workspace w(original, "game.state");
    w.form.txtMoney = "123456";
    w.form.txtHPR[0] = "999";
    const SaveResult saved = w.Save();
    ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;

    const Bytes written = w.Contents();
    ASSERT_GE(written.size(), 12u);
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + 12, written.begin()))
        << "rzip with the same chunk size";
    const Bytes before = test::RzipUnpack(original);
    const Bytes after = test::RzipUnpack(written);
    ASSERT_EQ(after.size(), before.size());

    // The work memory of the MEM block (which starts 16 bytes in) after 8 KiB of battery memory.
    const std::size_t memory = kRastateMemData + kMercuryWorkMemory + kFixtureBatteryMemory;
    const auto changed = test::DifferingOffsets(before, after);
    ASSERT_FALSE(changed.empty());
    for (const std::size_t offset : changed) {
        ASSERT_GE(offset, memory);
        ASSERT_LT(offset, memory + L::kWorkMemorySize);
    }
    EXPECT_EQ(w.form.txtMoney, "123456");
    test::Workspace again(written, "again.state");
    EXPECT_EQ(again.form.txtMoney, "123456");
    EXPECT_EQ(again.form.txtHPR[0], "999");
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
            EXPECT_EQ(WorkMemoryOfImage(opened.Image()), memory);
            EXPECT_TRUE(Contains(opened.Format(), c.format)) << opened.Format();
        }
    }
}

TEST(BsnesData, TheRealV115StateInRetroArchsWrapping) {
    const auto fixture = test::SharedFixture("bsnes-v115-slot1.bst");
    if (!fixture)
        GTEST_SKIP() << "../shared/fixtures is absent; the real bsnes state needs it";
    const Bytes core = test::BstCoreData(test::ReadBytes(*fixture));
    test::Workspace w(layers::RzipCompress(test::RastateOf(core)), "game.state");
    OpenedState opened = OpenState(w.path, w.Contents());
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(WorkMemoryOfImage(opened.Image()), test::TestProgramMemory());
    EXPECT_TRUE(Contains(opened.Format(), "bsnes 115 core data, 8 KiB of battery memory"));

    w.form.txtMoney = "42";
    ASSERT_EQ(w.Save().status, SaveStatus::Saved);
    const auto blocks = test::RastateBlocks(test::RzipUnpack(w.Contents()));
    ASSERT_EQ(blocks.front().id, "MEM ");
    const auto changed = test::DifferingOffsets(core, blocks.front().data);
    ASSERT_FALSE(changed.empty());
    const std::size_t memory = kV115WorkMemory + kFixtureBatteryMemory;
    for (const std::size_t offset : changed)
        EXPECT_TRUE(offset >= memory && offset < memory + L::kWorkMemorySize) << offset;
}

} // namespace
} // namespace ardentide
