// Every format and wrapping of the emulators' states, generated around one work memory: each
// shows and saves what a ZSNES state of the same work memory shows and saves, changing nothing
// but its work memory; the emulators' own states, which hold the test program's work memory and
// change only there when edited; and each kind of damage is refused with the layer and the reason,
// the form and the file untouched, nothing read out of bounds (the sanitizer build runs this too).

#include "format_support.h"
#include "support/ares.h"
#include "support/mednafen.h"
#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"

#include "formats/gzip_layer.h"
#include "formats/opened_state.h"
#include "formats/rzip_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace ardentide {
namespace {

namespace L = test::zsnes;

constexpr std::uint32_t kSmallChunks = 4096;

// Places in the archives that test::Zip writes, to damage them.
constexpr std::size_t kZipLocalCrc = 14;
constexpr std::size_t kZipLocalStoredSize = 18;
constexpr std::size_t kZipLocalSize = 22;
constexpr std::size_t kZipLocalName = 30;
constexpr std::size_t kZipRecordStoredSize = 20;
constexpr std::size_t kZipRecordSize = 24;
constexpr std::size_t kZipEnd = 22; // the end record, last without a comment
constexpr std::size_t kZipEndDisk = 4;
constexpr std::size_t kZipEndEntriesOnDisk = 8;
constexpr std::size_t kZipEndEntries = 10;
constexpr std::size_t kZipEndDirectorySize = 12;
constexpr std::size_t kZipEndDirectoryOffset = 16;
constexpr std::size_t kZip64Locator = 20;
constexpr std::uint16_t kZipFlagDataDescriptor = 1u << 3;

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

template <typename Change> Bytes Changed(Bytes bytes, Change change) {
    change(bytes);
    return bytes;
}

// "blocks do not add up" as "BlocksDoNotAddUp", for a case's name.
std::string CaseName(const std::string& words) {
    std::string name;
    bool wordStarts = true;
    for (const char c : words) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            wordStarts = true;
            continue;
        }
        name += wordStarts ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStarts = false;
    }
    return name;
}

// ---- The round trip ----

// A file built around a work memory: its bytes, the bytes inside its compression and where the
// work memory lies in those.
struct Wrapped {
    Bytes file;
    Bytes unpacked;
    std::size_t workMemoryAt = 0;
};

struct Format {
    std::string name;
    std::string fileName;
    std::function<Wrapped(const Bytes& memory)> wrap;
    // The unpacked bytes of the saved file, once its wrapping is checked to be as it was.
    std::function<Bytes(const Wrapped& before, const std::string& saved)> unwrap;
};

void PrintTo(const Format& format, std::ostream* out) {
    *out << format.name;
}

Wrapped Snes9xAround(const Bytes& memory) {
    const Bytes state = test::Snes9xStateWithRam(memory);
    return {state, state, test::Snes9xBlockDataAt(state, "RAM")};
}

// Core data inside a RetroArch state, and that in rzip of small chunks or not.
Wrapped InRastate(const Wrapped& core, bool rzip) {
    const Bytes rastate = test::RastateOf(core.unpacked);
    return {rzip ? layers::RzipCompress(rastate, kSmallChunks) : rastate, rastate,
            test::kRastateMemData + core.workMemoryAt};
}

Bytes PlainStaysPlain(const Wrapped& before, const std::string& saved) {
    const Bytes written = test::ReadBytes(saved);
    EXPECT_EQ(written.size(), before.file.size()) << "a plain state stays plain";
    return written;
}

Bytes RzipKeepsItsChunks(const Wrapped&, const std::string& saved) {
    std::uint32_t chunkSize = 0;
    const Bytes unpacked = test::RzipUnpack(test::ReadBytes(saved), &chunkSize);
    EXPECT_EQ(chunkSize, kSmallChunks) << "the chunk size is kept";
    return unpacked;
}

Bytes BstKeepsItsPreview(const Bytes& bstBefore, const Bytes& bstAfter) {
    EXPECT_EQ(test::BstPreview(bstAfter), test::BstPreview(bstBefore));
    return test::CoreOfBst(bstAfter);
}

