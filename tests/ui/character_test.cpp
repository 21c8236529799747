// A party slot's character list: the portrait and the character's stored name follow the choice,
// the open list can be scrolled without choosing, and a code without an entry shows "Unknown".

#include "ui_test_support.h"

#include "model/layout.h"
#include "ui/list_box.h"
#include "ui/portrait_store.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QWheelEvent>

using namespace ardentide;
using namespace ardentide::test;

namespace {

// Both helpers return a QImage because images compare by their pixels, while QPixmap has no such
// comparison.
QImage Shown(const Editor& editor, int slot) {
    return editor.Find<QLabel>(QStringLiteral("imgSlot_%1").arg(slot))->pixmap().toImage();
}

QImage Picture(Portrait portrait) {
    // Built at the first call and shared by all later ones. Being local, it is created only once a
    // test runs, when the QApplication that pixmaps need already exists.
    static const ui::PortraitStore store;
    return store.Picture(portrait).toImage();
}

ui::ListBox* CharacterList(const Editor& editor, int slot) {
    return editor.Find<ui::ListBox>(QStringLiteral("cboCharacter_%1").arg(slot));
}

// Picks an entry as the player does: click the list open, walk to the entry, press Enter.
void Pick(ui::ListBox* list, int entry) {
    QTest::mouseClick(list, Qt::LeftButton);
    // A check that fails in this helper marks the test as failed but leaves only the helper; the
    // calling test carries on.
    QVERIFY(list->view()->isVisible());
    // Home gives a known start whatever entry was current, so the number of steps down equals the
    // entry's index; entry 0 needs none.
    QTest::keyClick(list->view(), Qt::Key_Home);
    for (int step = 0; step < entry; ++step)
        QTest::keyClick(list->view(), Qt::Key_Down);
    QTest::keyClick(list->view(), Qt::Key_Return);
    QVERIFY(!list->view()->isVisible());
}

} // namespace

// The tests drive the list either by the player's keys, through Pick, or by loading a state, and
// then compare the list, the portrait label, the name box and the form, which must agree.
class CharacterTest : public QObject {
    Q_OBJECT
private slots:
    void everySlotStartsWithTheDefaultPortrait() {
        Editor editor;
        for (int slot = 0; slot < test::zsnes::kSlotCount; ++slot) {
            QCOMPARE(Shown(editor, slot), Picture(Portrait::Default));
            // No entry is chosen at first, which differs from entry 0: that one is a real choice,
            // shown as "Unknown".
            QCOMPARE(CharacterList(editor, slot)->currentIndex(), -1);
            QCOMPARE(CharacterList(editor, slot)->count(), 8);
        }
    }

