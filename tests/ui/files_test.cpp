// Loading and saving through the window: a load fills every panel, an edit saved with Ctrl+S
// lands in the file and the window shows the file's values again; cancelling, saving with no file,
// files that cannot be used and files changed on disk.

#include "ui_test_support.h"

#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"

#include "model/item_catalogue.h"
#include "model/layout.h"
#include "ui/editor_app.h"
#include "ui/list_box.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

#include <filesystem>
#include <fstream>

using namespace ardentide;
using namespace ardentide::test;
namespace S = ardentide::test::zsnes::slot;

namespace {

// A state with values in every kind of field.
Bytes SampleState() {
    Bytes image = MakeSaveState(3);
    Set(image, test::zsnes::kMoney, 5000);
    // The two food fields are shown as one sum: 100 and 50 must appear as 150 in txtFood.
    Set(image, test::zsnes::kFoodFirst, 100);
    Set(image, test::zsnes::kFoodSecond, 50);
    Set(image, test::zsnes::kBattles, 321);
    Set(image, test::zsnes::kEra, 2);
    Set(image, test::zsnes::kTimeHours, 7);
    Set(image, test::zsnes::kTimeMinutes, 5);
    Set(image, test::zsnes::EnemyHpLeft(1), 1234);
    // The name is stored under roster number 1, not under party slot 0. Slot 0 shows it because
    // its kCharacter is set to 1 below. The bytes 33, 66, 67 must read as "Abc", and the 255s fill
    // the rest of the eight-byte name.
    SetBytes(image, test::zsnes::RosterName(1).offset, {33, 66, 67, 255, 255, 255, 255, 255});
    SetSlot(image, 0, S::kCharacter, 1);
    SetSlot(image, 0, S::kLevel, 40);
    SetSlot(image, 0, S::kHpLeft, 2310);
    SetSlot(image, 0, S::kConstitution, 118);
    SetSlot(image, 0, S::kExperience, 412880);
    SetSlot(image, 0, S::Equipment(0), 139);            // 139-Excalibur
    // Bit 8 selects the second bank, so the stored value is 23 + 256 = 279, which is the list
    // index the load test expects in cboACC2_0.
    SetSlot(image, 0, S::Equipment(6), 23 | (1u << 8)); // 23-Protect Ring of the second bank
    return image;
}

// A bsnes state whose money box shows money.
Bytes BstWithMoney(std::uint32_t money) {
    Bytes image = MakeSaveState(money);
    Set(image, test::zsnes::kMoney, money);
    return Bst(BsnesV115Data(8192, WorkMemoryOf(image)));
}

// Plays a file drop by hand: first the drag-enter event, which the window has to accept, then the
// drop at the same point. A failed QVERIFY returns only from this helper, so the drop is then not
// sent, and the calling test goes on to its own checks.
void DropOn(QWidget* window, const QString& path) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    const QPointF at(window->width() / 2.0, window->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns. That is why isAccepted can be read on the
    // next line, and why the mime data can live on the stack while both events point to it.
    QApplication::sendEvent(window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    WaitForWindows();
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the test
// of the same name. The class has no fields, and each test builds its own window, so the tests can
// run alone or in any order. A test steers the window through editor.pick, the path the open
// dialog gives back, and through AnswerModal, which runs an action and tells whether a message or
// question came up.
class FilesTest : public QObject {
    Q_OBJECT
private slots:
    void ctrlOLoadsThePickedFileIntoEveryPanel() {
        TempDir dir;
        Editor editor;
        editor.pick = WriteState(dir, "sample.zst", SampleState());
        // No modal window may appear, because a clean load has nothing to report. The open dialog
        // is not seen by AnswerModal; editor.dialogs counts it instead.
        QVERIFY(!AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier); },
                             ClickButton({})));
        QCOMPARE(editor.dialogs, 1);
        QCOMPARE(editor.window->currentPath(), editor.pick);

        QCOMPARE(editor.Box("txtMoney")->text(), QString("5000"));
        QCOMPARE(editor.Box("txtFood")->text(), QString("150"));
        QCOMPARE(editor.Box("txtBattles")->text(), QString("321"));
        // Hours and minutes are padded to two digits, so 7 and 5 read "07" and "05".
        QCOMPARE(editor.Box("txtTimeH")->text(), QString("07"));
        QCOMPARE(editor.Box("txtTimeM")->text(), QString("05"));
        QCOMPARE(editor.Box("txtEnemyHPL_1")->text(), QString("1234"));
        QCOMPARE(editor.Find<ui::ListBox>("cboAge")->currentText(), QString("2-Future"));
        QCOMPARE(editor.Find<ui::ListBox>("cboCharacter_0")->currentText(), QString("1-Cless"));
        QCOMPARE(editor.Box("txtName_0")->text(), QString("Abc"));
        QCOMPARE(editor.Box("txtLevel_0")->text(), QString("40"));
        QCOMPARE(editor.Box("txtHPL_0")->text(), QString("2310"));
        QCOMPARE(editor.Box("txtCON_0")->text(), QString("118"));
        QCOMPARE(editor.Box("txtExp_0")->text(), QString("412880"));
        QCOMPARE(editor.Find<ui::ListBox>("cboWEAP_0")->currentText(), QString("139-Excalibur"));
        QCOMPARE(editor.Find<ui::ListBox>("cboACC2_0")->currentIndex(), 256 + 23);
    }

