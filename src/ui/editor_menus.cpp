#include "editor_menus.h"

#include "editor_window.h"
#include "find_states_dialog.h"
#include "game_follower.h"
#include "lang/language.h"
#include "language_setting.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace ardentide::ui {
namespace {

// The menu owns the new action. The caller still has to give it its shortcut and connect it, or
// the entry does nothing. The name is read as Latin-1 and is not translated, while caption arrives
// already translated.
QAction* AddEntry(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// A separator is an action too, so it can carry an object name and be found by it.
void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

// View > Language: the system's language or one picked, remembered for the next start and
// shown at once in every window, its menus, panels and open help.
void AddLanguageMenu(QMenu* view, EditorWindow* window) {
    QMenu* menu = view->addMenu(EditorWindow::tr("&Language"));
    menu->setObjectName(QStringLiteral("mnuViewLanguage"));

    auto* group = new QActionGroup(menu);
    const QString remembered = RememberedLanguage();
    const auto add = [&](const QString& code, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QStringLiteral("mnuViewLanguage_") +
                              (code.isEmpty() ? QStringLiteral("system") : code));
        action->setCheckable(true);
        action->setChecked(code == remembered);
        action->setActionGroup(group);
        QObject::connect(action, &QAction::triggered, window, [code] {
            RememberLanguage(code);
            ShowLanguage(code);
        });
    };
    add(QString(), EditorWindow::tr("System language"));
    for (const lang::Language& language : lang::kLanguages)
        add(QString::fromLatin1(language.code), QString::fromUtf8(language.name));
}

// The keys given, and the desktop's own for the same order where it has others.
QList<QKeySequence> WithStandard(QList<QKeySequence> keys, QKeySequence::StandardKey standard) {
    for (const QKeySequence& key : QKeySequence::keyBindings(standard))
        if (!keys.contains(key))
            keys << key;
    return keys;
}

// View > Zoom In, Zoom Out and Actual Size, with the keys of other programs: Ctrl++ (also
// Ctrl+=, the same key without Shift on many keyboards), Ctrl+- and Ctrl+0.
void AddZoomEntries(QMenu* view, EditorWindow* window) {
    AddSeparator(view, "mnuViewSepZoom");
    QAction* in = AddEntry(view, "mnuViewZoomIn", EditorWindow::tr("&Zoom In"));
    in->setShortcuts(WithStandard(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        QKeySequence::ZoomIn));
    QObject::connect(in, &QAction::triggered, window, &EditorWindow::viewZoomIn);
    QAction* out = AddEntry(view, "mnuViewZoomOut", EditorWindow::tr("Zoom Ou&t"));
    out->setShortcuts(
        WithStandard({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, QKeySequence::ZoomOut));
    QObject::connect(out, &QAction::triggered, window, &EditorWindow::viewZoomOut);
    QAction* actual = AddEntry(view, "mnuViewZoomActual", EditorWindow::tr("&Actual Size"));
    actual->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    QObject::connect(actual, &QAction::triggered, window, &EditorWindow::viewActualSize);
    AddSeparator(view, "mnuViewSepLanguage");
}

// Edit: Undo and Redo of the form's edits, and the clipboard of the focused box.
void AddEditMenu(QMenuBar* bar, EditorWindow* window, EditorMenus& menus) {
    QMenu* edit = bar->addMenu(EditorWindow::tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    menus.undo = AddEntry(edit, "mnuEditUndo", EditorWindow::tr("&Undo"));
    // setShortcuts with a standard key binds every key the platform has for it, not just the
    // first.
    menus.undo->setShortcuts(QKeySequence::Undo);
    QObject::connect(menus.undo, &QAction::triggered, window, &EditorWindow::editUndo);
    menus.redo = AddEntry(edit, "mnuEditRedo", EditorWindow::tr("&Redo"));
    // Both keys of other programs redo, whichever the desktop names first.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Added only when missing, so no key is listed twice: a platform list of Ctrl+Shift+Z alone
    // becomes Ctrl+Shift+Z, Ctrl+Y. The platform's own keys stay in front.
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redoKeys.contains(key))
            redoKeys << key;
    menus.redo->setShortcuts(redoKeys);
    QObject::connect(menus.redo, &QAction::triggered, window, &EditorWindow::editRedo);
    AddSeparator(edit, "mnuEditSep1");
    // The slot is a member pointer, so a wrong name or signature fails to compile.
    const auto clipboardEntry = [&](const char* name, const QString& caption,
                                    QKeySequence::StandardKey key, void (EditorWindow::*slot)()) {
        QAction* action = AddEntry(edit, name, caption);
        action->setShortcuts(key);
        QObject::connect(action, &QAction::triggered, window, slot);
        return action;
    };
    menus.cut = clipboardEntry("mnuEditCut", EditorWindow::tr("Cu&t"), QKeySequence::Cut,
                               &EditorWindow::editCut);
    menus.copy = clipboardEntry("mnuEditCopy", EditorWindow::tr("&Copy"), QKeySequence::Copy,
                                &EditorWindow::editCopy);
    menus.paste = clipboardEntry("mnuEditPaste", EditorWindow::tr("&Paste"), QKeySequence::Paste,
                                 &EditorWindow::editPaste);
    AddSeparator(edit, "mnuEditSep2");
    menus.selectAll = clipboardEntry("mnuEditSelectAll", EditorWindow::tr("Select &All"),
                                     QKeySequence::SelectAll, &EditorWindow::editSelectAll);
}

} // namespace

void ShowLanguage(const QString& code) {
    lang::UseLanguage(lang::PickLanguage(code), true);
    // The menu entry that asked is one of the entries made anew: not while it is triggered.
    QTimer::singleShot(0, qApp, [] {
        // Gathered first: a window shown anew replaces top-level widgets of its own (its help,
        // its lists' popups).
        QList<QPointer<EditorWindow>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<EditorWindow*>(widget); window != nullptr)
                windows << window;
        for (const QPointer<EditorWindow>& window : windows)
            if (!window.isNull())
                window->Retranslate();
    });
}

