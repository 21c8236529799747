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

namespace L = test::zsnes;
namespace S = test::zsnes::slot;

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

// Where the work memory lies, as measured on the real files: in bsnes-mercury data 10915 bytes
// after the battery memory's size, in bsnes v115 data 644; the fixtures' battery memory is 8 KiB.
constexpr std::size_t kMercuryWorkMemory = 10915;
constexpr std::size_t kV115WorkMemory = 644;
constexpr std::size_t kFixtureBatteryMemory = 8192;
constexpr std::size_t kRastateMemData = 16; // "RASTATE" and version, "MEM " and its length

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

TEST(RetroArch, TheRealMercuryStateHoldsTheTestProgramsWorkMemory) {
    const auto fixture = test::SharedFixture("retroarch-bsnes-mercury.state");
    if (!fixture)
        GTEST_SKIP() << "../shared/fixtures is absent; the real RetroArch state needs it";
    const Bytes file = test::ReadBytes(*fixture);
    OpenedState opened = OpenState(*fixture, file);
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(opened.Image(), test::TestProgramMemory());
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
            EXPECT_EQ(opened.Image(), memory);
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
    EXPECT_EQ(opened.Image(), test::TestProgramMemory());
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

    const Bytes memory = test::TestProgramMemory();
    Bytes v114 = test::BsnesV115Data(0, memory);
    v114[10] = '4';
    Bytes noFrequency = test::BsnesV115Data(8192, memory);
    PutU32(noFrequency, 606 + 8192, 12345);
    // Work memory that looks like the fields after 1 KiB of battery memory as well.
    Bytes lookalike(L::kWorkMemorySize, 0);
    PutU32(lookalike, 606 + 1024 - kV115WorkMemory, 21477272);
    Bytes mercuryCut = test::MercuryData(0, memory);
    mercuryCut.resize(50000);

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
        {"MEM block too short for the work memory", test::RastateOf(mercuryCut),
         "too short to hold the work memory"},
        {"core data of no known emulator", test::RastateOf(Bytes(100000, 7)),
         "RetroArch state: what it holds is not a Snes9x"},
        {"bsnes serializer 114", test::RastateOf(v114), "its serializer version is neither"},
        {"bsnes without a CPU frequency in place", test::RastateOf(noFrequency),
         "with no size of battery memory"},
        {"bsnes with two possible places", test::RastateOf(test::BsnesV115Data(0, lookalike)),
         "is not certain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectLoadRefused(c.file, c.reason);
    }
}

} // namespace
} // namespace ardentide
