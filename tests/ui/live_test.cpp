// A game running in RetroArch in the window: File > Connect to a Running Game, the title naming
// the connection, F5 re-reading, a save written into the game, and the backup offered when a save
// fails midway; and the window that stays alive, says what it waits for and offers Cancel while
// the engine works.

#include "ui_test_support.h"

#include "model/layout.h"
#include "support/fake_retroarch.h"
#include "ui/connect_dialog.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::test::zsnes;

namespace {

// Cuts the work memory out of a save state image: kWorkMemorySize bytes from kWorkMemoryStart on.
// A fake game filled this way holds what Set put into the image. The image must reach to the end
// of that range, as the iterators are not checked.
Bytes WorkMemoryOf(const Bytes& image) {
    return Bytes(image.begin() + L::kWorkMemoryStart,
                 image.begin() + L::kWorkMemoryStart + L::kWorkMemorySize);
}

// The layout's offsets count from the start of a whole image, so the memory is first put behind
// kWorkMemoryStart zero bytes. Its byte 0 then lies where WorkMemoryOf took it from, and Get finds
// the money at kMoney.
std::uint32_t MoneyIn(const Bytes& memory) {
    Bytes image(L::kWorkMemoryStart, 0);
    image.insert(image.end(), memory.begin(), memory.end());
    return Get(image, L::kMoney);
}

} // namespace

