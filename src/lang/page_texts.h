/*
 * Gathers the page's English source texts into one constant array of C strings, with no code that
 * runs. Each entry goes through ARDENTIDE_TEXT with the same context string, and the text itself
 * is the key for a lookup, so the wording here and the wording the page asks for have to agree to
 * the letter, spaces and full stops included. A reworded entry no longer matches a translation
 * filed under the old wording. The array is inline constexpr, so several sources can include the
 * header and still share one definition.
 */
#pragma once
// The words only the web page says (its modules in web/ look each one up by its text under the
// context "ardentide::web::Page"); everything else on the page is worded with the window's own
// texts. They are listed here, where the catalogues are made from, so that every language has them.

#include "common/texts.h"

namespace ardentide::lang {

// Placeholder numbers count within one text: %1 is the file in "Saved into %1. Carried out: %2."
// but the list of changes in "Saved. Carried out: %1. The browser downloads %2.", so values must
// be passed in each text's own order. Literals split over lines join into one text, and the space
// before a closing quote keeps the words apart. Entries that start in lower case and lack a full
// stop are parts of a sentence. "Stopped following the game: %1 The values shown..." has no stop
// after %1, so the value has to bring its own.
inline constexpr const char* kPageTexts[] = {
    ARDENTIDE_TEXT("ardentide::web::Page", "OK"),
    ARDENTIDE_TEXT("ardentide::web::Page", "Close"),
    ARDENTIDE_TEXT("ardentide::web::Page", "Drop a save state here, or press Load."),
    ARDENTIDE_TEXT("ardentide::web::Page", "Drop a save state here to open it."),
    ARDENTIDE_TEXT("ardentide::web::Page", "The editor could not start: %1"),
    ARDENTIDE_TEXT("ardentide::web::Page", "Saved into %1."),
    ARDENTIDE_TEXT("ardentide::web::Page", "Saved into %1. Carried out: %2."),
    ARDENTIDE_TEXT("ardentide::web::Page", "Saved. The browser downloads %1."),
    ARDENTIDE_TEXT("ardentide::web::Page", "Saved. Carried out: %1. The browser downloads %2."),
    ARDENTIDE_TEXT("ardentide::web::Page", "the browser did not allow the page to write into it"),
    ARDENTIDE_TEXT("ardentide::web::Page", "Saved as a download"),
    ARDENTIDE_TEXT("ardentide::web::Page",
                   "The page cannot write into the file it opened here, so each save is "
                   "downloaded: put the downloaded %1 in place of the file you opened."),
    ARDENTIDE_TEXT("ardentide::web::Page", "Connect..."),
    ARDENTIDE_TEXT("ardentide::web::Page", "Open Folder..."),
    ARDENTIDE_TEXT("ardentide::web::Page", "Connect to a usb2snes server"),
    ARDENTIDE_TEXT("ardentide::web::Page",
                   "The game runs on a console with a flash cartridge, or in an emulator, behind "
                   "QUsb2Snes or SNI on this computer. Pause it before you load or save."),
    ARDENTIDE_TEXT("ardentide::web::Page", "QUsb2Snes and SNI"),
    ARDENTIDE_TEXT("ardentide::web::Page", "older servers"),
    ARDENTIDE_TEXT("ardentide::web::Page",
                   "The port is %1 for QUsb2Snes and SNI, %2 for older servers."),
    ARDENTIDE_TEXT("ardentide::web::Page", "Which device?"),
    ARDENTIDE_TEXT("ardentide::web::Page",
                   "The server has several devices. Open the game on which one?"),
    ARDENTIDE_TEXT("ardentide::web::Page", "%1 on %2"),
    ARDENTIDE_TEXT("ardentide::web::Page", "Reading the game on %1..."),
    ARDENTIDE_TEXT("ardentide::web::Page", "Saving into %1..."),
    ARDENTIDE_TEXT("ardentide::web::Page",
                   "Stopped following the game: %1 The values shown are those read last; Revert "
                   "reads it again."),
    ARDENTIDE_TEXT("ardentide::web::Page", "Download the memory as it was"),
    ARDENTIDE_TEXT("ardentide::web::Page",
                   "The game's memory as it was is offered as a download, %1; %2 puts it back."),
    ARDENTIDE_TEXT("ardentide::web::Page",
                   "the browser could not connect (is QUsb2Snes or SNI running, on this port?)"),
    ARDENTIDE_TEXT("ardentide::web::Page", "it sent more bytes than were asked for"),
    ARDENTIDE_TEXT("ardentide::web::Page", "Find:"),
    ARDENTIDE_TEXT("ardentide::web::Page", "Part of an item's name"),
    ARDENTIDE_TEXT("ardentide::web::Page", "No item's name holds %1."),
    ARDENTIDE_TEXT("ardentide::web::Page",
                   "it closed the connection as it opened, as it does for a page it does not "
                   "trust yet: allow this page in the server's window (QUsb2Snes asks once), then "
                   "Connect again"),
};

} // namespace ardentide::lang
