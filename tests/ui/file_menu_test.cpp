// File > Save As (the state with the player's edits into another file, wrapped as the file
// opened), File > Recent Files, Ctrl+Q, and several save states on the command line.

#include "ui_test_support.h"

#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"

#include "editing/load_file.h"
#include "ui/editor_app.h"
#include "ui/settings.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>

#include <filesystem>

#include <sys/stat.h>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::test::zsnes;
namespace fs = std::filesystem;

namespace {

// Builds on MakeSaveState(7) and overwrites two fields. The tests compare files on disk with a
// fresh SampleState(), so two calls with the same amount must give identical bytes. The battles
// count is never edited here, so it can show that a copy carries the untouched values too.
Bytes SampleState(std::uint32_t money = 5000) {
    Bytes image = MakeSaveState(7);
    Set(image, L::kMoney, money);
    Set(image, L::kBattles, 321);
    return image;
}

// Looks the action up by its object name. The callers use the result without a null check, so the
// name must belong to an action of the window.
QAction* Action(const Editor& editor, const char* name) {
    return editor.window->findChild<QAction*>(QString::fromLatin1(name));
}

// Reads the file through LoadFile with a session of its own, so the checks see what is on disk and
// not what the window remembers. For an archive, entry names the state to read.
LoadResult LoadOnly(const QString& path, EditorForm& form, const std::string& entry = {}) {
    EditingSession session;
    return LoadFile(path.toStdString(), form, session, entry);
}

// Save As with the dialog answering target, through its keys; returns the message box's text, or
// nothing when none opened.
QString SaveAs(Editor& editor, const QString& target) {
    editor.window->setSaveAsDialog([target](QWidget*, const QString&) { return target; });
    SeenMessage seen;
    // The result of AnswerModal is dropped on purpose: with or without a message box the call is
    // valid, and seen.text stays empty when none opened.
    AnswerModal(
        [&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); },
        ClickButton({}, &seen));
    return seen.text;
}

// The entries of File > Recent Files as the File menu shows them.
QStringList RecentEntries(const Editor& editor) {
    auto* file = editor.window->findChild<QMenu*>("mnuFile");
    // Emitted by hand so that whatever refreshes the entries when the menu opens runs without the
    // menu being put on screen.
    emit file->aboutToShow();
    QStringList paths;
    for (const QAction* action : editor.window->findChild<QMenu*>("mnuFileRecent")->actions()) {
        // Only actions that carry data count as files, so a separator or a plain command in the
        // same menu is left out.
        if (action->data().isValid())
            paths << action->data().toString();
    }
    return paths;
}

// The index counts from 0 while the visible label counts from 1, so index 0 is the entry labelled
// "&1 ". Unlike RecentEntries it emits no signal; the tests call RecentEntries first so that the
// entries are up to date.
QAction* RecentEntry(const Editor& editor, int index) {
    return editor.window->findChild<QAction*>(QStringLiteral("mnuFileRecent_%1").arg(index));
}

} // namespace

