#include "ui_resources.h"

#include <QtGlobal>

// Outside any namespace: the macro declares the registration function where it stands.
static void RegisterResources() {
    Q_INIT_RESOURCE(resources);
}

namespace ardentide::ui {

void EnsureResources() {
    static const bool registered = (RegisterResources(), true);
    Q_UNUSED(registered);
}

} // namespace ardentide::ui
