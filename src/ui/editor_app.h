#pragma once
// The program: reads the command line, shows the main window and opens a save state given there.

#include <QString>
#include <QStringList>

#include <exception>

namespace ardentide::ui {

class EditorWindow;

struct StartOptions {
    QStringList saveStates;  // opened at start, each in a window of its own
    QString screenshot;      // grab the window into this file and quit (for the documentation)
    int tab = 0;             // the tab selected for the screenshot
    QString aboutScreenshot; // grab the About box into this file and quit
};

// Reads the command line (the program's name first); --help, --version and mistakes print their
// answer and end the program.
StartOptions ReadCommandLine(const QStringList& arguments);

// Shows the window and opens what the command line asks for: the first save state in window,
// every other one in a new window of its own (deleted as it closes).
void Start(EditorWindow& window, const StartOptions& options);

int RunEditor(int argc, char* argv[]);

// Says on standard error that something thrown stopped the program.
void ReportStopped(const std::exception& thrown);

} // namespace ardentide::ui