std::vector<Format> Formats() {
    std::vector<Format> formats{
        {"Snes9x", "state.000", Snes9xAround,
         [](const Wrapped&, const std::string& saved) {
             const Bytes written = test::ReadBytes(saved);
             EXPECT_NE(written.at(0), 0x1F) << "the file keeps its form";
             return written;
         }},
        {"Snes9xGzip", "state.000",
         [](const Bytes& memory) {
             Wrapped w = Snes9xAround(memory);
             w.file = GzipCompress(w.unpacked);
             return w;
         },
         [](const Wrapped&, const std::string& saved) {
             EXPECT_EQ(test::ReadBytes(saved).at(0), 0x1F) << "the file keeps its form";
             return test::GunzipWithSystemTool(saved);
         }},
        {"RetroArchStateOfSnes9x", "game.state",
         [](const Bytes& memory) { return InRastate(Snes9xAround(memory), false); },
         PlainStaysPlain},
        {"RetroArchRzipStateOfSnes9x", "game.state",
         [](const Bytes& memory) { return InRastate(Snes9xAround(memory), true); },
         RzipKeepsItsChunks},
        // RetroArch before 1.13 wrote the core's data in rzip without a state around it.
        {"RetroArchRzipBareSnes9x", "game.state",
         [](const Bytes& memory) {
             Wrapped w = Snes9xAround(memory);
             w.file = layers::RzipCompress(w.unpacked, kSmallChunks);
             return w;
         },
         RzipKeepsItsChunks},
        {"RetroArchRzipStateOfBsnesV115", "game.state",
         [](const Bytes& memory) {
             const Bytes core = test::BsnesV115Data(test::kFixtureBatteryMemory, memory);
             return InRastate({core, core, test::kV115WorkMemory + test::kFixtureBatteryMemory},
                              true);
         },
         RzipKeepsItsChunks},
        {"RetroArchRzipStateOfMercury", "game.state",
         [](const Bytes& memory) {
             const Bytes core = test::MercuryData(test::kFixtureBatteryMemory, memory);
             return InRastate({core, core, test::kMercuryWorkMemory + test::kFixtureBatteryMemory},
                              true);
         },
         RzipKeepsItsChunks},
    };
    // Around the smallest and a large battery memory: the work memory moves with it.
    for (const std::size_t battery : {std::size_t{0}, std::size_t{256 * 1024}}) {
        const std::string with = battery == 0 ? "WithoutBatteryMemory" : "With256KiBBatteryMemory";
        const auto bsnes = [battery](const Bytes& memory) {
            const Bytes core = test::BsnesV115Data(battery, memory);
            return Wrapped{test::Bst(core), core, test::kV115WorkMemory + battery};
        };
        const auto mesen = [battery](const Bytes& memory, auto pack) {
            const Bytes data = test::MssData(test::MesenRecords(memory, battery));
            return Wrapped{pack(data), data, test::RecordValueOffset(data, test::kWorkRamKey)};
        };
        const auto mssUnpack = [](const Wrapped&, const std::string& saved) {
            return test::MssUnpack(test::ReadBytes(saved));
        };
        formats.push_back({"BsnesState" + with, "game.bst", bsnes,
                           [](const Wrapped& before, const std::string& saved) {
                               return BstKeepsItsPreview(before.file, test::ReadBytes(saved));
                           }});
        formats.push_back({"BsnesArchive" + with, "game.bsz",
                           [bsnes](const Bytes& memory) {
                               Wrapped w = bsnes(memory);
                               w.file = test::Zip({{"Quick/Slot 3.bst", w.file}});
                               return w;
                           },
                           [](const Wrapped& before, const std::string& saved) {
                               // ZipEntries checks every CRC.
                               return BstKeepsItsPreview(
                                   test::ZipEntries(before.file).at(0).data,
                                   test::ZipEntries(test::ReadBytes(saved)).at(0).data);
                           }});
        formats.push_back({"Mesen2" + with, "game.mss",
                           [mesen](const Bytes& memory) {
                               return mesen(memory, [](const Bytes& d) { return test::Mss(d); });
                           },
                           mssUnpack});
        formats.push_back({"Mesen2Uncompressed" + with, "plain.mss",
                           [mesen](const Bytes& memory) {
                               return mesen(memory,
                                            [](const Bytes& d) { return test::Mss(d, false); });
                           },
                           mssUnpack});
        formats.push_back(
            {"Mesen2Level9" + with, "level9.mss",
             [mesen](const Bytes& memory) {
                 return mesen(memory, [](const Bytes& d) { return test::Mss(d, true, 4, 0, 9); });
             },
             mssUnpack});
    }
    // ares: the work memory lies after the cartridge's save memory, of a size the state does not
    // record, so the none and a large one move it.
    for (const std::size_t saveMemory :
         {std::size_t{0}, std::size_t{8192}, std::size_t{128 * 1024}})
        formats.push_back({"Ares" + std::to_string(saveMemory / 1024) + "KiBSaveMemory", "game.bs1",
                           [saveMemory](const Bytes& memory) {
                               const Bytes state = test::AresState(memory, {saveMemory});
                               return Wrapped{state, state, test::kAresWorkMemory + saveMemory};
                           },
                           PlainStaysPlain});
    // Mednafen: both SNES modules, gzip-compressed (its default) or plain, with the preview a
    // slot's state has or without it, as the autosave is.
    for (const bool faust : {false, true})
        for (const bool gzip : {false, true})
            for (const bool preview : {false, true}) {
                const std::string name = std::string("Mednafen") + (faust ? "SnesFaust" : "Snes") +
                                         (gzip ? "Gzip" : "Plain") +
                                         (preview ? "WithPreview" : "WithoutPreview");
                formats.push_back(
                    {name, gzip ? "game.mc0" : "game.mca",
                     [faust, gzip, preview](const Bytes& memory) {
                         const Bytes state =
                             test::MednafenState(faust ? test::MednafenFaustSections(memory)
                                                       : test::MednafenSnesSections(memory),
                                                 preview ? 256 : 0, preview ? 224 : 0);
                         const std::size_t at =
                             faust ? test::MednafenVariableAt(state, "SNES", "WRAM")
                                   : test::MednafenVariableAt(state, "DATA", "OmniCat") +
                                         test::kMednafenBsnesWorkMemory;
                         return Wrapped{gzip ? GzipCompress(state) : state, state, at};
                     },
                     [gzip](const Wrapped& before, const std::string& saved) {
                         if (!gzip)
                             return PlainStaysPlain(before, saved);
                         EXPECT_EQ(test::ReadBytes(saved).at(0), 0x1F) << "the file keeps its form";
                         return test::GunzipWithSystemTool(saved);
                     }});
            }
    return formats;
}

class EveryFormat : public testing::TestWithParam<Format> {};

