// View > Item List: the 319 entries as stored, an item put into an entry from a list of the
// catalogue by keyboard, saved with the rest; Cancel drops the changes; a screen reader reads the
// view, its rows and the list by name.

#include "ui_test_support.h"

#include "ui/control_caption.h"
#include "ui/item_list_dialog.h"
#include "ui/list_box.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>

using namespace ardentide;
using namespace ardentide::test;
namespace L = ardentide::test::zsnes;

namespace {

// Entries are numbered from 1, as in the dialog, while offsets start at 0: entry 1 is the first
// byte of the array and entry 319 lies 318 bytes further on. Item numbers and flags are two
// parallel arrays, so the same step applies to both.
L::Offset ItemByte(int entry) {
    return L::kItemNumbers.offset + static_cast<L::Offset>(entry - 1);
}
L::Offset FlagByte(int entry) {
    return L::kItemFlags.offset + static_cast<L::Offset>(entry - 1);
}

// Sets up one entry for each way a row can read. The flag matters as much as the item number: item
// 0 shows as "0-Chicken" with flag 8F, as "0-Nothing" with 05 and as "(empty)" with 00. Item 64
// with 8F has no name in the catalogue. Entry 5 is left as MakeSaveState made it, so no test
// checks its text.
Bytes ListedState() {
    Bytes image = MakeSaveState(5);
    const struct {
        int entry;
        std::uint8_t item, flag;
    } stored[] = {{1, 5, 0x0F}, {2, 0, 0x8F}, {3, 64, 0x8F}, {4, 0, 0x05}, {6, 0, 0}};
    for (const auto& s : stored) {
        image[ItemByte(s.entry)] = s.item;
        image[FlagByte(s.entry)] = s.flag;
    }
    return image;
}

// Asks the model for its display text, the same text the view paints. A row or column outside the
// model gives an empty string.
QString Cell(const QTableView* view, int row, int column) {
    return view->model()->index(row, column).data().toString();
}

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// Opens View > Item List with Ctrl+I and hands the dialog to use, which must close it.
bool WithItemList(Editor& editor, const std::function<void(ui::ItemListDialog*)>& use) {
    // Stays false when no window opens, when the window is of another type or when it does not
    // become active, so the caller's QVERIFY fails instead of skipping the checks unnoticed.
    bool seen = false;
    AnswerModal([&] { PressOnWindow(*editor.window, Qt::Key_I, Qt::ControlModifier); },
                [&](QWidget* modal) {
                    auto* dialog = qobject_cast<ui::ItemListDialog*>(modal);
                    // Keys go where the player's would: to the active dialog's focus.
                    if (dialog != nullptr)
                        QApplication::setActiveWindow(dialog);
                    // The focus checks and shortcuts in the tests need an active window, so use is
                    // not called before the dialog has become one.
                    seen = dialog != nullptr && QTest::qWaitForWindowActive(dialog);
                    if (seen)
                        use(dialog);
                    // Ends the dialog when use left it open, as the first test does, or returned
                    // early at a failed check. Without this the modal loop would go on and the key
                    // press that opened the dialog would not return.
                    modal->close();
                });
    return seen;
}

} // namespace

