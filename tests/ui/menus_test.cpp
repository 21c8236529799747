// Menus, the Topics hint, F1 help, the About box and the window's own frame.

#include "ui_test_support.h"

#include "ardentide/version.h"
#include "ui/about_dialog.h"
#include "ui/help_window.h"
#include "ui/status_bar.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextEdit>

using namespace ardentide;
using namespace ardentide::test;

namespace {

// Looks an action up by its object name and gives nullptr if there is none. Most callers use the
// result unchecked, so a renamed action stops the test there.
QAction* Action(const Editor& editor, const char* name) {
    return editor.window->findChild<QAction*>(QString::fromLatin1(name));
}

// Clicks a control through the window system, which holds input back from a blocked window.
void ClickThroughWindow(const Editor& editor, QWidget* control) {
    // The click goes to the native window, so the control's centre is given in the window's
    // coordinates and Qt finds the widget under it. The window must have been shown, or it has no
    // handle.
    const QPoint at = control->mapTo(editor.window.get(), control->rect().center());
    QTest::mouseClick(editor.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// The patterns of an entry of the open dialog's list: "Name (*.a *.b)".
QStringList Patterns(const QString& filter) {
    // Takes what follows the last "(", drops the closing bracket and splits at the spaces: "bsnes
    // Save States (*.bst *.bsz)" gives "*.bst" and "*.bsz". The entry must end with its bracket,
    // as one character is cut off unseen.
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    return filter.mid(open + 1).chopped(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// True if at least one pattern fits the whole name, and false for an empty list. "*.state*" fits
// "game.state.auto", while "*.bst" would not fit "quick.bst.txt".
bool Matches(const QStringList& patterns, const QString& name) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString& pattern) {
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
            .match(name)
            .hasMatch();
    });
}

} // namespace

// The tests make their own windows, so a menu used in one leaves nothing behind for the next.
// Boxes that block are opened inside AnswerModal, whose handler looks at them and closes them;
// what it saw is kept in locals and checked once the box is gone.
class MenusTest : public QObject {
    Q_OBJECT
private slots:
    // At Actual Size the window is as the table draws it, and no smaller; it may grow.
    void windowHasItsCaptionIconAndActualSize() {
        Editor editor;
        QCOMPARE(editor.window->objectName(), QString("frmEditor"));
        QCOMPARE(editor.window->windowTitle(), QString("Ardentide Save State Editor v1.1"));
        QVERIFY(!editor.window->windowIcon().isNull());
        // The size belongs to the central widget alone. Menu bar and status bar come on top of it,
        // as the height check below adds up.
        QCOMPARE(editor.window->centralWidget()->size(), QSize(362, 400));
        // The smallest size equals the size at the start, so the window cannot shrink below its
        // drawing. QWIDGETSIZE_MAX is Qt's value for no upper limit.
        QCOMPARE(editor.window->minimumSize(), editor.window->size());
        QCOMPARE(editor.window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(editor.window->height(), 400 + editor.window->menuBar()->sizeHint().height() +
                                              editor.window->statusBar()->sizeHint().height());
    }

    // A message longer than the bar goes on in a second line; one longer than both keeps its
    // start and its end in sight, the whole of it in the tooltip.
    void longStatusTextsElideInTheMiddle() {
        Editor editor;
        // The window hands out a plain QStatusBar. The cast reaches the program's own class, which
        // can tell the text as drawn, and gives nullptr if another bar is in place.
        auto* bar = qobject_cast<ui::StatusBar*>(editor.window->statusBar());
        QVERIFY(bar != nullptr);
        // The ten characters of the folder, repeated 20 times, put 200 characters between the
        // start and the end that must both stay in sight.
        const QString longText = QStringLiteral("Saved. Backup of the previous content: ") +
                                 QStringLiteral("/a/folder/").repeated(20) +
                                 QStringLiteral("game.zst.bak");
        bar->showMessage(longText);
        const QString shown = bar->shownMessage();
        QVERIFY2(shown.startsWith(QStringLiteral("Saved. Backup")), qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral("game.zst.bak")), qPrintable(shown));
        // The ellipsis character marks the place where the middle was left out.
        QVERIFY(shown.contains(QChar(0x2026)));
        // The bar shows two lines, so the shortened text must measure less than twice the bar's
        // width.
        QVERIFY(bar->fontMetrics().horizontalAdvance(shown) < 2 * bar->width());
        QCOMPARE(bar->toolTip(), longText);

        const QString restored = QStringLiteral(
            "Restored. Backup of the replaced content: demo.zst.20270104-221503.bak");
        // Makes sure of the case to be tested: the text is wider than one line. It must then go on
        // in the second line unshortened.
        QVERIFY(bar->fontMetrics().horizontalAdvance(restored) > bar->width());
        bar->showMessage(restored);
        QCOMPARE(bar->shownMessage(), restored);
        // The tooltip is for shortened texts. The one left by the long message must be gone, or it
        // would explain a message no longer shown.
        QCOMPARE(bar->toolTip(), QString());

        bar->showMessage(QStringLiteral("Saved."));
        QCOMPARE(bar->shownMessage(), QStringLiteral("Saved."));
        QCOMPARE(bar->toolTip(), QString());
    }

