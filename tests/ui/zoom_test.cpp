// The window grows from its actual size and its panels with it; View zooms it in steps; above
// 100% every item reads whole in its list; the item lists find an item by its name; Ctrl+Tab
// changes the tab wherever the focus is.

#include "ui_test_support.h"

#include "model/item_catalogue.h"
#include "ui/item_list_dialog.h"
#include "ui/list_box.h"
#include "ui/zoom.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTableView>

using namespace ardentide;
using namespace ardentide::test;

namespace {

QString Label(int index) {
    const std::string_view label = ItemLabel(index);
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

// The rows an opened list shows.
QStringList ShownRows(ui::ListBox* list) {
    QStringList shown;
    auto* view = qobject_cast<QListView*>(list->view());
    for (int row = 0; row < list->count(); ++row)
        if (!view->isRowHidden(row))
            shown << list->itemText(row);
    return shown;
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void atTwiceTheSizeTheControlsGrowWithTheWindow() {
        Editor editor;
        ClickTab(*editor.window, 1);
        QWidget* surface = editor.window->centralWidget();
        const QSize actual = surface->size();
        const char* names[] = {"txtMoney", "cboWEAP_0", "txtHPL_0", "imgSlot_0", "tbsOptions"};
        std::vector<QSize> before;
        ClickTab(*editor.window, 0);
        for (const char* name : names)
            before.push_back(editor.Find<QWidget>(name)->size());
        const qreal fontBefore = editor.Find<QWidget>("txtMoney")->font().pointSizeF();
        editor.window->resize(editor.window->size() + actual); // the panels at twice their size
        QTRY_COMPARE(surface->size(), actual * 2);
        for (std::size_t i = 0; i < std::size(names); ++i) {
            const QSize now = editor.Find<QWidget>(names[i])->size();
            QVERIFY2(now.width() >= 1.6 * before[i].width(), names[i]);
            QVERIFY2(now.height() >= 1.6 * before[i].height(), names[i]);
        }
        // Part of the width is the equipment lists' room, so the zoom is somewhat below 200%.
        const int zoom = editor.window->zoom();
        QVERIFY2(zoom >= 160 && zoom <= 200, qPrintable(QString::number(zoom)));
        // The font follows the factor itself, which the zoom in percent rounds.
        const qreal font = editor.Find<QWidget>("txtMoney")->font().pointSizeF();
        QVERIFY2(std::abs(font * 100 - fontBefore * zoom) <= fontBefore,
                 qPrintable(QString::number(font)));
        // The portrait is drawn at its new size, its edges whole pixels of the picture.
        auto* portrait = editor.Find<QLabel>("imgSlot_0");
        const QPixmap crisp = ui::CrispPicture(portrait->pixmap(), portrait->size());
        QCOMPARE(crisp.size(), portrait->size());
    }

    void viewZoomsInStepsAndActualSizeGivesTheTablesPlaces() {
        Editor editor;
        const QRect money = editor.Find<QWidget>("txtMoney")->geometry();
        QCOMPARE(editor.window->zoom(), 100);
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int zoom;
        } steps[] = {
            {Qt::Key_Plus, Qt::ControlModifier, 125}, {Qt::Key_Equal, Qt::ControlModifier, 150},
            {Qt::Key_Plus, Qt::ControlModifier, 175}, {Qt::Key_Minus, Qt::ControlModifier, 150},
            {Qt::Key_0, Qt::ControlModifier, 100},    {Qt::Key_Minus, Qt::ControlModifier, 100},
        };
        for (const auto& step : steps) {
            PressOnWindow(*editor.window, step.key, step.modifiers);
            QTRY_COMPARE(editor.window->zoom(), step.zoom);
            QCOMPARE(ui::RememberedZoom(), step.zoom);
        }
        QCOMPARE(editor.Find<QWidget>("txtMoney")->geometry(), money);
        QCOMPARE(editor.window->centralWidget()->size(), QSize(362, 400));
        for (const char* entry : {"mnuViewZoomIn", "mnuViewZoomOut", "mnuViewZoomActual"})
            QVERIFY2(editor.Find<QAction>(entry) != nullptr, entry);
    }

    // Above 100% the equipment lists take the room the catalogue's longest entry needs, and what
    // stands right of them moves over; the first start takes the largest step the screen holds.
    void aboveActualSizeEveryItemReadsWholeInItsList() {
        Editor editor;
        ClickTab(*editor.window, 1);
        const char* lists[] = {"cboWEAP_0", "cboHEAD_0", "cboHAND_0", "cboACC2_0"};
        const auto cut = [&](int zoom) {
            editor.window->setZoom(zoom);
            QStringList cut;
            if (!QTest::qWaitFor([&] { return editor.window->zoom() == zoom; }))
                return QStringList{"no zoom"};
            for (const char* name : lists) {
                auto* list = editor.Find<ui::ListBox>(name);
                for (int index = 0; index < kItemCatalogueSize; ++index)
                    if (!ui::ListShowsWhole(list->font(), list->width(), Label(index)))
                        cut << QString::fromLatin1(name) + ": " + Label(index);
            }
            return cut;
        };
        for (const int zoom : ui::kZoomSteps)
            if (zoom > 100)
                QVERIFY2(cut(zoom).isEmpty(),
                         qPrintable(QString::number(zoom) + "% " + cut(zoom).mid(0, 3).join(", ")));
        // The widened layout stays in order: the right column right of the left one's lists, the
        // rules as long as the lists reach, nothing overlapping.
        QCOMPARE(LayoutFaults(*editor.window).join(' '), QString());
        const QWidget* panel = editor.Find<QWidget>("picOptions_1");
        const auto rightOf = [&](const char* name) {
            const QWidget* widget = editor.Find<QWidget>(name);
            return widget->mapTo(panel, QPoint(widget->width(), 0)).x();
        };
        const auto leftOf = [&](const char* name) {
            return editor.Find<QWidget>(name)->mapTo(panel, QPoint(0, 0)).x();
        };
        QVERIFY(rightOf("cboWEAP_0") < leftOf("cboHAND_0"));
        QVERIFY(rightOf("Line1_0") >= rightOf("cboHAND_0") - 4);
        // At Actual Size the lists are the table's.
        cut(100);
        QCOMPARE(editor.Find<QWidget>("cboWEAP_0")->width(), 105);
        QCOMPARE(editor.window->centralWidget()->size(), QSize(362, 400));

        const QFont font = editor.Find<QWidget>("cboWEAP_0")->font();
        const QSize chrome(0, 60);
        QCOMPARE(ui::FirstStartZoom(font, QSize(362, 400), 2, chrome, QSize(1920, 1080 - 48)), 200);
        // A screen without room for more keeps the window at its actual size.
        QCOMPARE(ui::FirstStartZoom(font, QSize(362, 400), 2, chrome, QSize(400, 500)), 100);
        QVERIFY(editor.window->firstStartZoom() >= 100);
    }

    void typingPartOfANameFindsTheItemAndEnterPicksIt() {
        Editor editor;
        ClickTab(*editor.window, 1);
        auto* weapon = editor.Find<ui::ListBox>("cboWEAP_0");
        // The focus there by the keyboard, the list closed.
        weapon->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(weapon, "excal");
        QTRY_VERIFY(weapon->view()->isVisible());
        QCOMPARE(ShownRows(weapon), QStringList{"139-Excalibur"});
        QTest::keyClick(weapon->view(), Qt::Key_Return);
        QTRY_VERIFY(!weapon->view()->isVisible());
        QCOMPARE(weapon->currentIndex(), 139);

        // Opened by a click: the typing narrows the opened list, in any case.
        auto* hands = editor.Find<ui::ListBox>("cboHAND_0");
        QTest::mouseClick(hands, Qt::LeftButton);
        QTRY_VERIFY(hands->view()->isVisible());
        QTest::keyClicks(hands->view(), "MITHRIL");
        const QStringList mithril = ShownRows(hands);
        QVERIFY(mithril.size() > 1);
        for (const QString& row : mithril)
            QVERIFY2(row.contains("Mithril"), qPrintable(row));
        QVERIFY(mithril.contains("229-Mithril Gloves"));
        QTest::keyClick(hands->view(), Qt::Key_Backspace);
        QCOMPARE(ShownRows(hands), mithril); // "mithri" holds the same
        QTest::keyClick(hands->view(), Qt::Key_Return);
        QTRY_VERIFY(!hands->view()->isVisible());
        QCOMPARE(hands->itemText(hands->currentIndex()), mithril.front());
        // Opened again, the list shows every entry.
        QTest::mouseClick(hands, Qt::LeftButton);
        QTRY_VERIFY(hands->view()->isVisible());
        QCOMPARE(ShownRows(hands).size(), kItemCatalogueSize);
        QTest::keyClick(hands->view(), Qt::Key_Escape);
    }

    // A zoom leaves the lists' opened lists unmade (each a view of the whole catalogue), and one
    // opened afterwards, or made before the zoom, shows its entries in the zoomed font.
    void aListOpenedAfterAZoomShowsItsEntriesInTheZoomedFont() {
        Editor editor;
        ClickTab(*editor.window, 1);
        auto* made = editor.Find<ui::ListBox>("cboBODY_0");
        made->view(); // its opened list made at 100%
        editor.window->setZoom(200);
        for (auto* list : editor.window->findChildren<ui::ListBox*>()) {
            const bool madeBefore = list == made;
            QCOMPARE(list->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly) != nullptr,
                     madeBefore);
        }
        for (const char* name : {"cboWEAP_0", "cboBODY_0"}) {
            auto* list = editor.Find<ui::ListBox>(name);
            QTest::mouseClick(list, Qt::LeftButton);
            QTRY_VERIFY(list->view()->isVisible());
            QCOMPARE(list->view()->font().pointSizeF(), list->font().pointSizeF());
            QTest::keyClick(list->view(), Qt::Key_Escape);
            QTRY_VERIFY(!list->view()->isVisible());
        }
    }

