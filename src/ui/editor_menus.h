#pragma once
// The main window's menu bar: File (Load, Save, Exit), View (Item List, Language)
// and Help (Topics, About), with access keys.

class QAction;

namespace ardentide::ui {

class EditorWindow;

// The File entries that only work on a loaded state, kept so that the window can enable them.
struct EditorMenus {
    QAction* save = nullptr;
    QAction* revert = nullptr;
    QAction* restore = nullptr;
    QAction* compare = nullptr;
    QAction* itemList = nullptr; // View > Item List
};

EditorMenus AddEditorMenus(EditorWindow* window);

} // namespace ardentide::ui
