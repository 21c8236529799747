#pragma once
// The eight portraits the party slots show, loaded once from the program's resources.

#include "io/editor_form.h"

#include <QPixmap>

#include <array>

namespace ardentide::ui {

class PortraitStore {
public:
    PortraitStore();

    const QPixmap& Picture(Portrait portrait) const;

    // Resource path of a portrait's bitmap (":/portraits/imgArche.bmp").
    static QString ResourcePath(Portrait portrait);

private:
    std::array<QPixmap, kPortraitCount> pictures_;
};

} // namespace ardentide::ui