TEST_P(EveryFormat, ShowsAndSavesWhatItsZsnesTwinDoes) {
    const Format& format = GetParam();
    const Bytes twin = test::MakeSaveState(11);
    const Wrapped before = format.wrap(test::WorkMemoryOf(twin));
    test::Workspace zsnes(twin);
    test::Workspace w(before.file, format.fileName);
    EXPECT_EQ(w.form, zsnes.form);

    test::EditAsAPlayer(zsnes.form);
    test::EditAsAPlayer(w.form);
    ASSERT_EQ(zsnes.Save().status, SaveStatus::Saved);
    const SaveResult saved = w.Save();
    ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;
    EXPECT_TRUE(saved.warning.empty());
    EXPECT_EQ(w.form, zsnes.form);

    // The wrapping as it was, and inside it only the work memory changed, to the twin's.
    const Bytes after = format.unwrap(before, w.path);
    ASSERT_NO_FATAL_FAILURE(
        test::ExpectOnlyWorkMemoryChanged(before.unpacked, after, before.workMemoryAt));
    const auto memory = after.begin() + static_cast<std::ptrdiff_t>(before.workMemoryAt);
    EXPECT_EQ(Bytes(memory, memory + L::kWorkMemorySize), test::WorkMemoryOf(zsnes.Contents()));
}

INSTANTIATE_TEST_SUITE_P(Formats, EveryFormat, testing::ValuesIn(Formats()),
                         [](const testing::TestParamInfo<Format>& info) {
                             return info.param.name;
                         });

// ---- The emulators' own states, in ../shared/fixtures ----

struct RealState {
    std::string name;
    std::string fixture;
    std::string fileName; // the name of the copy that is edited
    std::function<Bytes(const Bytes& fixture)> file;
    std::string format;
    bool formatInFull; // or only a part of what the state is named
    // The bytes the work memory lies in, and where it lies in them.
    std::function<Bytes(const Bytes& file)> unpack;
    std::function<std::size_t(const Bytes& unpacked)> workMemoryAt;
    // Checks that the parts around the unpacked bytes are as they were.
    std::function<void(const Bytes& before, const Bytes& after)> expectKept;
};

void PrintTo(const RealState& state, std::ostream* out) {
    *out << state.name;
}

std::vector<RealState> RealStates() {
    const auto asItIs = [](const Bytes& file) { return file; };
    const auto at = [](std::size_t offset) { return [offset](const Bytes&) { return offset; }; };
    const auto samePreview = [](const Bytes& before, const Bytes& after) {
        EXPECT_EQ(test::BstPreview(after), test::BstPreview(before));
    };
    const auto entry = [](const Bytes& archive) { return test::ZipEntries(archive).front().data; };
    const auto rzipCore = [](const Bytes& file) { return test::RzipUnpack(file); };
    return {
        {"BsnesState", "bsnes-v115-slot1.bst", "bsnes-v115-slot1.bst", asItIs,
         "bsnes state / bsnes 115 core data, 8 KiB of battery memory", true, test::CoreOfBst,
         at(test::kV115WorkMemory + test::kFixtureBatteryMemory), samePreview},
        {"BsnesArchive", "bsnes-v115.bsz", "bsnes-v115.bsz", asItIs,
         "bsnes state archive, entry \"Quick/Slot 1.bst\" / bsnes state / bsnes 115 core data, "
         "8 KiB of battery memory",
         true, [entry](const Bytes& file) { return test::CoreOfBst(entry(file)); },
         at(test::kV115WorkMemory + test::kFixtureBatteryMemory),
         [entry, samePreview](const Bytes& before, const Bytes& after) {
             samePreview(entry(before), entry(after));
         }},
        {"Mesen2", "mesen2.mss", "mesen2.mss", asItIs,
         "Mesen 2 state (format 4, SNES) / Mesen 2 SNES data, 1341 records", true,
         [](const Bytes& file) { return test::MssUnpack(file); },
         [](const Bytes& data) { return test::RecordValueOffset(data, test::kWorkRamKey); },
         [](const Bytes& before, const Bytes& after) {
             std::size_t start = 0, startAfter = 0;
             test::MssUnpack(before, &start);
             test::MssUnpack(after, &startAfter);
             ASSERT_EQ(startAfter, start);
             // Header, screenshot, ROM name and flag as they were; both sizes match the data.
             EXPECT_TRUE(std::equal(before.begin(), before.begin() + static_cast<long>(start) - 8,
                                    after.begin()));
         }},
        // The work memory of the MEM block (which starts 16 bytes in) after 8 KiB of battery
        // memory.
        {"RetroArchBsnesMercury", "retroarch-bsnes-mercury.state", "game.state", asItIs,
         "RetroArch rzip (128 KiB chunks) / RetroArch state / bsnes-mercury (Balanced) core data, "
         "8 KiB of battery memory",
         true, rzipCore,
         at(test::kRastateMemData + test::kMercuryWorkMemory + test::kFixtureBatteryMemory),
         [](const Bytes& before, const Bytes& after) {
             ASSERT_GE(after.size(), 12u);
             EXPECT_TRUE(std::equal(before.begin(), before.begin() + 12, after.begin()))
                 << "rzip with the same chunk size";
         }},
        // The real bsnes state's core data as RetroArch would wrap it.
        {"BsnesStateInRetroArchsWrapping", "bsnes-v115-slot1.bst", "game.state",
         [](const Bytes& bst) {
             return layers::RzipCompress(test::RastateOf(test::BstCoreData(bst)));
         },
         "bsnes 115 core data, 8 KiB of battery memory", false, rzipCore,
         at(test::kRastateMemData + test::kV115WorkMemory + test::kFixtureBatteryMemory),
         [](const Bytes&, const Bytes&) {}},
    };
}

