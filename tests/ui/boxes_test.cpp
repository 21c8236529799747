// Boxes and lists of both kinds of panel: length limits, ranges kept as the player types, pastes
// or code sets the text, the treasure toggle, lists without free text that ignore the wheel.

#include "ui_test_support.h"

#include "fields/form_controls.h"
#include "fields/stored_ranges.h"
#include "ui/box_range.h"
#include "ui/list_box.h"
#include "ui/widget_factory.h"

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QWheelEvent>

using namespace ardentide;
using namespace ardentide::test;

namespace {

// The tab that shows a control: General for single controls and the enemies, else the slot's.
int TabOf(const Field& info, int element) {
    // A single control or an enemy box sits on tab 0, even though the enemy boxes are numbered:
    // txtEnemyHPR_3 gives 0. For the rest the element is the party slot counted from 0, and its
    // tab comes one later, so txtCON_4 gives 5.
    const bool general = info.elements == 1 || info.name.starts_with("txtEnemy");
    return general ? 0 : element + 1;
}

// Turns the wheel one notch over a widget.
void TurnWheel(QWidget* widget, int notches) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // Qt counts 120 units to one notch, and a negative angle turns the wheel towards the user, so
    // a positive count of notches moves a list down.
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event is handled before this returns, so the caller can check the widget on its next
    // line.
    QApplication::sendEvent(widget, &wheel);
}

// The widest text each box can be given by a load: its field's extreme numbers, or a name of
// its widest letters.
QString WidestShown(const Field& info) {
    const auto range = StoredRangeOf(info.name);
    // A field without a stored range gives an empty text, which the caller reports as a failure.
    if (!range.has_value())
        return {};
    if (range->textLength > 0)
        return QString(range->textLength, QLatin1Char('W'));
    const QString lowest = QString::number(range->lowest);
    const QString highest = QString::number(range->highest);
    // The longer text wins, with a minus sign counted as a character; of equally long ones the
    // highest is taken. For 0 and 65534 that is "65534".
    return lowest.size() > highest.size() ? lowest : highest;
}

} // namespace

// Each test builds its own Editor, so no text or choice carries over between tests or data rows. A
// slot ending in _data fills the table for the test of the same name, which then runs once per
// row.
class BoxesTest : public QObject {
    Q_OBJECT
private slots:
    void everyBoxHasItsLengthLimit() {
        Editor editor;
        int boxes = 0;
        for (const Field& info : FormControls()) {
            if (info.kind != ControlKind::Box)
                continue;
            for (int e = 0; e < info.elements; ++e) {
                const QString name = ui::ControlName(info.name, e, info.elements);
                QLineEdit* box = editor.Box(name);
                QVERIFY2(box != nullptr, qPrintable(name));
                // The limit lives in the box's validator, not in the line edit's own maximum
                // length. The cast also gives null for a box with no validator or with one of
                // another type.
                const auto* limit = qobject_cast<const ui::TypingLimit*>(box->validator());
                QVERIFY2(limit != nullptr, qPrintable(name));
                QCOMPARE(limit->limit(), info.maxLength);
                ++boxes;
            }
        }
        // The total of 73 keeps the loop honest: if the table lost its boxes, or their kind
        // changed, the checks above would be skipped without failing.
        QCOMPARE(boxes, 5 + 8 + 5 * 12);
    }

    // A value wider than its box (enemy HP 25697 in a box for four characters) shows whole; the
    // box's length limit still holds for typing, and a short value gets the box's own font back.
    void everyBoxShowsItsWidestValueWhole() {
        Editor editor;
        for (const Field& info : FormControls()) {
            if (info.kind != ControlKind::Box)
                continue;
            const QString widest = WidestShown(info);
            QVERIFY2(!widest.isEmpty(), info.name.data());
            for (int e = 0; e < info.elements; ++e) {
                const QString name = ui::ControlName(info.name, e, info.elements);
                // The box's tab is brought to the front first, so that the box is measured on the
                // page being shown.
                ClickTab(*editor.window, TabOf(info, e));
                QLineEdit* box = editor.Box(name);
                // The font is taken before the first ShowText, since showing a wide value may
                // change it; the last check compares against this copy.
                const QFont own = box->font();
                // ShowText has to put the value in uncut even where it is longer than the box's
                // typing limit.
                ui::ShowText(box, widest);
                QCOMPARE(box->text(), widest);
                QVERIFY2(ShowsWhole(box), qPrintable(name + ": " + widest));
                ui::ShowText(box, QStringLiteral("1"));
                QCOMPARE(box->font(), own);
            }
        }
        // Typed, a name of the widest letters shows whole as well.
        ClickTab(*editor.window, 1);
        // Ten letters are typed and eight stay, so this measures the widest name that typing can
        // produce.
        TypeInto(editor.Box("txtName_0"), "WWWWWWWWWW");
        QCOMPARE(editor.Box("txtName_0")->text(), QString("WWWWWWWW"));
        QVERIFY(ShowsWhole(editor.Box("txtName_0")));
    }

