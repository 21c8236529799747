#pragma once
// How the window names a control to the player, where it speaks of one (what a save did not
// store as typed, Compare With, Restore Backup): by the caption beside it on its tab, in the
// player's language, and its slot as the tabs count them. The object names ("txtHPR", counted
// from 0) are the command line's, for scripts; a player never reads them.

#include <QString>

#include <string_view>

namespace ardentide::ui {

// "Money", "Chr#1 HP (right)", "Enemy #1 HP (left)", "Chr#5 WEAP": the caption of element
// (0 for a single control) of the control of that name in the table of controls. An unknown name
// comes back as it is.
QString ControlCaption(std::string_view control, int element);

// The same caption as the control's own tab shows it, without the tab ("HP (right)"), and each
// option button by its own caption ("Create Random List"): the name a screen reader gives it.
QString CaptionOnItsTab(std::string_view control, int element);

} // namespace ardentide::ui
