// The tab strip: clicks, Ctrl+Tab with wrapping, chords that must not switch, and exactly one
// panel seen and usable after every switch.

#include "ui_test_support.h"

#include "ui/tab_strip.h"

#include <QApplication>

using namespace ardentide;
using namespace ardentide::test;

namespace {

// Exactly the panel of the selected tab is visible and enabled; the others are neither.
QString PanelsOutOfStep(const ui::EditorWindow& window) {
    const int selected = window.tabStrip()->currentIndex();
    for (int i = 0; i < ui::kPanelCount; ++i) {
        const QWidget* panel = window.panel(i);
        const bool shown = i == selected;
        // The two states are checked separately, so a panel that is hidden but still enabled is
        // reported too. isVisible() is also false while the window itself is hidden, so the check
        // needs a shown window, as Editor provides.
        if (panel->isVisible() != shown || panel->isEnabled() != shown)
            return QStringLiteral("panel %1 with tab %2 selected").arg(i).arg(selected);
    }
    // Empty means in step. The result goes back as text because a QCOMPARE in here would leave
    // only this helper, not the test that called it.
    return {};
}

int IndexOfPanel(const ui::EditorWindow& window, const QWidget* widget) {
    for (int i = 0; i < ui::kPanelCount; ++i) {
        if (window.panel(i)->isAncestorOf(widget))
            return i;
    }
    // Reached for the tab strip, for a null widget and for a panel itself, since isAncestorOf()
    // does not count a widget as its own ancestor.
    return -1;
}

} // namespace

class TabsTest : public QObject {
    Q_OBJECT
private slots:
    void opensOnGeneralWithItsPanelOnly() {
        Editor editor;
        QCOMPARE(editor.window->tabStrip()->currentIndex(), 0);
        QCOMPARE(editor.window->tabStrip()->count(), 6);
        const QStringList captions{"General", "Chr#1", "Chr#2", "Chr#3", "Chr#4", "Chr#5"};
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(editor.window->tabStrip()->tabText(i), captions[i]);
        QCOMPARE(PanelsOutOfStep(*editor.window), QString());
    }

    void clickSelectsTheTabAndFocusesTheStrip() {
        Editor editor;
        // Focus starts in a box, so the first tab click has to move it to the strip.
        QTest::mouseClick(editor.Box("txtMoney"), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), editor.Box("txtMoney"));
        for (const int tab : {3, 5, 0, 1}) {
            ClickTab(*editor.window, tab);
            QCOMPARE(editor.window->tabStrip()->currentIndex(), tab);
            QCOMPARE(QApplication::focusWidget(), editor.window->tabStrip());
            QCOMPARE(PanelsOutOfStep(*editor.window), QString());
        }
    }

    void ctrlTabSelectsTheNextTabAndWraps() {
        Editor editor;
        // The click also gives the strip the focus. From 4 the eight presses pass the end twice: 5
        // then 0, and again 5 then 0.
        ClickTab(*editor.window, 4);
        ui::TabStrip* tabs = editor.window->tabStrip();
        for (const int expected : {5, 0, 1, 2, 3, 4, 5, 0}) {
            QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs->currentIndex(), expected);
            QCOMPARE(PanelsOutOfStep(*editor.window), QString());
            QCOMPARE(QApplication::focusWidget(), tabs);
        }
    }

    void ctrlShiftTabSelectsThePreviousTabAndWraps() {
        Editor editor;
        // From tab 1 the first chord steps to 0 and the second wraps to 5, so both key forms are
        // exercised.
        ClickTab(*editor.window, 1);
        ui::TabStrip* tabs = editor.window->tabStrip();
        // Ctrl+Shift+Tab arrives as Backtab; some systems send Tab with both modifiers.
        QTest::keyClick(tabs, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 5);
        QCOMPARE(PanelsOutOfStep(*editor.window), QString());
        // Other chords with Ctrl neither switch tabs nor move the focus on.
        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
        // Taken for Ctrl+Tab, the chord would have wrapped from 5 to 0; taken backwards, it would
        // give 4.
        QCOMPARE(tabs->currentIndex(), 5);
        QCOMPARE(QApplication::focusWidget(), tabs);
        QCOMPARE(PanelsOutOfStep(*editor.window), QString());
    }

    // Ctrl+Tab changes the tab from a text box too, as it does on the tab strip.
    void ctrlTabInATextBoxSwitches() {
        Editor editor;
        QLineEdit* money = editor.Box("txtMoney");
        QTest::mouseClick(money, Qt::LeftButton);
        QTest::keyClick(money, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(editor.window->tabStrip()->currentIndex(), 1);

        ClickTab(*editor.window, 3);
        QLineEdit* level = editor.Box("txtLevel_2");
        QTest::mouseClick(level, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), level);
        QTest::keyClick(level, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(editor.window->tabStrip()->currentIndex(), 4);
        QCOMPARE(PanelsOutOfStep(*editor.window), QString());
    }

    void tabKeyWalksOnlyTheShownPanel() {
        Editor editor;
        for (const int tab : {0, 2}) {
            ClickTab(*editor.window, tab);
            int visitedOwnPanel = 0;
            for (int press = 0; press < 80; ++press) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focus = QApplication::focusWidget();
                const int panel = IndexOfPanel(*editor.window, focus);
                // The strip is a legitimate stop outside the panels, where panel is -1, so it must
                // be skipped before the comparison.
                if (focus == editor.window->tabStrip())
                    continue;
                QCOMPARE(panel, tab);
                ++visitedOwnPanel;
            }
            // Without this, a focus that never left the strip would skip all 80 presses and pass.
            QVERIFY(visitedOwnPanel > 0);
        }
    }
};

QTEST_MAIN(TabsTest)
#include "tabs_test.moc"
