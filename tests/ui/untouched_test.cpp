// What the player did not ask for stays as it is: values longer than their box, the General
// panel's orders of another file, the name of a character picked in a slot; and what the window
// tells the player: texts not stored as typed, a state of another game, the file in the title and
// the save in the status bar.

#include "ui_test_support.h"

#include "lang/language.h"
#include "model/layout.h"
#include "stores/backups.h"
#include "ui/list_box.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::test::zsnes;
namespace S = ardentide::test::zsnes::slot;

namespace {

// A boss with more hit points than its box takes characters, and more hours than two digits.
Bytes LongValuesState() {
    Bytes image = MakeSaveState(11);
    Set(image, L::EnemyHpLeft(0), 12000);
    Set(image, L::EnemyHpRight(3), 65535);
    Set(image, L::kTimeHours, 123);
    SetSlot(image, 2, S::kHpLeft, 54321);
    return image;
}

// Saves with Ctrl+S, answering any message box that opens with its only button.
void SaveByKeys(Editor& editor) {
    AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                ClickButton(QString()));
}

// Saves with Ctrl+S and answers the message box that opens, keeping its list of the texts not
// stored as typed in details; false when no box opened.
bool SaveReadingNotes(Editor& editor, SeenMessage& seen, QString& details) {
    return AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                       [&](QWidget* modal) {
                           if (auto* box = qobject_cast<QMessageBox*>(modal))
                               details = box->informativeText();
                           ClickButton(QString(), &seen)(modal);
                       });
}

// The title as the window system shows it: "*" where the window has unsaved edits.
QString ShownTitle(const QWidget& window) {
    return window.windowTitle().replace(
        QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
}

std::vector<std::size_t> ChangedBytes(const Bytes& before, const QString& path) {
    return DifferingOffsets(before, ReadBytes(path.toStdString()));
}

} // namespace

class UntouchedTest : public QObject {
    Q_OBJECT
private slots:
    void longValuesAreShownWholeAndSavedUnchanged() {
        Editor editor;
        const TempDir dir;
        const Bytes image = LongValuesState();
        const QString path = WriteState(dir, "game.zst", image);
        QVERIFY(LoadAndWait(*editor.window, path));
        QCOMPARE(editor.Box("txtEnemyHPL_0")->text(), QString("12000"));
        QCOMPARE(editor.Box("txtTimeH")->text(), QString("123"));
        QCOMPARE(editor.Box("txtHPL_2")->text(), QString("54321"));
        // Whole in sight too, not only whole in the box's text.
        QVERIFY(ShowsWhole(editor.Box("txtEnemyHPL_0")));
        QVERIFY(ShowsWhole(editor.Box("txtEnemyHPR_3")));
        ClickTab(*editor.window, 3);
        QVERIFY(ShowsWhole(editor.Box("txtHPL_2")));
        ClickTab(*editor.window, 0);

        SaveByKeys(editor);
        QCOMPARE(ChangedBytes(image, path), std::vector<std::size_t>{});

        // One edit elsewhere changes that edit's bytes and no other.
        TypeInto(editor.Box("txtMoney"), "4321");
        SaveByKeys(editor);
        const std::vector<std::size_t> money{L::kMoney.offset, L::kMoney.offset + 1,
                                             L::kMoney.offset + 2, L::kMoney.offset + 3};
        std::vector<std::size_t> changed = ChangedBytes(image, path);
        QVERIFY(!changed.empty());
        for (std::size_t offset : changed)
            QVERIFY2(offset >= L::kMoney.offset && offset < L::kMoney.end(),
                     qPrintable(QString::number(offset, 16)));
        QCOMPARE(Get(ReadBytes(path.toStdString()), L::kMoney), 4321u);
    }

