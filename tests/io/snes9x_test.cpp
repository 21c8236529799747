#include "save_support.h"
#include "support/snes9x.h"

#include "io/layers/gzip_layer.h"
#include "model/byte_access.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

namespace L = test::zsnes;
namespace S = test::zsnes::slot;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void Edit(EditorForm& form) {
    form.txtMoney = "5000";
    form.txtName[1] = "Zed";
    form.txtHPR[2] = "321";
    form.cboWEAP[0] = 266;
    form.chkSkills[3] = true;
}

// The same work memory as a ZSNES state and as a Snes9x state.
struct Twins {
    Bytes zsnes = test::MakeSaveState(11);
    Bytes ram = test::WorkMemoryOf(zsnes);
    Twins() {
        for (int slot = 0; slot < L::kSlotCount; ++slot)
            test::SetSlot(zsnes, slot, S::kCharacter, static_cast<std::uint32_t>(slot + 1));
        ram = test::WorkMemoryOf(zsnes);
    }
};

TEST(Snes9x, ShowsAndSavesTheSameValuesAsTheZsnesTwin) {
    const Twins twins;
    for (const bool compressed : {true, false}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        const Bytes state = test::Snes9xStateWithRam(twins.ram);
        test::Workspace zsnes(twins.zsnes);
        test::Workspace snes9x(compressed ? GzipCompress(state) : state, "state.000");
        EXPECT_EQ(snes9x.form, zsnes.form);

        Edit(zsnes.form);
        Edit(snes9x.form);
        ASSERT_EQ(zsnes.Save().status, SaveStatus::Saved);
        const SaveResult saved = snes9x.Save();
        ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;
        EXPECT_TRUE(saved.warning.empty());
        EXPECT_EQ(snes9x.form, zsnes.form);

        const Bytes written = snes9x.Contents();
        EXPECT_EQ(written[0] == 0x1F, compressed) << "the file keeps its form";
        const Bytes unpacked = compressed ? test::GunzipWithSystemTool(snes9x.path) : written;
        const auto before = test::Snes9xBlocks(state);
        const auto after = test::Snes9xBlocks(unpacked);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i].name, before[i].name);
            EXPECT_EQ(after[i].longLength, before[i].longLength);
            if (before[i].name == "RAM")
                EXPECT_EQ(after[i].data, test::WorkMemoryOf(zsnes.Contents()));
            else
                EXPECT_EQ(after[i].data, before[i].data) << before[i].name;
        }
    }
}

TEST(Snes9x, DamagedStatesFailClearlyAndStayUntouched) {
    const Bytes ram(L::kWorkMemorySize, 0);
    const Bytes good = test::Snes9xStateWithRam(ram);
    Bytes truncatedBlock(good.begin(), good.end() - 10);
    Bytes badHeader = good;
    badHeader[14 + 3] = '-';
    const Bytes gz = GzipCompress(good);
    const struct {
        const char* what;
        Bytes file;
        const char* reason;
    } cases[] = {
        {"blocks do not add up", truncatedBlock, "cut short"},
        {"damaged block header", badHeader, "damaged"},
        {"no RAM block", test::Snes9xState({{"CPU", Bytes(48, 1)}}), "no RAM block"},
        {"short RAM block", test::Snes9xState({{"RAM", Bytes(1000, 1)}}), "RAM block has 1000"},
        {"truncated compression", Bytes(gz.begin(), gz.begin() + static_cast<long>(gz.size() / 2)),
         "compressed data is damaged"},
        {"compressed, but something else", GzipCompress(Bytes(50000, 7)), "not a Snes9x"},
        {"unpacks to far more than any state", GzipCompress(Bytes(65 << 20, 0)),
         "far more than a save state"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string path = dir.Write("state.000", c.file);
        EditorForm form;
        EditingSession session;
        const LoadResult loaded = LoadFile(path, form, session);
        EXPECT_EQ(loaded.status, LoadStatus::Failed);
        EXPECT_TRUE(Contains(English(loaded.error), path)) << loaded.error;
        EXPECT_TRUE(Contains(English(loaded.error), c.reason)) << loaded.error;
        EXPECT_EQ(form, EditorForm{});

        // A state damaged after it was loaded is not written either.
        test::Workspace w(gz, "other.000");
        w.dir.Write("other.000", c.file);
        SaveOptions anyway;
        anyway.saveIfChangedOnDisk = true;
        const SaveResult saved = w.Save(anyway);
        EXPECT_EQ(saved.status, SaveStatus::Failed);
        EXPECT_TRUE(Contains(English(saved.message), c.reason)) << saved.message;
        EXPECT_EQ(w.Contents(), c.file);
    }
}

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
