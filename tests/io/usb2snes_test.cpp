// A running game behind a usb2snes server, against the suite's stand-in server: an emulator
// behind it (written directly), a flash cartridge (written only through its routine, replies in
// pieces), and servers that lie, fall silent or close the connection.

#include "support/fixture.h"
#include "support/usb2snes_standin.h"

#include "editing/load_file.h"
#include "editing/restore_backup.h"
#include "editing/save_file.h"
#include "fields/field_table.h"
#include "formats/live_memory_layer.h"
#include "model/item_list.h"
#include "model/layout.h"
#include "stores/backups.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace ardentide::test {
namespace {

namespace L = test::zsnes;

constexpr SourceTiming kQuick{std::chrono::milliseconds(400), 1};
constexpr const char* kRom = "ARDENTIDE"; // what the stand-in's Info names

Bytes WorkMemoryOf(const Bytes& image) {
    return Bytes(image.begin() + L::kWorkMemoryStart,
                 image.begin() + L::kWorkMemoryStart + L::kWorkMemorySize);
}

std::size_t DifferingBytes(const Bytes& a, const Bytes& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += a[i] != b[i];
    return n;
}

void Edit(EditorForm& form) {
    form.txtMoney = "123456";
    form.txtName[1] = "Zed";
    form.itemList[4] = EntryHolding(300);
}

SaveOptions Quick() {
    SaveOptions options;
    options.timing = kQuick;
    options.draw = [] { return 0.0f; };
    return options;
}

// Live backups go to a folder of the test's own.
class Usb2SnesFailures : public testing::Test {
protected:
    void SetUp() override { ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1); }
    void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }
    TempDir data_;
};

class Usb2Snes : public Usb2SnesFailures, public testing::WithParamInterface<std::string> {};

// The game shows as its state would, and a save writes what a save of the state writes: on an
// emulator directly, on a cartridge only through its routine; the memory as it was is kept.
TEST_P(Usb2Snes, ShowsAndSavesWhatItsStateDoesWritingOnlyWhatChanged) {
    ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN();
    const bool cartridge = GetParam() == "fxpak";
    const bool sni = GetParam() == "sni";
    const TempDir dir;
    const Bytes state = MakeSaveState(3);
    const std::string file = dir.Write("game.zst", state);
    Usb2SnesStandIn server(GetParam(), WorkMemoryOf(state));
    ASSERT_TRUE(server.Started());

    EditorForm fromFile, live;
    EditingSession fileSession, liveSession;
    ASSERT_TRUE(LoadFile(file, fromFile, fileSession).ok());
    const LoadResult loaded =
        LoadFile(server.Source(), live, liveSession, {}, nullptr, nullptr, kQuick);
    ASSERT_TRUE(loaded.ok()) << English(loaded.error);
    EXPECT_EQ(live, fromFile);
    EXPECT_NE(loaded.format.find(cartridge || sni ? "(SD2SNES)" : "(RetroArch)"), std::string::npos)
        << loaded.format;

    Edit(fromFile);
    Edit(live);
    ASSERT_EQ(SaveFile(file, fromFile, fileSession, Quick()).status, SaveStatus::Saved);
    const SaveResult saved = SaveFile(server.Source(), live, liveSession, Quick());
    ASSERT_EQ(saved.status, SaveStatus::Saved) << English(saved.message);
    EXPECT_EQ(server.Memory(), WorkMemoryOf(ReadBytes(file)));

    // Only the bytes that changed, each once, and by the one way the device takes.
    std::size_t written = 0;
    for (const StandInEvent& e : server.Changes(cartridge ? "cmd" : "direct"))
        written += e.length;
    EXPECT_EQ(written, DifferingBytes(WorkMemoryOf(state), server.Memory()));
    EXPECT_TRUE(server.Changes(cartridge ? "direct" : "cmd").empty());
    for (const StandInEvent& e : server.Events())
        EXPECT_NE(e.event, "ignored") << e.reason;

    // The memory as it was, as a live backup that restores it.
    ASSERT_FALSE(saved.backupPath.empty());
    EXPECT_EQ(ReadBytes(saved.backupPath), layers::LiveMemoryFile(kRom, WorkMemoryOf(state)));
    const RestoreResult restored =
        RestoreBackup(server.Source(), saved.backupPath, std::chrono::system_clock::now(),
                      {false, nullptr, kQuick});
    ASSERT_TRUE(restored.ok()) << English(restored.error);
    EXPECT_EQ(server.Memory(), WorkMemoryOf(state));
}

