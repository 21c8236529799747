#include "ui/editor_app.h"

#include <cstdlib>
#include <exception>

int main(int argc, char* argv[]) {
    try {
        return ardentide::ui::RunEditor(argc, argv);
    } catch (const std::exception& thrown) {
        // Thrown outside the handling of an event, where the program reports it itself.
        ardentide::ui::ReportStopped(thrown);
        return EXIT_FAILURE;
    }
}
