// RetroArch states (rzip, RASTATE) around Snes9x, bsnes v115 and bsnes-mercury core data.

#include "save_support.h"
#include "support/retroarch.h"
#include "support/snes9x.h"

#include "io/layers/rzip_layer.h"
#include "io/opened_state.h"
#include "model/byte_access.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

namespace L = layout;
namespace S = layout::slot;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

void Edit(EditorForm& form) {
    form.txtMoney = "5000";
    form.txtName[1] = "Zed";
    form.txtHPR[2] = "321";
    form.chkSkills[3] = true;
}

constexpr std::uint32_t kSmallChunks = 4096;

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(RetroArch, Snes9xDataShowsAndSavesLikeItsZsnesTwin) {
    Bytes zsnesState = test::MakeSaveState(11);
    for (int slot = 0; slot < L::kSlotCount; ++slot)
        test::SetSlot(zsnesState, slot, S::kCharacter, static_cast<std::uint32_t>(slot + 1));
    const Bytes snes9x = test::Snes9xStateWithRam(test::WorkMemoryOf(zsnesState));
    const struct {
        const char* what;
        Bytes file;
        bool rzip;
        bool rastate;
    } wrappings[] = {
        {"RetroArch state, not compressed", test::RastateOf(snes9x), false, true},
        {"RetroArch state in rzip", layers::RzipCompress(test::RastateOf(snes9x), kSmallChunks),
         true, true},
        {"bare core data in rzip (RetroArch before 1.13)",
         layers::RzipCompress(snes9x, kSmallChunks), true, false},
    };
    for (const auto& w : wrappings) {
        SCOPED_TRACE(w.what);
        test::Workspace zsnes(zsnesState);
        test::Workspace retroarch(w.file, "game.state");
        EXPECT_EQ(retroarch.form, zsnes.form);

        Edit(zsnes.form);
        Edit(retroarch.form);
        ASSERT_EQ(zsnes.Save().status, SaveStatus::Saved);
        const SaveResult saved = retroarch.Save();
        ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;
        EXPECT_TRUE(saved.warning.empty());
        EXPECT_EQ(retroarch.form, zsnes.form);

        const Bytes written = retroarch.Contents();
        std::uint32_t chunkSize = 0;
        const Bytes unpacked = w.rzip ? test::RzipUnpack(written, &chunkSize) : written;
        if (w.rzip)
            EXPECT_EQ(chunkSize, kSmallChunks) << "the chunk size is kept";
        else
            EXPECT_EQ(written.size(), w.file.size()) << "a plain state stays plain";
        const Bytes original = w.rzip ? test::RzipUnpack(w.file) : w.file;
        ASSERT_EQ(unpacked.size(), original.size());

        Bytes core = unpacked;
        if (w.rastate) {
            const auto before = test::RastateBlocks(original);
            const auto after = test::RastateBlocks(unpacked);
            ASSERT_EQ(after.size(), before.size());
            for (std::size_t i = 0; i < before.size(); ++i) {
                EXPECT_EQ(after[i].id, before[i].id);
                if (before[i].id == "MEM ")
                    core = after[i].data;
                else
                    EXPECT_EQ(after[i].data, before[i].data) << before[i].id;
            }
        }
        const auto blocks = test::Snes9xBlocks(core);
        const auto blocksBefore = test::Snes9xBlocks(snes9x);
        ASSERT_EQ(blocks.size(), blocksBefore.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (blocks[i].name == "RAM")
                EXPECT_EQ(blocks[i].data, test::WorkMemoryOf(zsnes.Contents()));
            else
                EXPECT_EQ(blocks[i].data, blocksBefore[i].data) << blocks[i].name;
        }
    }
}

// A file whose bytes lie about themselves: each is refused with the layer and the reason, and
// nothing is read out of bounds (the sanitizer build runs this too).
TEST(RetroArch, DamagedStatesFailClearly) {
    const Bytes snes9x = test::Snes9xStateWithRam(test::TestProgramMemory());
    const Bytes rastate = test::RastateOf(snes9x);
    const Bytes good = layers::RzipCompress(rastate, kSmallChunks);
    const auto changed = [&good](auto change) {
        Bytes file = good;
        change(file);
        return file;
    };
    constexpr std::size_t kChunkSizeAt = 8, kTotalAt = 12, kFirstChunk = 20;
    const std::uint32_t total = static_cast<std::uint32_t>(rastate.size());

    // A chunk that unpacks to twice the chunk size it claims.
    Bytes overlong = layers::RzipCompress(Bytes(2 * kSmallChunks, 1), 2 * kSmallChunks);
    PutU32(overlong, kChunkSizeAt, kSmallChunks);

    Bytes memPastEnd = test::Rastate({{"MEM ", snes9x}});
    PutU32(memPastEnd, 12, static_cast<std::uint32_t>(memPastEnd.size()));
    Bytes version2 = rastate;
    version2[7] = 2;

    const struct {
        const char* what;
        Bytes file;
        const char* reason;
    } cases[] = {
        {"rzip header cut short", Bytes(good.begin(), good.begin() + 15),
         "RetroArch rzip: its header is cut short"},
        {"rzip version 2", changed([](Bytes& f) { f[6] = 2; }), "its version 2 is not one"},
        {"rzip chunk size 0", changed([](Bytes& f) { PutU32(f, kChunkSizeAt, 0); }),
         "chunk size of 0 bytes"},
        {"total size far past a state", changed([](Bytes& f) { f[kTotalAt + 4] = 1; }),
         "far more than a save state"},
        {"total size larger than the chunks",
         changed([&](Bytes& f) { PutU32(f, kTotalAt, total + 10000); }), "the file ends before"},
        {"total size smaller than the chunks",
         changed([&](Bytes& f) { PutU32(f, kTotalAt, total - 100); }),
         "unpacks to more than the stated total size"},
        {"chunk length past the end", Bytes(good.begin(), good.end() - 10),
         "runs past the end of the file"},
        {"chunk larger than the chunk size", overlong,
         "chunk 1 unpacks to more than the chunk size"},
        {"chunk not zlib", changed([](Bytes& f) { f[kFirstChunk + 4] = 0; }), "chunk 1 is damaged"},
        {"bytes after the last chunk", changed([](Bytes& f) {
             f.insert(f.end(), {1, 2, 3});
         }),
         "3 bytes follow"},
        {"MEM block past the end", memPastEnd,
         "RetroArch state: the MEM block runs past the end of the file"},
        {"no MEM block", test::Rastate({{"ACHV", Bytes(40, 1)}}), "it has no MEM block"},
        {"RetroArch state version 2", version2, "RetroArch state: its version 2"},
        {"core data of no known emulator", test::RastateOf(Bytes(100000, 7)),
         "RetroArch state: what it holds is not a Snes9x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string path = dir.Write("game.state", c.file);
        EditorForm form;
        EditingSession session;
        const LoadResult loaded = LoadFile(path, form, session);
        EXPECT_EQ(loaded.status, LoadStatus::Failed);
        EXPECT_TRUE(Contains(loaded.error, "Cannot load " + Quoted(path) + ": ")) << loaded.error;
        EXPECT_TRUE(Contains(loaded.error, c.reason)) << loaded.error;
        EXPECT_EQ(form, EditorForm{});
        EXPECT_EQ(test::ReadBytes(path), c.file);
    }
}

} // namespace
} // namespace ardentide
