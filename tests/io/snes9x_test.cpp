#include "save_support.h"
#include "support/snes9x.h"

#include "model/byte_access.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

namespace L = test::zsnes;

TEST(Snes9x, TheRealStateChangesOnlyListedBytesOfItsWorkMemory) {
    const auto fixture = test::SharedFixture("other-game-snes9x.000");
    if (!fixture)
        GTEST_SKIP() << "../shared/fixtures is absent; the real Snes9x state needs it";
    const Bytes before = test::GunzipWithSystemTool(*fixture);
    test::Workspace w(test::ReadBytes(*fixture), "state.000");
    w.form.txtMoney = "4242";
    const SaveResult saved = w.Save();
    ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;
    const Bytes after = test::GunzipWithSystemTool(w.path);
    ASSERT_EQ(after.size(), before.size());

    const auto blocksBefore = test::Snes9xBlocks(before);
    const auto blocksAfter = test::Snes9xBlocks(after);
    ASSERT_EQ(blocksAfter.size(), blocksBefore.size());
    for (std::size_t i = 0; i < blocksBefore.size(); ++i) {
        if (blocksBefore[i].name != "RAM") {
            EXPECT_EQ(blocksAfter[i].data, blocksBefore[i].data) << blocksBefore[i].name;
            continue;
        }
        // The same save of a ZSNES state holding this work memory changes the same bytes.
        Bytes zsnes = test::MakeSaveState(5, L::kWorkMemoryStart + L::kWorkMemorySize);
        std::copy(blocksBefore[i].data.begin(), blocksBefore[i].data.end(),
                  zsnes.begin() + static_cast<long>(L::kWorkMemoryStart));
        test::Workspace twin(zsnes);
        twin.form.txtMoney = "4242";
        ASSERT_EQ(twin.Save().status, SaveStatus::Saved);
        EXPECT_EQ(blocksAfter[i].data, test::WorkMemoryOf(twin.Contents()));
        for (std::size_t at : test::DifferingOffsets(blocksBefore[i].data, blocksAfter[i].data))
            EXPECT_TRUE(at + L::kWorkMemoryStart >= L::kMoney.offset &&
                        at + L::kWorkMemoryStart < L::kMoney.end())
                << "work memory byte " << at << " changed";
    }
}

} // namespace
} // namespace ardentide
