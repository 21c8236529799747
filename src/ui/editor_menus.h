#pragma once
// The main window's menu bar: File (Load, Recent Files, Save, Save As, Exit), Edit (Undo, Redo,
// the clipboard), View (Item List, Language) and Help (Topics, About), with access keys.

class QAction;
class QMenu;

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

} // namespace ardentide::ui
