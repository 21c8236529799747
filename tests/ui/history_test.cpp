// Looking back from the window: Revert, the mark of unsaved edits, Restore Backup, Compare With,
// and the notice when another program rewrites the file.

#include "ui_test_support.h"

#include "lang/language.h"
#include "model/layout.h"
#include "stores/backups.h"
#include "support/retroarch.h"
#include "support/snes9x.h"
#include "support/standalone.h"
#include "ui/history_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::test::zsnes;

namespace {

// Saving by the keys opens a modal window that holds up the key press until it is answered.
// Whether one opened is not checked here, so tests prove the save by its results.
void SaveByKeys(Editor& editor) {
    AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                ClickButton(QString()));
}

// A table has no item at all for a cell that was never filled, so such a cell reads as empty text.
QString Cell(QTableWidget* table, int row, int column) {
    return table->item(row, column) != nullptr ? table->item(row, column)->text() : QString();
}

// Runs step and answers the modal windows that open meanwhile, one after another, with answers
// in order; any further one is closed unanswered. Returns how many opened.
int AnswerModals(const std::function<void()>& step,
                 const std::vector<std::function<void(QWidget*)>>& answers) {
    int opened = 0;
    // Becomes null when the window is destroyed, so a later dialog that happens to get the same
    // address still counts as a new one.
    QPointer<QWidget> last;
    QTimer poll;
    poll.setInterval(10);
    // A modal window keeps step from returning, but its own event loop still runs timers, and that
    // is how this gets to answer it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The poll finds the same window again every 10 ms while it stays open, and it must be
        // counted and answered just once.
        if (modal == nullptr || modal == last)
            return;
        // Noted before the answer runs, because an answer may run events itself and let the timer
        // fire again. The count goes up early for the same reason: a window opened from within an
        // answer gets the next answer, not the same one.
        last = modal;
        const auto index = static_cast<std::size_t>(opened++);
        if (index < answers.size())
            answers[index](modal);
        else
            modal->close();
    });
    poll.start();
    step();
    QCoreApplication::processEvents();
    poll.stop();
    return opened;
}

// The amount is also the seed, so two states made with different amounts are built from different
// seeds as well.
Bytes BstWithMoney(std::uint32_t money) {
    Bytes image = MakeSaveState(money);
    Set(image, L::kMoney, money);
    return Bst(BsnesV115Data(8192, WorkMemoryOf(image)));
}

} // namespace

