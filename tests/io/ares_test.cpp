// ares's Super Famicom save states: the work memory found at exactly its place whatever the
// cartridge's save memory and the console's clock, an edit that changes only the work memory,
// bsnes's core data (which starts "BST1" as well) still read as bsnes's, and each state ares
// writes in another layout, or damaged, refused with the reason.

#include "format_support.h"
#include "support/ares.h"
#include "support/fixture.h"
#include "support/retroarch.h"
#include "support/snes9x.h"

#include "formats/ares_layer.h"
#include "formats/opened_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ardentide {
namespace {

constexpr std::size_t kCpuFrequency = 48; // in the CPU's state, after the save memory
constexpr std::size_t kCpuScalar = 56;
constexpr std::size_t kCpuFlags = 17;

std::size_t CpuAt(std::size_t saveMemory) {
    return test::kAresWorkMemory - 98 + saveMemory;
}

void PutU64(Bytes& bytes, std::size_t at, std::uint64_t value) {
    for (std::size_t i = 0; i < 8; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(AresState, WorkMemoryFoundAtItsPlaceForEachSaveMemoryAndClock) {
    const Bytes memory = test::TestProgramMemory();
    const struct {
        std::uint64_t frequency;
        const char* region;
    } clocks[] = {{test::kAresNtscFrequency, "NTSC"}, {test::kAresPalFrequency, "PAL"}};
    const struct {
        std::size_t bytes;
        const char* text;
    } saveMemories[] = {{0, "no save memory"},
                        {2048, "2 KiB of save memory"},
                        {8192, "8 KiB of save memory"},
                        {32768, "32 KiB of save memory"},
                        {128 * 1024, "128 KiB of save memory"},
                        {512 * 1024, "512 KiB of save memory"}};
    for (const auto& clock : clocks)
        for (const auto& save : saveMemories) {
            SCOPED_TRACE(std::string(clock.region) + ", " + save.text);
            const Bytes file = test::AresState(memory, {save.bytes, clock.frequency});
            const OpenedState opened = OpenState("game.bs1", file);
            ASSERT_TRUE(opened.ok()) << opened.error();
            EXPECT_EQ(opened.Image(), memory);
            EXPECT_EQ(opened.Format(), "ares state (serializer version 125, ares v125 to v126), " +
                                           std::string(save.text) + ", " + clock.region);
            EXPECT_EQ(opened.FileLengthHolding(layout::kWorkMemorySize),
                      test::kAresWorkMemory + save.bytes + layout::kWorkMemorySize);
        }
}

TEST(AresState, AnEditChangesOnlyTheWorkMemory) {
    const Bytes twin = test::MakeSaveState(11);
    for (const std::size_t saveMemory : {std::size_t{0}, std::size_t{8192}, std::size_t{32768}}) {
        SCOPED_TRACE(std::to_string(saveMemory) + " bytes of save memory");
        const Bytes before = test::AresState(test::WorkMemoryOf(twin), {saveMemory});
        test::Workspace zsnes(twin);
        test::Workspace w(before, "game.bs1");
        EXPECT_EQ(w.form, zsnes.form);
        test::EditAsAPlayer(zsnes.form);
        test::EditAsAPlayer(w.form);
        ASSERT_EQ(zsnes.Save().status, SaveStatus::Saved);
        const SaveResult saved = w.Save();
        ASSERT_EQ(saved.status, SaveStatus::Saved) << saved.message;

        const Bytes after = w.Contents();
        const std::size_t at = test::kAresWorkMemory + saveMemory;
        ASSERT_NO_FATAL_FAILURE(test::ExpectOnlyWorkMemoryChanged(before, after, at));
        EXPECT_EQ(Bytes(after.begin() + static_cast<std::ptrdiff_t>(at),
                        after.begin() + static_cast<std::ptrdiff_t>(at + layout::kWorkMemorySize)),
                  test::WorkMemoryOf(zsnes.Contents()));
        test::Workspace again(after, "again.bs1");
        EXPECT_EQ(again.form, zsnes.form);
    }
}

// Both start "BST1": each is read by its own layer, and says which it is.
TEST(AresState, TellsItselfFromBsnesCoreData) {
    const Bytes memory = test::TestProgramMemory();
    const layers::AresLayer ares;
    for (const std::size_t battery : {std::size_t{0}, std::size_t{8192}, std::size_t{32768}}) {
        SCOPED_TRACE(battery);
        for (const auto region : {test::Region::Ntsc, test::Region::Pal}) {
            const Bytes bsnes = test::BsnesV115Data(battery, memory, region);
            EXPECT_FALSE(ares.Recognises(bsnes));
            const OpenedState opened = OpenState("game.state", test::RastateOf(bsnes));
            ASSERT_TRUE(opened.ok()) << opened.error();
            EXPECT_TRUE(test::Contains(opened.Format(), "bsnes 115 core data")) << opened.Format();
        }
        const Bytes state = test::AresState(memory, {battery});
        EXPECT_TRUE(ares.Recognises(state));
        const OpenedState opened = OpenState("game.bs1", state);
        ASSERT_TRUE(opened.ok()) << opened.error();
        EXPECT_EQ(std::string(opened.Layers().front()->Name()), "ares state");
    }
    if (const auto bst = test::SharedFixture("bsnes-v115-slot1.bst")) {
        const Bytes file = test::ReadBytes(*bst);
        EXPECT_FALSE(ares.Recognises(test::BstCoreData(file)));
        const OpenedState opened = OpenState("game.bst", file);
        ASSERT_TRUE(opened.ok()) << opened.error();
        EXPECT_EQ(opened.Format(), "bsnes state / bsnes 115 core data, 8 KiB of battery memory");
    }
}

struct Refusal {
    std::string what;
    std::function<Bytes()> file;
    std::string reason;
};

TEST(AresState, OtherLayoutsAndDamageRefusedWithTheReason) {
    const Bytes memory = test::TestProgramMemory();
    const auto state = [memory](test::AresShape shape = {}) {
        return test::AresState(memory, shape);
    };
    const auto changed = [state](std::function<void(Bytes&)> change) {
        return [state, change] {
            Bytes file = state();
            change(file);
            return file;
        };
    };
    const auto version = [state](const std::string& v) {
        return [state, v] {
            test::AresShape shape;
            shape.version = v;
            return state(shape);
        };
    };
    const std::string noPlace = "ares state: ares serializer version 125, but with no size of "
                                "save memory (none, or 1 KiB to 512 KiB) does its CPU's state";
    const std::vector<Refusal> refusals{
        {"ares v127", version("127"),
         "ares state: it was written by an ares of serializer version 127, whose layout is not "
         "known here (only version 125, written by ares v125 to v126, is read)"},
        {"ares v144", version("v144"), "ares of serializer version v144, whose layout"},
        {"ares v124", version("123.1"), "ares of serializer version 123.1, whose layout"},
        {"a run-ahead snapshot",
         [state] {
             test::AresShape shape;
             shape.synchronize = 0;
             return state(shape);
         },
         "ares state: it is a snapshot ares takes while running"},
        {"cut inside the header",
         [state] {
             Bytes file = state();
             file.resize(300);
             return file;
         },
         "ares state: its header is cut short"},
        {"cut before the work memory",
         [state] {
             Bytes file = state();
             file.resize(1000);
             return file;
         },
         "ares state: it is too short to hold the work memory (1000 bytes, at least 131723"},
        {"cut inside the work memory",
         [state] {
             Bytes file = state();
             file.resize(test::kAresWorkMemory + 8192 + layout::kWorkMemorySize - 1);
             return file;
         },
         noPlace},
        {"random generator damaged", changed([](Bytes& f) { f[533] = 3; }),
         "ares state: its header is damaged"},
        {"bsnes's clock in the CPU's place",
         changed([](Bytes& f) { PutU64(f, CpuAt(8192) + kCpuFrequency, 21477272); }), noPlace},
        {"a scalar not of the clock", changed([](Bytes& f) { f[CpuAt(8192) + kCpuScalar] ^= 1; }),
         noPlace},
        {"a CPU flag not a bool", changed([](Bytes& f) { f[CpuAt(8192) + kCpuFlags + 3] = 2; }),
         noPlace},
        {"save memory of no power of two",
         [state] {
             test::AresShape shape;
             shape.saveMemory = 3000;
             return state(shape);
         },
         noPlace},
        // Work memory that looks like the CPU's state after 1 KiB of save memory as well.
        {"two possible places",
         [memory] {
             Bytes lookalike(layout::kWorkMemorySize, 0);
             const std::size_t cpu = CpuAt(1024) - test::kAresWorkMemory;
             PutU64(lookalike, cpu + kCpuFrequency, test::kAresNtscFrequency);
             PutU64(lookalike, cpu + kCpuScalar,
                    (~std::uint64_t{0} >> 1) / test::kAresNtscFrequency);
             return test::AresState(lookalike, {0});
         },
         "its CPU's state fits both no save memory and 1 KiB of save memory, so where its work "
         "memory lies is not certain"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        test::ExpectLoadRefused(r.file(), r.reason, "game.bs1");
    }
}

} // namespace
} // namespace ardentide
