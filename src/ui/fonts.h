#pragma once
// The fonts the window is drawn for, with installed stand-ins where one is missing (the fonts the
// layout was measured with come with one desktop system only).

#include <QFont>
#include <QStringList>

namespace ardentide::ui {

// The first family of the list that is installed, or an empty text.
QString FirstInstalledFamily(const QStringList& families);

QFont WindowFont();     // the main window: Arial 8.25 pt
QFont PanelFont();      // the character panels: MS Sans Serif 8.25 pt
QFont AboutTitleFont(); // the About box's title: Haettenschweiler 26.25 pt, weight 800
QFont AboutTextFont();  // the About box's text: the same family, 9.75 pt, weight 800

} // namespace ardentide::ui
