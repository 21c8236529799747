// File > Find Save States...: the states in a home laid out as RetroArch keeps them and in a
// folder the player added (remembered), searched off the window's thread; Enter opens the one
// picked, a search can be cancelled.

#include "ui_test_support.h"

#include "formats/rzip_layer.h"
#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"
#include "ui/find_states_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <filesystem>
#include <fstream>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::test::zsnes;
namespace fs = std::filesystem;

namespace {

// The amount of money marks the state: each test gives its states different amounts, so the money
// shown later tells which one was opened. Only the work memory is returned, ready to be wrapped in
// another emulator's format.
Bytes Memory(std::uint32_t seed, std::uint32_t money) {
    Bytes image = MakeSaveState(seed);
    Set(image, L::kMoney, money);
    return WorkMemoryOf(image);
}

// Writes the file and dates it back by age hours, so that the order by time comes from the test
// and not from how fast the files were written.
void Put(const fs::path& path, const Bytes& bytes, int age) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed at the end of this statement. Were it still open below,
    // its last flush could renew the time just set.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(age));
}

// Waits by running the event loop, so the pane can take in what the search sends it. False means
// the search was still running after ten seconds.
bool SearchEnds(ui::FindStatesPane* pane) {
    return QTest::qWaitFor([pane] { return !pane->searching(); }, 10000);
}

} // namespace

// Both folders live as long as the test object, so a file one test puts under home is still there
// for the next.
class FindTest : public QObject {
    Q_OBJECT
    TempDir home;
    TempDir games;

private slots:
    void initTestCase() {
        // The default folders and the settings both follow HOME.
        qputenv("HOME", home.path().string().c_str());
        // Inherited from the shell, these variables could lead away from HOME to the real folders
        // of whoever runs the test.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("MEDNAFEN_HOME");
        ui::RememberStateFolders({});
    }

