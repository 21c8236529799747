#include "ui/editor_app.h"

int main(int argc, char* argv[]) {
    return ardentide::ui::RunEditor(argc, argv);
}
