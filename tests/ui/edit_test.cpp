// The Edit menu: Undo and Redo of the player's edits, one step per finished edit of any control
// of the table of fields, and the clipboard of the focused box.

#include "ui_test_support.h"

#include "fields/field_table.h"
#include "ui/list_box.h"
#include "ui/widget_factory.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::test::zsnes;
namespace S = ardentide::test::zsnes::slot;

namespace {

// A state whose food count is stored in two halves (100 and 50): shown as 150, and written as
// 150 and 0 by a save that takes the box for changed.
Bytes SampleState() {
    Bytes image = MakeSaveState(5);
    Set(image, L::kMoney, 5000);
    Set(image, L::kFoodFirst, 100);
    Set(image, L::kFoodSecond, 50);
    Set(image, L::kBattles, 321);
    SetSlot(image, 0, S::kCharacter, 1);
    SetSlot(image, 1, S::kCharacter, 2);
    SetSlot(image, 1, S::kLevel, 30);
    return image;
}

QAction* Action(const Editor& editor, const char* name) {
    return editor.window->findChild<QAction*>(QString::fromLatin1(name));
}

void Undo(Editor& editor) {
    PressOnWindow(*editor.window, Qt::Key_Z, Qt::ControlModifier);
}

// Redo has two keys; both are tried in turn.
void Redo(Editor& editor, bool withY = false) {
    if (withY)
        PressOnWindow(*editor.window, Qt::Key_Y, Qt::ControlModifier);
    else
        PressOnWindow(*editor.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// Loads a sample state through the window; returns its path.
QString LoadSample(Editor& editor, const TempDir& dir) {
    const QString path = WriteState(dir, "edit.zst", SampleState());
    if (!LoadAndWait(*editor.window, path))
        qWarning("the sample state did not load");
    return path;
}

} // namespace

class EditTest : public QObject {
    Q_OBJECT
private slots:
    // Every control of every row of the table: its edit is undone, with what followed from it (a
    // character's portrait and name), and redone; the window's mark of unsaved edits follows.
    void everyControlOfTheTableUndoesAndRedoes() {
        TempDir dir;
        Editor editor;
        LoadSample(editor, dir);
        int tried = 0;
        for (const Field& row : FormControls()) {
            if (row.kind == ControlKind::Entries) // edited in View > Item List (item_list_test)
                continue;
            for (int element = 0; element < row.elements; ++element) {
                const QString name = ui::ControlName(row.name, element, row.elements);
                ClickTab(*editor.window, row.group == FieldGroup::Slot ? element + 1 : 0);
                QWidget* control = editor.window->findChild<QWidget*>(name);
                QVERIFY2(control != nullptr, qPrintable(name));
                const EditorForm before = editor.window->form();
                QVERIFY2(!editor.window->isWindowModified(), qPrintable(name));
                if (auto* box = qobject_cast<QLineEdit*>(control)) {
                    const QString typed = row.nameLetters                     ? QStringLiteral("Q")
                                          : box->text() == QLatin1String("7") ? QStringLiteral("8")
                                                                              : QStringLiteral("7");
                    TypeInto(box, typed);
                    QTest::keyClick(box, Qt::Key_Tab); // the focus leaves: typing is finished
                } else if (auto* list = qobject_cast<QComboBox*>(control)) {
                    list->setFocus();
                    const bool last = list->currentIndex() == list->count() - 1;
                    QTest::keyClick(list, last ? Qt::Key_Up : Qt::Key_Down);
                } else if (auto* option = qobject_cast<QRadioButton*>(control);
                           option != nullptr && option->isChecked()) {
                    // Choosing the option already chosen is no edit.
                    QTest::mouseClick(option, Qt::LeftButton);
                    QVERIFY2(!Action(editor, "mnuEditUndo")->isEnabled(), qPrintable(name));
                    continue;
                } else {
                    QTest::mouseClick(control, Qt::LeftButton);
                }
                const EditorForm after = editor.window->form();
                QVERIFY2(after != before, qPrintable(name));
                QVERIFY2(editor.window->isWindowModified(), qPrintable(name));

                Undo(editor);
                QVERIFY2(editor.window->form() == before, qPrintable(name));
                QVERIFY2(!editor.window->isWindowModified(), qPrintable(name));
                QVERIFY2(!Action(editor, "mnuEditUndo")->isEnabled(), qPrintable(name));
                Redo(editor, tried % 2 == 1);
                QVERIFY2(editor.window->form() == after, qPrintable(name));
                QVERIFY2(editor.window->isWindowModified(), qPrintable(name));
                Undo(editor);
                QVERIFY2(editor.window->form() == before, qPrintable(name));
                ++tried;
            }
        }
    }

    // A box's typing is one step once finished, by Enter or by leaving the box; Undo while typing
    // takes what was typed so far as the step (the box's own undo of keystrokes does not answer).
    void typingIsOneStepOnceFinished() {
        TempDir dir;
        Editor editor;
        LoadSample(editor, dir);
        QLineEdit* money = editor.Box("txtMoney");
        QVERIFY(!Action(editor, "mnuEditUndo")->isEnabled());
        TypeInto(money, "12");
        QVERIFY(Action(editor, "mnuEditUndo")->isEnabled()); // the typing under way
        QTest::keyClick(money, Qt::Key_Return);
        QTest::keyClicks(money, "34");
        QCOMPARE(money->text(), QString("1234"));
        Undo(editor);
        QCOMPARE(money->text(), QString("12"));
        Undo(editor);
        QCOMPARE(money->text(), QString("5000"));
        QVERIFY(!Action(editor, "mnuEditUndo")->isEnabled());
        Redo(editor, true);
        QCOMPARE(money->text(), QString("12"));
        Redo(editor);
        QCOMPARE(money->text(), QString("1234"));
        QVERIFY(!Action(editor, "mnuEditRedo")->isEnabled());

        // Another box is another step; a new edit ends what could be redone.
        TypeInto(editor.Box("txtFood"), "9");
        TypeInto(editor.Box("txtBattles"), "8");
        QTest::keyClick(editor.Box("txtBattles"), Qt::Key_Tab);
        Undo(editor);
        QCOMPARE(editor.Box("txtBattles")->text(), QString("321"));
        QCOMPARE(editor.Box("txtFood")->text(), QString("9"));
        TypeInto(money, "5");
        QTest::keyClick(money, Qt::Key_Tab);
        QVERIFY(!Action(editor, "mnuEditRedo")->isEnabled());
        Undo(editor);
        Undo(editor);
        QCOMPARE(editor.Box("txtFood")->text(), QString("150"));
        QCOMPARE(money->text(), QString("1234"));
    }

    // An edit undone is no edit: the save leaves the value's bytes as they are (the food count
    // keeps its two halves), and with nothing else changed writes nothing.
    void anUndoneValueIsUnchangedAndNotWritten() {
        TempDir dir;
        Editor editor;
        const QString path = LoadSample(editor, dir);
        TypeInto(editor.Box("txtFood"), "999");
        QTest::keyClick(editor.Box("txtFood"), Qt::Key_Return);
        TypeInto(editor.Box("txtMoney"), "77");
        QTest::keyClick(editor.Box("txtMoney"), Qt::Key_Return);
        Undo(editor);
        QVERIFY(editor.window->isWindowModified());
        QCOMPARE(editor.Box("txtMoney")->text(), QString("5000"));
        TypeInto(editor.Box("txtBattles"), "4");
        QTest::keyClick(editor.Box("txtBattles"), Qt::Key_Return);
        Undo(editor);
        Undo(editor);
        QCOMPARE(editor.Box("txtFood")->text(), QString("150"));
        QVERIFY(!editor.window->isWindowModified());
        QVERIFY(!AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier); },
                             ClickButton({})));
        QCOMPARE(editor.window->statusBar()->currentMessage(),
                 QString("Nothing to save: the file already holds these values."));
        QCOMPARE(ReadBytes(path.toStdString()), SampleState());