// Tests that need the dialog open it through WithItemList and check it from inside the lambda.
// What must outlast the dialog, the form, the mark of unsaved edits and the saved bytes, is
// checked after it has closed.
class ItemListTest : public QObject {
    Q_OBJECT
private slots:
    void theViewShowsEveryEntryAsStoredAndIsReadByName() {
        Editor editor;
        QVERIFY(!editor.Find<QAction>("mnuViewItemList")->isEnabled()); // nothing loaded yet
        const TempDir dir;
        QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "game.zst", ListedState())));
        QVERIFY(editor.Find<QAction>("mnuViewItemList")->isEnabled());
        QVERIFY(WithItemList(editor, [](ui::ItemListDialog* dialog) {
            QTableView* view = dialog->view();
            QCOMPARE(view->model()->rowCount(), 319);
            // Rows count from 0 and entries from 1, so row 5 is entry 6. The texts expected here
            // follow from the bytes ListedState stores.
            const struct {
                int row;
                const char *number, *item, *flag;
            } rows[] = {{0, "1", "5-Emerald Ring", "0F"},
                        {1, "2", "0-Chicken", "8F"},
                        {2, "3", "Unknown: item 64 of the second bank", "8F"},
                        {3, "4", "0-Nothing", "05"},
                        {5, "6", "(empty)", "00"}};
            for (const auto& r : rows) {
                QCOMPARE(Cell(view, r.row, 0), QString(r.number));
                QCOMPARE(Cell(view, r.row, 1), QString(r.item));
                QCOMPARE(Cell(view, r.row, 2), QString(r.flag));
            }
            QCOMPARE(Cell(view, 318, 0), QString("319"));
            // The list shows the selected entry's item; one it cannot pick, its own text.
            QCOMPARE(dialog->picker()->currentText(), QString("5-Emerald Ring"));
            // Row 3 is entry 4, whose "0-Nothing" is not among the items on offer. The picker then
            // has no current index and shows the stored text through noSelectionText, so looking
            // at such an entry does not swap its item for another.
            view->setCurrentIndex(view->model()->index(3, 1));
            QCOMPARE(dialog->picker()->currentIndex(), -1);
            QCOMPARE(dialog->picker()->noSelectionText(), QString("0-Nothing"));
            // An empty entry, unlike the one before, matches a line of the picker and is shown as
            // an ordinary selection.
            view->setCurrentIndex(view->model()->index(5, 1));
            QCOMPARE(dialog->picker()->currentText(), QString("(empty)"));

            QCOMPARE(AccessibleName(view), QString("Item list"));
            // The list is labelled by its caption (a screen reader on Linux reads the relation).
            QAccessibleInterface* picker = QAccessible::queryAccessibleInterface(dialog->picker());
            QVERIFY(picker != nullptr);
            // Each relation is a pair of an interface and the kind of relation. The first member
            // of the first pair is the label that names the picker.
            const auto labels = picker->relations(QAccessible::Label);
            QVERIFY(!labels.isEmpty());
            QCOMPARE(labels.first().first->text(QAccessible::Name), QString("Item:"));
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
            QVERIFY(table != nullptr && table->tableInterface() != nullptr);
            // Row first, then column: this is the item column of entry 3.
            QAccessibleInterface* cell = table->tableInterface()->cellAt(2, 1);
            QVERIFY(cell != nullptr);
            QCOMPARE(cell->text(QAccessible::Name), QString("Unknown: item 64 of the second bank"));
            // The name gives the cell's text alone. The description adds the entry number and the
            // flag, which a sighted player reads from the neighbouring columns.
            QCOMPARE(cell->text(QAccessible::Description),
                     QString("Entry 3: Unknown: item 64 of the second bank, flag 8F"));
        }));
    }

    // Compare With and Restore Backup name an entry as the dialog numbers it.
    void anEntryIsNamedByItsNumber() {
        // The index passed in counts from 0, so 318 is the last of the 319 entries.
        QCOMPARE(ui::ControlCaption("itemList", 0), QString("Item list #1"));
        QCOMPARE(ui::ControlCaption("itemList", 318), QString("Item list #319"));
    }

    void anItemPickedByKeyboardIsSavedWithTheRest() {
        Editor editor;
        const TempDir dir;
        // Stays unchanged as the reference for the byte comparison after the save.
        const Bytes image = ListedState();
        const QString path = WriteState(dir, "game.zst", image);
        QVERIFY(LoadAndWait(*editor.window, path));
        QVERIFY(!editor.window->isWindowModified());
        QVERIFY(WithItemList(editor, [](ui::ItemListDialog* dialog) {
            QTableView* view = dialog->view();
            // The view has to hold the focus as soon as the dialog opens, so that the arrow keys
            // work without a click first.
            QVERIFY(view->hasFocus());
            QTest::keyClick(view, Qt::Key_Down); // entry 2
            QTest::keyClick(dialog, Qt::Key_I, Qt::AltModifier);
            QVERIFY(dialog->picker()->hasFocus());
            // End moves to the last item of the list. The entry takes it at once, with no further
            // key to confirm.
            QTest::keyClick(dialog->picker(), Qt::Key_End); // 63-Sorcerer's Ring
            QCOMPARE(Cell(view, 1, 1), QString("63-Sorcerer's Ring"));
            // Picking an item replaces only the item number here; the entry keeps the flag it had.
            QCOMPARE(Cell(view, 1, 2), QString("8F"));
            view->setFocus();
            QTest::keyClick(view, Qt::Key_Up); // entry 1
            QTest::keyClick(view, Qt::Key_Delete);
            QCOMPARE(Cell(view, 0, 1), QString("(empty)"));
            QTest::keyClick(dialog, Qt::Key_Return); // OK
        }));
        // OK has brought the change into the window's form, where index 1 is entry 2. The file is
        // still untouched, hence the mark of unsaved edits.
        QCOMPARE(editor.window->form().itemList[1], (ItemListEntry{63, 0x8F}));
        QVERIFY(editor.window->isWindowModified());

        PressOnWindow(*editor.window, Qt::Key_S, Qt::ControlModifier);
        const Bytes saved = ReadBytes(path.toStdString());
        QCOMPARE(saved[ItemByte(2)], std::uint8_t{63});
        QCOMPARE(saved[FlagByte(2)], std::uint8_t{0x8F});
        // Delete clears an entry in both arrays: item 5 and flag 0F of entry 1 are now 0.
        QCOMPARE(saved[ItemByte(1)], std::uint8_t{0});
        QCOMPARE(saved[FlagByte(1)], std::uint8_t{0});
        // Entry 2's flag was 8F already: three bytes change, no other.
        QCOMPARE(DifferingOffsets(image, saved).size(), std::size_t{3});
        QVERIFY(!editor.window->isWindowModified());
    }

    void cancelDropsTheChanges() {
        Editor editor;
        const TempDir dir;
        QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "game.zst", ListedState())));
        // A copy of the whole form, so the comparison after Escape would also catch a change
        // outside the item list.
        const EditorForm before = editor.window->form();
        QVERIFY(WithItemList(editor, [](ui::ItemListDialog* dialog) {
            QTest::keyClick(dialog->view(), Qt::Key_Delete);
            // Shows that Delete did take effect in the dialog. Otherwise an unchanged form
            // afterwards could simply mean that the key was lost.
            QCOMPARE(Cell(dialog->view(), 0, 1), QString("(empty)"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        }));
        QVERIFY(editor.window->form() == before);
        QVERIFY(!editor.window->isWindowModified());
    }

    void theDialogsOkIsOneStepOfUndo() {
        Editor editor;
        const TempDir dir;
        QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "game.zst", ListedState())));
        const EditorForm before = editor.window->form();
        QVERIFY(WithItemList(editor, [](ui::ItemListDialog* dialog) {
            QTest::keyClick(dialog->view(), Qt::Key_Delete);
            QTest::keyClick(dialog, Qt::Key_Return); // OK
        }));
        const EditorForm edited = editor.window->form();
        // Without a real difference between the two forms, the undo and redo checks below would
        // pass even if neither did anything.
        QVERIFY(edited != before);
        auto* undo = editor.window->findChild<QAction*>(QStringLiteral("mnuEditUndo"));
        auto* redo = editor.window->findChild<QAction*>(QStringLiteral("mnuEditRedo"));
        QVERIFY(undo != nullptr && redo != nullptr);
        QVERIFY(undo->isEnabled());
        // Delete changed both the item and the flag of entry 1, and this single undo has to bring
        // back both.
        undo->trigger();
        QVERIFY(editor.window->form() == before);
        // Undoing back to the loaded state also clears the mark of unsaved edits, and the redo
        // below sets it again.
        QVERIFY(!editor.window->isWindowModified());
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QVERIFY(editor.window->form() == edited);
        QVERIFY(editor.window->isWindowModified());
    }

    void theDialogSaysWhenAnOrderRewritesTheWholeList() {
        Editor editor;
        const TempDir dir;
        QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "game.zst", ListedState())));
        QVERIFY(WithItemList(editor, [](ui::ItemListDialog* dialog) {
            // The counterpart to the check below: with no such order chosen, the dialog has no
            // note at all, not merely a hidden one.
            QVERIFY(dialog->findChild<QLabel*>("itemListOrderNote") == nullptr);
        }));
        // Chosen in the main window while the dialog is closed; the note is then looked for at the
        // next opening.
        editor.Find<QRadioButton>("optItem_3")->click();
        QVERIFY(WithItemList(editor, [](ui::ItemListDialog* dialog) {
            const auto* note = dialog->findChild<QLabel*>("itemListOrderNote");
            QVERIFY(note != nullptr);
            QVERIFY2(note->text().contains("\"Clear the entire List\" rewrites the whole list"),
                     qPrintable(note->text()));
        }));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(ItemListTest)
#include "item_list_test.moc"
