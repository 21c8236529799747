#include "usage.h"

#include "fields/form_controls.h"
#include "lang/language.h"
#include "words.h"

#include <sstream>
#include <string_view>

namespace ardentide::cli {
namespace {

constexpr std::size_t kListedEntries = 8; // lists this short have their entries listed in full

std::string Name(const Field& c) {
    return std::string(c.name) + (IsSingle(c) ? ""
                                              : "." + std::to_string(c.firstNumber) + "-" +
                                                    std::to_string(c.elements - 1 + c.firstNumber));
}

QString Values(const Field& c) {
    switch (c.kind) {
    case ControlKind::Box:
        if (c.nameLetters)
            return Words::tr("letters A-Z a-z (1-%1)").arg(c.maxLength);
        return c.clampLimit > 0
                   ? Words::tr("text (%1 chars), kept in 0..%2").arg(c.maxLength).arg(c.clampLimit)
                   : Words::tr("text (%1 chars)").arg(c.maxLength);
    case ControlKind::List:
        if (c.codec == Codec::ItemCode)
            return Words::tr("0..%1, label or item name").arg(c.entries.size() - 1);
        return Words::tr("0..%1 or label").arg(c.entries.size() - 1);
    case ControlKind::Toggle:
        return Words::tr("ON or OFF");
    case ControlKind::Options:
        return QStringLiteral("0..%1").arg(c.elements - 1);
    case ControlKind::Checks:
        return Words::tr("0 or 1");
    case ControlKind::Entries:
        return Words::tr("0..%1, 0 empties").arg(c.entries.size() - 1);
    }
    return {};
}

// Padded with spaces to width columns (and one more); a longer text keeps one space after it.
std::string Padded(const QString& text, qsizetype width) {
    return Utf8(text.leftJustified(width) + QLatin1Char(' '));
}

void WriteControls(std::ostream& out) {
    out << Utf8(Words::tr("Controls:")) << '\n';
    for (const Field& c : FormControls()) {
        // Where the control sits in the window, by the label beside it (N: the element index).
        out << "  " << Padded(Q(Name(c)), 16) << Padded(Values(c), 32)
            << (c.where != nullptr ? Utf8(Words::tr(c.where)) : std::string()) << '\n';
    }
    out << '\n' << Utf8(Words::tr("List labels:")) << '\n';
    for (const Field& c : FormControls()) {
        if (c.kind != ControlKind::List || c.entries.size() > kListedEntries)
            continue;
        out << "  " << Padded(Q(c.name), 13);
        for (const std::string_view entry : c.entries)
            out << ' ' << entry;
        out << '\n';
    }
    out << Utf8(
        Words::tr("  cboWEAP..ACC2  \"0-Nothing\" (0) to \"255-Steak\" (255), then the "
                  "second bank,\n"
                  "                 \"0-Chicken\" (256) to \"63-Sorcerer's Ring\" (319)\n"));
}

} // namespace

std::string UsageText() {
    std::ostringstream out;
    out << Utf8(Words::tr("Usage:")) << '\n'
        << "  ardentide-cli show FILE [--json] [--entry NAME] [--follow]\n"
           "  ardentide-cli set FILE [--entry NAME] [--force] [--strict] [ASSIGNMENT ...]\n"
           "  ardentide-cli backups FILE [--entry NAME]\n"
           "  ardentide-cli restore FILE [BACKUP] [--force]\n"
           "  ardentide-cli diff A [--entry NAME] B [--entry NAME] [--json]\n"
           "  ardentide-cli list [FOLDER ...] [--json]\n"
           "  ardentide-cli -h | --help | --version\n"
           "\n";
    // One text per paragraph, so that a translation can wrap its lines its own way.
    const QString paragraphs[] = {
        Words::tr(
            "show  prints what the editor window shows after File > Load of FILE, grouped like\n"
            "      the window (General, Chr#1 to Chr#5). With --json: one JSON object whose keys\n"
            "      are the control names below, plus imgSlot (the five portraits); a list gives\n"
            "      its selected index, -1 for none.\n"
            "set   does File > Load of FILE, then each assignment in order as if typed, pasted\n"
            "      or picked in the window, then File > Save: the same backup in the folder\n"
            "      \"ardentide-backups\" beside FILE and the same all-or-nothing write. Every\n"
            "      assignment is checked before the file is touched. Without assignments, set\n"
            "      loads and saves. It writes only the values the assignments change, and warns,\n"
            "      one line per control, of a text not stored as typed.\n"
            "backups  lists FILE's backups, newest first: path, time taken, size and how many\n"
            "      controls differ from FILE now.\n"
            "restore  puts the newest backup (or BACKUP) back in place of FILE, all or nothing;\n"
            "      FILE's present content is kept as a backup first, so a restore is undone by\n"
            "      another restore.\n"
            "diff  compares two states of any formats the editor reads: one line per control\n"
            "      whose value differs (name, A's value, B's value), and a count of the other\n"
            "      bytes of the work memory that differ. With --json: {\"controls\": "
            "[{\"control\",\n"
            "      \"index\" (control arrays only), \"a\", \"b\"}, ...], \"otherBytes\": N}.\n"),
        Words::tr(
            "--entry NAME picks the state of an archive that holds several (a bsnes .bsz:\n"
            "      --entry \"Quick/Slot 1.bst\"); set then rewrites that one and keeps the "
            "others.\n"
            "      An archive of one state needs none; without it, an archive of several is not\n"
            "      opened and its states are listed (exit status 2). For diff, --entry follows\n"
            "      the file whose state it picks.\n"),
        Words::tr(
            "In an archive of several states, a backup is the whole archive: restore puts all\n"
            "      of it back, and backups without --entry compares each state with the backup's\n"
            "      state of the same name, counts the controls that differ together and names\n"
            "      the states that differ.\n"),
        Words::tr(
            "--force lets set and restore write a file that none of the states the editor reads\n"
            "      recognises (one that is merely named like a save state), or restore such a\n"
            "      backup. Without it they refuse (exit status 1), say what the file starts with,\n"
            "      and write nothing. show only warns of such a file.\n"),
        Words::tr(
            "      set likewise writes a state that seems another game's only with --force.\n"),
        Words::tr(
            "--strict makes set store every value as typed or nothing: where a box would keep its\n"
            "      value or store another (a text that is not a number, out of range, not whole),\n"
            "      set writes nothing, names each such value on standard error and exits with\n"
            "      status 2. Without it, set stores what it can and warns (exit status 0).\n"),
        Words::tr(
            "FILE may also be a game running in RetroArch: retroarch://HOST[:PORT] (port 55355\n"
            "      by default; RetroArch's network_cmd_enable must be on). show reads its work\n"
            "      memory while the game is paused for a moment; set pauses it, keeps its memory\n"
            "      as a backup in $XDG_DATA_HOME/ardentide/live-backups, writes only the bytes\n"
            "      that change, reads them back, and resumes it. backups lists those backups and\n"
            "      restore puts one back into the running game of the same name.\n"),
        Words::tr(
            "FILE may also be a game behind a usb2snes server (QUsb2Snes or SNI: a flash\n"
            "      cartridge in a console, or an emulator): usb2snes://[HOST[:PORT]][/DEVICE]\n"
            "      (localhost, port 23074 and then 8080; the only device, or the one named). Such\n"
            "      a game cannot be paused: show reads its work memory until two reads agree on\n"
            "      every value; set keeps it as a backup as above, writes only the bytes that\n"
            "      change (on a cartridge through a routine the console runs at its next frame)\n"
            "      and reads them back.\n"),
        Words::tr(
            "--follow keeps show going after it printed FILE's values: about once a second it\n"
            "      reads FILE again (a running game: one short pause in RetroArch, two agreeing\n"
            "      reads behind usb2snes) and prints each value that changed, one line each with\n"
            "      the time (\"22:41:05 txtMoney: \"1111\" -> \"2222\"\"), until Ctrl+C ends it\n"
            "      (exit status 0). When FILE can no longer be read it says why (exit status "
            "1).\n"),
        Words::tr(
            "list  finds the save states of Ardentide in the folders where the emulators keep\n"
            "      them on this computer (RetroArch's, its Flatpak's and Snap's, Mednafen's,\n"
            "      Mesen 2's, ZSNES's) and below each FOLDER named (four levels down), and prints\n"
            "      one line per state, newest first: the file's time, the play time, the party,\n"
            "      the format and the path (and the state's name inside a .bsz). It reads only\n"
            "      the start of files that are no state, and writes nothing. With --json: an\n"
            "      array of {\"path\", \"entry\" (in an archive), \"format\", \"modified\",\n"
            "      \"playTime\", \"playMinutes\", \"party\": five {\"character\", \"level\"}}.\n"
            "      Finding nothing is no failure (exit status 0): it says where it looked.\n"),
        Words::tr("--lang CODE speaks the language CODE (%1) instead of the system's. Only the\n"
                  "      messages change: control names, values, the JSON and the exit statuses\n"
                  "      are the same in every language.\n")
            .arg(lang::LanguageCodes()),
        Words::tr(
            "An assignment is NAME=VALUE for a single control and NAME.INDEX=VALUE for an\n"
            "element of a control array, indexed from 0 (txtLevel.0 is Level: on Chr#1).\n"
            "A box takes VALUE as its text, at most its number of characters; then it keeps its\n"
            "own range (txtCON.1=300 leaves 255). A list takes an index or an entry's exact\n"
            "label (cboAge=1 or cboAge=1-Past). An equipment list (cboWEAP to cboACC2) also\n"
            "takes an item's name without its number, in any case (cboWEAP.0=excalibur is\n"
            "139-Excalibur), where one entry of the catalogue has that name; where several do,\n"
            "set names them and writes nothing. Picking a character shows its portrait and its\n"
            "stored name, unless the same call sets txtName of that slot. optItem=2 draws a new\n"
            "random item list.\n"),
        Words::tr(
            "The item list (View > Item List in the window) is itemList.1 to itemList.319,\n"
            "numbered from 1. show ends with it: each entry that holds something, then how\n"
            "many are empty. show --json gives it as \"itemList\": 319 objects {\"entry\",\n"
            "\"index\" (the catalogue index, null for an empty entry or an item the catalogue\n"
            "lacks), \"item\" and \"flag\" (the two stored bytes)}. itemList.5=139 puts\n"
            "139-Excalibur into entry 5, as Have Every Item stores an item; itemList.5=0\n"
            "empties it. An entry not assigned keeps its bytes. optItem=1, 2 or 3 rewrites the\n"
            "whole list after the assignments, so it wins over them.\n"),
    };
    for (const QString& paragraph : paragraphs)
        out << Utf8(paragraph) << '\n';
    WriteControls(out);
    out << '\n'
        << Utf8(Words::tr("Examples:")) << '\n'
        << "  ardentide-cli show game.zst\n"
           "  ardentide-cli list ~/Games --json\n"
           "  ardentide-cli show game.zst --json\n"
           "  ardentide-cli set game.zst txtMoney=5000 cboAge=1-Past txtLevel.0=40\n"
           "  ardentide-cli set game.zst cboWEAP.2=\"10-Pudding\" chkSkills.1=1 cmdTres=ON\n"
           "  ardentide-cli set game.zst itemList.1=139 itemList.2=0\n"
           "  ardentide-cli diff ardentide-backups/game.zst.2026-12-12_20-51-07.bak game.zst\n"
           "  ardentide-cli restore game.zst\n"
           "  ardentide-cli set retroarch://127.0.0.1:55355 txtMoney=5000\n"
           "  ardentide-cli show usb2snes://localhost/SD2SNES%20COM3\n"
           "  ardentide-cli --lang de show game.zst\n"
           "\n"
        << Utf8(Words::tr(
               "Exit status: 0 success (diff: the same); 1 a file (or running game) cannot be\n"
               "loaded, saved or restored; 2 usage error (unknown command or control, index out\n"
               "of range, value not allowed, text too long, missing arguments, no --entry or an\n"
               "unknown one for an archive of several states, set --strict with a value not\n"
               "stored as typed); 3 diff: the states differ. On any error the file is not\n"
               "written. Messages go to standard error, one line each.\n"));
    return out.str();
}

} // namespace ardentide::cli
