#include "editor_menus.h"

#include "editor_window.h"

#include <QAction>
#include <QMenuBar>

namespace ardentide::ui {
namespace {

QAction* AddEntry(QMenu* menu, const char* name, const QString& caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

} // namespace

void AddEditorMenus(EditorWindow* window) {
    QMenuBar* bar = window->menuBar();

    QMenu* file = bar->addMenu(EditorWindow::tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* load = AddEntry(file, "mnuFileLoad", EditorWindow::tr("&Load"));
    load->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QObject::connect(load, &QAction::triggered, window, &EditorWindow::fileLoad);
    QAction* connectTo =
        AddEntry(file, "mnuFileConnect", EditorWindow::tr("Co&nnect to RetroArch..."));
    connectTo->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    QObject::connect(connectTo, &QAction::triggered, window, &EditorWindow::fileConnect);
    QAction* save = AddEntry(file, "mnuFileSave", EditorWindow::tr("&Save"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QObject::connect(save, &QAction::triggered, window, &EditorWindow::fileSave);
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
    QObject::connect(exit, &QAction::triggered, window, &QWidget::close);

    QMenu* help = bar->addMenu(EditorWindow::tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    // The text after the tab is shown as the entry's key without binding it: F1 itself opens the
    // help window, which is what the Topics message tells the player to use.
    QAction* topics = AddEntry(help, "mnuHelpTopics", EditorWindow::tr("&Topics") + "\tF1");
    QObject::connect(topics, &QAction::triggered, window, &EditorWindow::helpTopics);
    AddSeparator(help, "mnuHelpSep");
    QAction* about = AddEntry(help, "mnuHelpAbout", EditorWindow::tr("&About"));
    QObject::connect(about, &QAction::triggered, window, &EditorWindow::helpAbout);
}

} // namespace ardentide::ui
