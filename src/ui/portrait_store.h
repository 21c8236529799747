#pragma once
// The eight portraits the party slots show, each loaded from the program's resources the first
// time a slot shows it: a window that shows only the default portrait reads one picture.

#include "fields/editor_form.h"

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
    // Filled on first use; a picture that fails to load stays null and is not read again.
    mutable std::array<QPixmap, kPortraitCount> pictures_;
    mutable std::array<bool, kPortraitCount> read_{};
};

} // namespace ardentide::ui
