// A save or a restore goes into the running game that was loaded, and nowhere else: a game
// started again with other content between the load and the save (in RetroArch, or behind a
// usb2snes server) takes nothing, and the player hears why; the same content started again takes
// the save as before.

#include "support/fake_retroarch.h"
#include "support/fixture.h"
#include "support/usb2snes_standin.h"

#include "editing/load_file.h"
#include "editing/restore_backup.h"
#include "editing/save_file.h"
#include "formats/live_memory_layer.h"
#include "stores/backups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace ardentide::test {
namespace {

namespace L = test::zsnes;

constexpr SourceTiming kQuick{std::chrono::milliseconds(400), 2};

Bytes WorkMemoryOf(const Bytes& image) {
    return Bytes(image.begin() + L::kWorkMemoryStart,
                 image.begin() + L::kWorkMemoryStart + L::kWorkMemorySize);
}

SaveOptions Quick() {
    SaveOptions options;
    options.timing = kQuick;
    options.draw = [] { return 0.0f; };
    return options;
}

class OtherGame : public testing::Test {
protected:
    void SetUp() override { ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }
    TempDir data_;
};

TEST_F(OtherGame, RetroArchStartedAgainWithOtherContentTakesNoSaveNorRestore) {
    const Bytes memory = WorkMemoryOf(MakeSaveState(3));
    const struct {
        const char* content;
        const char* crc32;
        const char* refused; // what the refusal names as running now; nullptr: it saves
    } cases[] = {
        {"test", "e359ae17", nullptr},                     // the same game started again
        {"test", "0badc0de", "\"test (CRC32 0badc0de)\""}, // another ROM of the same name
        {"other", "12345678", "\"other (CRC32 12345678)\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.content) + " " + c.crc32);
        FakeRetroArch retroArch(memory);
        EditorForm form;
        EditingSession session;
        ASSERT_TRUE(LoadFile(retroArch.Source(), form, session, {}, nullptr, nullptr, kQuick).ok());
        EXPECT_EQ(session.loadedGame, "test (CRC32 e359ae17)");
        retroArch.SetContent(c.content, c.crc32);
        form.txtMoney = "424242";
        const EditorForm edited = form;
        const std::size_t backups = ListLiveBackups().size();
        const SaveResult saved = SaveFile(retroArch.Source(), form, session, Quick());
        if (c.refused == nullptr) {
            EXPECT_EQ(saved.status, SaveStatus::Saved) << English(saved.message);
            EXPECT_NE(retroArch.Memory(), memory);
            continue;
        }
        const std::string message = English(saved.message);
        EXPECT_EQ(saved.status, SaveStatus::Failed);
        EXPECT_NE(message.find("the game running is not the one loaded (\"test (CRC32 "
                               "e359ae17)\" was loaded, " +
                               std::string(c.refused) + " runs now)"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("Nothing was written to the game"), std::string::npos) << message;
        EXPECT_EQ(retroArch.Memory(), memory);
        EXPECT_EQ(form, edited) << "the edits stay, to be saved into the game loaded";
        EXPECT_TRUE(retroArch.Playing()) << "the game refused plays on";
        EXPECT_EQ(ListLiveBackups().size(), backups) << "not even a backup is taken";

        // A restore from the window, which loaded the first game, is refused alike.
        const TempDir dir;
        Bytes other = memory;
        other[0x100] ^= 0xFF;
        const std::string backup = dir.Write("b.bak", layers::LiveMemoryFile(c.content, other));
        RestoreOptions options;
        options.timing = kQuick;
        options.loadedGame = session.loadedGame;
        const RestoreResult restored =
            RestoreBackup(retroArch.Source(), backup, std::chrono::system_clock::now(), options);
        EXPECT_FALSE(restored.ok());
        EXPECT_NE(English(restored.error).find("the game running is not the one loaded"),
                  std::string::npos)
            << English(restored.error);
        EXPECT_EQ(retroArch.Memory(), memory);
    }
}

TEST_F(OtherGame, AUsb2SnesDeviceRunningAnotherRomTakesNoSave) {
    ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN();
    const Bytes memory = WorkMemoryOf(MakeSaveState(3));
    for (const char* kind : {"emulator", "fxpak"}) {
        SCOPED_TRACE(kind);
        Usb2SnesStandIn loadedFrom(kind, memory);
        Usb2SnesStandIn other(kind, memory, {"--rom-name", "ANOTHER GAME"});
        ASSERT_TRUE(loadedFrom.Started() && other.Started());
        EditorForm form;
        EditingSession session;
        ASSERT_TRUE(
            LoadFile(loadedFrom.Source(), form, session, {}, nullptr, nullptr, kQuick).ok());
        // A cartridge's ROM header is read as well: its checksum tells ROMs of one name apart.
        EXPECT_EQ(session.loadedGame,
                  std::string(kind) == "fxpak" ? "ARDENTIDE (ROM checksum 0000)" : "ARDENTIDE");
        form.txtMoney = "424242";
        const SaveResult saved = SaveFile(other.Source(), form, session, Quick());
        EXPECT_EQ(saved.status, SaveStatus::Failed);
        EXPECT_NE(English(saved.message).find("the game running is not the one loaded"),
                  std::string::npos)
            << English(saved.message);
        EXPECT_EQ(other.Memory(), memory);
        EXPECT_TRUE(other.Changes("direct").empty());
        EXPECT_TRUE(other.Changes("cmd").empty());
        // The game loaded takes it.
        EXPECT_EQ(SaveFile(loadedFrom.Source(), form, session, Quick()).status, SaveStatus::Saved);
    }
}

} // namespace
} // namespace ardentide::test