// The tests of a waiting window share one pattern: a single-shot timer is armed before the call
// that waits, looks at the window from inside the event loop and stores what it sees in locals.
// The checks follow after the wait, because a failing QVERIFY inside a lambda would return from
// the lambda alone and let the test run on.
class LiveTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this slot once, before the tests. Test mode turns QStandardPaths away from the
    // user's own folders; the variable does the same for code that reads the environment itself.
    // Both must be set before the first window is made.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        ::setenv("XDG_DATA_HOME", data_.path().c_str(), 1);
    }

    // Takes one connection through its whole life, each step resting on the one before: 1200 is
    // loaded, 4321 is saved into the game, and 777 is read after the game has changed.
    void connectShowsTheRunningGameAndASaveWritesIntoIt() {
        Bytes image = MakeSaveState(4);
        Set(image, L::kMoney, 1200);
        FakeRetroArch retroArch(WorkMemoryOf(image));
        Editor editor;
        int asked = 0;
        // Stands in for the connect dialog and answers at once with the fake's address. The
        // counter proves that the key press came this way, and came once.
        editor.window->setConnectAsk([&](QWidget*) {
            ++asked;
            return QString::fromStdString(retroArch.Source());
        });
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(asked, 1);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("1200"));
        // windowTitle() gives the title as it was set, with Qt's "[*]" placeholder for the
        // modified mark still in it, so the expected text carries it too.
        QVERIFY(editor.window->windowTitle().startsWith(QString::fromStdString(retroArch.Source()) +
                                                        "[*] - "));

        TypeInto(editor.Box("txtMoney"), "4321");
        AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                    ClickButton(QString()));
        // Read from the fake's memory and not from the window: the edit must have arrived in the
        // game, and the game must be running again after the save.
        QCOMPARE(MoneyIn(retroArch.Memory()), 4321u);
        QVERIFY(retroArch.Playing());
        QVERIFY(editor.window->statusBar()->currentMessage().startsWith("Saved. Backup: test."));

        // The game changes by itself; F5 shows what it holds now.
        Bytes later = image;
        Set(later, L::kMoney, 777);
        retroArch.SetMemory(WorkMemoryOf(later));
        // The box still shows the saved 4321, as the change was made behind the window's back.
        // Without this check the 777 below would not prove that F5 did the reading.
        QCOMPARE(editor.Box("txtMoney")->text(), QString("4321"));
        PressOnWindow(*editor.window, Qt::Key_F5, Qt::NoModifier);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("777"));

        // A save without an edit writes nothing, and says so as a file's save does.
        const std::size_t commands = retroArch.Commands().size();
        AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                    ClickButton(QString()));
        QCOMPARE(editor.window->statusBar()->currentMessage(),
                 QString("Nothing to save: the file already holds these values."));
        // The commands from the remembered count on belong to this save. It may read the game as
        // it likes, but none of them may start with the write command; rfind with position 0 can
        // match at the very start alone.
        for (std::size_t i = commands; i < retroArch.Commands().size(); ++i)
            QVERIFY2(retroArch.Commands()[i].rfind("WRITE_CORE_MEMORY", 0) != 0,
                     retroArch.Commands()[i].c_str());
    }

    // A running game's memory is no state an emulator opens: Save As is not offered for it, but
    // the game is among the recent files, and its entry connects again.
    void aRunningGameHasNoSaveAsButIsARecentFile() {
        Bytes image = MakeSaveState(8);
        Set(image, L::kMoney, 1300);
        FakeRetroArch retroArch(WorkMemoryOf(image));
        const QString source = QString::fromStdString(retroArch.Source());
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, source));
        auto* saveAs = editor.window->findChild<QAction*>("mnuFileSaveAs");
        QVERIFY(!saveAs->isEnabled());
        int asked = 0;
        // Would hand over a path if asked, so a count still at 0 means that Save As turned back
        // before its question. The method is called directly below because the disabled action
        // would not get there.
        editor.window->setSaveAsDialog([&](QWidget*, const QString&) {
            ++asked;
            return QStringLiteral("/nonexistent/copy.zst");
        });
        // Leaves an unsaved edit, so that the refusal cannot come from there being nothing to
        // save. The 5 stays in this window: the second one below reads 1300 from the game.
        TypeInto(editor.Box("txtMoney"), "5");
        editor.window->fileSaveAs();
        QCOMPARE(asked, 0);
        QCOMPARE(editor.window->currentPath(), source);

        auto* file = editor.window->findChild<QMenu*>("mnuFile");
        // Stands in for opening the menu, which would block the test. The signal goes out before
        // the recent entries are looked up, here and in the second window.
        emit file->aboutToShow();
        auto* first = editor.window->findChild<QAction*>("mnuFileRecent_0");
        QVERIFY(first != nullptr);
        QCOMPARE(first->data().toString(), source);
        // A second window that has loaded nothing itself: its first recent entry can come only
        // from what the first window left behind.
        Editor other;
        emit other.window->findChild<QMenu*>("mnuFile")->aboutToShow();
        other.window->findChild<QAction*>("mnuFileRecent_0")->trigger();
        // The triggered entry starts a load that ends in the event loop, so the path and the money
        // are compared after the wait.
        WaitForWindows();
        QCOMPARE(other.window->currentPath(), source);
        QCOMPARE(other.Box("txtMoney")->text(), QString("1300"));
    }

    // The first of two writes goes through and the second is refused, which leaves the game half
    // changed. Restoring the backup must undo the half that was written.
    void aSaveThatFailsMidwayOffersTheBackup() {
        Bytes image = MakeSaveState(6);
        Set(image, L::kMoney, 1200);
        Set(image, L::kBattles, 10);
        FakeRetroArch retroArch(WorkMemoryOf(image));
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, QString::fromStdString(retroArch.Source())));
        TypeInto(editor.Box("txtMoney"), "99");
        // The two fields make two separate changed ranges. With the second write refused, the
        // message has to say that 1 of 2 was written.
        TypeInto(editor.Box("txtBattles"), "42");
        retroArch.RefuseWrite(2);
        SeenMessage seen;
        QVERIFY(
            AnswerModal([&] { editor.window->fileSave(); }, ClickButton("&Restore Backup", &seen)));
        QVERIFY(seen.text.contains("Written before that (1 of 2 changed ranges)"));
        // Compares the whole work memory and not just the two fields, so a restore that missed or
        // moved other bytes would show as well.
        QCOMPARE(retroArch.Memory(), WorkMemoryOf(image));
        QVERIFY(retroArch.Playing());
        // The window follows the restored game: the box is back at 1200 and the 99 typed before is
        // gone.
        QCOMPARE(editor.Box("txtMoney")->text(), QString("1200"));
    }

    // RetroArch started again with another game between the load and the save: the save writes
    // nothing into it, says why, and the edits stay for the game loaded.
    void aSaveIntoAnotherGameThanTheOneLoadedWritesNothing() {
        Bytes image = MakeSaveState(6);
        Set(image, L::kMoney, 1200);
        FakeRetroArch retroArch(WorkMemoryOf(image));
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, QString::fromStdString(retroArch.Source())));
        TypeInto(editor.Box("txtMoney"), "99");
        // Changes which game the fake says it runs and leaves its memory alone. The bytes still
        // match those loaded, so the game's identity is the one thing that can stop the save.
        retroArch.SetContent("other", "12345678");
        SeenMessage seen;
        QVERIFY(AnswerModal([&] { editor.window->fileSave(); }, ClickButton("", &seen)));
        QVERIFY2(seen.text.contains("the game running is not the one loaded"),
                 qPrintable(seen.text));
        QCOMPARE(retroArch.Memory(), WorkMemoryOf(image));
        QCOMPARE(editor.Box("txtMoney")->text(), QString("99"));
        // The failed save must not count as done: the 99 is still in the box and the window still
        // marked as modified.
        QVERIFY(editor.window->isWindowModified());
    }

    // Loads a file and edits it, then tries to connect to a fake that does not answer. The window
    // must keep working during the wait, and after Esc it must be as it was, the unsaved edit
    // included.
    void aSilentRetroArchLeavesTheWindowAliveAndEscCancelsWithNothingChanged() {
        const TempDir dir;
        Bytes image = MakeSaveState(4);
        Set(image, L::kMoney, 1200);
        const QString file = WriteState(dir, "g.zst", image);
        FakeRetroArch silent(WorkMemoryOf(MakeSaveState(5)));
        // A tamper function that returns no value drops the reply, so the load stays in its wait
        // until it is cancelled or gives up.
        silent.SetTamper([](int, const std::string&, const std::string&) { return std::nullopt; });
        const QString source = QString::fromStdString(silent.Source());
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, file));
        TypeInto(editor.Box("txtMoney"), "55");

        int ticks = 0;
        // Ticks only while the event loop runs. At 20 ms a tick, about ten can have passed when
        // the window is looked at after 200 ms; a load that held the window's thread would leave
        // the count at 0.
        QTimer ticker;
        ticker.setInterval(20);
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start();
        QString said;
        // Each flag starts with the value that fails its check, so a timer that did not fire
        // cannot pass for a good result.
        bool cancelOffered = false, saveUsable = true, boxUsable = true;
        int ticksWhileWaiting = 0;
        // Has to be armed before the load, since LoadAndWait comes back only when the wait is
        // over. The state is read before Esc is pressed, because the cancel changes it.
        QTimer::singleShot(200, [&] {
            said = editor.window->statusBar()->currentMessage();
            cancelOffered = editor.window->cancelButton()->isVisible() &&
                            editor.window->cancelButton()->isEnabled();
            saveUsable = editor.Find<QAction>("mnuFileSave")->isEnabled();
            boxUsable = editor.Box("txtMoney")->isEnabled();
            ticksWhileWaiting = ticks;
            PressOnWindow(*editor.window, Qt::Key_Escape, Qt::NoModifier);
        });
        bool loaded = true;
        // A cancelled load is no failure to tell in a message box.
        QVERIFY(
            !AnswerModal([&] { loaded = LoadAndWait(*editor.window, source); }, ClickButton("")));
        QVERIFY(!loaded);

        QCOMPARE(said, "Reading the running game at " + source + "...");
        QVERIFY(ticksWhileWaiting > 0);
        QVERIFY(cancelOffered);
        QVERIFY(!saveUsable);
        QVERIFY(!boxUsable);
        // Cancelled during the first wait for a reply: nothing more was sent, nothing changed.
        QCOMPARE(silent.Commands(), std::vector<std::string>{"GET_STATUS"});
        // The file loaded before is still the current one, and the box holds the typed 55, not the
        // 1200 on disk: the load did not touch the document before it had something to show.
        QCOMPARE(editor.window->currentPath(), file);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("55"));
        QVERIFY(editor.Box("txtMoney")->isEnabled());
        QVERIFY(editor.Find<QAction>("mnuFileSave")->isEnabled());
        QVERIFY(!editor.window->cancelButton()->isVisible());
        QVERIFY2(editor.window->statusBar()->currentMessage().contains("was cancelled"),
                 qPrintable(editor.window->statusBar()->currentMessage()));
    }

    // The connection works for the load and falls silent at the first write of the save. After the
    // cancel the message must tell what became of the game, and the edit must still be there.
    void aWriteThatGetsNoReplyIsCancelledAndTellsWhatItTook() {
        Bytes image = MakeSaveState(6);
        Set(image, L::kMoney, 1200);
        FakeRetroArch retroArch(WorkMemoryOf(image));
        const QString source = QString::fromStdString(retroArch.Source());
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, source));
        TypeInto(editor.Box("txtMoney"), "99");
        // RetroArch takes the write, but its reply never comes.
        retroArch.SetTamper(
            [](int, const std::string& c, const std::string& r) -> std::optional<std::string> {
                // Drops the reply to write commands alone. The others pass unchanged, so the save
                // gets through its earlier steps and ends up waiting at the write.
                if (c.rfind("WRITE_CORE_MEMORY", 0) == 0)
                    return std::nullopt;
                return r;
            });
        QString said;
        bool boxUsable = true;
        QTimer::singleShot(300, [&] {
            said = editor.window->statusBar()->currentMessage();
            boxUsable = editor.Box("txtMoney")->isEnabled();
            QTest::mouseClick(editor.window->cancelButton(), Qt::LeftButton);
        });
        SeenMessage seen;
        // Close leaves the game as the cancel found it, so the checks below see the paused game
        // and the edit, with no restore in between.
        QVERIFY(AnswerModal([&] { editor.window->fileSave(); }, ClickButton("&Close", &seen)));

        QCOMPARE(said, "Writing into the running game at " + source + "...");
        QVERIFY(!boxUsable);
        QVERIFY2(seen.text.contains("was cancelled. Nothing was written to the game."),
                 qPrintable(seen.text));
        QVERIFY2(seen.text.contains("The game is left paused."), qPrintable(seen.text));
        QVERIFY(!retroArch.Playing());
        // Kept in one local copy, so that begin and end belong to the same vector. A count of 1
        // means that the unanswered write was not sent again.
        const auto commands = retroArch.Commands();
        QCOMPARE(std::count_if(
                     commands.begin(), commands.end(),
                     [](const std::string& c) { return c.rfind("WRITE_CORE_MEMORY", 0) == 0; }),
                 1);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("99"));
    }

    // Both steps read the game before they show anything. Cancelled in that reading, they must
    // open no window and say in the status bar that nothing was done.
    void compareAndRestoreBackupReadTheGameAsideAndCancelShowsNothing() {
        const TempDir dir;
        const QString other = WriteState(dir, "other.zst", MakeSaveState(2));
        FakeRetroArch retroArch(WorkMemoryOf(MakeSaveState(6)));
        const QString source = QString::fromStdString(retroArch.Source());
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, source));
        editor.pick = other;
        // Set after the load, which needs its replies. From here on each reading of the game waits
        // until it is cancelled.
        retroArch.SetTamper(
            [](int, const std::string&, const std::string&) { return std::nullopt; });
        // Member pointers let both steps run through the same checks. The name tells in a failure
        // which of them it was, and the last text is the status expected after the cancel.
        const struct {
            const char* what;
            void (ui::EditorWindow::*step)();
            const char* after;
        } cases[] = {
            {"Compare With", &ui::EditorWindow::fileCompareWith,
             "Cancelled. Nothing was compared."},
            {"Restore Backup", &ui::EditorWindow::fileRestoreBackup,
             "Cancelled. Nothing was restored."},
        };
        for (const auto& c : cases) {
            QString said;
            // Armed anew in each pass, as a single shot fires once. It takes the message before
            // its click, which replaces it.
            QTimer::singleShot(200, [&] {
                said = editor.window->statusBar()->currentMessage();
                QTest::mouseClick(editor.window->cancelButton(), Qt::LeftButton);
            });
            // AnswerModal tells whether a modal window came up. False means that the cancelled
            // step ended without a result and without a question.
            const bool opened =
                AnswerModal([&] { (editor.window.get()->*c.step)(); }, ClickButton(""));
            QVERIFY2(!opened, c.what);
            QCOMPARE(said, "Reading the running game at " + source + "...");
            QCOMPARE(editor.window->statusBar()->currentMessage(), QString(c.after));
        }
    }

    // A close during a wait works in two steps: the call itself only asks the wait to end, and the
    // window goes once it has ended.
    void closingWhileWaitingCancelsAndClosesOnceTheWaitEnds() {
        FakeRetroArch silent(WorkMemoryOf(MakeSaveState(5)));
        silent.SetTamper([](int, const std::string&, const std::string&) { return std::nullopt; });
        Editor editor;
        bool openWhileWaiting = false;
        QTimer::singleShot(200, [&] {
            editor.window->close();
            // Read right after close(), still inside the wait: a window gone by now would have
            // closed under the running load.
            openWhileWaiting = editor.window->isVisible();
        });
        // The results are of no interest here. What counts is what the timer saw and that the
        // window goes afterwards.
        AnswerModal([&] { LoadAndWait(*editor.window, QString::fromStdString(silent.Source())); },
                    ClickButton(""));
        QVERIFY(openWhileWaiting);
        QCOMPARE(silent.Commands(), std::vector<std::string>{"GET_STATUS"});
        // Tries again for a while, because the window may close in a later turn of the event loop
        // than the one that ended the wait.
        QTRY_VERIFY(!editor.window->isVisible());
    }

    // A save under way is never cut short by closing the window: the window stays until the
    // file holds the edit, then closes.
    void closingDuringASaveClosesOnceTheFileIsWritten() {
        const TempDir dir;
        const QString file = WriteState(dir, "g.zst", MakeSaveState(3));
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, file));
        TypeInto(editor.Box("txtMoney"), "888");
        SaveOptions options;
        // Makes the save slow once. The lambda keeps its own flag, and exchange returns the old
        // true while leaving false: the first call sleeps 300 ms and later ones return at once.
        options.probe = [slow = true](std::size_t) mutable {
            if (std::exchange(slow, false))
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return true;
        };
        editor.window->document().setSaveOptions(options);
        editor.window->fileSave();
        // fileSave returns while the save is still under way. Were it over already, the close
        // below would test nothing.
        QVERIFY(editor.window->waiting());
        editor.window->close();
        QVERIFY(editor.window->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!editor.window->isVisible(), 10000);
        QVERIFY(!editor.window->waiting());
        // Read from disk after the window has gone: the 888 must be in the file although the close
        // was asked for before the save ended.
        QCOMPARE(Get(ReadBytes(file.toStdString()), L::kMoney), 888u);
    }

    // The probe holds the save until the timer has looked at the window. The look thus falls into
    // the save for certain, however fast the disk is.
    void aFileIsSavedAsideWhileTheWindowNamesIt() {
        const TempDir dir;
        const QString file = WriteState(dir, "g.zst", MakeSaveState(3));
        Editor editor;
        QVERIFY(LoadAndWait(*editor.window, file));
        TypeInto(editor.Box("txtMoney"), "777");
        // The write waits until the window has been seen waiting (or a while, should the save
        // hold the window's thread).
        std::atomic<bool> looked{false};
        // The probe and the timer's function use locals of this test by reference, so the save
        // must be over before the test returns. WaitForWindows below sees to that.
        SaveOptions options;
        options.probe = [&](std::size_t) {
            // Waits at most 200 times 10 ms, about two seconds. If the timer cannot run meanwhile,
            // the save still ends, and the checks fail where the test would otherwise hang.
            for (int i = 0; i < 200 && !looked; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return true;
        };
        editor.window->document().setSaveOptions(options);
        QString said;
        bool cancelOffered = true, shown = false;
        // Runs at the first turn of the event loop after fileSave has started the save. Raising
        // the flag comes last, so the save cannot go on while the window is still being read.
        QTimer::singleShot(0, [&] {
            said = editor.window->statusBar()->currentMessage();
            shown = editor.window->cancelButton()->isVisible();
            cancelOffered = editor.window->cancelButton()->isEnabled();
            looked = true;
        });
        editor.window->fileSave();
        WaitForWindows();
        QCOMPARE(said, QString("Saving g.zst..."));
        // Once the file is being replaced, the save goes to its end.
        QVERIFY(shown);
        QVERIFY(!cancelOffered);
        QVERIFY(editor.window->statusBar()->currentMessage().startsWith("Saved. Backup: g.zst."));
        QCOMPARE(Get(ReadBytes(file.toStdString()), L::kMoney), 777u);
    }

    // Each window's wait ends in its own time: a window's save finishes, its outcome shown,
    // while another window of the program still waits for a RetroArch that does not answer.
    void aSaveEndsWhileAnotherWindowWaitsForASilentGame() {
        const TempDir dir;
        const QString file = WriteState(dir, "g.zst", MakeSaveState(3));
        FakeRetroArch silent(WorkMemoryOf(MakeSaveState(5)));
        silent.SetTamper([](int, const std::string&, const std::string&) { return std::nullopt; });
        Editor saving, waiting;
        QVERIFY(LoadAndWait(*saving.window, file));
        TypeInto(saving.Box("txtMoney"), "777");
        // The write takes a moment, long enough for the other window to start waiting meanwhile.
        SaveOptions options;
        options.probe = [slow = true](std::size_t) mutable {
            if (std::exchange(slow, false))
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return true;
        };
        saving.window->document().setSaveOptions(options);

        // The status text is the sign that the outcome has been shown, which is later than the
        // file being written.
        const auto saved = [&] {
            return saving.window->statusBar()->currentMessage().startsWith("Saved. Backup: g.zst.");
        };
        // The times in order: the save starts at once and sleeps 200 ms, the other window starts
        // its wait after 50 ms, and that wait is cancelled after 2000 ms. The outcome should thus
        // show while the other window still waits.
        bool seenSaved = false, otherWaitedThen = false;
        QTimer watch;
        watch.setInterval(10);
        connect(&watch, &QTimer::timeout, [&] {
            // Takes the first sight of the outcome and ignores later ticks. Otherwise the cancel
            // after two seconds would overwrite what the other window was doing at that moment.
            if (seenSaved || !saved())
                return;
            seenSaved = true;
            otherWaitedThen = waiting.window->cancelButton()->isVisible();
        });
        watch.start();
        QTimer::singleShot(
            50, [&] { waiting.window->loadPath(QString::fromStdString(silent.Source())); });
        // The other window gives up well before the engine would.
        QTimer::singleShot(2000, [&] { waiting.window->cancelButton()->click(); });
        saving.window->fileSave();

        QTRY_VERIFY_WITH_TIMEOUT(seenSaved, 10000);
        QVERIFY2(otherWaitedThen,
                 "the save's outcome came only once the other window's wait ended");
        QCOMPARE(Get(ReadBytes(file.toStdString()), L::kMoney), 777u);
        QVERIFY(saving.Box("txtMoney")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!waiting.window->cancelButton()->isVisible(), 10000);
        // This window had loaded nothing before, so after the cancelled load its path is still
        // empty.
        QVERIFY(waiting.window->currentPath().isEmpty());
        QVERIFY2(waiting.window->statusBar()->currentMessage().contains("was cancelled"),
                 qPrintable(waiting.window->statusBar()->currentMessage()));
    }

    void theConnectDialogRemembersAndRefusesBadHosts() {
        QSettings().remove("live"); // what an earlier run remembered
        {
            // The block ends the first dialog before the next is made, so the second can know the
            // host and port only from what was stored.
            ui::ConnectDialog dialog;
            auto* host = dialog.findChild<QLineEdit*>("txtHost");
            auto* port = dialog.findChild<QSpinBox*>("txtPort");
            // The port offered when nothing is remembered, which is why the stored group is
            // removed first.
            QCOMPARE(port->value(), 55355);
            host->setText("bad host");
            dialog.accept();
            QVERIFY(dialog.source().isEmpty());
            // The dialog is not shown in this test, so isVisible() would be false for all its
            // parts. isVisibleTo asks whether the label would show if the dialog did.
            QVERIFY(dialog.findChild<QLabel*>("lblProblem")->isVisibleTo(&dialog));
            host->setText("game-box.lan");
            port->setValue(4000);
            // The same dialog must take a good host after it has refused a bad one, and build the
            // source from both fields.
            dialog.accept();
            QCOMPARE(dialog.source(), QString("retroarch://game-box.lan:4000"));
        }
        ui::ConnectDialog again;
        QCOMPARE(again.findChild<QLineEdit*>("txtHost")->text(), QString("game-box.lan"));
        QCOMPARE(again.findChild<QSpinBox*>("txtPort")->value(), 4000);
    }

private:
    // A member and not a local of initTestCase: the folder that XDG_DATA_HOME names has to stay
    // for as long as the tests run.
    TempDir data_;
};

// Makes the main function, with a QApplication, that runs the slots. The moc file is included
// below because the Q_OBJECT class is declared in a .cpp file and not in a header.
QTEST_MAIN(LiveTest)
#include "live_test.moc"