    // The captions are compared with their markup: "&" stands before the letter that opens the
    // entry from the keyboard, and a tab parts the caption from the key text shown beside it.
    void menusHaveTheirEntriesKeysAndShortcuts() {
        Editor editor;
        const QList<QAction*> menus = editor.window->menuBar()->actions();
        QCOMPARE(menus.size(), 4);
        QCOMPARE(menus[0]->text(), QString("&File"));
        QCOMPARE(menus[1]->text(), QString("&Edit"));
        QCOMPARE(menus[2]->text(), QString("&View"));
        QCOMPARE(menus[3]->text(), QString("&Help"));

        struct Entry {
            const char* name;
            const char* caption;
            QKeySequence shortcut;
        };
        // An empty key sequence is a check as well: such an entry must have no shortcut bound.
        const Entry entries[] = {
            {"mnuFileLoad", "&Load", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"mnuFileConnect", "Co&nnect to a Running Game...",
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
            {"mnuFileFind", "F&ind Save States...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)},
            {"mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"mnuFileSaveAs", "Save &As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
            {"mnuFileRevert", "&Revert", QKeySequence(Qt::CTRL | Qt::Key_R)},
            {"mnuFileRestore", "Restore &Backup...", QKeySequence(Qt::CTRL | Qt::Key_B)},
            {"mnuFileCompare", "&Compare With...", QKeySequence(Qt::CTRL | Qt::Key_D)},
            {"mnuFileExit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
            {"mnuEditUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {"mnuEditCut", "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X)},
            {"mnuEditCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
            {"mnuEditPaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
            {"mnuEditSelectAll", "Select &All", QKeySequence(Qt::CTRL | Qt::Key_A)},
            {"mnuHelpTopics", "&Topics\tF1", QKeySequence()}, // F1 shown, not bound
            {"mnuHelpAbout", "&About", QKeySequence()},
        };
        for (const Entry& entry : entries) {
            QAction* action = Action(editor, entry.name);
            QVERIFY2(action != nullptr, entry.name);
            QCOMPARE(action->text(), QString(entry.caption));
            // shortcut() gives the first key of an action only. The second keys of Redo and Revert
            // are checked through shortcuts() further down.
            QCOMPARE(action->shortcut(), entry.shortcut);
        }
        QVERIFY(Action(editor, "mnuFileSep1")->isSeparator());
        QVERIFY(Action(editor, "mnuFileSep2")->isSeparator());
        QVERIFY(Action(editor, "mnuHelpSep")->isSeparator());
        // Positions count from 0 and include separators and submenus, so an entry added above
        // moves them: the second separator is the eleventh, Recent Files the third.
        QCOMPARE(menus[0]->menu()->actions().indexOf(Action(editor, "mnuFileSep2")), 10);
        // A submenu stands in its parent's list as its menuAction. value() gives a null pointer
        // past the end of the list, so a menu too short fails the comparison and does not crash.
        QCOMPARE(menus[0]->menu()->actions().value(2),
                 editor.window->findChild<QMenu*>("mnuFileRecent")->menuAction());
        QCOMPARE(menus[0]->menu()->actions().value(2)->text(), QString("Recent &Files"));
        // Redo answers both keys other programs use.
        const QList<QKeySequence> redo = Action(editor, "mnuEditRedo")->shortcuts();
        QCOMPARE(Action(editor, "mnuEditRedo")->text(), QString("&Redo"));
        // Asks whether both keys are there, in whatever order, since which of them comes first
        // depends on how the action was set up.
        QVERIFY(redo.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
        QVERIFY(redo.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        // F5 re-reads, as Revert does.
        QCOMPARE(Action(editor, "mnuFileRevert")->shortcuts().value(1), QKeySequence(Qt::Key_F5));
    }

    // The dialog opens on its first entry: it must show the states of every emulator.
    void openDialogOffersEveryStateFirstThenEachEmulator() {
        const QStringList filters = ui::SaveStateFilters();
        // One entry for all states, seven for the emulators and one for all files.
        QCOMPARE(filters.size(), 9);
        QCOMPARE(filters[1], QString("Zsnes Save State Files (*.zs*)"));
        QCOMPARE(filters[2], QString("Snes9x Save States (*.000 *.001 *.002 *.003 *.004 *.005 "
                                     "*.006 *.007 *.008 *.009 *.frz *.oops)"));
        QCOMPARE(filters[3], QString("RetroArch Save States (*.state*)"));
        QCOMPARE(filters[4], QString("bsnes Save States (*.bst *.bsz)"));
        QCOMPARE(filters[5], QString("ares Save States (*.bs1 *.bs2 *.bs3 *.bs4 *.bs5 *.bs6 *.bs7 "
                                     "*.bs8 *.bs9)"));
        QCOMPARE(filters[6], QString("Mesen 2 Save States (*.mss)"));
        QCOMPARE(filters[7], QString("Mednafen Save States (*.mc0 *.mc1 *.mc2 *.mc3 *.mc4 *.mc5 "
                                     "*.mc6 *.mc7 *.mc8 *.mc9 *.mca)"));
        QCOMPARE(filters[8], QString("All files (*)"));

        QVERIFY2(filters[0].startsWith("All save states ("), qPrintable(filters[0]));
        const QStringList every = Patterns(filters[0]);
        // Entries 1 to 7 are the emulators. Entry 8 is left out, because its "*" in the first
        // entry would let in files of every kind.
        for (int i = 1; i <= 7; ++i) {
            for (const QString& pattern : Patterns(filters[i]))
                QVERIFY2(every.contains(pattern), qPrintable(pattern));
        }
        // Tests by matching names where the loop above compares pattern texts: "slot.zs3" has to
        // be caught by "*.zs*", and "game.state12" by "*.state*".
        for (const char* name :
             {"slot.zst", "slot.zs3", "game.000", "game.frz", "game.oops", "game.state",
              "game.state12", "game.state.auto", "quick.bst", "game.bsz", "game.bs4", "game.mss",
              "game.a1b2.mc0", "game.a1b2.mca"})
            QVERIFY2(Matches(every, QString::fromLatin1(name)), name);
        // The counterpart to the names above: a first entry that let everything through would pass
        // those checks and fail here.
        QVERIFY(!Matches(every, QStringLiteral("notes.txt")));
    }

    // The menu entry answers with a message box of a single button. The last check makes sure that
    // it did not create the help window along with it.
    void topicsShowsTheHintOnly() {
        Editor editor;
        SeenMessage seen;
        QVERIFY(AnswerModal([&] { Action(editor, "mnuHelpTopics")->trigger(); },
                            ClickButton("OK", &seen)));
        QCOMPARE(seen.title, QString("Press F1"));
        QCOMPARE(seen.text, QString("Please press F1 instead."));
        QCOMPARE(seen.icon, static_cast<int>(QMessageBox::Information));
        QCOMPARE(seen.buttons, 1);
        QVERIFY(editor.window->findChild<ui::HelpWindow*>() == nullptr);
    }

    void f1OpensTheHelpNotTheHint() {
        Editor editor;
        // Puts the focus into a field first, so that F1 is pressed from where a user types and
        // still has to reach the window.
        QTest::mouseClick(editor.Box("txtFood"), Qt::LeftButton);
        // The handler is there in case the hint comes up, which would otherwise block the test.
        // False says that no modal box appeared.
        const bool modal = AnswerModal(
            [&] { PressOnWindow(*editor.window, Qt::Key_F1, Qt::NoModifier); }, ClickButton({}));
        QVERIFY(!modal);
        auto* help = editor.window->findChild<ui::HelpWindow*>();
        QVERIFY(help != nullptr);
        // Waits for the window, which may become visible a little after the key press has
        // returned.
        QTRY_VERIFY(help->isVisible());
        const QString text = help->browser()->toPlainText();
        // Samples from different parts of the help, from a field's name to the command line's
        // options, so a missing part shows without comparing the whole text.
        for (const char* topic : {"Food", "txtEnemyHPL", "Have Every Item", "ardentide-backups",
                                  "10 backups", "Save anyway", "Reload", "ardentide-cli show",
                                  "--json", "NAME.INDEX=VALUE", "Exit status", "Ctrl+Tab"})
            QVERIFY2(text.contains(QString::fromLatin1(topic)), topic);
    }

    void aboutBoxIsModalAndOwnedByTheWindow() {
        Editor editor;
        // A button that turns from "OFF" to "ON" when clicked, and so shows whether a click got
        // through to the main window.
        auto* treasures = editor.Find<QPushButton>("cmdTres");
        QString title, text;
        QSize client;
        bool owned = false, modal = false, blocked = false;
        // The handler runs while the box is open and the trigger has not yet returned. Whether the
        // box is modal and whether the window is blocked can be seen at that time only.
        QVERIFY(AnswerModal([&] { Action(editor, "mnuHelpAbout")->trigger(); },
                            [&](QWidget* box) {
                                title = box->windowTitle();
                                client = box->size();
                                owned = box->parentWidget() == editor.window.get();
                                modal = box->isModal();
                                text = box->findChild<QTextEdit*>("txtAbout")->toPlainText();
                                // The main window takes no input meanwhile.
                                ClickThroughWindow(editor, treasures);
                                blocked = treasures->text() == "OFF";
                                // Ends the modal call. Without it the trigger would not return and
                                // the test would hang.
                                box->close();
                            }));
        QCOMPARE(title, QString("About Ardentide Save State Editor"));
        QCOMPARE(client, QSize(344, 272));
        QVERIFY(owned);
        QVERIFY(modal);
        QVERIFY(blocked);
        QVERIFY(text.startsWith("Important things:\n\n- Works with the English fan translation"));
        QVERIFY(text.contains("Programmed by: the Ardentide editor contributors"));
        QVERIFY(text.endsWith(QStringLiteral("take a look at the Readme file.\n") +
                              ui::AboutDialog::ReadmePath()));
        // Back to the window, unchanged and usable.
        ClickThroughWindow(editor, treasures);
        // The same click that was held back now switches the button. This also shows that the
        // earlier click was aimed well and did not simply miss.
        QCOMPARE(treasures->text(), QString("ON"));
    }

    // The version shows whole wherever the text is scrolled to, and Close closes the box.
    void aboutBoxShowsTheVersionAndCloses() {
        Editor editor;
        bool versionShown = false, closeShown = false, closed = false;
        QVERIFY(AnswerModal(
            [&] { Action(editor, "mnuHelpAbout")->trigger(); },
            [&](QWidget* box) {
                const QWidget* text = box->findChild<QTextEdit*>("txtAbout");
                for (const QLabel* label : box->findChildren<QLabel*>()) {
                    // Finds the version by its text, then asks for more than visibility: it must
                    // lie inside the box, clear of the scrolling text, and be large enough for its
                    // size hint so that no letter is cut off.
                    if (label->text() == QStringLiteral("Version %1").arg(kVersion))
                        versionShown = label->isVisible() &&
                                       box->rect().contains(label->geometry()) &&
                                       !label->geometry().intersects(text->geometry()) &&
                                       label->sizeHint().width() <= label->width() &&
                                       label->sizeHint().height() <= label->height();
                }
                auto* buttons = box->findChild<QDialogButtonBox*>();
                QPushButton* close =
                    buttons != nullptr ? buttons->button(QDialogButtonBox::Close) : nullptr;
                // Without a Close button the handler has to close the box itself. The flags then
                // stay false and the test fails, where it would otherwise wait for ever.
                if (close == nullptr) {
                    box->close();
                    return;
                }
                // The button sits inside the button box, so its corner is first turned into the
                // dialog's coordinates. Its whole rectangle must lie within the dialog, not just a
                // part of it.
                closeShown =
                    close->isVisible() &&
                    box->rect().contains(QRect(close->mapTo(box, QPoint()), close->size()));
                QTest::mouseClick(close, Qt::LeftButton);
                // Looked at right after the click, so it is the button that closed the box and
                // nothing later.
                closed = !box->isVisible();
            }));
        QVERIFY(versionShown);
        QVERIFY(closeShown);
        QVERIFY(closed);
    }

    void aboutBoxIsWhiteOnBlack() {
        // Made without a parent and shown without blocking, so the picture can be taken in the
        // test itself, with no handler.
        ui::AboutDialog about(nullptr);
        about.show();
        const QImage picture = about.grab().toImage();
        // A point two pixels in from the lower right corner, where the background shows: at the
        // size of 344 by 272 that is (342, 270).
        QCOMPARE(picture.pixelColor(about.width() - 2, about.height() - 2), QColor(Qt::black));
        auto* title = about.findChild<QLabel*>("lblAbout_0");
        QCOMPARE(title->text(), QString("Ardentide"));
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(title->font().weight(), QFont::ExtraBold);
        auto* icon = about.findChild<QLabel*>("imgAbout");
        // The icon ends at 296 + 40 = 336, which leaves 8 of the box's 344 pixels at the right, as
        // many as above it.
        QCOMPARE(icon->geometry(), QRect(296, 8, 40, 40));
        QVERIFY(!icon->pixmap().isNull());
    }

    // An edit that was not saved does not hold up the exit: no box may come up, and the window
    // must be gone when the trigger returns.
    void exitClosesWithoutAsking() {
        Editor editor;
        TypeInto(editor.Box("txtMoney"), "123");
        const bool asked =
            AnswerModal([&] { Action(editor, "mnuFileExit")->trigger(); }, ClickButton({}));
        QVERIFY(!asked);
        QVERIFY(!editor.window->isVisible());
    }
};

// Makes the main function that runs the slots. The moc file below must be named after this source
// file, as it holds the generated code for the class above.
QTEST_MAIN(MenusTest)
#include "menus_test.moc"