EditorMenus AddEditorMenus(EditorWindow* window) {
    QMenuBar* bar = window->menuBar();

    QMenu* file = bar->addMenu(EditorWindow::tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* load = AddEntry(file, "mnuFileLoad", EditorWindow::tr("&Load"));
    load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QObject::connect(load, &QAction::triggered, window, &EditorWindow::fileLoad);
    QAction* connectTo =
        AddEntry(file, "mnuFileConnect", EditorWindow::tr("Co&nnect to a Running Game..."));
    connectTo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    QObject::connect(connectTo, &QAction::triggered, window, &EditorWindow::fileConnect);
    EditorMenus menus;
    menus.file = file;
    menus.recent = file->addMenu(EditorWindow::tr("Recent &Files"));
    menus.recent->setObjectName(QStringLiteral("mnuFileRecent"));
    QAction* find = AddEntry(file, "mnuFileFind", EditorWindow::tr("F&ind Save States..."));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    QObject::connect(find, &QAction::triggered, window, [window] { FindSaveStates(window); });
    QAction* save = AddEntry(file, "mnuFileSave", EditorWindow::tr("&Save"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QObject::connect(save, &QAction::triggered, window, &EditorWindow::fileSave);
    QAction* saveAs = AddEntry(file, "mnuFileSaveAs", EditorWindow::tr("Save &As..."));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    QObject::connect(saveAs, &QAction::triggered, window, &EditorWindow::fileSaveAs);
    QAction* revert = AddEntry(file, "mnuFileRevert", EditorWindow::tr("&Revert"));
    // F5 re-reads too, as in other programs that show something live.
    revert->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::Key_F5)});
    QObject::connect(revert, &QAction::triggered, window, &EditorWindow::fileRevert);
    AddSeparator(file, "mnuFileSep1");
    QAction* restore = AddEntry(file, "mnuFileRestore", EditorWindow::tr("Restore &Backup..."));
    restore->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    QObject::connect(restore, &QAction::triggered, window, &EditorWindow::fileRestoreBackup);
    QAction* compare = AddEntry(file, "mnuFileCompare", EditorWindow::tr("&Compare With..."));
    compare->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    QObject::connect(compare, &QAction::triggered, window, &EditorWindow::fileCompareWith);
    AddSeparator(file, "mnuFileSep2");
    QAction* exit = AddEntry(file, "mnuFileExit", EditorWindow::tr("&Exit"));
    // Ends the program at once: nothing is saved and nothing is asked.
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QObject::connect(exit, &QAction::triggered, window, &EditorWindow::fileExit);

    AddEditMenu(bar, window, menus);

    QMenu* view = bar->addMenu(EditorWindow::tr("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    QAction* itemList = AddEntry(view, "mnuViewItemList", EditorWindow::tr("&Item List..."));
    itemList->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    QObject::connect(itemList, &QAction::triggered, window, &EditorWindow::viewItemList);
    AddZoomEntries(view, window);
    QAction* follow = AddEntry(view, "mnuViewFollow", EditorWindow::tr("&Follow the Game"));
    follow->setCheckable(true);
    follow->setChecked(true); // a running game's values move: showing them as they move is the use
    follow->setEnabled(false);
    new GameFollower(window, follow);
    AddLanguageMenu(view, window);

    QMenu* help = bar->addMenu(EditorWindow::tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    // The text after the tab is shown as the entry's key without binding it: F1 itself opens the
    // help window, which is what the Topics message tells the player to use.
    QAction* topics = AddEntry(help, "mnuHelpTopics", EditorWindow::tr("&Topics") + "\tF1");
    QObject::connect(topics, &QAction::triggered, window, &EditorWindow::helpTopics);
    AddSeparator(help, "mnuHelpSep");
    QAction* about = AddEntry(help, "mnuHelpAbout", EditorWindow::tr("&About"));
    QObject::connect(about, &QAction::triggered, window, &EditorWindow::helpAbout);
    menus.save = save;
    menus.revert = revert;
    menus.restore = restore;
    menus.compare = compare;
    menus.saveAs = saveAs;
    menus.itemList = itemList;
    return menus;
}

} // namespace ardentide::ui
