#pragma once
// The program: reads the command line, shows the main window and opens a save state given there.

namespace ardentide::ui {

int RunEditor(int argc, char* argv[]);

} // namespace ardentide::ui