        // Redone, the edit is one again.
        Redo(editor);
        QCOMPARE(editor.Box("txtFood")->text(), QString("150")); // the save began a new history
        TypeInto(editor.Box("txtFood"), "151");
        QTest::keyClick(editor.Box("txtFood"), Qt::Key_Return);
        Undo(editor);
        Redo(editor);
        PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier);
        const Bytes saved = ReadBytes(path.toStdString());
        QCOMPARE(Get(saved, L::kFoodFirst) + Get(saved, L::kFoodSecond), 151u);
    }

    // A load or a save begins a new history; Undo changes the form only, never the file.
    void aLoadOrASaveBeginsANewHistory() {
        TempDir dir;
        Editor editor;
        const QString path = LoadSample(editor, dir);
        TypeInto(editor.Box("txtMoney"), "42");
        PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!Action(editor, "mnuEditUndo")->isEnabled());
        Undo(editor);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("42"));
        QCOMPARE(Get(ReadBytes(path.toStdString()), L::kMoney), 42u);

        TypeInto(editor.Box("txtMoney"), "7");
        QTest::keyClick(editor.Box("txtMoney"), Qt::Key_Tab);
        const Bytes onDisk = ReadBytes(path.toStdString());
        Undo(editor);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("42"));
        QCOMPARE(ReadBytes(path.toStdString()), onDisk);
        Redo(editor);
        PressOnWindow(*editor.window, Qt::Key_R, Qt::ControlModifier); // Revert
        QCOMPARE(editor.Box("txtMoney")->text(), QString("42"));
        QVERIFY(!Action(editor, "mnuEditUndo")->isEnabled());
        QVERIFY(!Action(editor, "mnuEditRedo")->isEnabled());
    }

    // Before any load the history starts at the empty window.
    void undoBeforeAnyLoadGivesTheEmptyWindowBack() {
        Editor editor;
        const EditorForm empty = editor.window->form();
        TypeInto(editor.Box("txtMoney"), "12");
        QTest::mouseClick(editor.Find<QPushButton>("cmdTres"), Qt::LeftButton);
        Undo(editor);
        QCOMPARE(editor.Box("txtMoney")->text(), QString("12"));
        Undo(editor);
        QVERIFY(editor.window->form() == empty);
        QVERIFY(!Action(editor, "mnuEditUndo")->isEnabled());
    }

    // An edit undone on another tab is shown on its tab.
    void undoShowsTheTabOfTheEdit() {
        TempDir dir;
        Editor editor;
        LoadSample(editor, dir);
        ClickTab(*editor.window, 2);
        TypeInto(editor.Box("txtLevel_1"), "55");
        ClickTab(*editor.window, 0);
        TypeInto(editor.Box("txtMoney"), "1");
        QTest::keyClick(editor.Box("txtMoney"), Qt::Key_Return);
        Undo(editor);
        QCOMPARE(editor.window->tabStrip()->currentIndex(), 0);
        Undo(editor);
        QCOMPARE(editor.window->tabStrip()->currentIndex(), 2);
        QCOMPARE(editor.Box("txtLevel_1")->text(), QString("30"));
    }

    // Cut, Copy, Paste and Select All work on the focused box, usable only where they apply; a
    // paste obeys the box's own rules, and is an edit that Undo takes back.
    void clipboardEntriesWorkOnTheFocusedBox() {
        TempDir dir;
        Editor editor;
        LoadSample(editor, dir);
        QAction* cut = Action(editor, "mnuEditCut");
        QAction* copy = Action(editor, "mnuEditCopy");
        QAction* paste = Action(editor, "mnuEditPaste");
        QAction* selectAll = Action(editor, "mnuEditSelectAll");
        QApplication::clipboard()->clear();

        QTest::mouseClick(editor.Find<QPushButton>("cmdTres"), Qt::LeftButton);
        for (const QAction* action : {cut, copy, paste, selectAll})
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));

        QLineEdit* money = editor.Box("txtMoney");
        QTest::mouseClick(money, Qt::LeftButton);
        money->deselect();
        QVERIFY(!cut->isEnabled());
        QVERIFY(!copy->isEnabled());
        QVERIFY(!paste->isEnabled()); // nothing to paste
        QVERIFY(selectAll->isEnabled());
        selectAll->trigger();
        QCOMPARE(money->selectedText(), QString("5000"));
        QVERIFY(cut->isEnabled());
        copy->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QString("5000"));
        QVERIFY(paste->isEnabled());

        QLineEdit* battles = editor.Box("txtBattles");
        TypeInto(battles, "");
        paste->trigger();
        QCOMPARE(battles->text(), QString("5000"));
        QTest::mouseClick(money, Qt::LeftButton);
        selectAll->trigger();
        cut->trigger();
        QCOMPARE(money->text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QString("5000"));
        QTest::keyClick(money, Qt::Key_Tab);
        Undo(editor);
        QCOMPARE(money->text(), QString("5000"));
        Undo(editor);
        QCOMPARE(battles->text(), QString("321"));

        // A name takes letters only, pasted as typed.
        QApplication::clipboard()->setText(QStringLiteral("123"));
        ClickTab(*editor.window, 1);
        QLineEdit* name = editor.Box("txtName_0");
        const QString stored = name->text();
        QTest::mouseClick(name, Qt::LeftButton);
        selectAll->trigger();
        paste->trigger();
        QCOMPARE(name->text(), stored);
    }
};

QTEST_MAIN(EditTest)
#include "edit_test.moc"