    void theLimitStopsTypingButNotEditingDown() {
        Editor editor;
        const TempDir dir;
        QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "game.zst", LongValuesState())));
        QLineEdit* boss = editor.Box("txtEnemyHPL_0");
        QTest::mouseClick(boss, Qt::LeftButton);
        QTest::keyClick(boss, Qt::Key_End);
        QTest::keyClicks(boss, "9");
        QCOMPARE(boss->text(), QString("12000")); // no longer than it was
        QTest::keyClick(boss, Qt::Key_Backspace);
        QCOMPARE(boss->text(), QString("1200"));
        QTest::keyClicks(boss, "7");
        QCOMPARE(boss->text(), QString("1200")); // back within the limit, the limit holds
    }

    void ordersOfOneFileAreNotAppliedToTheNext() {
        Editor editor;
        const TempDir dir;
        const QString first = WriteState(dir, "first.zst", MakeSaveState(1));
        const Bytes secondImage = MakeSaveState(2);
        const QString second = WriteState(dir, "second.zst", secondImage);
        QVERIFY(LoadAndWait(*editor.window, first));
        QTest::mouseClick(editor.Find<QPushButton>("cmdTres"), Qt::LeftButton);
        QTest::mouseClick(editor.Find<QRadioButton>("optItem_3"), Qt::LeftButton);
        QTest::mouseClick(editor.Find<QCheckBox>("chkSkills_1"), Qt::LeftButton);
        SaveByKeys(editor);
        QCOMPARE(Get(ReadBytes(first.toStdString()), L::kTreasureFlags), 0xFFFFFFu);

        editor.pick = second;
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(editor.Find<QPushButton>("cmdTres")->text(), QString("OFF"));
        QVERIFY(editor.Find<QRadioButton>("optItem_0")->isChecked());
        QVERIFY(!editor.Find<QCheckBox>("chkSkills_1")->isChecked());
        TypeInto(editor.Box("txtBattles"), "77");
        SaveByKeys(editor);
        for (std::size_t offset : ChangedBytes(secondImage, second))
            QVERIFY2(offset >= L::kBattles.offset && offset < L::kBattles.end(),
                     qPrintable(QString::number(offset, 16)));
        QCOMPARE(Get(ReadBytes(second.toStdString()), L::kBattles), 77u);
    }

    // Each order is carried out by the next save only: its control returns to rest, the status
    // bar names what was done, and a later save that only changes the money draws no new list.
    void eachOrderIsCarriedOutByTheNextSaveOnly() {
        Editor editor;
        const TempDir dir;
        const QString path = WriteState(dir, "game.zst", MakeSaveState(3));
        QVERIFY(LoadAndWait(*editor.window, path));
        QTest::mouseClick(editor.Find<QRadioButton>("optItem_2"), Qt::LeftButton);
        QTest::mouseClick(editor.Find<QPushButton>("cmdTres"), Qt::LeftButton);
        QTest::mouseClick(editor.Find<QCheckBox>("chkSkills_2"), Qt::LeftButton);
        SaveByKeys(editor);
        const QString report = editor.window->statusBar()->currentMessage();
        QVERIFY2(report.startsWith(QStringLiteral("Saved. Carried out: a random item list, every "
                                                  "treasure taken, all summons for Klarth. "
                                                  "Backup: game.zst.")),
                 qPrintable(report));
        QCOMPARE(editor.Find<QPushButton>("cmdTres")->text(), QString("OFF"));
        QVERIFY(editor.Find<QRadioButton>("optItem_0")->isChecked());
        QVERIFY(!editor.Find<QCheckBox>("chkSkills_2")->isChecked());
        QVERIFY(!editor.window->isWindowModified());
        const Bytes carried = ReadBytes(path.toStdString());
        QCOMPARE(Get(carried, L::kTreasureFlags), 0xFFFFFFu);

        TypeInto(editor.Box("txtMoney"), "4321");
        SaveByKeys(editor);
        for (std::size_t offset : ChangedBytes(carried, path))
            QVERIFY2(offset >= L::kMoney.offset && offset < L::kMoney.end(),
                     qPrintable(QString::number(offset, 16)));
        QCOMPARE(Get(ReadBytes(path.toStdString()), L::kMoney), 4321u);
        QVERIFY2(editor.window->statusBar()->currentMessage().startsWith(
                     QStringLiteral("Saved. Backup: game.zst.")),
                 qPrintable(editor.window->statusBar()->currentMessage()));
    }

    void aPickedCharacterShowsAndSavesItsStoredName() {
        Editor editor;
        const TempDir dir;
        Bytes image = MakeSaveState(4);
        SetSlot(image, 1, S::kCharacter, 2);
        SetBytes(image, L::RosterName(6).offset, {43, 65, 82, 76, 255, 255, 255, 255}); // Karl
        const QString path = WriteState(dir, "game.zst", image);
        QVERIFY(LoadAndWait(*editor.window, path));
        ClickTab(*editor.window, 2);
        auto* list = editor.Find<ui::ListBox>("cboCharacter_1");
        QTest::mouseClick(list, Qt::LeftButton);
        QTest::keyClick(list->view(), Qt::Key_End);
        QTest::keyClick(list->view(), Qt::Key_Up);
        QTest::keyClick(list->view(), Qt::Key_Return);
        QCOMPARE(list->currentIndex(), 6);
        QCOMPARE(editor.Box("txtName_1")->text(), QString("Karl"));
        SaveByKeys(editor);
        const Bytes saved = ReadBytes(path.toStdString());
        QCOMPARE(GetSlot(saved, 1, S::kCharacter), 6u);
        // Neither the new character's name nor the old one's was written over.
        for (int c : {2, 6}) {
            const L::Range name = L::RosterName(c);
            for (std::size_t i = name.offset; i < name.end(); ++i)
                QCOMPARE(saved[i], image[i]);
        }
    }

    // The notes name each box by its caption and its slot as the tabs count them, in the
    // player's language; the object names are the command line's.
    void textsNotStoredAsTypedAreListedAfterTheSave_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("en") << "en"
                            << "Not stored as typed"
                            << QStringList{"Money: \"abc\" is not a number; kept 1200",
                                           "Chr#1 ATK: \"xy\" is not a number; stored 0",
                                           "Enemy #2 HP (right): \"-5\" is out of range"};
        QTest::newRow("de") << "de" << QString()
                            << QStringList{"Geld: \"abc\" ist keine Zahl; beibehalten: 1200",
                                           "Held 1 ANG: \"xy\" ist keine Zahl; gespeichert: 0",
                                           "Gegner 2 LP (rechts): \"-5\""};
    }
    void textsNotStoredAsTypedAreListedAfterTheSave() {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QStringList, lines);
        QVERIFY(lang::UseLanguage(code, true));
        const auto english = qScopeGuard([] { lang::UseLanguage(QStringLiteral("en"), true); });
        Editor editor;
        const TempDir dir;
        Bytes image = MakeSaveState(5);
        Set(image, L::kMoney, 1200);
        const QString path = WriteState(dir, "game.zst", image);
        QVERIFY(LoadAndWait(*editor.window, path));
        TypeInto(editor.Box("txtMoney"), "abc");
        TypeInto(editor.Box("txtEnemyHPR_1"), "-5");
        ClickTab(*editor.window, 1);
        TypeInto(editor.Box("txtATK_0"), "xy");
        SeenMessage seen;
        QString details;
        QVERIFY(SaveReadingNotes(editor, seen, details));
        if (!title.isEmpty())
            QCOMPARE(seen.title, title);
        for (const QString& line : lines)
            QVERIFY2(details.contains(line), qPrintable(details));
        for (const char* name : {"txt", "cbo", ".0", ".1"})
            QVERIFY2(!details.contains(QLatin1String(name)), qPrintable(details));
        QVERIFY(editor.window->statusBar()->currentMessage().contains(QStringLiteral("game.zst")));
        QCOMPARE(Get(ReadBytes(path.toStdString()), L::kMoney), 1200u);
    }

    // An emptied name box is no name: the save keeps the stored one and says so.
    void anEmptiedNameBoxKeepsTheStoredName() {
        Editor editor;
        const TempDir dir;
        const Bytes image = MakeSaveState(5);
        const QString path = WriteState(dir, "game.zst", image);
        QVERIFY(LoadAndWait(*editor.window, path));
        ClickTab(*editor.window, 2);
        QLineEdit* name = editor.Box("txtName_1");
        const QString stored = name->text();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        QCOMPARE(name->text(), QString());
        SeenMessage seen;
        QString details;
        QVERIFY(SaveReadingNotes(editor, seen, details));
        QCOMPARE(details, QStringLiteral("Chr#2 Name: \"\" is no name: a name needs one letter at "
                                         "least; kept \"%1\"")
                              .arg(stored));
        QCOMPARE(name->text(), stored);
        QCOMPARE(ReadBytes(path.toStdString()), image);
    }

    void aStateOfAnotherGameIsOpenedOnlyWhenThePlayerSaysSo() {
        Editor editor;
        const TempDir dir;
        Bytes other = MakeSaveState(6);
        for (int c = 1; c <= L::kCharacterCount; ++c)
            SetBytes(other, L::RosterName(c).offset, {0, 0, 0, 0, 0, 0, 0, 0});
        const QString path = WriteState(dir, "other.zst", other);

        SeenMessage seen;
        QVERIFY(AnswerModal([&] { LoadAndWait(*editor.window, path); },
                            ClickButton(QStringLiteral("Cancel"), &seen)));
        QVERIFY2(seen.text.contains(QStringLiteral("may not be a save state of Ardentide")),
                 qPrintable(seen.text));
        QVERIFY(editor.window->currentPath().isEmpty());
        QVERIFY(!editor.Find<QAction>("mnuFileSave")->isEnabled());

        QVERIFY(AnswerModal([&] { LoadAndWait(*editor.window, path); },
                            ClickButton(QStringLiteral("Open anyway"))));
        QCOMPARE(editor.window->currentPath(), path);
    }

    void aFileNoLayerRecognisesIsOpenedAndSavedOnlyAfterTheQuestion() {
        Editor editor;
        const TempDir dir;
        // A Zstandard archive named like a state: it passes the check for a state of the game,
        // but nothing says it is a save state at all.
        Bytes archive = MakeSaveState(7);
        SetBytes(archive, 0, {0x28, 0xB5, 0x2F, 0xFD});
        const QString path = WriteState(dir, "random.zst", archive);

        SeenMessage seen;
        QVERIFY(AnswerModal([&] { LoadAndWait(*editor.window, path); },
                            ClickButton(QStringLiteral("Cancel"), &seen)));
        QCOMPARE(seen.title, QString("Not a state of this game?"));
        QVERIFY2(seen.text.contains(QStringLiteral("it starts with 28 B5 2F FD")),
                 qPrintable(seen.text));
        QVERIFY(editor.window->currentPath().isEmpty());

        QVERIFY(AnswerModal([&] { LoadAndWait(*editor.window, path); },
                            ClickButton(QStringLiteral("Open anyway"))));
        QCOMPARE(editor.window->currentPath(), path);

        // Opening it was no leave to write into it: each save asks again.
        TypeInto(editor.Box("txtMoney"), "5");
        const auto save = [&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); };
        seen = {};
        QVERIFY(AnswerModal(save, ClickButton(QStringLiteral("Cancel"), &seen)));
        QVERIFY2(seen.text.contains(QStringLiteral("it starts with 28 B5 2F FD")),
                 qPrintable(seen.text));
        QCOMPARE(ReadBytes(path.toStdString()), archive);
        QVERIFY(!std::filesystem::exists(dir.path() / kBackupFolderName));

        QVERIFY(AnswerModal(save, ClickButton(QStringLiteral("Save anyway"))));
        QCOMPARE(Get(ReadBytes(path.toStdString()), L::kMoney), 5u);
        TypeInto(editor.Box("txtMoney"), "6");
        QVERIFY(AnswerModal(save, ClickButton(QStringLiteral("Cancel"))));
        QCOMPARE(Get(ReadBytes(path.toStdString()), L::kMoney), 5u);
    }

    void theRealStateOfAnotherGameAsks() {
        std::optional<std::string> fixture;
        try {
            fixture = SharedFixture("other-game-zsnes-v143.zst");
        } catch (const MissingSharedFixture& missing) {
            QFAIL(missing.what()); // as CI runs it, where ../shared must be there
        }
        if (!fixture)
            QSKIP("../shared/fixtures is absent; the other game's state needs it");
        Editor editor;
        const TempDir dir;
        const QString path = WriteState(dir, "other.zst", ReadBytes(*fixture));
        SeenMessage seen;
        QVERIFY(AnswerModal([&] { LoadAndWait(*editor.window, path); },
                            ClickButton(QStringLiteral("Cancel"), &seen)));
        QCOMPARE(seen.title, QString("Not a state of this game?"));
        QVERIFY(editor.window->currentPath().isEmpty());
    }

    void theTitleNamesTheFileAndSaveWaitsForOne() {
        Editor editor;
        QVERIFY(!editor.Find<QAction>("mnuFileSave")->isEnabled());
        const TempDir dir;
        QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "game.zst", MakeSaveState())));
        QCOMPARE(ShownTitle(*editor.window),
                 QString("game.zst - Ardentide Save State Editor v1.1"));
        QVERIFY(editor.Find<QAction>("mnuFileSave")->isEnabled());
        TypeInto(editor.Box("txtMoney"), "4321");
        SaveByKeys(editor);
        QVERIFY2(editor.window->statusBar()->currentMessage().contains(
                     QStringLiteral("Saved. Backup: game.zst.")),
                 qPrintable(editor.window->statusBar()->currentMessage()));

        // The open dialog starts in the folder of the file being edited.
        QString startedAt;
        editor.window->setOpenDialog([&](QWidget*, const QString& start) {
            startedAt = start;
            return QString();
        });
        PressOnWindow(*editor.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(startedAt, QString::fromStdString(dir.path().string()));
    }
};

QTEST_MAIN(UntouchedTest)
#include "untouched_test.moc"