    void theItemListsFilterShowsTheEntriesHoldingAnItemOfThatName() {
        ItemListEntries entries{};
        entries[2] = EntryHolding(139);  // 139-Excalibur
        entries[5] = EntryHolding(229);  // 229-Mithril Gloves
        entries[9] = EntryHolding(190);  // 190-Mithril Plate
        entries[11] = EntryHolding(128); // 128-Slayer Sword
        ui::ItemListDialog dialog(entries, kKeepItems);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto shownRows = [&] {
            QList<int> rows;
            for (int row = 0; row < static_cast<int>(entries.size()); ++row)
                if (!dialog.view()->isRowHidden(row))
                    rows << row;
            return rows;
        };
        dialog.filter()->setFocus();
        QTest::keyClicks(dialog.filter(), "MITHRIL");
        QCOMPARE(shownRows(), (QList<int>{5, 9}));
        QTest::keyClick(dialog.filter(), Qt::Key_Return); // the first entry shown, no OK
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.view()->currentIndex().row(), 5);
        QCOMPARE(QApplication::focusWidget(), dialog.view());
        dialog.filter()->clear();
        QCOMPARE(shownRows().size(), static_cast<qsizetype>(entries.size()));
        // Its list of items finds by name as the window's lists do.
        QVERIFY(dialog.picker()->findsByName());
    }

    // Without a file the window says what to do; a state dropped on it opens, and the hint goes.
    void aStartWithoutAFileSaysWhatToDoAndADroppedStateOpens() {
        Editor editor;
        QWidget* hint = editor.window->startHint();
        QVERIFY(hint->isVisible());
        const QString text = hint->findChild<QLabel*>("startHintText")->text();
        for (const char* says : {"Drop", "File > Load", "ZSNES", "Snes9x", "RetroArch"})
            QVERIFY2(text.contains(says), says);
        const TempDir dir;
        const QString path = WriteState(dir, "dropped.zst", MakeSaveState(4));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = editor.window->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.window.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.window.get(), &drop);
        WaitForWindows();
        QCOMPARE(editor.window->currentPath(), path);
        QVERIFY(!hint->isVisible());
    }

    void ctrlTabChangesTheTabWhereverTheFocusIs() {
        Editor editor;
        QLineEdit* money = editor.Box("txtMoney");
        money->setFocus();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            int tab;
        } keys[] = {
            {Qt::Key_Tab, Qt::ControlModifier, 1},
            {Qt::Key_PageDown, Qt::ControlModifier, 2},
            {Qt::Key_PageUp, Qt::ControlModifier, 1},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
            {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 5},
        };
        for (const auto& k : keys) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            QTest::keyClick(focused, k.key, k.modifiers);
            QCOMPARE(editor.window->tabStrip()->currentIndex(), k.tab);
            // The focus goes to the tab's first control, away from the hidden panel.
            if (k.tab > 0)
                QTRY_VERIFY(editor.window->panel(k.tab)->isAncestorOf(QApplication::focusWidget()));
        }
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
