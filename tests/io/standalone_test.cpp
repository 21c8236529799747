// States of the standalone emulators: bsnes .bst files and .bsz archives, and Mesen 2 .mss files.

#include "save_support.h"
#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"

#include "io/layers/bst_layer.h"
#include "io/opened_state.h"

#include <gtest/gtest.h>

namespace ardentide {
namespace {

namespace L = test::zsnes;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Where the work memory lies in bsnes v115 core data after its battery memory (measured on the
// real files), and the fixtures' battery memory.
constexpr std::size_t kV115WorkMemory = 644;
constexpr std::size_t kFixtureBatteryMemory = 8192;
constexpr std::size_t kBstHeader = 12;
constexpr const char* kWorkRamKey = "memoryManager.workRam";

void Edit(EditorForm& form) {
    form.txtMoney = "123456";
    form.txtHPR[0] = "999";
    form.txtName[1] = "Zed";
}

// Every offset at which before and after differ lies in [memory, memory + 128 KiB), and some do.
void ExpectOnlyWorkMemoryChanged(const Bytes& before, const Bytes& after, std::size_t memory) {
    ASSERT_EQ(after.size(), before.size());
    const auto changed = test::DifferingOffsets(before, after);
    ASSERT_FALSE(changed.empty());
    for (const std::size_t offset : changed) {
        ASSERT_GE(offset, memory);
        ASSERT_LT(offset, memory + L::kWorkMemorySize);
    }
}

// The offset of a record's value in Mesen 2 data.
std::size_t RecordValueOffset(const Bytes& data, const std::string& key) {
    std::size_t at = 0;
    for (const test::MssRecord& r : test::MssRecords(data)) {
        at += r.key.size() + 1 + 4;
        if (r.key == key)
            return at;
        at += r.value.size();
    }
    throw std::runtime_error("no record " + key);
}

Bytes CoreOfBst(const Bytes& bst) {
    std::string error;
    const std::size_t size = bst[4] | bst[5] << 8 | bst[6] << 16 | std::size_t{bst[7]} << 24;
    Bytes core = layers::BsnesRleUnpack(layers::ByteView(bst).subspan(kBstHeader, size), error);
    if (!error.empty())
        throw std::runtime_error(error);
    return core;
}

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

TEST(StandaloneStates, EachRealFileHoldsTheTestProgramsWorkMemory) {
    const struct {
        const char* name;
        const char* format;
    } fixtures[] = {
        {"bsnes-v115-slot1.bst", "bsnes state / bsnes 115 core data, 8 KiB of battery memory"},
        {"bsnes-v115.bsz", "bsnes state archive, entry \"Quick/Slot 1.bst\" / bsnes state / "
                           "bsnes 115 core data, 8 KiB of battery memory"},
        {"mesen2.mss", "Mesen 2 state (format 4, SNES) / Mesen 2 SNES data, 1341 records"},
    };
    for (const auto& f : fixtures) {
        SCOPED_TRACE(f.name);
        const auto fixture = test::SharedFixture(f.name);
        if (!fixture)
            GTEST_SKIP() << "../shared/fixtures is absent; the real states need it";
        OpenedState opened = OpenState(*fixture, test::ReadBytes(*fixture));
        ASSERT_TRUE(opened.ok()) << opened.error();
        EXPECT_EQ(opened.Image(), test::TestProgramMemory());
        EXPECT_EQ(opened.Format(), f.format);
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

TEST(StandaloneStates, AnEditOfARealFileChangesOnlyItsWorkMemory) {
    for (const char* name : {"bsnes-v115-slot1.bst", "bsnes-v115.bsz", "mesen2.mss"}) {
        SCOPED_TRACE(name);
        const auto fixture = test::SharedFixture(name);
        if (!fixture)
            GTEST_SKIP() << "../shared/fixtures is absent; the real states need it";
        const Bytes original = test::ReadBytes(*fixture);
        test::Workspace w(original, name);
        // The test program's memory puts no known character in the slots, so no name is stored.
        w.form.txtMoney = "123456";
        w.form.txtHPR[0] = "999";
        const SaveResult saved = w.Save();
        ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;
        EXPECT_EQ(test::ReadBytes(saved.backupPath), original);
        const Bytes written = w.Contents();

        const std::string file = name;
        if (file.ends_with(".mss")) {
            std::size_t start = 0, startAfter = 0;
            const Bytes before = test::MssUnpack(original, &start);
            const Bytes after = test::MssUnpack(written, &startAfter);
            ASSERT_EQ(startAfter, start);
            // Header, screenshot, ROM name and flag as they were; both sizes match the data.
            EXPECT_TRUE(std::equal(original.begin(),
                                   original.begin() + static_cast<long>(start) - 8,
                                   written.begin()));
            ExpectOnlyWorkMemoryChanged(before, after, RecordValueOffset(before, kWorkRamKey));
        } else {
            const Bytes bstBefore =
                file.ends_with(".bsz") ? test::ZipEntries(original).front().data : original;
            const Bytes bstAfter =
                file.ends_with(".bsz") ? test::ZipEntries(written).front().data : written;
            EXPECT_EQ(test::BstPreview(bstAfter), test::BstPreview(bstBefore));
            ExpectOnlyWorkMemoryChanged(CoreOfBst(bstBefore), CoreOfBst(bstAfter),
                                        kV115WorkMemory + kFixtureBatteryMemory);
        }
        test::Workspace again(written, std::string("again-") + name);
        EXPECT_EQ(again.form.txtMoney, "123456");
        EXPECT_EQ(again.form.txtHPR[0], "999");
    }
}

// Generated states around the smallest and a large battery memory: the work memory moves with it.
TEST(StandaloneStates, NoBatteryMemoryAndALargeOne) {
    const Bytes zsnes = test::MakeSaveState(21);
    const Bytes memory = test::WorkMemoryOf(zsnes);
    for (const std::size_t battery : {std::size_t{0}, std::size_t{256 * 1024}}) {
        SCOPED_TRACE(battery);
        const Bytes core = test::BsnesV115Data(battery, memory);
        const Bytes mssData = test::MssData(test::MesenRecords(memory, battery));
        const struct {
            const char* name;
            Bytes file;
        } files[] = {
            {"game.bst", test::Bst(core)},
            {"game.bsz", test::Zip({{"Quick/Slot 3.bst", test::Bst(core)}})},
            {"game.mss", test::Mss(mssData)},
            {"plain.mss", test::Mss(mssData, false)},
            {"level9.mss", test::Mss(mssData, true, 4, 0, 9)},
        };
        for (const auto& f : files) {
            SCOPED_TRACE(f.name);
            test::Workspace reference(zsnes);
            test::Workspace w(f.file, f.name);
            EXPECT_EQ(w.form, reference.form);
            Edit(w.form);
            Edit(reference.form);
            const SaveResult saved = w.Save();
            ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;
            ASSERT_EQ(reference.Save().status, SaveStatus::Saved);
            EXPECT_EQ(w.form, reference.form);

            const Bytes written = w.Contents();
            const std::string name = f.name;
            if (name.ends_with(".mss")) {
                const Bytes after = test::MssUnpack(written);
                ExpectOnlyWorkMemoryChanged(mssData, after,
                                            RecordValueOffset(mssData, kWorkRamKey));
                EXPECT_EQ(test::MssRecords(after)[3].value,
                          test::WorkMemoryOf(reference.Contents()));
            } else {
                const Bytes bst =
                    name.ends_with(".bsz") ? test::ZipEntries(written).at(0).data : written;
                EXPECT_EQ(test::BstPreview(bst), test::BstPreview(test::Bst(core)));
                ExpectOnlyWorkMemoryChanged(core, CoreOfBst(bst), kV115WorkMemory + battery);
            }
        }
    }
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

    Edit(form);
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

// Files whose bytes lie about themselves: each refused with the layer and the reason, the form
// and the file untouched, nothing read out of bounds (the sanitizer build runs this too).
TEST(StandaloneStates, DamagedFilesFailClearly) {
    const Bytes memory = test::TestProgramMemory();
    const Bytes core = test::BsnesV115Data(8192, memory);
    const Bytes bst = test::Bst(core);
    const auto changed = [](Bytes bytes, auto change) {
        change(bytes);
        return bytes;
    };
    const auto put32 = [](Bytes& b, std::size_t at, std::uint32_t v) {
        for (std::size_t i = 0; i < 4; ++i)
            b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    // A literal run of 4 bytes where only 2 are left to unpack.
    Bytes runPast{0x00, 0x00, 0x22, 0x5A, 12, 0, 0, 0,    0, 0, 0, 0, 2,
                  0,    0,    0,    0,    0,  0, 0, 0x03, 1, 2, 3, 4};
    Bytes repeatPast = runPast;
    repeatPast.resize(20);
    repeatPast.insert(repeatPast.end(), {0x80, 9});
    put32(repeatPast, 4, 10);
    const std::size_t runPastState = runPast.size() - kBstHeader;
    put32(runPast, 4, static_cast<std::uint32_t>(runPastState));

    const Bytes data = test::MssData(test::MesenRecords(memory));
    std::vector<test::MssRecord> noWorkRam = test::MesenRecords(memory);
    noWorkRam.erase(noWorkRam.begin() + 3);
    std::vector<test::MssRecord> shortWorkRam = test::MesenRecords(Bytes(1000, 1));
    std::vector<test::MssRecord> badKey = test::MesenRecords(memory);
    badKey[1].key = "cpu cycles";
    const Bytes mss = test::Mss(data);
    const std::size_t packedSizes = [&] {
        std::size_t start = 0;
        test::MssUnpack(mss, &start);
        return start - 8;
    }();
    Bytes recordPastEnd = data;
    recordPastEnd.resize(data.size() - 10);

    const struct {
        const char* what;
        Bytes file;
        const char* reason;
    } cases[] = {
        {"bst header cut short", Bytes(bst.begin(), bst.begin() + 8),
         "bsnes state: its header is cut short"},
        {"bst sizes larger than the file", changed(bst, [&](Bytes& b) { put32(b, 8, 5000); }),
         "bsnes state: its header gives"},
        {"bst cut short", Bytes(bst.begin(), bst.end() - 1), "bsnes state: its header gives"},
        {"bst unpacked size far past a state",
         changed(bst, [](Bytes& b) { b[kBstHeader + 4] = 1; }), "far more than a save state"},
        {"bst unpacked size past its runs",
         changed(
             bst,
             [&](Bytes& b) { put32(b, kBstHeader, static_cast<std::uint32_t>(core.size() + 1)); }),
         "its packed state ends after"},
        {"bst literal run past the stated size", runPast, "has a run past the 2 bytes it states"},
        {"bst repeat past the stated size", repeatPast, "has a run past the 2 bytes it states"},
        {"bst unpacked size short of its runs",
         changed(
             bst,
             [&](Bytes& b) { put32(b, kBstHeader, static_cast<std::uint32_t>(core.size() - 1)); }),
         "bsnes state: its packed state has a run past"},
        {"bst holding no core data", test::Bst(Bytes(2000, 0)),
         "bsnes state: what it holds is not"},

        {"zip with a deflated state", test::Zip({{"Quick/Slot 1.bst", bst, 8}}),
         "bsnes state archive: entry \"Quick/Slot 1.bst\" is compressed (method 8)"},
        {"zip with an encrypted state", test::Zip({{"Quick/Slot 1.bst", bst, 0, 1}}),
         "bsnes state archive: entry \"Quick/Slot 1.bst\" is encrypted"},
        {"zip entry leading outside", test::Zip({{"Quick/../../evil.bst", bst}}),
         "entry \"Quick/../../evil.bst\" has a name that leads outside"},
        {"zip entry with an absolute name", test::Zip({{"/tmp/evil.bst", bst}}),
         "has a name that leads outside"},
        {"zip entry on a drive", test::Zip({{"C:evil.bst", bst}}), "has a name that leads outside"},
        {"zip entry leading outside with backslashes",
         test::Zip({{"Quick\\..\\..\\evil.bst", bst}}), "has a name that leads outside"},
        {"zip entry far past a state",
         test::Zip({{"Quick/Slot 1.bst", Bytes(layers::kLargestUnpackedState + 1, 0)}}),
         "bsnes state archive: entry \"Quick/Slot 1.bst\" says it holds 16777217 bytes, far more "
         "than a save state"},
        {"zip entry whose CRC does not match",
         changed(test::Zip({{"Quick/Slot 1.bst", bst}}), [&](Bytes& b) { b[30 + 16 + 100] ^= 1; }),
         "bsnes state archive: entry \"Quick/Slot 1.bst\" is damaged"},
        {"zip with one name twice",
         test::Zip({{"Quick/Slot 1.bst", bst}, {"Quick/Slot 1.bst", bst}}),
         "bsnes state archive: it is not a readable ZIP archive (File already exists)"},
        {"zip holding no state", test::Zip({{"readme.txt", Bytes(10, 'a')}}),
         "bsnes state archive: it holds no state"},
        {"zip that is no archive",
         changed(test::Zip({{"a.bst", bst}}), [](Bytes& b) { b.resize(b.size() - 30); }),
         "bsnes state archive: it is not a readable ZIP archive"},

        {"mss format version 3", test::Mss(data, true, 3),
         "Mesen 2 state: its format version is 3, not 4"},
        {"mss of a Game Boy", test::Mss(data, true, 4, 1),
         "Mesen 2 state: it is a state of the Game Boy (console type 1), not of the SNES"},
        {"mss header cut short", Bytes(mss.begin(), mss.begin() + 20),
         "Mesen 2 state: its header is cut short"},
        {"mss screenshot past the end", changed(mss, [&](Bytes& b) { put32(b, 31, 1u << 30); }),
         "Mesen 2 state: its screenshot runs past the end"},
        {"mss ROM name past the end",
         changed(mss, [&](Bytes& b) { put32(b, packedSizes - 1 - 8 - 4, 1u << 30); }),
         "Mesen 2 state: its ROM name runs past the end"},
        {"mss compression flag 2", changed(mss, [&](Bytes& b) { b[packedSizes - 1] = 2; }),
         "its compression flag is 2"},
        {"mss packed size lies", changed(mss, [&](Bytes& b) { put32(b, packedSizes + 4, 10); }),
         "Mesen 2 state: it says its data is 10 bytes packed"},
        {"mss unpacked size lies",
         changed(
             mss,
             [&](Bytes& b) { put32(b, packedSizes, static_cast<std::uint32_t>(data.size() - 1)); }),
         "does not unpack to the"},
        {"mss unpacked size far past a state",
         changed(mss, [&](Bytes& b) { put32(b, packedSizes, 1u << 30); }),
         "far more than a save state"},
        {"mss data damaged", changed(mss, [&](Bytes& b) { b[packedSizes + 8 + 2] ^= 0xFF; }),
         "Mesen 2 state: its compressed data is damaged"},
        {"mss without work memory", test::Mss(test::MssData(noWorkRam)),
         "Mesen 2 state: it has no record \"memoryManager.workRam\""},
        {"mss work memory of 1000 bytes", test::Mss(test::MssData(shortWorkRam)),
         "holds 1000 bytes, not the 131072"},
        {"mss record past the end", test::Mss(recordPastEnd),
         "Mesen 2 state: record \"spc.ram\" says it holds 65536 bytes, more than are left"},
        {"mss key with a space", test::Mss(test::MssData(badKey)),
         "record 2 has a key with a byte no key holds"},
        {"mss plain data cut in a key", test::Mss(Bytes{'c', 'p', 'u'}, false),
         "record 1 runs past the end of the data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::ExpectLoadRefused(c.file, c.reason);
    }
}

} // namespace
} // namespace ardentide