    // Types values that can't be stored as they stand, then checks both the file and the window.
    // The window must follow the file, since a save ends by showing what was really written: "
    // 42" becomes 42, food 65535 becomes 65534 and constitution 300 becomes 255.
    void editThenCtrlSWritesTheFileAndShowsItAgain() {
        TempDir dir;
        Editor editor;
        editor.pick = WriteState(dir, "edit.zst", SampleState());
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier);

        TypeInto(editor.Box("txtMoney"), "  42");
        TypeInto(editor.Box("txtFood"), "65535");
        // The boxes of party slot 0 are edited after the switch to tab 1; money and food are typed
        // before it.
        ClickTab(*editor.window, 1);
        TypeInto(editor.Box("txtCON_0"), "300");
        TypeInto(editor.Box("txtName_0"), "Zed");
        TypeInto(editor.Box("txtLevel_0"), "41");
        QVERIFY(!AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                             ClickButton({})));

        const Bytes saved = ReadBytes(editor.pick.toStdString());
        QCOMPARE(Get(saved, test::zsnes::kMoney), 42u);
        // The typed total is spread over two fields, so only their sum is checked. For 65535 the
        // two together hold 65534, one less than was typed.
        QCOMPARE(Get(saved, test::zsnes::kFoodFirst) + Get(saved, test::zsnes::kFoodSecond),
                 65534u);
        // The typed 300 is cut to 255, not wrapped: keeping only the low byte would have left 44.
        QCOMPARE(GetSlot(saved, 0, S::kConstitution), 255u);
        QCOMPARE(GetSlot(saved, 0, S::kLevel), 41u);
        // The name is read from the same roster entry SampleState filled. The shorter or equal new
        // name must leave 255 in the five unused bytes, so nothing of the old one shows through.
        const test::zsnes::Offset name = test::zsnes::RosterName(1).offset;
        QCOMPARE(Bytes(saved.begin() + name, saved.begin() + name + 8),
                 (Bytes{58, 69, 68, 255, 255, 255, 255, 255}));
        // The weapon was not edited, so the save must carry it over unchanged.
        QCOMPARE(GetSlot(saved, 0, S::Equipment(0)), 139u);

        // The window shows what the file now holds: the blanks of the typed money are gone.
        QCOMPARE(editor.Box("txtMoney")->text(), QString("42"));
        QCOMPARE(editor.Box("txtFood")->text(), QString("65534"));
        QCOMPARE(editor.Box("txtName_0")->text(), QString("Zed"));
        QVERIFY(std::filesystem::exists(dir.path() / "ardentide-backups"));
    }

    // Ctrl+S pressed again and again writes the file once, for the one edit among them: the
    // backups keep what the file held before it.
    void savesWithoutAnEditTakeNoBackup() {
        TempDir dir;
        Editor editor;
        editor.pick = WriteState(dir, "again.zst", SampleState());
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier);
        const std::filesystem::path backups = dir.path() / "ardentide-backups";
        const auto backupCount = [&] {
            int count = 0;
            std::error_code none;
            // With an error_code the iterator does not throw when the folder does not exist yet;
            // it equals the end iterator, and the count is 0.
            for (std::filesystem::directory_iterator it(backups, none), end; it != end; ++it)
                ++count;
            return count;
        };
        // A QVERIFY that fails in here leaves only the lambda. The failure is still recorded, but
        // the test runs on.
        const auto save = [&] {
            QVERIFY(
                !AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                             ClickButton({})));
        };
        // Three saves with no edit since the load: each has to be silent, and together they must
        // leave the backup count at 0.
        for (int i = 0; i < 3; ++i)
            save();
        QCOMPARE(editor.window->statusBar()->currentMessage(),
                 QString("Nothing to save: the file already holds these values."));
        QCOMPARE(backupCount(), 0);

        TypeInto(editor.Box("txtMoney"), "42");
        save();
        QVERIFY(editor.window->statusBar()->currentMessage().startsWith("Saved. Backup: "));
        // After the one real save the window and the file agree again, so three more saves must
        // add nothing and the count stays at 1.
        for (int i = 0; i < 3; ++i)
            save();
        QCOMPARE(backupCount(), 1);
        QCOMPARE(Get(ReadBytes(editor.pick.toStdString()), test::zsnes::kMoney), 42u);
    }

    void saveWithNoFileDoesNothing() {
        Editor editor;
        // The leading blanks are a marker. A save that reloads turns "  42" into "42", so blanks
        // that survive show the box was not filled again.
        TypeInto(editor.Box("txtMoney"), "  7");
        const bool asked =
            AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                        ClickButton({}));
        QVERIFY(!asked);
        QCOMPARE(editor.window->currentPath(), QString());
        QCOMPARE(editor.Box("txtMoney")->text(), QString("  7")); // no reload happened
    }

    void cancelledOpenKeepsTheCurrentFile() {
        TempDir dir;
        Editor editor;
        editor.pick = WriteState(dir, "a.zst", SampleState());
        // Kept apart because editor.pick is emptied below to play the cancel, while the first path
        // is still needed for the checks.
        const QString first = editor.pick;
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier);
        // The second file exists but is never picked. It is there to show that the later save goes
        // to the first file: that one gets 99 and this one keeps 5000.
        const QString second = WriteState(dir, "b.zst", SampleState());

        TypeInto(editor.Box("txtMoney"), "99");
        editor.pick.clear(); // the player cancels the dialog
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(editor.dialogs, 2);
        QCOMPARE(editor.window->currentPath(), first);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("99"));

        PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Get(ReadBytes(first.toStdString()), test::zsnes::kMoney), 99u);
        QCOMPARE(Get(ReadBytes(second.toStdString()), test::zsnes::kMoney), 5000u);
    }

    // A good file is loaded first so that there is something to lose. Each unusable path must then
    // bring up a critical message that contains the path, and leave both the current path and the
    // shown values alone.
    void unusableFilesAreNamedWithTheReason() {
        TempDir dir;
        Editor editor;
        editor.pick = WriteState(dir, "good.zst", SampleState());
        const QString good = editor.pick;
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier);

        // Two ways to fail: a file of 100 zero bytes, too short to be a state, and a path where no
        // file exists.
        for (const QString& bad : {WriteState(dir, "short.zst", Bytes(100, 0)),
                                   QString::fromStdString((dir.path() / "missing.zst").string())}) {
            editor.pick = bad;
            SeenMessage seen;
            QVERIFY(
                AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier); },
                            ClickButton({}, &seen)));
            QVERIFY2(seen.text.contains(bad), qPrintable(seen.text));
            QCOMPARE(seen.icon, static_cast<int>(QMessageBox::Critical));
            // The file that loaded stays the current one, with its values.
            QCOMPARE(editor.window->currentPath(), good);
            QCOMPARE(editor.Box("txtMoney")->text(), QString("5000"));
        }
    }

    void aFailedSaveIsNamedAndChangesNothing() {
        TempDir dir;
        Editor editor;
        editor.pick = WriteState(dir, "stuck.zst", SampleState());
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier);
        SaveOptions failing;
        // The probe is asked during the save, and false makes the write fail, so the error path
        // runs without a full or broken disk. It has to be set on the document before Ctrl+S.
        failing.probe = [](std::size_t) { return false; }; // the disk refuses every write
        editor.window->document().setSaveOptions(failing);

        TypeInto(editor.Box("txtMoney"), "  8");
        SeenMessage seen;
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                            ClickButton({}, &seen)));
        QVERIFY2(seen.text.contains(editor.pick), qPrintable(seen.text));
        QCOMPARE(seen.icon, static_cast<int>(QMessageBox::Critical));
        // The whole file is compared, not just the money, so a partly written file would fail here
        // too.
        QCOMPARE(ReadBytes(editor.pick.toStdString()), SampleState());
        QCOMPARE(editor.Box("txtMoney")->text(), QString("  8")); // the edit is still there
    }

    // A file with another name (a hard link) is saved with a warning that the other name keeps the
    // content before the save; another program's write during the save refuses it, and the file
    // keeps that write.
    void theSaveSaysWhatOtherNamesAndOtherProgramsKeep() {
        TempDir dir;
        Editor editor;
        editor.pick = WriteState(dir, "linked.zst", SampleState());
        const std::filesystem::path other = dir.path() / "other-name.zst";
        // Both names lead to the same data at this point. Afterwards the picked name holds 42 and
        // the other still holds SampleState, which can only be if the save puts a new file under
        // the picked name and does not write into the shared data.
        std::filesystem::create_hard_link(editor.pick.toStdString(), other);
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier);
        TypeInto(editor.Box("txtMoney"), "42");
        SeenMessage seen;
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                            ClickButton({}, &seen)));
        QVERIFY2(seen.text.contains("other names"), qPrintable(seen.text));
        QCOMPARE(seen.icon, static_cast<int>(QMessageBox::Warning));
        QCOMPARE(Get(ReadBytes(editor.pick.toStdString()), test::zsnes::kMoney), 42u);
        QCOMPARE(ReadBytes(other.string()), SampleState());

        // The other program's content differs from SampleState in a single bit of the first byte.
        // Its money is still 5000, so the final comparison tells it from both the earlier save of
        // 42 and the refused 43.
        Bytes theirs = SampleState();
        theirs[0] ^= 1;
        SaveOptions meanwhile;
        // The probe receives the number of bytes written so far. It writes the other content once,
        // at 0, when the save has begun but nothing is written, and returns true so that the save
        // goes on and has to notice the change itself. The lambda holds references to editor and
        // theirs, so both must outlive the save.
        meanwhile.probe = [&](std::size_t written) {
            // Opening with in as well as binary keeps the existing file instead of emptying it.
            // The stream is a temporary that closes at the end of the statement, so the bytes are
            // in the file before the probe returns.
            if (written == 0)
                std::ofstream(editor.pick.toStdString(), std::ios::binary | std::ios::in)
                    .write(reinterpret_cast<const char*>(theirs.data()),
                           static_cast<std::streamsize>(theirs.size()));
            return true;
        };
        editor.window->document().setSaveOptions(meanwhile);
        TypeInto(editor.Box("txtMoney"), "43");
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                            ClickButton({}, &seen)));
        QVERIFY2(seen.text.contains("another program wrote it"), qPrintable(seen.text));
        QCOMPARE(seen.icon, static_cast<int>(QMessageBox::Critical));
        QCOMPARE(ReadBytes(editor.pick.toStdString()), theirs);
    }

    void aStateOfUnknownShapeLoadsWithAWarning() {
        TempDir dir;
        Bytes image = SampleState();
        // Only the first byte is changed. The state is then loaded with a warning, not refused
        // with a critical message, and the money still reads 5000.
        image[0] = 'X';
        Editor editor;
        editor.pick = WriteState(dir, "odd.zst", image);
        SeenMessage seen;
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier); },
                            ClickButton({}, &seen)));
        QVERIFY(seen.text.contains(editor.pick));
        QCOMPARE(seen.icon, static_cast<int>(QMessageBox::Warning));
        QCOMPARE(editor.Box("txtMoney")->text(), QString("5000"));
    }

    // Each row gives the button to press, the money the file must hold afterwards and the money
    // the window must show. The file holds 777 and the box 11 when the question comes: saving
    // anyway makes both 11, reloading makes both 777, and cancelling leaves them apart.
    void fileChangedOnDiskAsksFirst_data() {
        QTest::addColumn<QString>("answer");
        // The type has to match both the 11u and 777u in the rows and the QFETCH in the test, as
        // Qt Test checks column types when it runs.
        QTest::addColumn<quint32>("fileMoney");
        QTest::addColumn<QString>("shownMoney");
        QTest::newRow("save anyway") << "Save anyway" << 11u << "11";
        QTest::newRow("reload") << "Reload" << 777u << "777";
        QTest::newRow("cancel") << "Cancel" << 777u << "11";
    }
    void fileChangedOnDiskAsksFirst() {
        QFETCH(QString, answer);
        QFETCH(quint32, fileMoney);
        QFETCH(QString, shownMoney);
        TempDir dir;
        Editor editor;
        editor.pick = WriteState(dir, "live.zst", SampleState());
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier);
        Bytes changed = SampleState();
        Set(changed, test::zsnes::kMoney, 777); // the emulator saved over the file
        // Writing under the same name replaces the loaded file while the window still holds the
        // values it read before. This has to come after the load and before Ctrl+S, or there would
        // be no change to ask about.
        WriteState(dir, "live.zst", changed);

        TypeInto(editor.Box("txtMoney"), "11");
        SeenMessage seen;
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                            ClickButton(answer, &seen)));
        QVERIFY(seen.text.contains(editor.pick));
        QCOMPARE(seen.buttons, 3);
        QCOMPARE(Get(ReadBytes(editor.pick.toStdString()), test::zsnes::kMoney), fileMoney);
        QCOMPARE(editor.Box("txtMoney")->text(), shownMoney);
    }

    void droppedFileLoadsAsIfPicked() {
        TempDir dir;
        Editor editor;
        const QString path = WriteState(dir, "dropped.zs1", SampleState());
        DropOn(editor.window.get(), path);
        QCOMPARE(editor.window->currentPath(), path);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("5000"));
        // A drop goes straight to loading, so the open dialog must not have been shown at all.
        QCOMPARE(editor.dialogs, 0);
    }

    // The rows hold the arguments that come before the path. In the second, "--" ends the options,
    // and it must not be taken for a file itself: saveStates has to hold the path alone.
    void pathOnTheCommandLineLoadsAtStart_data() {
        QTest::addColumn<QStringList>("before");
        QTest::newRow("plain") << QStringList{"ardentide"};
        QTest::newRow("after --") << QStringList{"ardentide", "--"};
    }
    void pathOnTheCommandLineLoadsAtStart() {
        QFETCH(QStringList, before);
        TempDir dir;
        const QString path = WriteState(dir, "start.zst", SampleState());
        const ui::StartOptions options = ui::ReadCommandLine(before + QStringList{path});
        QCOMPARE(options.saveStates, QStringList{path});
        ui::EditorWindow window;
        ui::Start(window, options);
        // QTRY_COMPARE keeps running the event loop until the path appears or time runs out, so
        // the load may finish after Start has returned.
        QTRY_COMPARE(window.currentPath(), path);
        QCOMPARE(window.form().txtMoney, std::string("5000"));
    }

    // The archive stores slots 1, 2, 3, and the question must offer them as 3, 2, 1. The first
    // attempt is cancelled; the second picks the middle one, so neither the preselected entry nor
    // the first stored one could pass by chance.
    void anArchiveOfSeveralStatesAsksWhichOneNewestFirst() {
        TempDir dir;
        const std::vector<ZipEntry> entries{{"Quick/Slot 1.bst", BstWithMoney(111)},
                                            {"Quick/Slot 2.bst", BstWithMoney(222)},
                                            {"Quick/Slot 3.bst", BstWithMoney(333)}};
        Editor editor;
        editor.pick = WriteState(dir, "game.bsz", Zip(entries));

        // Cancelled: nothing is loaded and nothing else is said.
        QStringList offered;
        // The handler copies the offered names out before it rejects the question. If another kind
        // of window came up, offered would stay empty and the comparison below would fail as well.
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier); },
                            [&](QWidget* modal) {
                                auto* question = qobject_cast<QInputDialog*>(modal);
                                QVERIFY(question != nullptr);
                                offered = question->comboBoxItems();
                                question->reject();
                            }));
        QCOMPARE(offered,
                 (QStringList{"Quick/Slot 3.bst", "Quick/Slot 2.bst", "Quick/Slot 1.bst"}));
        QCOMPARE(editor.window->currentPath(), QString());
        QCOMPARE(editor.Box("txtMoney")->text(), QString());

        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier); },
                            [](QWidget* modal) {
                                auto* question = qobject_cast<QInputDialog*>(modal);
                                QVERIFY(question != nullptr);
                                // The newest state is preselected, so accepting at once would load
                                // slot 3 with 333. Changing the text to slot 2 must give 222.
                                QCOMPARE(question->textValue(), QString("Quick/Slot 3.bst"));
                                question->setTextValue("Quick/Slot 2.bst");
                                question->accept();
                            }));
        QCOMPARE(editor.window->currentPath(), editor.pick);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("222"));

        // The save rewrites the state that was picked, without asking again.
        TypeInto(editor.Box("txtMoney"), "4242");
        QVERIFY(!AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                             ClickButton({})));
        // The entries are compared by position, so the save must keep their number and order. Only
        // index 1, the picked state, may differ; its neighbours must keep their exact content.
        const auto saved = ZipEntries(ReadBytes(editor.pick.toStdString()));
        QCOMPARE(saved.size(), entries.size());
        QVERIFY(saved[0].data == entries[0].data);
        QVERIFY(saved[1].data != entries[1].data);
        QVERIFY(saved[2].data == entries[2].data);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("4242"));
    }

    // Checks the demo state through the window alone: five names in slot order, levels from 20 to
    // 40 inclusive, and a weapon past the first list entry for each member.
    void demoStateShowsAFullParty() {
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, QStringLiteral(ARDENTIDE_DEMO_STATE)));
        const QStringList names{"Cless", "Mint", "Chester", "Arche", "Klarth"};
        for (int slot = 0; slot < names.size(); ++slot) {
            QCOMPARE(editor.Box(QStringLiteral("txtName_%1").arg(slot))->text(), names[slot]);
            const int level = editor.Box(QStringLiteral("txtLevel_%1").arg(slot))->text().toInt();
            QVERIFY(level >= 20 && level <= 40);
            const auto* weapon = editor.Find<ui::ListBox>(QStringLiteral("cboWEAP_%1").arg(slot));
            QVERIFY(weapon->currentIndex() > 0);
        }
    }
};

// Supplies main with an application object, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FilesTest)
#include "files_test.moc"
