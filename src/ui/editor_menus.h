#pragma once
// The main window's menu bar: File (Load, Recent Files, Save, Save As, Exit), Edit (Undo, Redo,
// the clipboard), View (Item List, Language) and Help (Topics, About), with access keys.

class QAction;
class QMenu;
class QString;

namespace ardentide::ui {

class EditorWindow;

// The File entries that only work on a loaded state, kept so that the window can enable them,
// and the entries of the Edit menu, usable as the history and the focused box allow.
struct EditorMenus {
    QAction* save = nullptr;
    QAction* revert = nullptr;
    QAction* restore = nullptr;
    QAction* compare = nullptr;
    QAction* saveAs = nullptr;
    QMenu* file = nullptr;
    QMenu* recent = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* selectAll = nullptr;
    QAction* itemList = nullptr; // View > Item List
};

EditorMenus AddEditorMenus(EditorWindow* window);

// Speaks the language of code (empty: the system's) from now on, and shows every editor window
// in it at once. The windows are shown anew once the menu that asked for it has closed.
void ShowLanguage(const QString& code);

} // namespace ardentide::ui
