#pragma once
// The fonts the window is drawn for, with installed stand-ins where one is missing (the fonts the
// layout was measured with come with one desktop system only).

#include <QFont>
#include <QStringList>

#include <functional>

namespace ardentide::ui {

// The first family of the list that is installed, or an empty text.
QString FirstInstalledFamily(const QStringList& families);

QFont WindowFont();     // the main window: Arial 8.25 pt
QFont PanelFont();      // the character panels: MS Sans Serif 8.25 pt
QFont AboutTitleFont(); // the About box's title: Haettenschweiler 26.25 pt, weight 800
QFont AboutTextFont();  // the About box's text: the same family, 9.75 pt, weight 800

// font with its letters set closer (down to 80 % of their advance), then, if that is not enough,
// smaller (down to smallestPercent of its size), until fits says the text drawn in it fits: a
// text too wide for its place stays whole and readable. Closer letters come first because they
// reuse the face the window already has.
QFont TightenedFont(QFont font, qreal smallestPercent,
                    const std::function<bool(const QFont&)>& fits);

} // namespace ardentide::ui
