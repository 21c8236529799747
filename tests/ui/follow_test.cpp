// View > Follow the Game against the real RetroArch, headless, running the generated test
// program: money changed through RetroArch's own WRITE_CORE_MEMORY appears in the window with no
// key pressed, while a value the player typed and did not save stays as typed.

#include "ui_test_support.h"

#include "emulator/retroarch.h"
#include "emulator/test_rom.h"
#include "stores/retroarch_commands.h"
#include "ui/game_follower.h"
#include "ui/language_setting.h"

#include <QAction>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>

#include <span>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::test::zsnes;

namespace {

const char* const kCore = "bsnes_mercury_balanced";

// Sends the bytes in pieces, waiting for the reply to each before sending the next. It stops at
// the first missing or refusing reply, and the pieces before that one stay written. Empty bytes
// send nothing and count as success.
bool WriteConsole(RetroArch& retroArch, std::size_t workMemoryOffset, const Bytes& bytes) {
    for (std::size_t at = 0; at < bytes.size(); at += live::kMostBytesPerWrite) {
        const auto address =
            static_cast<std::uint32_t>(live::kWorkMemoryAddress + workMemoryOffset + at);
        // The last piece may be shorter: with a limit of 100, 250 bytes would go out as 100, 100
        // and 50, at offsets 0, 100 and 200.
        const auto chunk =
            std::span(bytes).subspan(at, std::min(live::kMostBytesPerWrite, bytes.size() - at));
        const auto reply = retroArch.Ask(live::WriteCommand(address, chunk));
        if (!reply ||
            live::ParseWriteReply(*reply, address, chunk.size()).answer != live::Answer::Data)
            return false;
    }
    return true;
}

// Lowest byte first, as the console stores numbers: 2222 is 0x08AE, so a width of 3 gives AE 08
// 00. Bits above the width are dropped.
Bytes Little(std::uint32_t value, std::size_t width) {
    Bytes bytes;
    for (std::size_t i = 0; i < width; ++i, value >>= 8)
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
    return bytes;
}

} // namespace

class FollowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void theGamesNewMoneyAppearsAndATypedValueStays() {
        if (const auto why = RetroArchUnavailable(kCore)) {
            // A machine without RetroArch or the core skips the test. With this variable set, even
            // to nothing, the lack is a failure.
            if (std::getenv("ARDENTIDE_REQUIRE_RETROARCH"))
                QFAIL(why->c_str());
            QSKIP(why->c_str());
        }
        const TempDir dir;
        qputenv("XDG_DATA_HOME", (dir.path() / "data").c_str());
        const std::string content = dir.Write("test.sfc", TestRom(8));
        RetroArch retroArch(dir.path(), kCore, content);
        QVERIFY2(retroArch.WaitUntilPlaying(), retroArch.Log().c_str());
        Bytes state = MakeSaveState(11);
        Set(state, L::kMoney, 1000);
        Set(state, L::kBattles, 10);
        // The console is written by offsets into its work memory, so just that part is cut out of
        // the state.
        const Bytes memory(state.begin() + L::kWorkMemoryStart,
                           state.begin() + L::kWorkMemoryStart + L::kWorkMemorySize);
        QVERIFY(WriteConsole(retroArch, 0, memory));

        Editor editor;
        const QString source = QStringLiteral("retroarch://127.0.0.1:%1").arg(retroArch.Port());
        QVERIFY(LoadAndWait(*editor.window, source));
        QCOMPARE(editor.Box("txtMoney")->text(), QString("1000"));
        auto* follow = editor.Find<QAction>("mnuViewFollow");
        QVERIFY(follow != nullptr);
        QVERIFY(follow->isChecked());

        TypeInto(editor.Box("txtBattles"), "77");
        const auto money = L::kMoney;
        const auto battles = L::kBattles;
        // The field's offset counts from the start of the save state, so the start of the work
        // memory is taken off to get the offset WriteConsole wants.
        QVERIFY(
            WriteConsole(retroArch, money.offset - L::kWorkMemoryStart, Little(2222, money.width)));
        QVERIFY(WriteConsole(retroArch, battles.offset - L::kWorkMemoryStart,
                             Little(55, battles.width)));
        QTRY_COMPARE_WITH_TIMEOUT(editor.Box("txtMoney")->text(), QString("2222"), 8000);
        // The tooltip names the game's value beside the typed one. Waiting for it first shows that
        // the 55 has been read, so the 77 checked next was kept and not merely looked at too
        // early.
        QTRY_VERIFY_WITH_TIMEOUT(editor.Box("txtBattles")->toolTip().contains("55"), 4000);
        QCOMPARE(editor.Box("txtBattles")->text(), QString("77"));

        // Turned off, the game's changes wait for the player.
        follow->trigger();
        QVERIFY(!follow->isChecked());
        QVERIFY(
            WriteConsole(retroArch, money.offset - L::kWorkMemoryStart, Little(3333, money.width)));
        // Nothing is expected to happen, so there is no change to wait for. The pause gives a
        // follower still running time to bring in the 3333.
        QTest::qWait(2500);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("2222"));

        // A language picked builds the menus anew: the choice stays, and one follower reads.
        editor.Find<QAction>("mnuViewLanguage_de")->trigger();
        // The menus are rebuilt after the pick, so the test waits for the new title and then looks
        // the action up again, as the old pointer belongs to the old menu.
        QTRY_COMPARE(editor.Find<QMenu>("mnuFile")->title(), QString("&Datei"));
        follow = editor.Find<QAction>("mnuViewFollow");
        QVERIFY(!follow->isChecked());
        QCOMPARE(editor.window->findChildren<ui::GameFollower*>().size(), 1);
        editor.Find<QAction>("mnuViewLanguage_system")->trigger();
        QTRY_COMPARE(editor.Find<QMenu>("mnuFile")->title(), QString("&File"));
        follow = editor.Find<QAction>("mnuViewFollow");
        // Clears the remembered language, so the picks made here do not carry over to a later
        // start.
        ui::RememberLanguage({});

        // A game that stops answering stops the following, said so; the values stay.
        follow->trigger();
        // Following was switched on again while RetroArch still ran, so it is the lack of answers
        // that ends it.
        QVERIFY(retroArch.Stop());
        QTRY_VERIFY2_WITH_TIMEOUT(
            editor.window->statusBar()->currentMessage().startsWith("Stopped following"),
            qPrintable(editor.window->statusBar()->currentMessage()), 15000);
        QCOMPARE(editor.Box("txtBattles")->text(), QString("77"));
        qunsetenv("XDG_DATA_HOME");
    }
};

QTEST_MAIN(FollowTest)
#include "follow_test.moc"
