// States of the standalone emulators: bsnes .bst files and .bsz archives, and Mesen 2 .mss files.

#include "format_support.h"
#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"

#include "formats/bst_layer.h"
#include "formats/opened_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace ardentide {
namespace {

using test::Contains;
using test::CoreOfBst;
using test::ExpectOnlyWorkMemoryChanged;
using test::kFixtureBatteryMemory;
using test::kV115WorkMemory;

TEST(BsnesRle, PacksExactlyAsBsnes) {
    const auto sized = [](std::initializer_list<std::uint8_t> body, std::uint64_t size) {
        Bytes out;
        for (int i = 0; i < 8; ++i)
            out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
        out.insert(out.end(), body);
        return out;
    };
    Bytes distinct(129);
    for (std::size_t i = 0; i < distinct.size(); ++i)
        distinct[i] = static_cast<std::uint8_t>(i);
    Bytes literal128{0x7F};
    literal128.insert(literal128.end(), distinct.begin(), distinct.begin() + 128);
    Bytes distinctPacked = sized({}, 129);
    distinctPacked.insert(distinctPacked.end(), literal128.begin(), literal128.end());
    distinctPacked.insert(distinctPacked.end(), {0x00, 128});

    const struct {
        const char* what;
        Bytes data;
        Bytes packed;
    } cases[] = {
        {"nothing", {}, sized({}, 0)},
        {"one byte", {7}, sized({0x00, 7}, 1)},
        {"three alike stay a literal run", {1, 2, 2, 2}, sized({0x03, 1, 2, 2, 2}, 4)},
        {"four alike are a repeat", {5, 5, 5, 5, 9}, sized({0x80, 5, 0x00, 9}, 5)},
        {"a literal run before a repeat", {1, 2, 3, 3, 3, 3}, sized({0x01, 1, 2, 0x80, 3}, 6)},
        {"131 alike, the longest repeat", Bytes(131, 4), sized({0xFF, 4}, 131)},
        {"132 alike: the last one alone", Bytes(132, 4), sized({0xFF, 4, 0x00, 4}, 132)},
        {"135 alike: a second repeat", Bytes(135, 4), sized({0xFF, 4, 0x80, 4}, 135)},
        {"129 distinct: 128 in one run, then one", distinct, distinctPacked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(layers::BsnesRlePack(c.data), c.packed);
        std::string error;
        EXPECT_EQ(layers::BsnesRleUnpack(c.packed, error), c.data);
        EXPECT_EQ(error, "");
    }
}

TEST(BsnesState, TheRealStatePackedAgainUnchangedIsTheSameFile) {
    const auto fixture = test::SharedFixture("bsnes-v115-slot1.bst");
    if (!fixture)
        GTEST_SKIP() << "../shared/fixtures is absent; the real bsnes state needs it";
    const Bytes file = test::ReadBytes(*fixture);
    OpenedState opened = OpenState(*fixture, file);
    ASSERT_TRUE(opened.ok()) << opened.error();
    ASSERT_EQ(opened.Pack(), "");
    EXPECT_TRUE(opened.File() == file) << "bsnes's run-length code, byte for byte";
}

TEST(BsnesArchive, AStateIsPickedByNameAndEveryOtherEntryIsKept) {
    const Bytes memory = test::TestProgramMemory();
    const auto state = [&](std::uint32_t seed) {
        Bytes zsnes = test::MakeSaveState(seed);
        return test::Bst(test::BsnesV115Data(8192, test::WorkMemoryOf(zsnes)));
    };
    const std::vector<test::ZipEntry> entries{
        {"Quick/Slot 1.bst", state(1), 0, 0, 0x5A8C6B21},
        {"Quick/Undo.bst", state(2), 0, 0, 0x5A8C6B40},
        {"Managed/Boss: phase 2.bst", state(3), 0, 0, 0x5A8C7000},
    };
    test::TempDir dir;
    const std::string path = dir.Write("game.bsz", test::Zip(entries));
    const Bytes original = test::ReadBytes(path);

    // Without a name, or with one the archive lacks: refused, with the names in order.
    for (const std::string asked : {"", "Quick/Slot 9.bst"}) {
        EditorForm form;
        EditingSession session;
        const LoadResult refused = LoadFile(path, form, session, asked);
        EXPECT_EQ(refused.status, LoadStatus::Failed);
        EXPECT_EQ(refused.entries, (std::vector<std::string>{"Quick/Slot 1.bst", "Quick/Undo.bst",
                                                             "Managed/Boss: phase 2.bst"}));
        EXPECT_TRUE(Contains(English(refused.error), "bsnes state archive: ")) << refused.error;
        EXPECT_TRUE(Contains(English(refused.error), "\"Quick/Undo.bst\"")) << refused.error;
        EXPECT_EQ(form, EditorForm{});
    }

    EditorForm form;
    EditingSession session;
    const LoadResult loaded = LoadFile(path, form, session, "Quick/Undo.bst");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    test::Workspace reference(test::MakeSaveState(2));
    EXPECT_EQ(form, reference.form);
    EXPECT_EQ(session.entry, "Quick/Undo.bst");

    test::EditAsAPlayer(form);
    SaveOptions options;
    options.draw = [] { return 0.5f; };
    const SaveResult saved = SaveFile(path, form, session, options);
    ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;
    EXPECT_EQ(test::ReadBytes(saved.backupPath), original);

    const auto after = test::ZipEntries(test::ReadBytes(path)); // checks every CRC
    ASSERT_EQ(after.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(after[i].name, entries[i].name);
        EXPECT_EQ(after[i].method, 0) << "stored, as bsnes writes";
        EXPECT_EQ(after[i].dosTime, entries[i].dosTime);
        if (i != 1) {
            EXPECT_EQ(after[i].data, entries[i].data);
        }
    }
    ExpectOnlyWorkMemoryChanged(CoreOfBst(entries[1].data), CoreOfBst(after[1].data),
                                kV115WorkMemory + kFixtureBatteryMemory);
    EXPECT_EQ(form.txtMoney, "123456");
}

// A save rewrites the picked entry's data, CRC and sizes and moves what follows; every other
// byte stays as read: the other entries, the picked one's version, time and extra field, the
// order, the archive's comment. The archive written is then the one its own entries make.
TEST(BsnesArchive, ASaveChangesOnlyItsEntrysDataAndWhereTheRestLies) {
    // One state of a game's memory, which packs to less when made alike, and two of memory
    // still blank, which packs to more when filled.
    const Bytes game = test::WorkMemoryOf(test::MakeSaveState(2));
    const Bytes blank(game.size(), 0);
    const auto state = [](const Bytes& memory) {
        return test::Bst(test::BsnesV115Data(8192, memory));
    };
    const Bytes extra{0x55, 0x54, 5, 0, 1, 0x78, 0x56, 0x34, 0x12}; // a time stamp field
    const std::vector<test::ZipEntry> entries{
        {"readme.txt", Bytes(40, 'r'), 0, 0, 0x4A210000, 0, 0, extra},
        {"Quick/Slot 1.bst", state(blank), 0, 0, 0x5A8C6B21, 0, 0, extra},
        {"Quick/Undo.bst", state(game), 0, 0x0800, 0x5A8C6B40},
        {"Managed/Boss.bst", state(blank), 0, 0, 0x5A8C7000},
    };
    const std::string comment = "the emulator's own comment";
    const Bytes archive = test::Zip(entries, comment);

    const auto distinct = [](Bytes& image) {
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(i * 7 + 1);
    };
    const auto alike = [](Bytes& image) { std::fill(image.begin(), image.end(), 0x20); };
    const struct {
        const char* what;
        std::size_t picked;
        std::function<void(Bytes&)> change;
        int growth; // the sign of the packed state's change in size
    } cases[] = {
        {"the first state, longer", 1, distinct, 1},
        {"a state in the middle, shorter", 2, alike, -1},
        {"the last entry, longer", 3, distinct, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OpenedState opened = OpenState("game.bsz", archive, entries[c.picked].name);
        ASSERT_TRUE(opened.ok()) << opened.error();
        c.change(opened.Image());
        const Bytes image = opened.Image();
        ASSERT_EQ(opened.Pack(), "");

        std::vector<test::ZipEntry> expected = entries;
        expected[c.picked].data = test::ZipEntries(opened.File()).at(c.picked).data;
        const auto grown = static_cast<std::ptrdiff_t>(expected[c.picked].data.size()) -
                           static_cast<std::ptrdiff_t>(entries[c.picked].data.size());
        EXPECT_EQ((grown > 0) - (grown < 0), c.growth) << grown;
        EXPECT_EQ(opened.File(), test::Zip(expected, comment));

        const OpenedState again = OpenState("game.bsz", opened.File(), entries[c.picked].name);
        ASSERT_TRUE(again.ok()) << again.error();
        EXPECT_EQ(again.Image(), image);
    }
}

TEST(BsnesArchive, AnEntryNameFitsOnlyAnArchive) {
    const Bytes bst = test::Bst(test::BsnesV115Data(0, test::TestProgramMemory()));
    test::TempDir dir;
    const std::string path = dir.Write("game.bst", bst);
    EditorForm form;
    EditingSession session;
    const LoadResult loaded = LoadFile(path, form, session, "Quick/Slot 1.bst");
    EXPECT_EQ(loaded.status, LoadStatus::Failed);
    EXPECT_TRUE(Contains(English(loaded.error), "holds one state, not an archive")) << loaded.error;
    EXPECT_TRUE(loaded.entries.empty());
}

} // namespace
} // namespace ardentide
