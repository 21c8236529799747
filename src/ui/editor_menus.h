#pragma once
// The main window's menu bar: File (Load, Save, Exit), View (Language)
// and Help (Topics, About), with access keys.

namespace ardentide::ui {

class EditorWindow;

void AddEditorMenus(EditorWindow* window);

} // namespace ardentide::ui