class RealStateOf : public testing::TestWithParam<RealState> {
protected:
    // The state's bytes, or nothing where ../shared is absent (the test then skips).
    std::optional<Bytes> File() const {
        const auto fixture = test::SharedFixture(GetParam().fixture);
        if (!fixture)
            return std::nullopt;
        return GetParam().file(test::ReadBytes(*fixture));
    }
};

TEST_P(RealStateOf, HoldsTheTestProgramsWorkMemory) {
    const RealState& state = GetParam();
    const auto file = File();
    if (!file)
        GTEST_SKIP() << "../shared/fixtures is absent; the real states need it";
    OpenedState opened = OpenState(state.fileName, *file);
    ASSERT_TRUE(opened.ok()) << opened.error();
    EXPECT_EQ(opened.Image(), test::TestProgramMemory());
    if (state.formatInFull)
        EXPECT_EQ(opened.Format(), state.format);
    else
        EXPECT_TRUE(test::Contains(opened.Format(), state.format)) << opened.Format();
}

TEST_P(RealStateOf, AnEditChangesOnlyItsWorkMemory) {
    const RealState& state = GetParam();
    const auto original = File();
    if (!original)
        GTEST_SKIP() << "../shared/fixtures is absent; the real states need it";
    test::Workspace w(*original, state.fileName);
    // The test program's memory puts no known character in the slots, so no name is stored.
    w.form.txtMoney = "123456";
    w.form.txtHPR[0] = "999";
    const SaveResult saved = w.Save();
    ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;
    EXPECT_EQ(test::ReadBytes(saved.backupPath), *original);
    EXPECT_EQ(w.form.txtMoney, "123456");

    const Bytes written = w.Contents();
    ASSERT_NO_FATAL_FAILURE(state.expectKept(*original, written));
    const Bytes before = state.unpack(*original);
    ASSERT_NO_FATAL_FAILURE(test::ExpectOnlyWorkMemoryChanged(before, state.unpack(written),
                                                              state.workMemoryAt(before)));
    test::Workspace again(written, "again-" + state.fileName);
    EXPECT_EQ(again.form.txtMoney, "123456");
    EXPECT_EQ(again.form.txtHPR[0], "999");
}

INSTANTIATE_TEST_SUITE_P(Formats, RealStateOf, testing::ValuesIn(RealStates()),
                         [](const testing::TestParamInfo<RealState>& info) {
                             return info.param.name;
                         });

// ---- Damaged files ----

// The states the damage is done to, each built once and only when a case needs it.
const Bytes& Snes9xPlain() {
    static const Bytes state = test::Snes9xStateWithRam(Bytes(L::kWorkMemorySize, 0));
    return state;
}
const Bytes& Snes9xGzip() {
    static const Bytes file = GzipCompress(Snes9xPlain());
    return file;
}
const Bytes& Snes9xOfTheTestProgram() {
    static const Bytes state = test::Snes9xStateWithRam(test::TestProgramMemory());
    return state;
}
const Bytes& Rastate() {
    static const Bytes state = test::RastateOf(Snes9xOfTheTestProgram());
    return state;
}
std::uint32_t RastateSize() {
    return static_cast<std::uint32_t>(Rastate().size());
}
const Bytes& Rzip() {
    static const Bytes file = layers::RzipCompress(Rastate(), kSmallChunks);
    return file;
}
const Bytes& V115Core() {
    static const Bytes core = test::BsnesV115Data(8192, test::TestProgramMemory());
    return core;
}
const Bytes& Bst() {
    static const Bytes file = test::Bst(V115Core());
    return file;
}
const Bytes& MssData() {
    static const Bytes data = test::MssData(test::MesenRecords(test::TestProgramMemory()));
    return data;
}
const Bytes& Mss() {
    static const Bytes file = test::Mss(MssData());
    return file;
}
// Where an .mss file's two sizes of its data start.
std::size_t MssPackedSizes() {
    std::size_t start = 0;
    test::MssUnpack(Mss(), &start);
    return start - 8;
}

constexpr std::size_t kChunkSizeAt = 8, kTotalAt = 12, kFirstChunk = 20;

struct Damage {
    std::string what;
    std::function<Bytes()> file;
    std::string reason;
};

// A damage to a format: the format starts the case's name, the file is written under fileName.
struct DamagedFormat {
    std::string format;
    std::string fileName;
    Damage damage;
};

void PrintTo(const DamagedFormat& c, std::ostream* out) {
    *out << c.format << ": " << c.damage.what;
}

