// Restoring a backup: what counts as a state of the same kind as the file, and what is put back
// only at the caller's word.

#include "save_support.h"
#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"

#include "editing/restore_backup.h"
#include "stores/backups.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace ardentide {
namespace {

namespace fs = std::filesystem;
namespace L = test::zsnes;

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

Bytes BstWithMoney(std::uint32_t money) {
    Bytes image = test::MakeSaveState(money);
    test::Set(image, L::kMoney, money);
    return test::Bst(test::BsnesV115Data(8192, test::WorkMemoryOf(image)));
}

struct Outcome {
    RestoreResult result;
    Bytes file;      // the file's content afterwards
    bool backedUp{}; // whether a backup of the file was taken
};

Outcome Restore(const std::string& name, const Bytes& file, const Bytes& backup,
                const RestoreOptions& options = {}) {
    const test::TempDir dir;
    const std::string path = dir.Write(name, file);
    const std::string from = dir.Write("backup.bak", backup);
    Outcome outcome;
    outcome.result = RestoreBackup(path, from, std::chrono::system_clock::now(), options);
    outcome.file = test::ReadBytes(path);
    outcome.backedUp = fs::exists(dir.path() / kBackupFolderName);
    return outcome;
}

TEST(RestoreBackup, StatesOfTheSameLayersAreOfOneKindHoweverTheirDescriptionsRead) {
    const Bytes slot1 = BstWithMoney(111), slot2 = BstWithMoney(222), slot3 = BstWithMoney(333);
    const Bytes twoSlots = test::Zip({{"Quick/Slot 1.bst", slot1}, {"Quick/Slot 2.bst", slot2}});
    const Bytes twoSlotsBefore =
        test::Zip({{"Quick/Slot 1.bst", slot3}, {"Quick/Slot 2.bst", slot2}});
    const Bytes oneSlot = test::Zip({{"Quick/Slot 1.bst", slot1}});
    const Bytes otherSlot = test::Zip({{"Quick/Slot 3.bst", slot3}});
    const struct {
        const char* what;
        Bytes file, backup;
        const char* refusal; // nullptr: restored
    } cases[] = {
        // A backup of an archive of several states is the whole archive.
        {"archives of two states", twoSlots, twoSlotsBefore, nullptr},
        // "entry "Quick/Slot 1.bst"" and "entry "Quick/Slot 3.bst"": other words, same layers.
        {"archives of other entries", oneSlot, otherSlot, nullptr},
        {"archives of one and of two states", oneSlot, twoSlots, nullptr},
        {"a plain .bst over an archive of two", twoSlots, slot3, "another kind of state"},
        {"an archive over a plain .bst", slot1, otherSlot, "another kind of state"},
        {"a ZSNES state over an archive", twoSlots, test::MakeSaveState(), "another kind of state"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = Restore("game.bsz", c.file, c.backup);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(outcome.result.ok()) << outcome.result.error;
            EXPECT_EQ(outcome.file, c.backup);
        } else {
            EXPECT_TRUE(Contains(English(outcome.result.error), c.refusal)) << outcome.result.error;
            EXPECT_EQ(outcome.file, c.file);
            EXPECT_FALSE(outcome.backedUp);
        }
    }
}

TEST(RestoreBackup, AFileOrBackupNoLayerRecognisesIsPutInPlaceOnlyWhenTheCallerInsists) {
    const Bytes state = test::MakeSaveState(4, L::kMinimumFileLength);
    Bytes other = state; // named like a state, but it starts like a Zstandard frame
    test::SetBytes(other, 0, {0x28, 0xB5, 0x2F, 0xFD});
    const struct {
        const char* what;
        Bytes file, backup;
        const char* refusal;
    } cases[] = {
        {"from such a backup", state, other, "the backup is none of the save states"},
        {"over such a file", other, state, "the file is none of the save states"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome refused = Restore("game.zst", c.file, c.backup);
        EXPECT_TRUE(refused.result.unrecognised);
        EXPECT_TRUE(Contains(English(refused.result.error), c.refusal)) << refused.result.error;
        EXPECT_TRUE(Contains(English(refused.result.error), "it starts with 28 B5 2F FD"))
            << refused.result.error;
        EXPECT_EQ(refused.file, c.file);
        EXPECT_FALSE(refused.backedUp);

        RestoreOptions insist;
        insist.writeUnrecognised = true;
        const Outcome restored = Restore("game.zst", c.file, c.backup, insist);
        EXPECT_TRUE(restored.result.ok()) << restored.result.error;
        EXPECT_EQ(restored.file, c.backup);
    }
    // A file that no longer reads as any state is what backups are for: no question there.
    const Outcome damaged = Restore("game.zst", Bytes(100, 0), state);
    EXPECT_TRUE(damaged.result.ok()) << damaged.result.error;
    EXPECT_EQ(damaged.file, state);
}

} // namespace
} // namespace ardentide