    // The slot counts from 0, so Chr#2 is slot 1, and the id is both the character's code and its
    // index in the list. The widths of 65 and 66 differ between rows, so a label of one fixed size
    // would fail.
    void portraitAndStoredNameFollowTheList_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("portrait");
        QTest::addColumn<QSize>("size");
        QTest::newRow("Arche in Chr#2") << 1 << 3 << int(Portrait::Arche) << QSize(66, 66);
        QTest::newRow("Cless in Chr#1") << 0 << 1 << int(Portrait::Cless) << QSize(65, 66);
        QTest::newRow("Lia in Chr#5") << 4 << 7 << int(Portrait::Lia) << QSize(65, 66);
        QTest::newRow("Ramberd in Chr#3") << 2 << 5 << int(Portrait::Rambard) << QSize(66, 66);
    }
    void portraitAndStoredNameFollowTheList() {
        QFETCH(int, slot);
        QFETCH(int, id);
        QFETCH(int, portrait);
        QFETCH(QSize, size);
        Editor editor;
        const TempDir dir;
        Bytes image = MakeSaveState(); // character c is named by letter c and "x"
        const std::uint8_t n = kNoNameCharacter;
        // The end mark after three letters stops the name before the eight bytes are used up, so
        // the zeros behind it must not show.
        SetBytes(image, test::zsnes::RosterName(id).offset, {45, 73, 65, n, 0, 0, 0, 0}); // "Mia"
        // The slot starts with character 0, so each id in the table is a real change of the list.
        SetSlot(image, slot, test::zsnes::slot::kCharacter, 0);
        QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "game.zst", image)));
        ClickTab(*editor.window, slot + 1);
        QLineEdit* name = editor.Box(QStringLiteral("txtName_%1").arg(slot));
        // A typed name is put in first, so "Mia" can appear only if the choice replaces what the
        // player typed.
        TypeInto(name, "Zed");

        Pick(CharacterList(editor, slot), id);
        QCOMPARE(CharacterList(editor, slot)->currentIndex(), id);
        QCOMPARE(Shown(editor, slot), Picture(static_cast<Portrait>(portrait)));
        // Unscaled: the picture at its own size.
        QCOMPARE(editor.Find<QLabel>(QStringLiteral("imgSlot_%1").arg(slot))->size(), size);
        QCOMPARE(name->text(), QString("Mia"));
        QCOMPARE(editor.window->form().imgSlot[static_cast<std::size_t>(slot)],
                 static_cast<Portrait>(portrait));

        // Entry 0 takes the slot back to the default portrait and puts the word "Unknown" in the
        // name box.
        Pick(CharacterList(editor, slot), 0);
        QCOMPARE(Shown(editor, slot), Picture(Portrait::Default));
        QCOMPARE(name->text(), QString("Unknown"));
    }

    void scrollingTheOpenListChoosesNothing() {
        Editor editor;
        ClickTab(*editor.window, 1);
        ui::ListBox* list = CharacterList(editor, 0);
        Pick(list, 2);
        QTest::mouseClick(list, Qt::LeftButton);
        QVERIFY(list->view()->isVisible());
        // A scrolling view receives its wheel events at its viewport, so the event is aimed there
        // and not at the view.
        QWidget* view = list->view()->viewport();
        const QPointF at(view->width() / 2.0, view->height() / 2.0);
        // Three notches down at once.
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        // With the list open, the key moves only the highlight; the chosen entry and the portrait
        // wait for Enter.
        QTest::keyClick(list->view(), Qt::Key_Down);
        QCOMPARE(list->currentIndex(), 2);
        QCOMPARE(Shown(editor, 0), Picture(Portrait::Mint));
        // Escape closes the list without taking the highlighted entry, so the choice from before
        // it was opened stands.
        QTest::keyClick(list->view(), Qt::Key_Escape);
        QVERIFY(!list->view()->isVisible());
        QCOMPARE(list->currentIndex(), 2);
        QCOMPARE(Shown(editor, 0), Picture(Portrait::Mint));
    }

    void loadedSlotsShowCharacterPortraitAndName() {
        TempDir dir;
        Bytes image = MakeSaveState(7);
        SetBytes(image, test::zsnes::RosterName(5).offset, {50, 65, 77, 66, 65, 82, 68, 255});
        SetSlot(image, 0, test::zsnes::slot::kCharacter, 5);
        SetSlot(image, 1, test::zsnes::slot::kCharacter, 0);
        // The list's entries run from 0 to 7, so code 9 has none.
        SetSlot(image, 2, test::zsnes::slot::kCharacter, 9);
        Editor editor;
        ClickTab(*editor.window, 3);
        // Typed before the load, to show that loading a slot with an unlisted code leaves its name
        // box alone.
        TypeInto(editor.Box("txtName_2"), "Kept");
        QVERIFY(LoadAndWait(*editor.window, WriteState(dir, "party.zst", image)));

        QCOMPARE(CharacterList(editor, 0)->currentText(), QString("5-Ramberd"));
        QCOMPARE(Shown(editor, 0), Picture(Portrait::Rambard));
        // The name comes from the roster bytes set above and not from the list's label, which is
        // spelled "Ramberd".
        QCOMPARE(editor.Box("txtName_0")->text(), QString("Rambard"));

        QCOMPARE(CharacterList(editor, 1)->currentIndex(), 0);
        QCOMPARE(Shown(editor, 1), Picture(Portrait::Default));
        QCOMPARE(editor.Box("txtName_1")->text(), QString("Unknown"));

        // A code without an entry: "Unknown" in the list, portrait and name as they were.
        ui::ListBox* unknown = CharacterList(editor, 2);
        QCOMPARE(unknown->currentIndex(), -1);
        // The word is only the text shown while nothing is selected; slot 1 above has entry 0
        // selected instead.
        QCOMPARE(unknown->noSelectionText(), QString("Unknown"));
        QCOMPARE(Shown(editor, 2), Picture(Portrait::Default));
        QCOMPARE(editor.Box("txtName_2")->text(), QString("Kept"));
        // The index is -1 for an untouched list too, so the form carries this flag to tell an
        // unlisted code from no choice.
        QVERIFY(editor.window->form().cboCharacterUnknown[2]);

        // Choosing an entry ends "Unknown".
        Pick(unknown, 6);
        QCOMPARE(unknown->noSelectionText(), QString());
        QCOMPARE(Shown(editor, 2), Picture(Portrait::Klarth));
        QVERIFY(!editor.window->form().cboCharacterUnknown[2]);
    }
};

// As a Q_OBJECT class in a source file, the test needs its moc output included after this line, or
// its slots would not be found.
QTEST_MAIN(CharacterTest)
#include "character_test.moc"