    void findListsTheStatesAndEnterOpensThePickedOne() {
        // Three hours old, so it is expected last, behind the archive that is one hour old.
        Put(home.path() / ".config/retroarch/states/Snes9x/game.state",
            layers::RzipCompress(RastateOf(Snes9xStateWithRam(Memory(2, 1111)))), 3);
        const fs::path bsz = games.path() / "snes/Game.bsz";
        // One file with two states has to give two rows, each with its entry in brackets after the
        // file's name.
        Put(bsz,
            Zip({{"Quick/Slot 1.bst", Bst(BsnesV115Data(8192, Memory(3, 2222)))},
                 {"Quick/Slot 2.bst", Bst(BsnesV115Data(8192, Memory(4, 3333)))}}),
            1);
        // The newest file of all but no state: if it were listed, the count of three below would
        // fail.
        Put(games.path() / "notes.txt", Bytes{'x'}, 0);
        ui::RememberStateFolders({QString::fromStdString(games.path().string())});

        Editor editor;
        QStringList rows, folders;
        // A failed check inside the answer leaves only that lambda, so the rows and folders are
        // copied out and compared after the dialog has closed.
        const bool opened = AnswerModal(
            [&] {
                PressOnWindow(*editor.window, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
            },
            [&](QWidget* modal) {
                auto* pane = modal->findChild<ui::FindStatesPane*>();
                QVERIFY(pane != nullptr);
                QVERIFY(SearchEnds(pane));
                for (int i = 0; i < pane->list()->topLevelItemCount(); ++i)
                    rows << pane->list()->topLevelItem(i)->text(3);
                for (int i = 0; i < pane->folders()->count(); ++i)
                    folders << pane->folders()->item(i)->text();
                // The second: the archive's first slot, saved before its second.
                pane->list()->setCurrentItem(pane->list()->topLevelItem(1));
                QTest::keyClick(pane->list(), Qt::Key_Return);
            });
        QVERIFY(opened);
        WaitForWindows();
        QCOMPARE(rows.size(), 3);
        QVERIFY2(rows[0].endsWith("Game.bsz [Quick/Slot 2.bst]"), qPrintable(rows.join('\n')));
        QVERIFY2(rows[1].endsWith("Game.bsz [Quick/Slot 1.bst]"), qPrintable(rows.join('\n')));
        QVERIFY2(rows[2].endsWith("Snes9x/game.state"), qPrintable(rows.join('\n')));
        QVERIFY2(folders.contains(
                     QString::fromStdString((home.path() / ".config/retroarch/states").string()) +
                     " (RetroArch)"),
                 qPrintable(folders.join('\n')));
        QVERIFY(folders.contains(QString::fromStdString(games.path().string())));
        // The path is the archive's for either slot. The money tells them apart: 2222 is slot 1,
        // 3333 would be slot 2 and 1111 the Snes9x state.
        QCOMPARE(editor.window->currentPath(), QString::fromStdString(bsz.string()));
        QCOMPARE(editor.window->form().txtMoney, std::string("2222"));
    }

    void theStartWithoutAFileOffersTheSearch() {
        // Age 0 makes this the newest state, so row 0 picked below is this one.
        Put(home.path() / ".config/retroarch/states/start.state",
            layers::RzipCompress(RastateOf(Snes9xStateWithRam(Memory(5, 4444)))), 0);
        ui::RememberStateFolders({});
        Editor editor;
        auto* find = editor.Find<QPushButton>("startFindStates");
        QVERIFY(find != nullptr);
        // Asks whether the hint would show within its window, whether or not the window itself is
        // on the screen.
        QVERIFY(editor.window->startHint()->isVisibleTo(editor.window.get()));
        const bool opened =
            AnswerModal([&] { find->click(); },
                        [&](QWidget* modal) {
                            auto* pane = modal->findChild<ui::FindStatesPane*>();
                            QVERIFY(pane != nullptr);
                            QVERIFY(SearchEnds(pane));
                            // No exact count, because the first test's game.state is still in the
                            // shared home.
                            QVERIFY(pane->list()->topLevelItemCount() >= 1);
                            pane->list()->setCurrentItem(pane->list()->topLevelItem(0));
                            QTest::keyClick(pane->list(), Qt::Key_Return);
                        });
        QVERIFY(opened);
        WaitForWindows();
        QCOMPARE(editor.window->form().txtMoney, std::string("4444"));
        // A state shown, the hint and its button go.
        QVERIFY(!editor.window->startHint()->isVisibleTo(editor.window.get()));
        fs::remove(home.path() / ".config/retroarch/states/start.state");
    }

    void aFolderAddedIsRememberedAndASearchCanBeCancelled() {
        ui::RememberStateFolders({});
        const TempDir added;
        // Two folders down, so the search finds it only by descending.
        Put(added.path() / "deep/er/game.zst", MakeSaveState(5), 0);
        ui::FindStatesPane pane;
        // Answers in place of the folder chooser. The lambda refers to added, which is declared
        // before the pane and so outlives it.
        pane.setFolderAsk([&](QWidget*, const QString&) {
            return QString::fromStdString(added.path().string());
        });
        QTest::mouseClick(pane.findChild<QPushButton*>("cmdAddFolder"), Qt::LeftButton);
        QVERIFY(SearchEnds(&pane));
        QCOMPARE(ui::RememberedStateFolders(),
                 QStringList{QString::fromStdString(added.path().string())});
        QCOMPARE(pane.list()->topLevelItemCount(), 1);

        // Enough files that the search is still walking when Cancel is pressed.
        for (int i = 0; i < 3000; ++i)
            Put(added.path() / "many" / (std::to_string(i) + ".bin"), Bytes(64, 1), 0);
        // A child of a window never shown is not visible, so without this the check of the Cancel
        // button would fail even during a search.
        pane.show();
        pane.search();
        QVERIFY(pane.cancelButton()->isVisible());
        QTest::mouseClick(pane.cancelButton(), Qt::LeftButton);
        QVERIFY(SearchEnds(&pane));
        // Only the start is compared, since the rest may depend on how far the search had come.
        QVERIFY2(pane.status()->text().startsWith("Search cancelled;"),
                 qPrintable(pane.status()->text()));
        QVERIFY(!pane.cancelButton()->isVisible());
    }
};

QTEST_MAIN(FindTest)
#include "find_test.moc"