// Each test makes its own editor and folder, so no file or backup passes from one to another. Most
// steps go through the keyboard shortcuts, as a player would take them.
class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void revertDropsUnsavedEditsAndTheTitleMarksThem() {
        Editor editor;
        const TempDir dir;
        Bytes image = MakeSaveState();
        Set(image, L::kMoney, 1200);
        QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "game.zst", image)));
        QVERIFY(!editor.window->isWindowModified());
        // Typing alone sets the mark; nothing has been written to the file yet.
        TypeInto(editor.Box("txtMoney"), "99");
        QVERIFY(editor.window->isWindowModified());
        PressOnWindow(*editor.window, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("1200"));
        QVERIFY(!editor.window->isWindowModified());

        // The other way to lose the mark: the same edit again, but saved instead of dropped.
        TypeInto(editor.Box("txtMoney"), "99");
        SaveByKeys(editor);
        QVERIFY(!editor.window->isWindowModified()); // saved: nothing left unsaved
    }

    void restoreBackupPutsTheChosenBackupBack() {
        Editor editor;
        const TempDir dir;
        Bytes image = MakeSaveState();
        Set(image, L::kMoney, 1200);
        const QString path = WriteState(dir, "game.zst", image);
        QVERIFY(LoadAndWait(*editor.window, path));
        TypeInto(editor.Box("txtMoney"), "5000");
        SaveByKeys(editor);
        // The file with 5000 in it, kept because the restore below replaces it and has to leave it
        // as a backup.
        const Bytes saved = ReadBytes(path.toStdString());

        QString details;
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_B, Qt::ControlModifier); },
                            [&](QWidget* modal) {
                                auto* dialog = qobject_cast<ui::BackupDialog*>(modal);
                                QVERIFY(dialog != nullptr);
                                // The one save made so far left one backup, the file as it was
                                // with 1200.
                                QCOMPARE(dialog->table()->rowCount(), 1);
                                // This column counts the controls in which the backup differs from
                                // the current state; only the money was edited.
                                QCOMPARE(Cell(dialog->table(), 0, 2), QString("1 control"));
                                // Copied while the dialog is open, since the click on Restore may
                                // end it.
                                details = dialog->details()->toPlainText();
                                QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
                            }));
        // Each control by its caption, as the tab shows it.
        QVERIFY2(details.contains(QStringLiteral("\nMoney: \"5000\" -> \"1200\"")),
                 qPrintable(details));
        // The controls' object names begin with txt, so none may show through in place of a
        // caption.
        QVERIFY2(!details.contains(QStringLiteral("txt")), qPrintable(details));
        // The whole file has to match byte for byte, not just the money that was changed.
        QCOMPARE(ReadBytes(path.toStdString()), image);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("1200"));
        // The content the restore replaced is a backup in turn.
        const auto backups = ListBackups(path.toStdString());
        QCOMPARE(backups.size(), std::size_t{2});
        // The newest backup comes first, so the front one is what the restore set aside, the state
        // with 5000.
        QCOMPARE(ReadBytes(backups.front().path), saved);
    }

    void compareWithShowsEveryDifferingControl() {
        Editor editor;
        const TempDir dir;
        Bytes mine = MakeSaveState(1);
        Set(mine, L::kMoney, 1200);
        // Copied before the edits that follow, so the two states differ in just what is set from
        // here on: money, one level and one enemy's HP.
        Bytes theirs = mine;
        Set(theirs, L::kMoney, 77);
        SetSlot(theirs, 2, test::zsnes::slot::kLevel, 9);
        // Set in both after the copy. The index counts from 0 and the caption from 1, so enemy 3
        // appears as Enemy #4, just as slot 2 above appears as Chr#3.
        Set(mine, L::EnemyHpLeft(3), 321);
        Set(theirs, L::EnemyHpLeft(3), 5);
        QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "mine.zst", mine)));
        // The editor takes this as the file the player chooses when Compare With asks for one.
        editor.pick = WriteState(dir, "theirs.zst", theirs);

        QStringList rows;
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_D, Qt::ControlModifier); },
                            [&](QWidget* modal) {
                                auto* dialog = qobject_cast<ui::CompareDialog*>(modal);
                                QVERIFY(dialog != nullptr);
                                QTableWidget* table = dialog->table();
                                for (int row = 0; row < table->rowCount(); ++row)
                                    rows << Cell(table, row, 0) + "|" + Cell(table, row, 1) + "|" +
                                                Cell(table, row, 2);
                                dialog->reject();
                            }));
        // Three edits, three rows: no control that is equal in both states may be listed.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], QString("Money|1200|77"));
        QCOMPARE(rows[1], QString("Enemy #4 HP (left)|321|5"));
        // The left level comes from the seed and not from the test, so only the caption and the 9
        // set in the other state are compared.
        QVERIFY2(rows[2].startsWith(QStringLiteral("Chr#3 Level|")) && rows[2].endsWith("|9"),
                 qPrintable(rows[2]));
    }

    // In the player's language, the tabs' own captions.
    void compareWithAndRestoreBackupNameControlsInThePlayersLanguage() {
        QVERIFY(lang::UseLanguage(QStringLiteral("de"), true));
        // The language holds for the whole program, and a failed check returns early, so a guard
        // sets English again on every way out. It is declared before the editor and therefore runs
        // after the editor is gone.
        const auto english = qScopeGuard([] { lang::UseLanguage(QStringLiteral("en"), true); });
        Editor editor;
        const TempDir dir;
        Bytes mine = MakeSaveState(1);
        Set(mine, L::kMoney, 1200);
        const QString path = WriteState(dir, "mine.zst", mine);
        QVERIFY(LoadAndWait(*editor.window, path));
        // Tab 0 is the general one, so tab 2 belongs to the second character, whose fields end in
        // _1.
        ClickTab(*editor.window, 2);
        TypeInto(editor.Box("txtHPR_1"), "77");
        SaveByKeys(editor);

        QString details;
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_B, Qt::ControlModifier); },
                            [&](QWidget* modal) {
                                auto* dialog = qobject_cast<ui::BackupDialog*>(modal);
                                QVERIFY(dialog != nullptr);
                                details = dialog->details()->toPlainText();
                                // Left without restoring, so the file keeps the 77 for the
                                // comparison that follows.
                                dialog->reject();
                            }));
        // The text stops at the opening quote because the backup's value comes from the seed.
        QVERIFY2(details.contains(QStringLiteral("\nHeld 2 LP (rechts): \"77\" -> \"")),
                 qPrintable(details));
        QVERIFY2(!details.contains(QStringLiteral("txt")), qPrintable(details));

        // The state as it was before the edit. The window holds the saved 77, so the HP is the one
        // control that differs.
        editor.pick = WriteState(dir, "theirs.zst", mine);
        QStringList names;
        QVERIFY(AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_D, Qt::ControlModifier); },
                            [&](QWidget* modal) {
                                auto* dialog = qobject_cast<ui::CompareDialog*>(modal);
                                QVERIFY(dialog != nullptr);
                                for (int row = 0; row < dialog->table()->rowCount(); ++row)
                                    names << Cell(dialog->table(), row, 0);
                                dialog->reject();
                            }));
        QCOMPARE(names, QStringList{QStringLiteral("Held 2 LP (rechts)")});
    }

    void restoreBackupAndCompareWithUseTheStateThePlayerOpened() {
        Editor editor;
        const TempDir dir;
        const QString path = WriteState(dir, "game.bsz",
                                        Zip({{"Quick/Slot 1.bst", BstWithMoney(111)},
                                             {"Quick/Slot 2.bst", BstWithMoney(222)}}));
        const Bytes original = ReadBytes(path.toStdString());
        const std::string second = "Quick/Slot 2.bst";
        // An archive with two states makes the window ask which to open. Slot 2 is picked because
        // taking the first slot by default would then show 111 instead of 222.
        QCOMPARE(AnswerModals([&] { LoadAndWait(*editor.window, path); }, {[&](QWidget* modal) {
                                  auto* question = qobject_cast<QInputDialog*>(modal);
                                  QVERIFY(question != nullptr);
                                  question->setTextValue(QString::fromStdString(second));
                                  question->accept();
                              }}),
                 1);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("222"));
        TypeInto(editor.Box("txtMoney"), "5000");
        SaveByKeys(editor);
        const Bytes saved = ReadBytes(path.toStdString());
        // Makes sure the save did change the archive; otherwise the comparison with the original
        // after the restore would prove nothing.
        QVERIFY(saved != original);

        // The backup's state of the same name is compared; restoring puts the whole archive back
        // and shows the same state again, without asking which.
        QString summary;
        // A count of exactly 1 covers the backup dialog alone. If the restore asked again which
        // state to show, that second window would make it 2.
        QCOMPARE(
            AnswerModals([&] { PressOnWindow(*editor.window, Qt::Key_B, Qt::ControlModifier); },
                         {[&](QWidget* modal) {
                             auto* dialog = qobject_cast<ui::BackupDialog*>(modal);
                             QVERIFY(dialog != nullptr);
                             QCOMPARE(dialog->table()->rowCount(), 1);
                             summary = Cell(dialog->table(), 0, 2);
                             QTest::mouseClick(dialog->restoreButton(), Qt::LeftButton);
                         }}),
            1);
        QCOMPARE(summary, QString("1 control"));
        QCOMPARE(ReadBytes(path.toStdString()), original);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("222"));
        // The picked entry has to survive the restore, since it tells the later Revert and Compare
        // With which state is meant.
        QCOMPARE(editor.window->document().entry(), second);
        // So does Revert.
        TypeInto(editor.Box("txtMoney"), "1");
        // No answers are given and no window may open: a question would be closed unanswered, but
        // counted.
        QCOMPARE(AnswerModals(
                     [&] { PressOnWindow(*editor.window, Qt::Key_R, Qt::ControlModifier); }, {}),
                 0);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("222"));

        // Compared with a backup of the archive: the state of the same name, without asking.
        const auto backups = ListBackups(path.toStdString());
        QCOMPARE(backups.size(), std::size_t{2});
        // The restore set aside the edited archive, so the newest backup holds 5000 in slot 2.
        QCOMPARE(ReadBytes(backups.front().path), saved);
        editor.pick = QString::fromStdString(backups.front().path);
        QStringList rows;
        QCOMPARE(
            AnswerModals([&] { PressOnWindow(*editor.window, Qt::Key_D, Qt::ControlModifier); },
                         {[&](QWidget* modal) {
                             auto* dialog = qobject_cast<ui::CompareDialog*>(modal);
                             QVERIFY(dialog != nullptr);
                             QTableWidget* table = dialog->table();
                             for (int row = 0; row < table->rowCount(); ++row)
                                 rows << Cell(table, row, 1) + "|" + Cell(table, row, 2);
                             dialog->reject();
                         }}),
            1);
        // The window went back to 222 with Revert and the backup holds 5000. Slot 1 would have
        // shown 111 on the right.
        QCOMPARE(rows, QStringList{"222|5000"});
    }

    void aRewriteByAnotherProgramOffersReload() {
        Editor editor;
        const TempDir dir;
        Bytes image = MakeSaveState();
        Set(image, L::kMoney, 1200);
        const QString path = WriteState(dir, "game.zst", image);
        QVERIFY(LoadAndWait(*editor.window, path));

        // The editor's own save is no news.
        TypeInto(editor.Box("txtBattles"), "5");
        SaveByKeys(editor);
        // A notice of the save would come through the event loop, so events run for a while before
        // the check that none has appeared.
        QTest::qWait(200);
        QVERIFY(editor.window->changeNotice()->isHidden());

        // An emulator writes the file anew.
        Set(image, L::kMoney, 4444);
        // Written beside the file and then renamed over it, so the path leads to a new file
        // instead of the old one changed in place.
        WriteState(dir, "game.zst.new", image);
        std::filesystem::rename(dir.path() / "game.zst.new", dir.path() / "game.zst");
        // Looks at whether the notice itself was hidden, which does not depend on the window being
        // on the screen.
        QTRY_VERIFY(!editor.window->changeNotice()->isHidden());
        auto* reload = editor.window->changeNotice()->findChild<QPushButton*>("reloadButton");
        QVERIFY(reload != nullptr);
        QTest::mouseClick(reload, Qt::LeftButton);
        WaitForWindows();
        QCOMPARE(editor.Box("txtMoney")->text(), QString("4444"));
        QVERIFY(editor.window->changeNotice()->isHidden());

        // And again, now that the watch follows the new file.
        Set(image, L::kMoney, 5555);
        WriteState(dir, "game.zst.new", image);
        std::filesystem::rename(dir.path() / "game.zst.new", dir.path() / "game.zst");
        QTRY_VERIFY(!editor.window->changeNotice()->isHidden());
    }
};

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
