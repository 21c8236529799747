#pragma once
// The eight portraits the party slots show, each loaded from the program's resources the first
// time a slot shows it: a window that shows only the default portrait reads one picture.

#include "fields/editor_form.h"

#include <QLabel>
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

// A portrait as a label shows it: at its own size it is the picture itself; at a larger size it
// is drawn from the picture enlarged by whole pixels first (at least twice), then brought to the
// size, so that the drawn figures keep their sharp edges at every zoom instead of blurring.
class PortraitView : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap drawn_; // the picture at the label's size, made when either changes
    qint64 drawnFrom_ = 0;
    QSize drawnAt_;
};

// The picture at size, as PortraitView draws it.
QPixmap CrispPicture(const QPixmap& picture, QSize size);

} // namespace ardentide::ui