class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The recent files outlive a window, so without the
    // clearing, entries of an earlier test would upset the exact lists compared below.
    void init() { QSettings(QStringLiteral("ardentide"), QStringLiteral("ardentide")).clear(); }

    // Every format: the copy is wrapped as the file opened, holds the edit, and becomes the
    // window's file; the file opened keeps every byte.
    void saveAsWritesTheEditsWrappedAsTheFileOpened_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Bytes>("file");
        // The same work memory goes into every row, so one set of expected values serves all the
        // formats. The retroarch row wraps the very state that the snes9x row uses directly.
        const Bytes memory = WorkMemoryOf(SampleState());
        QTest::newRow("zsnes") << "game.zst" << SampleState();
        QTest::newRow("snes9x") << "game.000" << Snes9xStateWithRam(memory);
        QTest::newRow("retroarch") << "game.state" << RastateOf(Snes9xStateWithRam(memory));
        QTest::newRow("bsnes") << "game.bst" << Bst(BsnesV115Data(8192, memory));
        QTest::newRow("mesen") << "game.mss" << Mss(MssData(MesenRecords(memory)));
    }
    void saveAsWritesTheEditsWrappedAsTheFileOpened() {
        QFETCH(QString, name);
        QFETCH(Bytes, file);
        TempDir dir;
        const QString source = WriteState(dir, name.toStdString(), file);
        // The copy keeps the suffix of the file opened, so "game.000" is saved as "copy.000" and
        // "game.state" as "copy.state".
        const QString target =
            QString::fromStdString((dir.path() / "copy").string()) + "." + QFileInfo(name).suffix();
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, source));
        TypeInto(editor.Box("txtMoney"), "4242");
        // An empty text means that Save As finished without a message box.
        QCOMPARE(SaveAs(editor, target), QString());

        QCOMPARE(ReadBytes(source.toStdString()), file);
        // The copy is compared with a load of the source instead of fixed values, so the same
        // lines hold for every format. Money must differ as typed, while battles must match the
        // source.
        EditorForm before, copied;
        const LoadResult sourceLoad = LoadOnly(source, before);
        const LoadResult copyLoad = LoadOnly(target, copied);
        QCOMPARE(copyLoad.status, LoadStatus::Loaded);
        QCOMPARE(copyLoad.format, sourceLoad.format);
        QCOMPARE(copied.txtMoney, std::string("4242"));
        QCOMPARE(copied.txtBattles, before.txtBattles);

        QCOMPARE(editor.window->currentPath(), target);
        // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as written, so
        // it belongs in the expected text even when the window is unmodified.
        QVERIFY(editor.window->windowTitle().startsWith(QFileInfo(target).fileName() + "[*]"));
        QVERIFY(!editor.window->isWindowModified());
        QVERIFY(!Action(editor, "mnuEditUndo")->isEnabled());
        QCOMPARE(editor.window->statusBar()->currentMessage(),
                 "Saved as " + QFileInfo(target).fileName() + ".");
        QCOMPARE(RecentEntries(editor), (QStringList{target, source}));
        // A new file: nothing was replaced, so no backup.
        QVERIFY(!fs::exists(dir.path() / "ardentide-backups"));

        // From now on the window saves into the copy, with its backups beside it.
        TypeInto(editor.Box("txtMoney"), "17");
        PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(LoadOnly(target, copied).status, LoadStatus::Loaded);
        QCOMPARE(copied.txtMoney, std::string("17"));
        // Compared a second time because the plain save must follow the window to its new path.
        // Had the window kept the old path, the 17 would have landed in the source.
        QCOMPARE(ReadBytes(source.toStdString()), file);
        QVERIFY(fs::exists(dir.path() / "ardentide-backups"));
    }

    // An archive of several states is copied whole, the state picked changed, the others as
    // they were.
    void saveAsOfAnArchiveCopiesItWhole() {
        TempDir dir;
        // Each state gets its own amount, so a mix-up between the entries of the archive shows in
        // the money box.
        const auto bst = [](std::uint32_t money) {
            return Bst(BsnesV115Data(8192, WorkMemoryOf(SampleState(money))));
        };
        const std::vector<ZipEntry> entries{{"Quick/Slot 1.bst", bst(111)},
                                            {"Quick/Slot 2.bst", bst(222)},
                                            {"Quick/Slot 3.bst", bst(333)}};
        const Bytes archive = Zip(entries);
        const QString source = WriteState(dir, "game.bsz", archive);
        const QString target = QString::fromStdString((dir.path() / "other.bsz").string());
        Editor editor;
        // The middle state is picked so that there is an untouched neighbour on either side of it.
        // Naming the entry here settles which state is loaded.
        QVERIFY(LoadAndWait(*editor.window, source, "Quick/Slot 2.bst"));
        TypeInto(editor.Box("txtMoney"), "4242");
        QCOMPARE(SaveAs(editor, target), QString());

        QCOMPARE(ReadBytes(source.toStdString()), archive);
        const auto copied = ZipEntries(ReadBytes(target.toStdString()));
        // QCOMPARE leaves the test when the sizes differ, so the indexing below stays within the
        // list. The entries are matched by position, which means the copy must also keep their
        // order.
        QCOMPARE(copied.size(), entries.size());
        QVERIFY(copied[0].data == entries[0].data);
        QVERIFY(copied[2].data == entries[2].data);
        EditorForm form;
        QCOMPARE(LoadOnly(target, form, "Quick/Slot 2.bst").status, LoadStatus::Loaded);
        QCOMPARE(form.txtMoney, std::string("4242"));
        // The window goes on with the same state of the new archive.
        TypeInto(editor.Box("txtMoney"), "5");
        // A false result means that no box opened: the save neither failed nor asked again which
        // state is meant.
        QVERIFY(!AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                             ClickButton({})));
        QCOMPARE(LoadOnly(target, form, "Quick/Slot 2.bst").status, LoadStatus::Loaded);
        QCOMPARE(form.txtMoney, std::string("5"));
    }

    // A read-only file cannot be saved into; the message points to Save As, whose copy can be.
    void aCopyIsTheWayOutOfAReadOnlyFile() {
        TempDir dir;
        const QString source = WriteState(dir, "locked.zst", SampleState());
        // fs::permissions replaces the whole mode by default, leaving 0440: owner and group may
        // read, nobody may write.
        fs::permissions(source.toStdString(), fs::perms::owner_read | fs::perms::group_read);
        const QString target = QString::fromStdString((dir.path() / "unlocked.zst").string());
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, source));
        TypeInto(editor.Box("txtMoney"), "99");
        SeenMessage seen;
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                            ClickButton({}, &seen)));
        QVERIFY2(seen.text.contains("read-only"), qPrintable(seen.text));
        QVERIFY2(seen.text.contains("File > Save As..."), qPrintable(seen.text));

        QCOMPARE(SaveAs(editor, target), QString());
        QCOMPARE(ReadBytes(source.toStdString()), SampleState());
        QCOMPARE(Get(ReadBytes(target.toStdString()), L::kMoney), 99u);
        // The keyword struct is needed because stat is also the name of a function. The mask 0777
        // below drops the file type bits; the source's 0440 with the owner's write bit 0200 added
        // gives 0640.
        struct stat info {};
        QCOMPARE(::stat(target.toUtf8().constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0640u); // the source's, and its owner may write
        // A second edit and a plain save show that the window can go on working in the copy, which
        // the read-only source did not allow.
        TypeInto(editor.Box("txtMoney"), "98");
        QVERIFY(!AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                             ClickButton({})));
        QCOMPARE(Get(ReadBytes(target.toStdString()), L::kMoney), 98u);
    }

    // Over a file that exists (the dialog asked first), its content is kept as a backup; a copy
    // that cannot be written leaves everything as it was and says why.
    void saveAsIsAllOrNothing() {
        TempDir dir;
        const QString source = WriteState(dir, "game.zst", SampleState());
        const Bytes other = SampleState(1);
        const QString existing = WriteState(dir, "other.zst", other);
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, source));

        SaveOptions failing;
        // A probe that answers false makes the write fail, which gives a repeatable failure
        // without filling a real disk.
        failing.probe = [](std::size_t) { return false; };
        editor.window->document().setSaveOptions(failing);
        TypeInto(editor.Box("txtMoney"), "31");
        // Three targets fail in turn: a file that exists, a new name in the same folder, and a
        // name in a folder that does not exist. After each one the path, the typed text and the
        // modified flag must be unchanged, so the next attempt starts from the same state.
        for (const QString& target :
             {existing, QString::fromStdString((dir.path() / "new.zst").string()),
              QString::fromStdString((dir.path() / "no folder" / "new.zst").string())}) {
            const QString said = SaveAs(editor, target);
            // The message has to name the file that could not be written, not the one that is
            // open.
            QVERIFY2(said.contains(target), qPrintable(said));
            QCOMPARE(editor.window->currentPath(), source);
            QCOMPARE(editor.Box("txtMoney")->text(), QString("31"));
            QVERIFY(editor.window->isWindowModified());
        }
        QCOMPARE(ReadBytes(existing.toStdString()), other);
        QVERIFY(!fs::exists(dir.path() / "new.zst"));
        // The backup taken before the failed write is gone again.
        const fs::path backups = dir.path() / "ardentide-backups";
        // Either no folder or an empty one will do. The existence test must come first, because
        // is_empty throws for a path that does not exist.
        QVERIFY(!fs::exists(backups) || fs::is_empty(backups));

        // Default options take the failing probe away, so the same edit, still in the window, can
        // now be saved over the existing file.
        editor.window->document().setSaveOptions({});
        QCOMPARE(SaveAs(editor, existing), QString());
        QCOMPARE(Get(ReadBytes(existing.toStdString()), L::kMoney), 31u);
        QCOMPARE(ReadBytes(source.toStdString()), SampleState());
        // Only the start of the message is compared, up to the point where the backup's name goes
        // on after "other.zst.".
        QVERIFY(editor.window->statusBar()->currentMessage().startsWith(
            "Saved as other.zst. Backup: other.zst."));
        int kept = 0;
        for (const auto& entry : fs::directory_iterator(backups)) {
            QCOMPARE(ReadBytes(entry.path().string()), other);
            ++kept;
        }
        // Exactly one backup shows that the failed attempt on the same file left none behind and
        // that the successful one added its own.
        QCOMPARE(kept, 1);
    }

    // A file no layer recognises, opened anyway, is copied only after the question a save into
    // it asks: the copy would carry the game's values into whatever the file is.
    void saveAsOfAFileNoLayerRecognisesAsksFirst() {
        TempDir dir;
        Bytes archive = SampleState();
        SetBytes(archive, 0, {0x28, 0xB5, 0x2F, 0xFD}); // a Zstandard archive's start
        const QString source = WriteState(dir, "random.zst", archive);
        Editor editor;
        QVERIFY(AnswerModal([&] { LoadAndWait(*editor.window, source); },
                            ClickButton(QStringLiteral("Open anyway"))));
        TypeInto(editor.Box("txtMoney"), "77");
        const QString target = QString::fromStdString((dir.path() / "copy.zst").string());
        editor.window->setSaveAsDialog([target](QWidget*, const QString&) { return target; });
        const auto saveAs = [&] {
            PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        };

        SeenMessage seen;
        QVERIFY(AnswerModal(saveAs, ClickButton(QStringLiteral("Cancel"), &seen)));
        QVERIFY2(seen.text.contains(QStringLiteral("it starts with 28 B5 2F FD")),
                 qPrintable(seen.text));
        QVERIFY(!fs::exists(target.toStdString()));
        QCOMPARE(editor.window->currentPath(), source);

        QVERIFY(AnswerModal(saveAs, ClickButton(QStringLiteral("Save anyway"))));
        QCOMPARE(editor.window->currentPath(), target);
        Bytes expected = archive;
        Set(expected, L::kMoney, 77);
        QCOMPARE(ReadBytes(target.toStdString()), expected);
        QCOMPARE(ReadBytes(source.toStdString()), archive);
    }

    // Save As needs a file: none loaded, it cannot be chosen; the dialog cancelled writes nothing.
    void saveAsNeedsALoadedFile() {
        TempDir dir;
        Editor editor;
        QVERIFY(!Action(editor, "mnuFileSaveAs")->isEnabled());
        const QString source = WriteState(dir, "game.zst", SampleState());
        QVERIFY(LoadAndWait(*editor.window, source));
        QVERIFY(Action(editor, "mnuFileSaveAs")->isEnabled());
        TypeInto(editor.Box("txtMoney"), "1");
        // The edit above gives the window something to write, so the cancelled dialog is the only
        // reason that nothing is written.
        QCOMPARE(SaveAs(editor, QString()), QString());
        QCOMPARE(editor.window->currentPath(), source);
        // One directory entry means only game.zst is there: neither a copy nor a backup folder has
        // appeared.
        QCOMPARE(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    }

    // The last eight files opened, newest first, each once; a file that is gone says so and
    // leaves the list; Clear empties it; every window shares it, and it outlives the window.
    void recentFilesKeepTheLastEightNewestFirst() {
        TempDir dir;
        QStringList paths;
        // Ten files are two more than the list holds. Each state's money equals its number, so the
        // money box tells which file was loaded.
        for (int i = 0; i < 10; ++i)
            paths << WriteState(dir, "state" + std::to_string(i) + ".zst", SampleState(i));
        {
            Editor editor;
            QVERIFY(!editor.window->findChild<QMenu*>("mnuFileRecent")->menuAction()->isEnabled() ||
                    RecentEntries(editor).isEmpty());
            for (const QString& path : paths)
                QVERIFY(LoadAndWait(*editor.window, path));
            // After the loop the list runs from state9 down to state2, with state0 and state1
            // pushed out. Opening state4 again moves it to the front without a second entry, so no
            // further file drops off.
            QVERIFY(LoadAndWait(*editor.window, paths[4]));
            QStringList expected{paths[4], paths[9], paths[8], paths[7],
                                 paths[6], paths[5], paths[3], paths[2]};
            QCOMPARE(RecentEntries(editor), expected);
            QVERIFY(RecentEntry(editor, 0)->text().startsWith("&1 "));
            QVERIFY(RecentEntry(editor, 0)->text().endsWith("state4.zst"));
            QCOMPARE(RecentEntry(editor, 1)->toolTip(), paths[9]);
        }
        // The first window was destroyed at the end of the block above, so this one can only know
        // the list from what was stored.
        Editor editor;
        QCOMPARE(RecentEntries(editor).value(0), paths[4]);

        // Index 2 of 4, 9, 8, ... is state8. Opening it makes the order 8, 4, 9, 7, 6, 5, 3, 2.
        RecentEntry(editor, 2)->trigger();
        WaitForWindows();
        QCOMPARE(editor.window->currentPath(), paths[8]);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("8"));
        QCOMPARE(RecentEntries(editor).value(0), paths[8]);

        fs::remove(paths[9].toStdString());
        SeenMessage seen;
        // Index 2 now means state9, the file just deleted, because the load of state8 moved the
        // entries ahead of it.
        QVERIFY(AnswerModal([&] { RecentEntry(editor, 2)->trigger(); }, ClickButton({}, &seen)));
        QVERIFY2(seen.text.contains(paths[9]), qPrintable(seen.text));
        QVERIFY2(seen.text.contains("no longer exists"), qPrintable(seen.text));
        QCOMPARE(editor.window->currentPath(), paths[8]);
        QVERIFY(!RecentEntries(editor).contains(paths[9]));
        // Eight entries less the deleted one leave seven; files pushed out earlier do not come
        // back to fill the gap.
        QCOMPARE(RecentEntries(editor).size(), 7);

        editor.window->findChild<QAction*>("mnuFileRecentClear")->trigger();
        QCOMPARE(RecentEntries(editor), QStringList());
        QVERIFY(!editor.window->findChild<QMenu*>("mnuFileRecent")->menuAction()->isEnabled());
    }

    // A start or a load that changes no setting leaves the settings file as it is: rewriting it
    // (and flushing it to disk) each time cost every start its wait for the disk.
    void anUnchangedSettingLeavesTheSettingsFileAsItIs() {
        TempDir dir;
        const QString first = WriteState(dir, "first.zst", SampleState(1));
        const QString second = WriteState(dir, "second.zst", SampleState(2));
        Editor editor;
        editor.window->setZoom(150);
        QVERIFY(LoadAndWait(*editor.window, first));
        const QString file = ui::EditorSettings().fileName();
        const auto inode = [&file] {
            struct stat st {};
            return ::stat(file.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : ino_t{0};
        };
        const ino_t before = inode();
        QVERIFY(before != 0);
        // The list of one file is kept as a plain text, and the zoom as one: both still match.
        QVERIFY(LoadAndWait(*editor.window, first));
        editor.window->setZoom(150);
        Editor another;
        another.window->setZoom(150);
        QCOMPARE(inode(), before);
        QVERIFY(LoadAndWait(*editor.window, second));
        QVERIFY(inode() != before);
        QCOMPARE(RecentEntries(editor).mid(0, 2), (QStringList{second, first}));
    }

    // Ctrl+Q ends the program: every window closes, nothing is asked.
    void ctrlQClosesEveryWindowWithoutAsking() {
        Editor first, second;
        // The typed text gives the program something it could ask about, so the absence of a
        // question means more than it would with untouched windows.
        TypeInto(second.Box("txtMoney"), "5");
        QVERIFY(!AnswerModal([&] { PressOnWindow(*second.window, Qt::Key_Q, Qt::ControlModifier); },
                             ClickButton({})));
        // The Editor objects still own their windows after the close, so visibility can be asked
        // here.
        QVERIFY(!first.window->isVisible());
        QVERIFY(!second.window->isVisible());
    }

    // Each save state on the command line opens in a window of its own.
    void eachFileOfTheCommandLineOpensInAWindow() {
        TempDir dir;
        const QString a = WriteState(dir, "a.zst", SampleState(1));
        const QString b = WriteState(dir, "b.zst", SampleState(2));
        const QString c = WriteState(dir, "c.zst", SampleState(3));
        // The program name and the "--" are dropped, and the paths on both sides of "--" are taken
        // in the order given.
        const ui::StartOptions options = ui::ReadCommandLine({"ardentide", a, b, "--", c});
        QCOMPARE(options.saveStates, (QStringList{a, b, c}));
        ui::EditorWindow window;
        ui::Start(window, options);
        // The first path goes to the window passed to Start. The macro polls because the load need
        // not be finished when Start returns.
        QTRY_COMPARE(window.currentPath(), a);
        QStringList opened;
        // The macro evaluates the expression again on each try, so the lambda empties the list
        // before filling it. It sorts because topLevelWidgets() promises no order; the paths share
        // a folder, so b comes before c.
        QTRY_COMPARE_WITH_TIMEOUT(
            [&] {
                opened.clear();
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    auto* other = qobject_cast<ui::EditorWindow*>(widget);
                    if (other != nullptr && other != &window && other->isVisible())
                        opened << other->currentPath();
                }
                opened.sort();
                return opened;
            }(),
            (QStringList{b, c}), 5000);
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* other = qobject_cast<ui::EditorWindow*>(widget);
            if (other != nullptr && other != &window) {
                QCOMPARE(other->form().txtMoney,
                         other->currentPath() == b ? std::string("2") : std::string("3"));
                // Nothing in this test owns these windows, so they have to delete themselves when
                // closed.
                QVERIFY(other->testAttribute(Qt::WA_DeleteOnClose));
                // A different position keeps a new window from lying exactly over the first one.
                QVERIFY(other->pos() != window.pos());
                // Closing inside the loop is possible because topLevelWidgets() returns a list by
                // value and Qt defers the deletion of a window closed with this attribute.
                other->close();
            }
        }
    }
};

// Supplies main() with a QApplication. The moc file is included after it because a class with
// Q_OBJECT declared in a .cpp file needs its generated code in the same translation unit.
QTEST_MAIN(FileMenuTest)
#include "file_menu_test.moc"