    // Every row types ten characters, more than its box takes, and expects the leading ones: the
    // first seven digits for money, the first two for hours. The keys beyond the limit are dropped
    // and replace nothing.
    void typingStopsAtTheLengthLimit_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        const QString digits = QStringLiteral("1234567890");
        QTest::newRow("money") << "txtMoney" << digits << "1234567";
        QTest::newRow("battles") << "txtBattles" << digits << "123456";
        QTest::newRow("hours") << "txtTimeH" << digits << "12";
        QTest::newRow("enemy") << "txtEnemyHPR_3" << digits << "1234";
        QTest::newRow("name") << "txtName_4"
                              << "ABCDEFGHIJ"
                              << "ABCDEFGH";
        QTest::newRow("experience") << "txtExp_0" << digits << "1234567";
        QTest::newRow("attack") << "txtATK_2" << digits << "1234";
    }
    void typingStopsAtTheLengthLimit() {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        Editor editor;
        // The part before the underscore is the field's name in the table, the part after it the
        // element. "txtMoney" has no second part, which converts to 0 and does no harm, because a
        // single control is on tab 0 anyway.
        const Field* info = FindControl(box.section('_', 0, 0).toStdString());
        QVERIFY(info != nullptr);
        ClickTab(*editor.window, TabOf(*info, box.section('_', 1, 1).toInt()));
        TypeInto(editor.Box(box), keys);
        QCOMPARE(editor.Box(box)->text(), expected);
    }

    // The game shows only the letters A-Z and a-z in a name and ends it at any other byte: the
    // name box refuses every other character as it is typed, and a paste that holds one whole.
    void aNameBoxTakesOnlyTheLettersTheGameShows() {
        Editor editor;
        ClickTab(*editor.window, 1);
        QLineEdit* name = editor.Box("txtName_0");
        name->selectAll();
        // Each character is sent as the text of its own key event, so that characters with no key
        // code to name, such as the euro sign, can be typed too. Of the seven sent, the accented
        // letter, the space, the digit and the euro sign are refused, which leaves "Cls".
        for (const QChar c : QStringLiteral("Cl\u00e9s 2\u20ac"))
            QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(name->text(), QString("Cls"));

        // Each text mixes allowed letters with at least one other character. None of its letters
        // may get in: a filter that dropped only the bad ones would turn "Ab1" into "Ab" and fail
        // here.
        for (const QString& pasted :
             {QStringLiteral("\u00d6laf\u20acxyz"), QStringLiteral("Ab1"), QStringLiteral("A-b")}) {
            QApplication::clipboard()->setText(pasted);
            name->selectAll();
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(name->text(), QString("Cls"));
            // Inserting from code is validated by the line edit just as a paste is, so it must be
            // refused as well.
            name->insert(pasted);
            QCOMPARE(name->text(), QString("Cls"));
        }
        // A paste of letters alone goes in, which shows that the clipboard and the shortcut work
        // and that the refusals above came from the characters.
        QApplication::clipboard()->setText(QStringLiteral("Olaf"));
        name->selectAll();
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), QString("Olaf"));

        // The box can be emptied to type another name.
        name->end(false);
        // One press for each letter of "Olaf", from the end. The validator must accept each
        // shorter text on the way, the empty one included, or the last letter could not be
        // deleted.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(name->text(), QString());
        QTest::keyClicks(name, QStringLiteral("Zed"));
        QCOMPARE(name->text(), QString("Zed"));
    }

    // The rows show three rules: a number outside the range becomes the nearest bound, a number at
    // the bound stays, and text that is no number is left alone. The money row shows that a box
    // without a range keeps even a negative number.
    void rangedBoxesKeepTheirRangeAsTyped_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CON above") << "txtCON_0"
                                   << "300"
                                   << "255";
        QTest::newRow("ACY above") << "txtACY_1"
                                   << "999"
                                   << "255";
        QTest::newRow("LUC negative") << "txtLUC_2"
                                      << "-1"
                                      << "0";
        // The text is not cut back to the number it starts with.
        QTest::newRow("AGL not a number after 12") << "txtAGL_3"
                                                   << "12x"
                                                   << "12x";
        QTest::newRow("AGL letters") << "txtAGL_4"
                                     << "abc"
                                     << "abc";
        QTest::newRow("CON at the limit") << "txtCON_4"
                                          << "255"
                                          << "255";
        // One past the bound, to catch a limit that is off by one.
        QTest::newRow("food one above") << "txtFood"
                                        << "65535"
                                        << "65534";
        QTest::newRow("food at the limit") << "txtFood"
                                           << "65534"
                                           << "65534";
        QTest::newRow("food far above") << "txtFood"
                                        << "70000"
                                        << "65534";
        QTest::newRow("food negative") << "txtFood"
                                       << "-3"
                                       << "0";
        QTest::newRow("unranged money") << "txtMoney"
                                        << "-3"
                                        << "-3";
    }
    void rangedBoxesKeepTheirRangeAsTyped() {
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        Editor editor;
        const Field* info = FindControl(box.section('_', 0, 0).toStdString());
        ClickTab(*editor.window, TabOf(*info, box.section('_', 1, 1).toInt()));
        QLineEdit* target = editor.Box(box);
        // The range is applied during typing: "300" is in range as 3 and 30 and becomes 255 at the
        // third key. A lone minus is no number yet and has to stay until the digit follows, when
        // -1 becomes 0.
        TypeInto(target, keys);
        QCOMPARE(target->text(), expected);
        // The cursor must stand behind the corrected text, not where the typed one ended: for "-1"
        // turned into "0" that is 1, not 2.
        QCOMPARE(target->cursorPosition(), static_cast<int>(expected.size()));
    }

    void rangeHoldsForPastingAndCode() {
        Editor editor;
        QLineEdit* food = editor.Box("txtFood");
        QApplication::clipboard()->setText("99999");
        QTest::mouseClick(food, Qt::LeftButton);
        QTest::keyClick(food, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(food->text(), QString("65534"));

        QLineEdit* luck = editor.Box("txtLUC_0");
        // A line edit does not run its validator on setText, so the range has to be held by
        // something that also answers to text set by code.
        luck->setText("256");
        QCOMPARE(luck->text(), QString("255"));
        luck->setText("-7");
        QCOMPARE(luck->text(), QString("0"));
        // A fraction does not count as a number here, so it is neither rounded nor moved to a
        // bound.
        luck->setText("2.5");
        QCOMPARE(luck->text(), QString("2.5"));
    }

    void treasureButtonToggles() {
        Editor editor;
        auto* button = editor.Find<QPushButton>("cmdTres");
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QString("OFF"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QString("ON"));
        // The form holds the button's state as its caption, so the two have to change together.
        QCOMPARE(editor.window->form().cmdTres, std::string("ON"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QString("OFF"));
        // The space bar must toggle as a click does; the button was OFF after two clicks, so this
        // third change gives ON.
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(editor.window->form().cmdTres, std::string("ON"));
    }

    void generalChoicesReachTheForm() {
        Editor editor;
        // An item option is already set before anything is clicked.
        QCOMPARE(editor.window->form().optItem, static_cast<int>(kKeepItems));
        QTest::mouseClick(editor.Find<QWidget>("optItem_2"), Qt::LeftButton);
        // Boxes 1 and 3 are ticked and 0 and 2 left, so an index shifted by one would show in the
        // array below.
        QTest::mouseClick(editor.Find<QWidget>("chkSkills_1"), Qt::LeftButton);
        QTest::mouseClick(editor.Find<QWidget>("chkSkills_3"), Qt::LeftButton);
        const EditorForm form = editor.window->form();
        QCOMPARE(form.optItem, static_cast<int>(kRandomItems));
        QCOMPARE(form.chkSkills, (std::array<bool, 4>{false, true, false, true}));
    }

    void listsTakeNoFreeTextAndStartEmpty() {
        Editor editor;
        auto* age = editor.Find<ui::ListBox>("cboAge");
        QVERIFY(age != nullptr);
        QVERIFY(!age->isEditable());
        QCOMPARE(age->currentIndex(), -1);
        QCOMPARE(age->count(), 3);
        QCOMPARE(age->itemText(2), QString("2-Future"));
        auto* weapon = editor.Find<ui::ListBox>("cboWEAP_4");
        // The last entry has index 319 but its label starts with 63, so the number in a label
        // cannot serve as the index.
        QCOMPARE(weapon->count(), 320);
        QCOMPARE(weapon->itemText(319), QString("63-Sorcerer's Ring"));

        // Typing into a list only picks an entry by its first letters.
        QTest::mouseClick(age, Qt::LeftButton);
        // The click opened the list; it is closed again so that the key goes to the closed box and
        // not to the popup.
        age->hidePopup();
        QTest::keyClicks(age, "1");
        QCOMPARE(age->currentText(), QString("1-Past"));
    }

    void wheelOverAClosedListChangesNothing() {
        Editor editor;
        auto* age = editor.Find<ui::ListBox>("cboAge");
        // The middle of three entries leaves the wheel somewhere to go in both directions.
        age->setCurrentIndex(1);
        // With the focus on the list, an unchanged entry cannot be put down to the list being
        // unfocused.
        age->setFocus();
        TurnWheel(age, 1);
        TurnWheel(age, -1);
        QCOMPARE(age->currentIndex(), 1);

        // The same wheel does change a plain list, so the event above was a real one.
        QComboBox plain;
        plain.addItems({"a", "b", "c"});
        plain.setCurrentIndex(1);
        plain.show();
        TurnWheel(&plain, 1);
        QVERIFY(plain.currentIndex() != 1);
    }
};

// This supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(BoxesTest)
#include "boxes_test.moc"