// A restore that changes much of the memory goes in what each device takes: an emulator's in
// writes its command buffer holds, each PutAddress's data one message; a cartridge's in routines
// that fit its buffer, uploaded in vectors it keeps whole, each once the one before ran; a
// cartridge behind a server that writes it itself, directly.
TEST_P(Usb2Snes, ABigRestoreGoesInPiecesTheDeviceTakes) {
    ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN();
    const Bytes memory = WorkMemoryOf(MakeSaveState(3));
    Usb2SnesStandIn server(GetParam(), memory);
    ASSERT_TRUE(server.Started());
    // A backup of the same game that differs in a long run and in bytes spread apart (fewer on
    // the cartridge, whose routines store one byte each, but still several routines' worth).
    const bool cartridge = GetParam() == "fxpak";
    Bytes other = memory;
    for (std::size_t i = 0; i < (cartridge ? 20 : 1500); ++i)
        other[0x4000 + i] = static_cast<std::uint8_t>(~other[0x4000 + i]);
    for (std::size_t i = 0; i < 400; ++i)
        other[0x10000 + 3 * i] ^= 0x5A;
    const TempDir dir;
    const std::string backup = dir.Write("game.bak", layers::LiveMemoryFile(kRom, other));
    const RestoreResult restored = RestoreBackup(
        server.Source(), backup, std::chrono::system_clock::now(), {false, nullptr, kQuick});
    ASSERT_TRUE(restored.ok()) << English(restored.error);
    EXPECT_EQ(server.Memory(), other);
    for (const StandInEvent& e : server.Events()) {
        EXPECT_NE(e.event, "ignored") << e.reason;
        if (e.event == "request" && e.opcode == "PutAddress") {
            EXPECT_EQ(e.operands.size(), 2u) << "one vector per PutAddress";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, Usb2Snes, testing::Values("emulator", "fxpak", "sni"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param == "fxpak" ? std::string("Cartridge")
                                    : info.param == "sni" ? std::string("CartridgeWrittenByServer")
                                                          : std::string("Emulator");
                         });

// Every server that lies or fails is refused with what it did, and nothing is written.
TEST_F(Usb2SnesFailures, ALoadFromAServerThatLiesFailsAndWritesNothing) {
    ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN();
    const Bytes memory = WorkMemoryOf(MakeSaveState(5));
    const struct {
        const char* kind;
        std::vector<std::string> extra;
        const char* error;
        // The same lie seen at another moment: a piece more that comes while the next read is
        // under way makes that read longer than asked.
        const char* orElse = nullptr;
    } cases[] = {
        // An emulator's memory is read in pieces of 2048 bytes.
        {"short", {}, "sent 1024 of the 2048 bytes of F50000-F507FF, then nothing"},
        {"long", {}, "answered the read of F50000-F507FF wrongly"},
        {"longpiece",
         {},
         "sent more than was asked: 1024 bytes no request called for",
         "answered the read of F50800-F50FFF wrongly: the server sent a message longer than"},
        {"close", {}, "closed the connection after 1024 of the 2048 bytes"},
        {"silent", {}, "gave no answer to the read of F50000-F507FF"},
        {"devices", {}, "which is no list of devices"},
        {"nodevice", {}, "has no device; connect the cartridge or start the emulator"},
        {"emulator",
         {"--device", "EMU One", "--device", "EMU Two"},
         "has several devices (\"EMU One\", \"EMU Two\"); name one as "
         "usb2snes://127.0.0.1:PORT/DEVICE"},
        {"emulator", {"--device", "EMU One"}, "has no device \"Other\"; it has \"EMU One\""},
        // A value the editor shows keeps changing: no two reads agree.
        {"emulator",
         {"--drift", std::to_string(FieldAddress(*FindControl("txtMoney"), 0).offset)},
         "changed between every two of 4 reads"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + (c.extra.empty() ? "" : c.extra.back()));
        Usb2SnesStandIn server(c.kind, memory, c.extra);
        ASSERT_TRUE(server.Started());
        const bool named = std::string(c.error).find("\"Other\"") != std::string::npos;
        EditorForm form;
        EditingSession session;
        const LoadResult loaded = LoadFile(server.Source(named ? "Other" : ""), form, session, {},
                                           nullptr, nullptr, kQuick);
        ASSERT_FALSE(loaded.ok());
        std::string expected = c.error;
        if (const auto at = expected.find("PORT"); at != std::string::npos)
            expected.replace(at, 4, std::to_string(server.Port()));
        const std::string error = English(loaded.error);
        EXPECT_TRUE(error.find(expected) != std::string::npos ||
                    (c.orElse != nullptr && error.find(c.orElse) != std::string::npos))
            << error;
        EXPECT_TRUE(server.Changes("direct").empty());
        EXPECT_TRUE(server.Changes("cmd").empty());
    }
}

// A game that runs on where the editor reads nothing is read all the same, and the byte that
// runs on is never written back.
TEST_F(Usb2SnesFailures, AGameThatRunsOnIsReadWhereItsValuesHoldStill) {
    ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN();
    const std::vector<layout::Range> shown = ShownRanges();
    std::size_t unshown = layout::kWorkMemorySize - 1;
    const auto isShown = [&shown](std::size_t at) {
        for (const layout::Range& r : shown)
            if (at >= r.offset && at < r.end())
                return true;
        return false;
    };
    while (isShown(unshown))
        --unshown;
    Usb2SnesStandIn server("emulator", WorkMemoryOf(MakeSaveState(5)),
                           {"--drift", std::to_string(unshown)});
    ASSERT_TRUE(server.Started());
    EditorForm form;
    EditingSession session;
    ASSERT_TRUE(LoadFile(server.Source(), form, session, {}, nullptr, nullptr, kQuick).ok());
    form.txtMoney = "42";
    const SaveResult saved = SaveFile(server.Source(), form, session, Quick());
    ASSERT_EQ(saved.status, SaveStatus::Saved) << English(saved.message);
    for (const StandInEvent& e : server.Changes("direct"))
        EXPECT_FALSE(unshown >= e.offset && unshown < e.offset + e.length);
    EXPECT_FALSE(server.Changes("direct").empty());
}

// A connection lost while the edits are sent is a save that failed part-way: the player hears
// that the game may hold some of them, and which backup puts its memory back.
TEST_F(Usb2SnesFailures, AWriteCutShortSaysSoAndNamesTheBackup) {
    ARDENTIDE_SKIP_UNLESS_USB2SNES_STANDIN();
    Usb2SnesStandIn server("closewrite", WorkMemoryOf(MakeSaveState(5)));
    ASSERT_TRUE(server.Started());
    EditorForm form;
    EditingSession session;
    ASSERT_TRUE(LoadFile(server.Source(), form, session, {}, nullptr, nullptr, kQuick).ok());
    Edit(form);
    const SaveResult saved = SaveFile(server.Source(), form, session, Quick());
    ASSERT_EQ(saved.status, SaveStatus::Failed);
    const std::string message = English(saved.message);
    EXPECT_NE(message.find("The game's memory as it was is kept in"), std::string::npos) << message;
    EXPECT_NE(message.find("ardentide-cli restore usb2snes://127.0.0.1:" +
                           std::to_string(server.Port()) + "/EMU%20RetroArch"),
              std::string::npos)
        << message;
    EXPECT_EQ(ListLiveBackups().size(), 1u);
}

} // namespace
} // namespace ardentide::test