std::vector<DamagedFormat> Damages() {
    std::vector<DamagedFormat> cases;
    const auto add = [&cases](const std::string& format, const std::string& fileName,
                              const std::vector<Damage>& damages) {
        for (const Damage& damage : damages)
            cases.push_back({format, fileName, damage});
    };
    add("Snes9x", "state.000",
        {
            {"blocks do not add up",
             [] { return Bytes(Snes9xPlain().begin(), Snes9xPlain().end() - 10); }, "cut short"},
            {"damaged block header",
             [] { return Changed(Snes9xPlain(), [](Bytes& f) { f[14 + 3] = '-'; }); }, "damaged"},
            {"no RAM block",
             [] {
                 return test::Snes9xState({{"CPU", Bytes(48, 1)}});
             },
             "no RAM block"},
            {"short RAM block",
             [] {
                 return test::Snes9xState({{"RAM", Bytes(1000, 1)}});
             },
             "RAM block has 1000"},
            {"truncated compression",
             [] {
                 const Bytes& gz = Snes9xGzip();
                 return Bytes(gz.begin(), gz.begin() + static_cast<long>(gz.size() / 2));
             },
             "compressed data is damaged"},
            {"compressed, but something else", [] { return GzipCompress(Bytes(50000, 7)); },
             "not a Snes9x"},
            {"unpacks to far more than any state", [] { return GzipCompress(Bytes(65 << 20, 0)); },
             "far more than a save state"},
        });

    const auto rzip = [](auto change) { return [change] { return Changed(Rzip(), change); }; };
    const Bytes memory = test::TestProgramMemory();
    add("RetroArch", "game.state",
        {
            {"rzip header cut short", [] { return Bytes(Rzip().begin(), Rzip().begin() + 15); },
             "RetroArch rzip: its header is cut short"},
            {"rzip version 2", rzip([](Bytes& f) { f[6] = 2; }), "its version 2 is not one"},
            {"rzip chunk size 0", rzip([](Bytes& f) { PutU32(f, kChunkSizeAt, 0); }),
             "chunk size of 0 bytes"},
            {"total size far past a state", rzip([](Bytes& f) { f[kTotalAt + 4] = 1; }),
             "far more than a save state"},
            {"total size larger than the chunks",
             rzip([](Bytes& f) { PutU32(f, kTotalAt, RastateSize() + 10000); }),
             "the file ends before"},
            {"total size smaller than the chunks",
             rzip([](Bytes& f) { PutU32(f, kTotalAt, RastateSize() - 100); }),
             "unpacks to more than the stated total size"},
            {"chunk length past the end", [] { return Bytes(Rzip().begin(), Rzip().end() - 10); },
             "runs past the end of the file"},
            // A chunk that unpacks to twice the chunk size it claims.
            {"chunk larger than the chunk size",
             [] {
                 Bytes overlong =
                     layers::RzipCompress(Bytes(2 * kSmallChunks, 1), 2 * kSmallChunks);
                 PutU32(overlong, kChunkSizeAt, kSmallChunks);
                 return overlong;
             },
             "chunk 1 unpacks to more than the chunk size"},
            {"chunk not zlib", rzip([](Bytes& f) { f[kFirstChunk + 4] = 0; }),
             "chunk 1 is damaged"},
            {"bytes after the last chunk", rzip([](Bytes& f) {
                 f.insert(f.end(), {1, 2, 3});
             }),
             "3 bytes follow"},
            {"MEM block past the end",
             [] {
                 Bytes memPastEnd = test::Rastate({{"MEM ", Snes9xOfTheTestProgram()}});
                 PutU32(memPastEnd, 12, static_cast<std::uint32_t>(memPastEnd.size()));
                 return memPastEnd;
             },
             "RetroArch state: the MEM block runs past the end of the file"},
            {"no MEM block",
             [] {
                 return test::Rastate({{"ACHV", Bytes(40, 1)}});
             },
             "it has no MEM block"},
            {"RetroArch state version 2",
             [] { return Changed(Rastate(), [](Bytes& f) { f[7] = 2; }); },
             "RetroArch state: its version 2"},
            {"MEM block too short for the work memory",
             [memory] {
                 Bytes mercuryCut = test::MercuryData(0, memory);
                 mercuryCut.resize(50000);
                 return test::RastateOf(mercuryCut);
             },
             "too short to hold the work memory"},
            {"core data of no known emulator", [] { return test::RastateOf(Bytes(100000, 7)); },
             "RetroArch state: what it holds is not a Snes9x"},
            {"bsnes serializer 114",
             [memory] {
                 Bytes v114 = test::BsnesV115Data(0, memory);
                 v114[10] = '4';
                 return test::RastateOf(v114);
             },
             "its serializer version is neither"},
            {"bsnes without a CPU frequency in place",
             [memory] {
                 Bytes noFrequency = test::BsnesV115Data(8192, memory);
                 PutU32(noFrequency, 606 + 8192, 12345);
                 return test::RastateOf(noFrequency);
             },
             "with no size of battery memory"},
            // Work memory that looks like the fields after 1 KiB of battery memory as well.
            {"bsnes with two possible places",
             [] {
                 Bytes lookalike(L::kWorkMemorySize, 0);
                 PutU32(lookalike, 606 + 1024 - test::kV115WorkMemory, 21477272);
                 return test::RastateOf(test::BsnesV115Data(0, lookalike));
             },
             "is not certain"},
        });

    const auto bst = [](auto change) { return [change] { return Changed(Bst(), change); }; };
    // A literal run of 4 bytes where only 2 are left to unpack, and a repeat of the same.
    const auto runPast = [] {
        Bytes file{0x00, 0x00, 0x22, 0x5A, 12, 0, 0, 0,    0, 0, 0, 0, 2,
                   0,    0,    0,    0,    0,  0, 0, 0x03, 1, 2, 3, 4};
        PutU32(file, 4, static_cast<std::uint32_t>(file.size() - test::kBstHeader));
        return file;
    };
    add("Bsnes", "game.state",
        {
            {"bst header cut short", [] { return Bytes(Bst().begin(), Bst().begin() + 8); },
             "bsnes state: its header is cut short"},
            {"bst sizes larger than the file", bst([](Bytes& b) { PutU32(b, 8, 5000); }),
             "bsnes state: its header gives"},
            {"bst cut short", [] { return Bytes(Bst().begin(), Bst().end() - 1); },
             "bsnes state: its header gives"},
            {"bst unpacked size far past a state",
             bst([](Bytes& b) { b[test::kBstHeader + 4] = 1; }), "far more than a save state"},
            {"bst unpacked size past its runs", bst([](Bytes& b) {
                 PutU32(b, test::kBstHeader, static_cast<std::uint32_t>(V115Core().size() + 1));
             }),
             "its packed state ends after"},
            {"bst literal run past the stated size", runPast,
             "has a run past the 2 bytes it states"},
            {"bst repeat past the stated size",
             [runPast] {
                 Bytes repeatPast = runPast();
                 repeatPast.resize(20);
                 repeatPast.insert(repeatPast.end(), {0x80, 9});
                 PutU32(repeatPast, 4, 10);
                 return repeatPast;
             },
             "has a run past the 2 bytes it states"},
            {"bst unpacked size short of its runs", bst([](Bytes& b) {
                 PutU32(b, test::kBstHeader, static_cast<std::uint32_t>(V115Core().size() - 1));
             }),
             "bsnes state: its packed state has a run past"},
            {"bst holding no core data", [] { return test::Bst(Bytes(2000, 0)); },
             "bsnes state: what it holds is not"},

            {"zip with a deflated state",
             [] {
                 return test::Zip({{"Quick/Slot 1.bst", Bst(), 8}});
             },
             "bsnes state archive: entry \"Quick/Slot 1.bst\" is compressed (method 8)"},
            {"zip with an encrypted state",
             [] {
                 return test::Zip({{"Quick/Slot 1.bst", Bst(), 0, 1}});
             },
             "bsnes state archive: entry \"Quick/Slot 1.bst\" is encrypted"},
            {"zip entry leading outside",
             [] {
                 return test::Zip({{"Quick/../../evil.bst", Bst()}});
             },
             "entry \"Quick/../../evil.bst\" has a name that leads outside"},
            {"zip entry with an absolute name",
             [] {
                 return test::Zip({{"/tmp/evil.bst", Bst()}});
             },
             "has a name that leads outside"},
            {"zip entry on a drive",
             [] {
                 return test::Zip({{"C:evil.bst", Bst()}});
             },
             "has a name that leads outside"},
            {"zip entry leading outside with backslashes",
             [] {
                 return test::Zip({{"Quick\\..\\..\\evil.bst", Bst()}});
             },
             "has a name that leads outside"},
            {"zip entry far past a state",
             [] {
                 return test::Zip(
                     {{"Quick/Slot 1.bst", Bytes(layers::kLargestUnpackedState + 1, 0)}});
             },
             "bsnes state archive: entry \"Quick/Slot 1.bst\" says it holds 16777217 bytes, far "
             "more than a save state"},
            {"zip entry whose CRC does not match",
             [] {
                 return Changed(test::Zip({{"Quick/Slot 1.bst", Bst()}}),
                                [](Bytes& b) { b[30 + 16 + 100] ^= 1; });
             },
             "bsnes state archive: entry \"Quick/Slot 1.bst\" is damaged (its data do not match "
             "their CRC-32)"},
            {"zip with one name twice",
             [] {
                 return test::Zip({{"Quick/Slot 1.bst", Bst()}, {"Quick/Slot 1.bst", Bst()}});
             },
             "bsnes state archive: it is not a readable ZIP archive (two entries are named "
             "\"Quick/Slot 1.bst\")"},
            {"zip holding no state",
             [] {
                 return test::Zip({{"readme.txt", Bytes(10, 'a')}});
             },
             "bsnes state archive: it holds no state"},
            {"zip that is no archive",
             [] {
                 return Changed(test::Zip({{"a.bst", Bst()}}),
                                [](Bytes& b) { b.resize(b.size() - 30); });
             },
             "bsnes state archive: it is not a readable ZIP archive (it has no end record)"},
            // What an archive that bsnes wrote never holds, and a directory that disagrees with
            // what it describes (zipEnd: the end record of an archive without a comment).
            {"zip local header disagreeing with its record",
             [] {
                 return Changed(test::Zip({{"Quick/Slot 1.bst", Bst()}}),
                                [](Bytes& b) { b[kZipLocalCrc] ^= 1; });
             },
             "entry \"Quick/Slot 1.bst\"'s local header disagrees with its central record"},
            {"zip local header of another name",
             [] {
                 return Changed(test::Zip({{"Quick/Slot 1.bst", Bst()}}),
                                [](Bytes& b) { b[kZipLocalName + 11] = '2'; });
             },
             "entry \"Quick/Slot 1.bst\"'s local header disagrees with its central record"},
            {"zip entry with a ZIP64 extra field",
             [] {
                 Bytes zip64{0x01, 0x00, 16, 0};
                 zip64.resize(zip64.size() + 16);
                 return test::Zip({{"Quick/Slot 1.bst", Bst(), 0, 0, 0, 0, 0, zip64}});
             },
             "it is not a readable ZIP archive (entry \"Quick/Slot 1.bst\" has a ZIP64 record"},
            {"zip with a ZIP64 end locator",
             [] {
                 Bytes zip = test::Zip({{"Quick/Slot 1.bst", Bst()}});
                 Bytes locator{0x50, 0x4B, 0x06, 0x07};
                 locator.resize(kZip64Locator);
                 zip.insert(zip.end() - kZipEnd, locator.begin(), locator.end());
                 return zip;
             },
             "it is not a readable ZIP archive (it has ZIP64 records"},
            {"zip with a data descriptor",
             [] {
                 return test::Zip({{"Quick/Slot 1.bst", Bst(), 0, kZipFlagDataDescriptor}});
             },
             "entry \"Quick/Slot 1.bst\" keeps its sizes in a data descriptor"},
            {"zip split over disks",
             [] {
                 return Changed(test::Zip({{"Quick/Slot 1.bst", Bst()}}),
                                [](Bytes& b) { b[b.size() - kZipEnd + kZipEndDisk] = 1; });
             },
             "it is not a readable ZIP archive (it is one part of an archive split"},
            {"zip central directory cut short",
             [] {
                 return Changed(test::Zip({{"Quick/Slot 1.bst", Bst()}}), [](Bytes& b) {
                     b[b.size() - kZipEnd + kZipEndEntriesOnDisk] = 2;
                     b[b.size() - kZipEnd + kZipEndEntries] = 2;
                 });
             },
             "it is not a readable ZIP archive (its central directory is cut short before "
             "record 2)"},
            {"zip central directory not ending at its end record",
             [] {
                 return Changed(test::Zip({{"Quick/Slot 1.bst", Bst()}}), [](Bytes& b) {
                     b[b.size() - kZipEnd + kZipEndDirectorySize] -= 1;
                 });
             },
             "its central directory does not end where its end record starts"},
            {"zip entries overlapping",
             [] {
                 // The first entry says it runs 10 bytes longer: into the second's header.
                 return Changed(test::Zip({{"a.bst", Bst()}, {"b.bst", Bst()}}), [](Bytes& b) {
                     const std::uint32_t longer = static_cast<std::uint32_t>(Bst().size() + 10);
                     const std::size_t record =
                         layers::ReadU32(b, b.size() - kZipEnd + kZipEndDirectoryOffset);
                     for (const std::size_t at :
                          {kZipLocalStoredSize, kZipLocalSize, record + kZipRecordStoredSize,
                           record + kZipRecordSize})
                         PutU32(b, at, longer);
                 });
             },
             "entry \"a.bst\" overlaps entry \"b.bst\""},
        });

    const auto mss = [](auto change) { return [change] { return Changed(Mss(), change); }; };
    add("Mesen2", "game.state",
        {
            {"mss format version 3", [] { return test::Mss(MssData(), true, 3); },
             "Mesen 2 state: its format version is 3, not 4"},
            {"mss of a Game Boy", [] { return test::Mss(MssData(), true, 4, 1); },
             "Mesen 2 state: it is a state of the Game Boy (console type 1), not of the SNES"},
            {"mss header cut short", [] { return Bytes(Mss().begin(), Mss().begin() + 20); },
             "Mesen 2 state: its header is cut short"},
            {"mss screenshot past the end", mss([](Bytes& b) { PutU32(b, 31, 1u << 30); }),
             "Mesen 2 state: its screenshot runs past the end"},
            {"mss ROM name past the end",
             mss([](Bytes& b) { PutU32(b, MssPackedSizes() - 1 - 8 - 4, 1u << 30); }),
             "Mesen 2 state: its ROM name runs past the end"},
            {"mss compression flag 2", mss([](Bytes& b) { b[MssPackedSizes() - 1] = 2; }),
             "its compression flag is 2"},
            {"mss packed size lies", mss([](Bytes& b) { PutU32(b, MssPackedSizes() + 4, 10); }),
             "Mesen 2 state: it says its data is 10 bytes packed"},
            {"mss unpacked size lies", mss([](Bytes& b) {
                 PutU32(b, MssPackedSizes(), static_cast<std::uint32_t>(MssData().size() - 1));
             }),
             "does not unpack to the"},
            {"mss unpacked size far past a state",
             mss([](Bytes& b) { PutU32(b, MssPackedSizes(), 1u << 30); }),
             "far more than a save state"},
            {"mss data damaged", mss([](Bytes& b) { b[MssPackedSizes() + 8 + 2] ^= 0xFF; }),
             "Mesen 2 state: its compressed data is damaged"},
            {"mss without work memory",
             [] {
                 std::vector<test::MssRecord> noWorkRam =
                     test::MesenRecords(test::TestProgramMemory());
                 noWorkRam.erase(noWorkRam.begin() + 3);
                 return test::Mss(test::MssData(noWorkRam));
             },
             "Mesen 2 state: it has no record \"memoryManager.workRam\""},
            {"mss work memory of 1000 bytes",
             [] { return test::Mss(test::MssData(test::MesenRecords(Bytes(1000, 1)))); },
             "holds 1000 bytes, not the 131072"},
            {"mss record past the end",
             [] {
                 Bytes recordPastEnd = MssData();
                 recordPastEnd.resize(recordPastEnd.size() - 10);
                 return test::Mss(recordPastEnd);
             },
             "Mesen 2 state: record \"spc.ram\" says it holds 65536 bytes, more than are left"},
            {"mss key with a space",
             [] {
                 std::vector<test::MssRecord> badKey =
                     test::MesenRecords(test::TestProgramMemory());
                 badKey[1].key = "cpu cycles";
                 return test::Mss(test::MssData(badKey));
             },
             "record 2 has a key with a byte no key holds"},
            {"mss plain data cut in a key",
             [] {
                 return test::Mss(Bytes{'c', 'p', 'u'}, false);
             },
             "record 1 runs past the end of the data"},
        });
    const auto mednafen = [memory](bool faust) {
        return test::MednafenState(faust ? test::MednafenFaustSections(memory)
                                         : test::MednafenSnesSections(memory));
    };
    const auto snes = [mednafen](auto change) {
        return [mednafen, change] { return Changed(mednafen(false), change); };
    };
    // Where OmniCat's bytes start: its u32 length lies right before them, and before its name
    // ("OmniCat", 7 bytes, the section's first variable) and the name's length byte lies the
    // section's u32 length.
    const auto omniCat = [](const Bytes& state) {
        return test::MednafenVariableAt(state, "DATA", "OmniCat");
    };
    const auto withCore = [memory](auto change) {
        return [memory, change] {
            std::vector<test::MednafenSection> sections = test::MednafenSnesSections(memory);
            change(sections[1].variables[0].value);
            return test::MednafenState(sections);
        };
    };
    add("Mednafen", "game.mca",
        {
            {"header cut short",
             [mednafen] {
                 const Bytes state = mednafen(false);
                 return Bytes(state.begin(), state.begin() + 20);
             },
             "Mednafen state: its header is cut short"},
            {"state cut short",
             [mednafen] {
                 const Bytes state = mednafen(true);
                 return GzipCompress(Bytes(state.begin(), state.end() - 1));
             },
             "Mednafen state: its header says it is"},
            {"version of none", snes([](Bytes& b) { PutU32(b, 16, 0x100); }),
             "its version field holds 256, which no Mednafen writes"},
            {"preview past the end", snes([](Bytes& b) {
                 PutU32(b, 24, 100000);
                 PutU32(b, 28, 1000);
             }),
             "its preview picture (100000x1000) runs past the end of the state"},
            {"section past the end",
             snes([omniCat](Bytes& b) { PutU32(b, omniCat(b) - 4 - 7 - 1 - 4, 1u << 30); }),
             "Mednafen state: section \"DATA\" says it holds 1073741824 bytes, more than are "
             "left"},
            {"variable past its section",
             snes([omniCat](Bytes& b) { PutU32(b, omniCat(b) - 4, 1u << 30); }),
             "variable \"OmniCat\" of section \"DATA\" says it holds 1073741824 bytes, more "
             "than are left in the section"},
            {"section cut short",
             [mednafen] {
                 Bytes state = mednafen(true);
                 state.insert(state.end(), 10, 'S');
                 PutU32(state, 20, static_cast<std::uint32_t>(state.size()));
                 return state;
             },
             "section 6 is cut short"},
            {"one section twice",
             [memory] {
                 std::vector<test::MednafenSection> sections = test::MednafenFaustSections(memory);
                 sections.push_back(sections.back());
                 return test::MednafenState(sections);
             },
             "Mednafen state: it has two sections \"CART\""},
            {"no work memory",
             [] {
                 return test::MednafenState({{"MDFNRINP", {{"0000000001", Bytes(2, 0)}}}});
             },
             "it holds neither the snes_faust module's work memory"},
            {"both modules",
             [memory] {
                 std::vector<test::MednafenSection> sections = test::MednafenFaustSections(memory);
                 sections.push_back(test::MednafenSnesSections(memory)[1]);
                 return test::MednafenState(sections);
             },
             "so which is the work memory is not certain"},
            {"snes_faust work memory of 1000 bytes",
             [] { return test::MednafenState(test::MednafenFaustSections(Bytes(1000, 1))); },
             "its variable \"WRAM\" of section \"SNES\" holds 1000 bytes, not the 131072"},
            {"bsnes state of another signature", withCore([](Bytes& core) { core[3] = '2'; }),
             "its bsnes core state does not start with \"BST1\""},
            {"bsnes serializer version 5", withCore([](Bytes& core) { core[4] = 5; }),
             "Mednafen state: its bsnes core state has serializer version 5, not 4"},
            {"bsnes state too short for the work memory",
             withCore([](Bytes& core) { core.resize(100000); }),
             "its bsnes core state is too short to hold the work memory (100000 bytes"},
        });
    return cases;
}

class DamagedFile : public testing::TestWithParam<DamagedFormat> {};

TEST_P(DamagedFile, IsRefusedClearlyAndStaysUntouched) {
    const DamagedFormat& c = GetParam();
    const Bytes file = c.damage.file();
    test::ExpectLoadRefused(file, c.damage.reason, c.fileName);

    // A state damaged after it was loaded is not written either.
    const std::string name = "other" + c.fileName.substr(c.fileName.find('.'));
    test::Workspace w(Snes9xGzip(), name);
    w.dir.Write(name, file);
    SaveOptions anyway;
    anyway.saveIfChangedOnDisk = true;
    const SaveResult saved = w.Save(anyway);
    EXPECT_EQ(saved.status, SaveStatus::Failed);
    EXPECT_TRUE(test::Contains(English(saved.message), c.damage.reason)) << saved.message;
    EXPECT_EQ(w.Contents(), file);
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedFile, testing::ValuesIn(Damages()),
                         [](const testing::TestParamInfo<DamagedFormat>& info) {
                             return info.param.format + "_" + CaseName(info.param.damage.what);
                         });

} // namespace
} // namespace ardentide
