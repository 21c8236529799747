// Menus, the Topics hint, F1 help, the About box and the window's own frame.

#include "ui_test_support.h"

#include "ardentide/version.h"
#include "ui/about_dialog.h"
#include "ui/help_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextEdit>

using namespace ardentide;
using namespace ardentide::test;

namespace {

QAction* Action(const Editor& editor, const char* name) {
    return editor.window->findChild<QAction*>(QString::fromLatin1(name));
}

// Clicks a control through the window system, which holds input back from a blocked window.
void ClickThroughWindow(const Editor& editor, QWidget* control) {
    const QPoint at = control->mapTo(editor.window.get(), control->rect().center());
    QTest::mouseClick(editor.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

class MenusTest : public QObject {
    Q_OBJECT
private slots:
    void windowHasItsCaptionIconAndFixedSize() {
        Editor editor;
        QCOMPARE(editor.window->objectName(), QString("frmEditor"));
        QCOMPARE(editor.window->windowTitle(), QString("Ardentide Save State Editor v1.1"));
        QVERIFY(!editor.window->windowIcon().isNull());
        QCOMPARE(editor.window->centralWidget()->size(), QSize(362, 400));
        QCOMPARE(editor.window->minimumSize(), editor.window->maximumSize());
        QCOMPARE(editor.window->height(), 400 + editor.window->menuBar()->sizeHint().height() +
                                              editor.window->statusBar()->sizeHint().height());
    }

    void menusHaveTheirEntriesKeysAndShortcuts() {
        Editor editor;
        const QList<QAction*> menus = editor.window->menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->text(), QString("&File"));
        QCOMPARE(menus[1]->text(), QString("&View"));
        QCOMPARE(menus[2]->text(), QString("&Help"));

        struct Entry {
            const char* name;
            const char* caption;
            QKeySequence shortcut;
        };
        const Entry entries[] = {
            {"mnuFileLoad", "&Load", QKeySequence(Qt::CTRL | Qt::Key_O)},
            {"mnuFileConnect", "Co&nnect to RetroArch...",
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
            {"mnuFileSave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"mnuFileRevert", "&Revert", QKeySequence(Qt::CTRL | Qt::Key_R)},
            {"mnuFileRestore", "Restore &Backup...", QKeySequence(Qt::CTRL | Qt::Key_B)},
            {"mnuFileCompare", "&Compare With...", QKeySequence(Qt::CTRL | Qt::Key_D)},
            {"mnuFileExit", "&Exit", QKeySequence()},
            {"mnuHelpTopics", "&Topics\tF1", QKeySequence()}, // F1 shown, not bound
            {"mnuHelpAbout", "&About", QKeySequence()},
        };
        for (const Entry& entry : entries) {
            QAction* action = Action(editor, entry.name);
            QVERIFY2(action != nullptr, entry.name);
            QCOMPARE(action->text(), QString(entry.caption));
            QCOMPARE(action->shortcut(), entry.shortcut);
        }
        QVERIFY(Action(editor, "mnuFileSep1")->isSeparator());
        QVERIFY(Action(editor, "mnuFileSep2")->isSeparator());
        QVERIFY(Action(editor, "mnuHelpSep")->isSeparator());
        QCOMPARE(menus[0]->menu()->actions().indexOf(Action(editor, "mnuFileSep2")), 7);
        // F5 re-reads, as Revert does.
        QCOMPARE(Action(editor, "mnuFileRevert")->shortcuts().value(1), QKeySequence(Qt::Key_F5));
    }

    void openDialogOffersZsnesStatesFirstThenSnes9xStates() {
        const QStringList filters = ui::SaveStateFilters();
        QCOMPARE(filters.size(), 6);
        QCOMPARE(filters[0], QString("Zsnes Save State Files (*.zs*)"));
        QCOMPARE(filters[1], QString("Snes9x Save States (*.000 *.001 *.002 *.003 *.004 *.005 "
                                     "*.006 *.007 *.008 *.009 *.frz *.oops)"));
        QCOMPARE(filters[2], QString("RetroArch Save States (*.state*)"));
        QCOMPARE(filters[3], QString("bsnes Save States (*.bst *.bsz)"));
        QCOMPARE(filters[4], QString("Mesen 2 Save States (*.mss)"));
        QCOMPARE(filters[5], QString("All files (*)"));
    }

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
        QTest::mouseClick(editor.Box("txtFood"), Qt::LeftButton);
        const bool modal = AnswerModal(
            [&] { PressOnWindow(*editor.window, Qt::Key_F1, Qt::NoModifier); }, ClickButton({}));
        QVERIFY(!modal);
        auto* help = editor.window->findChild<ui::HelpWindow*>();
        QVERIFY(help != nullptr);
        QTRY_VERIFY(help->isVisible());
        const QString text = help->browser()->toPlainText();
        for (const char* topic : {"Food", "txtEnemyHPL", "Have Every Item", "ardentide-backups",
                                  "10 backups", "Save anyway", "Reload", "ardentide-cli show",
                                  "--json", "NAME.INDEX=VALUE", "Exit status", "Ctrl+Tab"})
            QVERIFY2(text.contains(QString::fromLatin1(topic)), topic);
    }

    void aboutBoxIsModalAndOwnedByTheWindow() {
        Editor editor;
        auto* treasures = editor.Find<QPushButton>("cmdTres");
        QString title, text;
        QSize client;
        bool owned = false, modal = false, blocked = false;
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
                                box->close();
                            }));
        QCOMPARE(title, QString("About Ardentide Save State Editor"));
        QCOMPARE(client, QSize(344, 236));
        QVERIFY(owned);
        QVERIFY(modal);
        QVERIFY(blocked);
        QVERIFY(text.startsWith("Important things:\n\n- Works with the English fan translation"));
        QVERIFY(text.contains("Programmed by: the Ardentide editor contributors"));
        QVERIFY(text.endsWith(QStringLiteral("Version %1").arg(kVersion)));
        // Back to the window, unchanged and usable.
        ClickThroughWindow(editor, treasures);
        QCOMPARE(treasures->text(), QString("ON"));
    }

    void aboutBoxIsWhiteOnBlack() {
        ui::AboutDialog about(nullptr);
        about.show();
        const QImage picture = about.grab().toImage();
        QCOMPARE(picture.pixelColor(about.width() - 2, about.height() - 2), QColor(Qt::black));
        auto* title = about.findChild<QLabel*>("lblAbout_0");
        QCOMPARE(title->text(), QString("Ardentide"));
        QCOMPARE(title->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(title->font().weight(), QFont::ExtraBold);
        auto* icon = about.findChild<QLabel*>("imgAbout");
        QCOMPARE(icon->geometry(), QRect(296, 8, 40, 40));
        QVERIFY(!icon->pixmap().isNull());
    }

    void exitClosesWithoutAsking() {
        Editor editor;
        TypeInto(editor.Box("txtMoney"), "123");
        const bool asked =
            AnswerModal([&] { Action(editor, "mnuFileExit")->trigger(); }, ClickButton({}));
        QVERIFY(!asked);
        QVERIFY(!editor.window->isVisible());
    }
};

QTEST_MAIN(MenusTest)
#include "menus_test.moc"
