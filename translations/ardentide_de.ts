<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Cannot load</source>
        <translation>Laden nicht möglich</translation>
    </message>
    <message>
        <source>Saved. Backup: %1</source>
        <translation>Gespeichert. Sicherung: %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Speichern nicht möglich</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>Datei auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>

Save the window&apos;s values into it anyway, reload what the file now holds, or cancel?</source>
        <translation>

Die Werte des Fensters trotzdem hineinschreiben, neu laden, was die Datei jetzt enthält, oder abbrechen?</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Trotzdem speichern</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Not a state of this game?</source>
        <translation>Kein Spielstand dieses Spiels?</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
    <message>
        <source>Not stored as typed</source>
        <translation>Nicht wie eingegeben gespeichert</translation>
    </message>
    <message>
        <source>The file was saved, but these values are not stored as they were typed:</source>
        <translation>Die Datei wurde gespeichert, aber diese Werte sind nicht so gespeichert, wie sie eingegeben wurden:</translation>
    </message>
    <message>
        <source>Which state?</source>
        <translation>Welcher Spielstand?</translation>
    </message>
    <message>
        <source>%1 holds several save states. Open which one (the newest first)?</source>
        <translation>%1 enthält mehrere Spielstände. Welchen öffnen (der neueste zuerst)?</translation>
    </message>
    <message>
        <source>Check the file</source>
        <translation>Datei prüfen</translation>
    </message>
    <message>
        <source>&amp;Restore Backup</source>
        <translation>Sicherung &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>Cannot restore</source>
        <translation>Wiederherstellen nicht möglich</translation>
    </message>
    <message>
        <source>Saved. Carried out: %1. Backup: %2</source>
        <translation>Gespeichert. Ausgeführt: %1. Sicherung: %2</translation>
    </message>
    <message>
        <source>

Write the window&apos;s values into it anyway?</source>
        <translation>

Die Werte des Fensters trotzdem hineinschreiben?</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was loaded.</source>
        <translation>Abgebrochen. Nichts wurde geladen.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Gespeichert als %1.</translation>
    </message>
    <message>
        <source>Carried out: %1.</source>
        <translation>Ausgeführt: %1.</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Sicherung: %1</translation>
    </message>
    <message>
        <source>

File &gt; Save As... can write the values into another file.</source>
        <translation>

Datei &gt; Speichern unter... kann die Werte in eine andere Datei schreiben.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>value %1 is not allowed for %2 (%3)</source>
        <translation>Wert %1 ist für %2 nicht erlaubt (%3)</translation>
    </message>
    <message>
        <source>a box holds one line of text</source>
        <translation>ein Feld enthält eine Zeile Text</translation>
    </message>
    <message>
        <source>text %1 is too long for %2 (%3 characters; it takes at most %4)</source>
        <translation>Text %1 ist zu lang für %2 (%3 Zeichen; höchstens %4)</translation>
    </message>
    <message>
        <source>a list index 0..%1 or an entry&apos;s exact label</source>
        <translation>ein Listenindex 0..%1 oder die genaue Bezeichnung eines Eintrags</translation>
    </message>
    <message>
        <source>ON or OFF</source>
        <translation>ON oder OFF</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 oder 1</translation>
    </message>
    <message>
        <source>unsupported control %1</source>
        <translation>nicht unterstütztes Steuerelement %1</translation>
    </message>
    <message>
        <source>--entry needs the name of a state in the archive</source>
        <translation>--entry braucht den Namen eines Spielstands im Archiv</translation>
    </message>
    <message>
        <source>--entry is given more than once</source>
        <translation>--entry ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--lang needs a language code</source>
        <translation>--lang braucht einen Sprachcode</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are: %2</source>
        <translation>unbekannte Sprache „%1“; die Sprachen sind: %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Aufruf:</translation>
    </message>
    <message>
        <source>show  prints what the editor window shows after File &gt; Load of FILE, grouped like
      the window (General, Chr#1 to Chr#5). With --json: one JSON object whose keys
      are the control names below, plus imgSlot (the five portraits); a list gives
      its selected index, -1 for none.
set   does File &gt; Load of FILE, then each assignment in order as if typed, pasted
      or picked in the window, then File &gt; Save: the same backup in the folder
      &quot;ardentide-backups&quot; beside FILE and the same all-or-nothing write. Every
      assignment is checked before the file is touched. Without assignments, set
      loads and saves. It writes only the values the assignments change, and warns,
      one line per control, of a text not stored as typed.
backups  lists FILE&apos;s backups, newest first: path, time taken, size and how many
      controls differ from FILE now.
restore  puts the newest backup (or BACKUP) back in place of FILE, all or nothing;
      FILE&apos;s present content is kept as a backup first, so a restore is undone by
      another restore.
diff  compares two states of any formats the editor reads: one line per control
      whose value differs (name, A&apos;s value, B&apos;s value), and a count of the other
      bytes of the work memory that differ. With --json: {&quot;controls&quot;: [{&quot;control&quot;,
      &quot;index&quot; (control arrays only), &quot;a&quot;, &quot;b&quot;}, ...], &quot;otherBytes&quot;: N}.
</source>
        <translation>show  gibt aus, was das Editorfenster nach Datei &gt; Laden von FILE zeigt, gruppiert
      wie das Fenster (Allgemein, Held 1 bis Held 5). Mit --json: ein JSON-Objekt,
      dessen Schlüssel die Steuerelementnamen unten sind, dazu imgSlot (die fünf
      Porträts); eine Liste liefert ihren gewählten Index, -1 für keinen.
set   führt Datei &gt; Laden von FILE aus, dann jede Zuweisung der Reihe nach, als wäre
      sie im Fenster eingetippt, eingefügt oder gewählt, dann Datei &gt; Speichern:
      dieselbe Sicherung im Ordner „ardentide-backups“ neben FILE und dasselbe
      Alles-oder-nichts-Schreiben. Jede Zuweisung wird geprüft, bevor die Datei
      berührt wird. Ohne Zuweisungen lädt und speichert set. Es schreibt nur die
      Werte, die die Zuweisungen ändern, und warnt, eine Zeile je Steuerelement,
      vor einem Text, der nicht wie eingegeben gespeichert wird.
backups  listet die Sicherungen von FILE auf, die neueste zuerst: Pfad, Zeitpunkt,
      Größe und wie viele Steuerelemente sich jetzt von FILE unterscheiden.
restore  setzt die neueste Sicherung (oder BACKUP) an die Stelle von FILE, alles oder
      nichts; der jetzige Inhalt von FILE wird zuerst selbst gesichert, sodass ein
      weiteres restore ein restore rückgängig macht.
diff  vergleicht zwei Spielstände beliebiger Formate, die der Editor liest: eine Zeile
      je Steuerelement mit abweichendem Wert (Name, Wert von A, Wert von B) und die
      Zahl der übrigen abweichenden Bytes des Arbeitsspeichers. Mit --json:
      {&quot;controls&quot;: [{&quot;control&quot;, &quot;index&quot; (nur Steuerelement-Felder), &quot;a&quot;, &quot;b&quot;}, ...],
      &quot;otherBytes&quot;: N}.
</translation>
    </message>
    <message>
        <source>--entry NAME picks the state of an archive that holds several (a bsnes .bsz:
      --entry &quot;Quick/Slot 1.bst&quot;); set then rewrites that one and keeps the others.
      An archive of one state needs none; without it, an archive of several is not
      opened and its states are listed (exit status 2). For diff, --entry follows
      the file whose state it picks.
</source>
        <translation>--entry NAME wählt den Spielstand eines Archivs, das mehrere enthält (ein bsnes .bsz:
      --entry &quot;Quick/Slot 1.bst&quot;); set schreibt dann diesen neu und lässt die anderen.
      Ein Archiv mit einem Spielstand braucht keins; ohne wird ein Archiv mit mehreren
      nicht geöffnet und seine Spielstände werden aufgelistet (Exit-Status 2). Bei diff
      folgt --entry der Datei, deren Spielstand es wählt.
</translation>
    </message>
    <message>
        <source>--lang CODE speaks the language CODE (%1) instead of the system&apos;s. Only the
      messages change: control names, values, the JSON and the exit statuses
      are the same in every language.
</source>
        <translation>--lang CODE spricht die Sprache CODE (%1) statt der des Systems. Nur die
      Meldungen ändern sich: Steuerelementnamen, Werte, das JSON und die
      Exit-Status sind in jeder Sprache dieselben.
</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Beispiele:</translation>
    </message>
    <message>
        <source>assignment %1 is not NAME=VALUE or NAME.INDEX=VALUE</source>
        <translation>Zuweisung %1 ist weder NAME=VALUE noch NAME.INDEX=VALUE</translation>
    </message>
    <message>
        <source>unknown control %1 (see --help for the control names)</source>
        <translation>unbekanntes Steuerelement %1 (die Namen nennt --help)</translation>
    </message>
    <message>
        <source>%1 is a single control and takes no index (%2)</source>
        <translation>%1 ist ein einzelnes Steuerelement und nimmt keinen Index (%2)</translation>
    </message>
    <message>
        <source>%1 is a control array and needs an index %2 (%1.INDEX=VALUE)</source>
        <translation>%1 ist ein Steuerelement-Feld und braucht einen Index %2 (%1.INDEX=VALUE)</translation>
    </message>
    <message>
        <source>index %1 of %2 is out of range %3</source>
        <translation>Index %1 von %2 liegt außerhalb des Bereichs %3</translation>
    </message>
    <message>
        <source>Pick one with --entry NAME.</source>
        <translation>Einen mit --entry NAME wählen.</translation>
    </message>
    <message>
        <source>show: %1</source>
        <translation>show: %1</translation>
    </message>
    <message>
        <source>show: unknown option &quot;%1&quot;</source>
        <translation>show: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>show: missing FILE</source>
        <translation>show: FILE fehlt</translation>
    </message>
    <message>
        <source>show: takes one FILE, not %1</source>
        <translation>show: nimmt eine FILE, nicht %1</translation>
    </message>
    <message>
        <source>show %1: the output could not be written.</source>
        <translation>show %1: die Ausgabe konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>set: %1</source>
        <translation>set: %1</translation>
    </message>
    <message>
        <source>set: missing FILE</source>
        <translation>set: FILE fehlt</translation>
    </message>
    <message>
        <source>set: unknown option &quot;%1&quot;</source>
        <translation>set: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation>set %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1.</source>
        <translation>%1 kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Saved %1; its previous content is in %2.</source>
        <translation>%1 gespeichert; der vorherige Inhalt liegt in %2.</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>Befehl fehlt</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>%1: unknown option &quot;%2&quot;</source>
        <translation>%1: unbekannte Option „%2“</translation>
    </message>
    <message>
        <source>%1: takes %2</source>
        <translation>%1: nimmt %2</translation>
    </message>
    <message>
        <source>Pick one with --entry NAME after the file.</source>
        <translation>Einen mit --entry NAME nach der Datei wählen.</translation>
    </message>
    <message>
        <source>%1: --entry NAME follows the file whose state it picks, once</source>
        <translation>%1: --entry NAME folgt einmal der Datei, deren Spielstand es wählt</translation>
    </message>
    <message>
        <source>%1: takes one FILE</source>
        <translation>%1: nimmt eine FILE</translation>
    </message>
    <message>
        <source>%1: takes two files, A and B</source>
        <translation>%1: nimmt zwei Dateien, A und B</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>1 control differs</source>
        <translation>1 Steuerelement unterscheidet sich</translation>
    </message>
    <message>
        <source>%1 controls differ</source>
        <translation>%1 Steuerelemente unterscheiden sich</translation>
    </message>
    <message>
        <source>not readable as a save state</source>
        <translation>nicht als Spielstand lesbar</translation>
    </message>
    <message>
        <source>FILE and at most one BACKUP</source>
        <translation>FILE und höchstens ein BACKUP</translation>
    </message>
    <message>
        <source>Cannot restore %1: it has no backup. Nothing was written.</source>
        <translation>%1 kann nicht wiederhergestellt werden: es gibt keine Sicherung. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the content it replaced is in %3.</source>
        <translation>%1 aus %2 wiederhergestellt; der ersetzte Inhalt liegt in %3.</translation>
    </message>
    <message>
        <source>other bytes of the work memory that differ: %1</source>
        <translation>übrige abweichende Bytes des Arbeitsspeichers: %1</translation>
    </message>
    <message>
        <source>diff: the output could not be written.</source>
        <translation>diff: die Ausgabe konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1; run &quot;ardentide-cli --help&quot; for the usage</source>
        <translation>%1; „ardentide-cli --help“ zeigt den Aufruf</translation>
    </message>
    <message>
        <source>Portrait:</source>
        <translation>Porträt:</translation>
    </message>
    <message>
        <source>General: Time: (hours)</source>
        <translation>Allgemein: Spielzeit: (Stunden)</translation>
    </message>
    <message>
        <source>General: Time: (minutes)</source>
        <translation>Allgemein: Spielzeit: (Minuten)</translation>
    </message>
    <message>
        <source>General: Money:</source>
        <translation>Allgemein: Geld:</translation>
    </message>
    <message>
        <source>General: Food:</source>
        <translation>Allgemein: Proviant:</translation>
    </message>
    <message>
        <source>General: Time/Age:</source>
        <translation>Allgemein: Zeitalter:</translation>
    </message>
    <message>
        <source>General: Battles:</source>
        <translation>Allgemein: Kämpfe:</translation>
    </message>
    <message>
        <source>General: Have All Treasures:</source>
        <translation>Allgemein: Alle Schätze:</translation>
    </message>
    <message>
        <source>Skills: 0 Cless, 1 Mint, 2 Klarth, 3 Arche</source>
        <translation>Fähigkeiten: 0 Cless, 1 Mint, 2 Klarth, 3 Arche</translation>
    </message>
    <message>
        <source>In Battle: Enemy #(N+1) HP: left box</source>
        <translation>Im Kampf: Gegner (N+1) LP: linkes Feld</translation>
    </message>
    <message>
        <source>In Battle: Enemy #(N+1) HP: right box</source>
        <translation>Im Kampf: Gegner (N+1) LP: rechtes Feld</translation>
    </message>
    <message>
        <source>Item Editor: 0 keep, 1 all, 2 random, 3 clear</source>
        <translation>Gegenstände: 0 behalten, 1 alle, 2 zufällig, 3 leeren</translation>
    </message>
    <message>
        <source>Chr#(N+1): Character:</source>
        <translation>Held (N+1): Figur:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Level:</source>
        <translation>Held (N+1): Stufe:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Name:</source>
        <translation>Held (N+1): Name:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HP: left box</source>
        <translation>Held (N+1): LP: linkes Feld</translation>
    </message>
    <message>
        <source>Chr#(N+1): HP: right box</source>
        <translation>Held (N+1): LP: rechtes Feld</translation>
    </message>
    <message>
        <source>Chr#(N+1): TP: left box</source>
        <translation>Held (N+1): TP: linkes Feld</translation>
    </message>
    <message>
        <source>Chr#(N+1): TP: right box</source>
        <translation>Held (N+1): TP: rechtes Feld</translation>
    </message>
    <message>
        <source>Chr#(N+1): ATK:</source>
        <translation>Held (N+1): ANG:</translation>
    </message>
    <message>
        <source>Chr#(N+1): LUC:</source>
        <translation>Held (N+1): GLÜ:</translation>
    </message>
    <message>
        <source>Chr#(N+1): AGL:</source>
        <translation>Held (N+1): GEW:</translation>
    </message>
    <message>
        <source>Chr#(N+1): CON:</source>
        <translation>Held (N+1): KON:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACY:</source>
        <translation>Held (N+1): GEN:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Exp.:</source>
        <translation>Held (N+1): EP:</translation>
    </message>
    <message>
        <source>Chr#(N+1): WEAP:</source>
        <translation>Held (N+1): WAF:</translation>
    </message>
    <message>
        <source>Chr#(N+1): BODY:</source>
        <translation>Held (N+1): RÜS:</translation>
    </message>
    <message>
        <source>Chr#(N+1): SHLD:</source>
        <translation>Held (N+1): SCH:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HEAD:</source>
        <translation>Held (N+1): KPF:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HAND:</source>
        <translation>Held (N+1): HND:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACC1:</source>
        <translation>Held (N+1): ZUB1:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACC2:</source>
        <translation>Held (N+1): ZUB2:</translation>
    </message>
    <message>
        <source>text (%1 chars), kept in 0..%2</source>
        <translation>Text (%1 Zeichen), in 0..%2 gehalten</translation>
    </message>
    <message>
        <source>text (%1 chars)</source>
        <translation>Text (%1 Zeichen)</translation>
    </message>
    <message>
        <source>0..%1 or label</source>
        <translation>0..%1 oder Bezeichnung</translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation>Steuerelemente:</translation>
    </message>
    <message>
        <source>List labels:</source>
        <translation>Listenbezeichnungen:</translation>
    </message>
    <message>
        <source>  cboWEAP..ACC2  &quot;0-Nothing&quot; (0) to &quot;255-Steak&quot; (255), then the second bank,
                 &quot;0-Chicken&quot; (256) to &quot;63-Sorcerer&apos;s Ring&quot; (319)
</source>
        <translation>  cboWEAP..ACC2  &quot;0-Nothing&quot; (0) bis &quot;255-Steak&quot; (255), dann die zweite Bank,
                 &quot;0-Chicken&quot; (256) bis &quot;63-Sorcerer&apos;s Ring&quot; (319)
</translation>
    </message>
    <message>
        <source>FILE may also be a game running in RetroArch: retroarch://HOST[:PORT] (port 55355
      by default; RetroArch&apos;s network_cmd_enable must be on). show reads its work
      memory while the game is paused for a moment; set pauses it, keeps its memory
      as a backup in $XDG_DATA_HOME/ardentide/live-backups, writes only the bytes
      that change, reads them back, and resumes it. backups lists those backups and
      restore puts one back into the running game of the same name.
</source>
        <translation>FILE kann auch ein in RetroArch laufendes Spiel sein: retroarch://HOST[:PORT] (Port
      55355, wenn nicht anders angegeben; network_cmd_enable von RetroArch muss an
      sein). show liest seinen Arbeitsspeicher, während das Spiel kurz pausiert; set
      pausiert es, sichert seinen Speicher in $XDG_DATA_HOME/ardentide/live-backups,
      schreibt nur die Bytes, die sich ändern, liest sie zur Kontrolle zurück und setzt
      es fort. backups listet diese Sicherungen auf, und restore schreibt eine zurück
      in das laufende Spiel gleichen Namens.
</translation>
    </message>
    <message>
        <source>Stopped: there is not enough memory.</source>
        <translation>Abgebrochen: Es ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>Stopped: %1.</source>
        <translation>Abgebrochen: %1.</translation>
    </message>
    <message>
        <source>a name needs one letter at least</source>
        <translation>ein Name braucht mindestens einen Buchstaben</translation>
    </message>
    <message>
        <source>%1 is no letter the game shows in a name; it shows A-Z and a-z only</source>
        <translation>%1 ist kein Buchstabe, den das Spiel in einem Namen zeigt; es zeigt nur A-Z und a-z</translation>
    </message>
    <message>
        <source>letters A-Z a-z (1-%1)</source>
        <translation>Buchstaben A-Z a-z (1-%1)</translation>
    </message>
    <message>
        <source>Give --force to write it anyway.</source>
        <translation>Mit --force wird sie trotzdem geschrieben.</translation>
    </message>
    <message>
        <source>1 control differs, in %1</source>
        <translation>1 Steuerelement unterscheidet sich, in %1</translation>
    </message>
    <message>
        <source>%1 controls differ, in %2</source>
        <translation>%1 Steuerelemente unterscheiden sich, in %2</translation>
    </message>
    <message>
        <source>%1; not in the backup: %2</source>
        <translation>%1; nicht in der Sicherung: %2</translation>
    </message>
    <message>
        <source>%1; not readable in the backup: %2</source>
        <translation>%1; in der Sicherung nicht lesbar: %2</translation>
    </message>
    <message>
        <source>Give --force to restore it anyway.</source>
        <translation>Mit --force wird sie trotzdem wiederhergestellt.</translation>
    </message>
    <message>
        <source>--force lets set and restore write a file that none of the states the editor reads
      recognises (one that is merely named like a save state), or restore such a
      backup. Without it they refuse (exit status 1), say what the file starts with,
      and write nothing. show only warns of such a file.
</source>
        <translation>--force lässt set und restore eine Datei schreiben, die keinem der Spielstandformate
      entspricht, die der Editor liest (eine, die nur wie ein Spielstand heißt), oder eine
      solche Sicherung wiederherstellen. Ohne es verweigern sie (Exit-Status 1), nennen,
      womit die Datei beginnt, und schreiben nichts. show warnt bei einer solchen Datei
      nur.
</translation>
    </message>
    <message>
        <source>In an archive of several states, a backup is the whole archive: restore puts all
      of it back, and backups without --entry compares each state with the backup&apos;s
      state of the same name, counts the controls that differ together and names
      the states that differ.
</source>
        <translation>In einem Archiv mit mehreren Spielständen ist eine Sicherung das ganze Archiv: restore
      stellt es ganz wieder her, und backups ohne --entry vergleicht jeden Spielstand mit
      dem gleichnamigen der Sicherung, zählt die abweichenden Steuerelemente zusammen und
      nennt die Spielstände, die sich unterscheiden.
</translation>
    </message>
    <message>
        <source>a catalogue index 0..%1; 0 empties the entry</source>
        <translation>ein Katalogindex 0..%1; 0 leert den Eintrag</translation>
    </message>
    <message>
        <source>Empty entries:</source>
        <translation>Leere Einträge:</translation>
    </message>
    <message>
        <source>0..%1, 0 empties</source>
        <translation>0..%1, 0 leert</translation>
    </message>
    <message>
        <source>The item list (View &gt; Item List in the window) is itemList.1 to itemList.319,
numbered from 1. show ends with it: each entry that holds something, then how
many are empty. show --json gives it as &quot;itemList&quot;: 319 objects {&quot;entry&quot;,
&quot;index&quot; (the catalogue index, null for an empty entry or an item the catalogue
lacks), &quot;item&quot; and &quot;flag&quot; (the two stored bytes)}. itemList.5=139 puts
139-Excalibur into entry 5, as Have Every Item stores an item; itemList.5=0
empties it. An entry not assigned keeps its bytes. optItem=1, 2 or 3 rewrites the
whole list after the assignments, so it wins over them.
</source>
        <translation>Die Gegenstandsliste (Ansicht &gt; Gegenstandsliste im Fenster) ist itemList.1 bis
itemList.319, ab 1 gezählt. show endet mit ihr: jeder Eintrag, der etwas enthält,
dann die Zahl der leeren. show --json gibt sie als &quot;itemList&quot;: 319 Objekte
{&quot;entry&quot;, &quot;index&quot; (der Katalogindex, null für einen leeren Eintrag oder einen
Gegenstand, den der Katalog nicht kennt), &quot;item&quot; und &quot;flag&quot; (die zwei gespeicherten
Bytes)}. itemList.5=139 legt 139-Excalibur in Eintrag 5, wie Alle Gegenstände einen
Gegenstand speichert; itemList.5=0 leert ihn. Ein nicht zugewiesener Eintrag behält
seine Bytes. optItem=1, 2 oder 3 schreibt die ganze Liste nach den Zuweisungen neu
und geht ihnen damit vor.
</translation>
    </message>
    <message>
        <source>View &gt; Item List: entry N</source>
        <translation>Ansicht &gt; Gegenstandsliste: Eintrag N</translation>
    </message>
    <message>
        <source>%1: %2 %3; the file would keep %4</source>
        <translation>%1: %2 %3; die Datei behielte %4</translation>
    </message>
    <message>
        <source>%1: %2 %3; it would be stored as %4</source>
        <translation>%1: %2 %3; gespeichert würde %4</translation>
    </message>
    <message>
        <source>set --strict: nothing was written to %1, since not every value would be stored as typed.</source>
        <translation>set --strict: in %1 wurde nichts geschrieben, da nicht jeder Wert wie eingegeben gespeichert würde.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file; give the path of a save state.</source>
        <translation>%1 ist ein Ordner, keine Datei; gib den Pfad eines Spielstands an.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file; give the path of a save state.</source>
        <translation>%1 ist eine benannte Pipe, keine Datei; gib den Pfad eines Spielstands an.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file; give the path of a save state.</source>
        <translation>%1 ist ein Gerät, keine Datei; gib den Pfad eines Spielstands an.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file; give the path of a save state.</source>
        <translation>%1 ist ein Socket, keine Datei; gib den Pfad eines Spielstands an.</translation>
    </message>
    <message>
        <source>%1 is not a file; give the path of a save state.</source>
        <translation>%1 ist keine Datei; gib den Pfad eines Spielstands an.</translation>
    </message>
    <message>
        <source>%1 has no backup yet; each save that writes keeps one.</source>
        <translation>%1 hat noch keine Sicherung; jedes Speichern, das schreibt, legt eine an.</translation>
    </message>
    <message>
        <source>%1 (catalogue index %2)</source>
        <translation>%1 (Katalogindex %2)</translation>
    </message>
    <message>
        <source>--strict makes set store every value as typed or nothing: where a box would keep its
      value or store another (a text that is not a number, out of range, not whole),
      set writes nothing, names each such value on standard error and exits with
      status 2. Without it, set stores what it can and warns (exit status 0).
</source>
        <translation>--strict lässt set jeden Wert wie eingegeben speichern oder gar nichts: wo ein Feld
      seinen Wert behielte oder einen anderen speicherte (ein Text, der keine Zahl ist,
      außerhalb des Bereichs liegt oder nicht ganz ist), schreibt set nichts, nennt
      jeden solchen Wert auf der Standardfehlerausgabe und endet mit Status 2. Ohne
      --strict speichert set, was es kann, und warnt (Exit-Status 0).
</translation>
    </message>
    <message>
        <source>Exit status: 0 success (diff: the same); 1 a file (or running game) cannot be
loaded, saved or restored; 2 usage error (unknown command or control, index out
of range, value not allowed, text too long, missing arguments, no --entry or an
unknown one for an archive of several states, set --strict with a value not
stored as typed); 3 diff: the states differ. On any error the file is not
written. Messages go to standard error, one line each.
</source>
        <translation>Exit-Status: 0 Erfolg (diff: gleich); 1 eine Datei (oder ein laufendes Spiel) kann
nicht geladen, gespeichert oder wiederhergestellt werden; 2 Aufruffehler (unbekannter
Befehl oder unbekanntes Steuerelement, Index außerhalb des Bereichs, Wert nicht
erlaubt, Text zu lang, fehlende Argumente, kein oder ein unbekanntes --entry bei einem
Archiv mit mehreren Spielständen, set --strict mit einem Wert, der nicht wie
eingegeben gespeichert würde); 3 diff: die Spielstände unterscheiden sich. Bei
jedem Fehler wird die Datei nicht geschrieben. Meldungen gehen auf die
Standardfehlerausgabe, je eine Zeile.
</translation>
    </message>
    <message>
        <source>FILE may also be a game behind a usb2snes server (QUsb2Snes or SNI: a flash
      cartridge in a console, or an emulator): usb2snes://[HOST[:PORT]][/DEVICE]
      (localhost, port 23074 and then 8080; the only device, or the one named). Such
      a game cannot be paused: show reads its work memory until two reads agree on
      every value; set keeps it as a backup as above, writes only the bytes that
      change (on a cartridge through a routine the console runs at its next frame)
      and reads them back.
</source>
        <translation>FILE kann auch ein Spiel hinter einem usb2snes-Server sein (QUsb2Snes oder SNI:
      ein Flash-Modul in einer Konsole oder ein Emulator):
      usb2snes://[HOST[:PORT]][/DEVICE] (localhost, Port 23074, dann 8080; das einzige
      Gerät oder das genannte). Ein solches Spiel lässt sich nicht pausieren: show
      liest seinen Arbeitsspeicher, bis zwei Lesungen in jedem Wert übereinstimmen;
      set sichert ihn wie oben, schreibt nur die Bytes, die sich ändern (auf einem
      Modul über eine Routine, die die Konsole beim nächsten Bild ausführt), und liest
      sie zur Kontrolle zurück.
</translation>
    </message>
    <message>
        <source>Nothing was written. Give --force to write it anyway.</source>
        <translation>Es wurde nichts geschrieben. Mit --force wird sie trotzdem geschrieben.</translation>
    </message>
    <message>
        <source>Restored %1 from %2.</source>
        <translation>%1 aus %2 wiederhergestellt.</translation>
    </message>
    <message>
        <source>      set likewise writes a state that seems another game&apos;s only with --force.
</source>
        <translation>      set schreibt ebenso einen Spielstand, der von einem anderen Spiel zu sein
      scheint, nur mit --force.
</translation>
    </message>
    <message>
        <source>%1 names several items for %2; give one of them by its number or label: %3</source>
        <translation>%1 benennt mehrere Gegenstände für %2; gib einen davon mit seiner Nummer oder Beschriftung an: %3</translation>
    </message>
    <message>
        <source>list: unknown option &quot;%1&quot;</source>
        <translation>list: unbekannte Option &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No save state of Ardentide found: none of the folders searched exists.</source>
        <translation>Kein Spielstand von Ardentide gefunden: keiner der durchsuchten Ordner existiert.</translation>
    </message>
    <message>
        <source>No save state of Ardentide found in these folders:</source>
        <translation>Kein Spielstand von Ardentide in diesen Ordnern gefunden:</translation>
    </message>
    <message>
        <source>list: the output could not be written.</source>
        <translation>list: die Ausgabe konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>list  finds the save states of Ardentide in the folders where the emulators keep
      them on this computer (RetroArch&apos;s, its Flatpak&apos;s and Snap&apos;s, Mednafen&apos;s,
      Mesen 2&apos;s, ZSNES&apos;s) and below each FOLDER named (four levels down), and prints
      one line per state, newest first: the file&apos;s time, the play time, the party,
      the format and the path (and the state&apos;s name inside a .bsz). It reads only
      the start of files that are no state, and writes nothing. With --json: an
      array of {&quot;path&quot;, &quot;entry&quot; (in an archive), &quot;format&quot;, &quot;modified&quot;,
      &quot;playTime&quot;, &quot;playMinutes&quot;, &quot;party&quot;: five {&quot;character&quot;, &quot;level&quot;}}.
      Finding nothing is no failure (exit status 0): it says where it looked.
</source>
        <translation>list  sucht die Spielstände von Ardentide in den Ordnern, in denen die Emulatoren
      sie auf diesem Rechner ablegen (die von RetroArch, seinem Flatpak und Snap,
      Mednafen, Mesen 2, ZSNES), und unter jedem genannten ORDNER (vier Ebenen tief),
      und gibt je Spielstand eine Zeile aus, der neueste zuerst: die Zeit der Datei,
      die Spielzeit, die Gruppe, das Format und den Pfad (und den Namen des Spielstands
      in einer .bsz). Von Dateien, die kein Spielstand sind, liest es nur den Anfang,
      und es schreibt nichts. Mit --json: ein Array von {&quot;path&quot;, &quot;entry&quot; (in einem
      Archiv), &quot;format&quot;, &quot;modified&quot;, &quot;playTime&quot;, &quot;playMinutes&quot;, &quot;party&quot;: fünf
      {&quot;character&quot;, &quot;level&quot;}}. Nichts zu finden ist kein Fehler (Exit-Status 0): es
      sagt dann, wo es gesucht hat.
</translation>
    </message>
    <message>
        <source>Following %1: each value that changes is printed with its time. Ctrl+C ends.</source>
        <translation>%1 wird verfolgt: jeder Wert, der sich ändert, wird mit der Uhrzeit ausgegeben. Strg+C beendet.</translation>
    </message>
    <message>
        <source>Stopped following %1: %2</source>
        <translation>Verfolgen von %1 beendet: %2</translation>
    </message>
    <message>
        <source>--follow keeps show going after it printed FILE&apos;s values: about once a second it
      reads FILE again (a running game: one short pause in RetroArch, two agreeing
      reads behind usb2snes) and prints each value that changed, one line each with
      the time (&quot;22:41:05 txtMoney: &quot;1111&quot; -&gt; &quot;2222&quot;&quot;), until Ctrl+C ends it
      (exit status 0). When FILE can no longer be read it says why (exit status 1).
</source>
        <translation>--follow lässt show weiterlaufen, nachdem es die Werte von FILE ausgegeben hat: etwa
      einmal pro Sekunde liest es FILE erneut (ein laufendes Spiel: eine kurze Pause
      in RetroArch, zwei übereinstimmende Lesevorgänge hinter usb2snes) und gibt
      jeden geänderten Wert in einer eigenen Zeile mit der Uhrzeit aus
      (&quot;22:41:05 txtMoney: &quot;1111&quot; -&gt; &quot;2222&quot;&quot;), bis Strg+C es beendet (Exit-Status 0).
      Kann FILE nicht mehr gelesen werden, sagt es warum (Exit-Status 1).
</translation>
    </message>
    <message>
        <source>a list index 0..%1, an entry&apos;s exact label or the name of one item</source>
        <translation>ein Listenindex 0..%1, die genaue Bezeichnung eines Eintrags oder der Name eines Gegenstands</translation>
    </message>
    <message>
        <source>0..%1, label or item name</source>
        <translation>0..%1, Bezeichnung oder Gegenstandsname</translation>
    </message>
    <message>
        <source>An assignment is NAME=VALUE for a single control and NAME.INDEX=VALUE for an
element of a control array, indexed from 0 (txtLevel.0 is Level: on Chr#1).
A box takes VALUE as its text, at most its number of characters; then it keeps its
own range (txtCON.1=300 leaves 255). A list takes an index or an entry&apos;s exact
label (cboAge=1 or cboAge=1-Past). An equipment list (cboWEAP to cboACC2) also
takes an item&apos;s name without its number, in any case (cboWEAP.0=excalibur is
139-Excalibur), where one entry of the catalogue has that name; where several do,
set names them and writes nothing. Picking a character shows its portrait and its
stored name, unless the same call sets txtName of that slot. optItem=2 draws a new
random item list.
</source>
        <translation>Eine Zuweisung ist NAME=VALUE für ein einzelnes Steuerelement und NAME.INDEX=VALUE
für ein Element eines Steuerelement-Felds, ab 0 gezählt (txtLevel.0 ist Stufe: auf
Held 1). Ein Feld nimmt VALUE als seinen Text, höchstens so viele Zeichen wie es
fasst; dann hält es seinen Bereich ein (txtCON.1=300 ergibt 255). Eine Liste nimmt
einen Index oder die genaue Bezeichnung eines Eintrags (cboAge=1 oder cboAge=1-Past).
Eine Ausrüstungsliste (cboWEAP bis cboACC2) nimmt auch den Namen eines Gegenstands
ohne seine Nummer, in beliebiger Schreibung (cboWEAP.0=excalibur ist 139-Excalibur),
wo genau ein Eintrag des Katalogs diesen Namen trägt; tragen ihn mehrere, nennt set
sie und schreibt nichts. Eine gewählte Figur zeigt ihr Porträt und ihren
gespeicherten Namen, außer derselbe Aufruf setzt txtName dieses Gruppenplatzes.
optItem=2 würfelt eine neue zufällige Gegenstandsliste aus.
</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::AboutDialog</name>
    <message>
        <source>About Ardentide Save State Editor</source>
        <translation>Über den Ardentide-Spielstandeditor</translation>
    </message>
    <message>
        <source>Important things:</source>
        <translation>Wichtig:</translation>
    </message>
    <message>
        <source>- Works with the English fan translation patch (100% translated) of the game.</source>
        <translation>- Passt zum englischen Fan-Übersetzungspatch (100 % übersetzt) des Spiels.</translation>
    </message>
    <message>
        <source>- Reads the save states of:</source>
        <translation>- Liest die Spielstände von:</translation>
    </message>
    <message>
        <source>Programmed by: the Ardentide editor contributors</source>
        <translation>Programmiert von: den Mitwirkenden am Ardentide-Editor</translation>
    </message>
    <message>
        <source>Offsets by: the Ardentide editor contributors</source>
        <translation>Offsets von: den Mitwirkenden am Ardentide-Editor</translation>
    </message>
    <message>
        <source>Bugtester: the Ardentide editor contributors</source>
        <translation>Fehlersuche: die Mitwirkenden am Ardentide-Editor</translation>
    </message>
    <message>
        <source>For more details, take a look at the Readme file.</source>
        <translation>Mehr dazu steht in der Readme-Datei.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::BackupDialog</name>
    <message>
        <source>1 control</source>
        <translation>1 Steuerelement</translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation>%1 Steuerelemente</translation>
    </message>
    <message>
        <source>Other bytes of the work memory that differ: %1</source>
        <translation>Übrige abweichende Bytes des Arbeitsspeichers: %1</translation>
    </message>
    <message>
        <source>Restore Backup - %1</source>
        <translation>Sicherung wiederherstellen – %1</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. Restoring one keeps the file&apos;s present content as a backup too, so it can be undone.</source>
        <translation>Sicherungen von %1, die neueste zuerst. Beim Wiederherstellen wird auch der jetzige Inhalt der Datei gesichert, sodass es sich rückgängig machen lässt.</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Angelegt</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Differs from the file in</source>
        <translation>Weicht von der Datei ab in</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>not readable as a save state</source>
        <translation>nicht als Spielstand lesbar</translation>
    </message>
    <message>
        <source>The backup holds what the file holds now.</source>
        <translation>Die Sicherung enthält, was die Datei jetzt enthält.</translation>
    </message>
    <message>
        <source>This file now -&gt; the backup:
</source>
        <translation>Diese Datei jetzt -&gt; die Sicherung:
</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>This file has no backup yet: one is kept at every save.</source>
        <translation>Diese Datei hat noch keine Sicherung: Bei jedem Speichern wird eine angelegt.</translation>
    </message>
    <message>
        <source>does not hold %1</source>
        <translation>enthält %1 nicht</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::CharacterPanel</name>
    <message>
        <source>&amp;WEAP:</source>
        <translation>WA&amp;F:</translation>
    </message>
    <message>
        <source>&amp;BODY:</source>
        <translation>&amp;RÜS:</translation>
    </message>
    <message>
        <source>&amp;SHLD:</source>
        <translation>S&amp;CH:</translation>
    </message>
    <message>
        <source>HEA&amp;D:</source>
        <translation>&amp;KPF:</translation>
    </message>
    <message>
        <source>H&amp;AND:</source>
        <translation>H&amp;ND:</translation>
    </message>
    <message>
        <source>ACC&amp;1:</source>
        <translation>ZUB&amp;1:</translation>
    </message>
    <message>
        <source>ACC&amp;2:</source>
        <translation>ZUB&amp;2:</translation>
    </message>
    <message>
        <source>&amp;Character:</source>
        <translation>F&amp;igur:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>&amp;Stufe:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>Na&amp;me:</translation>
    </message>
    <message>
        <source>H&amp;P:</source>
        <translation>&amp;LP:</translation>
    </message>
    <message>
        <source>&amp;TP:</source>
        <translation>&amp;TP:</translation>
    </message>
    <message>
        <source>AT&amp;K:</source>
        <translation>AN&amp;G:</translation>
    </message>
    <message>
        <source>L&amp;UC:</source>
        <translation>GL&amp;Ü:</translation>
    </message>
    <message>
        <source>A&amp;GL:</source>
        <translation>GE&amp;W:</translation>
    </message>
    <message>
        <source>C&amp;ON:</source>
        <translation>K&amp;ON:</translation>
    </message>
    <message>
        <source>AC&amp;Y:</source>
        <translation>G&amp;EN:</translation>
    </message>
    <message>
        <source>E&amp;xp.:</source>
        <translation>E&amp;P:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Keine Figur</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::CompareDialog</name>
    <message>
        <source>Compare With - %1</source>
        <translation>Vergleichen mit – %1</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same values.</source>
        <translation>%1 und %2 enthalten dieselben Werte.</translation>
    </message>
    <message>
        <source>Controls that differ: %1.</source>
        <translation>Abweichende Steuerelemente: %1.</translation>
    </message>
    <message>
        <source>Other bytes of the work memory that differ: %1.</source>
        <translation>Übrige abweichende Bytes des Arbeitsspeichers: %1.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerelement</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>Diese Datei</translation>
    </message>
    <message>
        <source>Other file</source>
        <translation>Andere Datei</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ConnectDialog</name>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>RetroArch must run the game with its network commands on: in retroarch.cfg, network_cmd_enable = &quot;true&quot; (port: network_cmd_port, 55355 unless changed). A save pauses the game for a moment, keeps a backup of its memory and checks every byte it writes.</source>
        <translation>RetroArch muss das Spiel mit eingeschalteten Netzwerkbefehlen ausführen: in retroarch.cfg network_cmd_enable = &quot;true&quot; (Port: network_cmd_port, 55355, wenn nicht geändert). Ein Speichern pausiert das Spiel kurz, sichert seinen Speicher und prüft jedes geschriebene Byte.</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Verbinden</translation>
    </message>
    <message>
        <source>Connect to a Running Game</source>
        <translation>Mit einem laufenden Spiel verbinden</translation>
    </message>
    <message>
        <source>Where the game runs</source>
        <translation>Wo das Spiel läuft</translation>
    </message>
    <message>
        <source>&amp;RetroArch</source>
        <translation>&amp;RetroArch</translation>
    </message>
    <message>
        <source>A &amp;usb2snes server (QUsb2Snes, SNI): a cartridge or an emulator</source>
        <translation>Ein &amp;usb2snes-Server (QUsb2Snes, SNI): Modul oder Emulator</translation>
    </message>
    <message>
        <source>Automatic (%1, then %2)</source>
        <translation>Automatisch (%1, dann %2)</translation>
    </message>
    <message>
        <source>The only one the server offers</source>
        <translation>Das einzige, das der Server anbietet</translation>
    </message>
    <message>
        <source>&amp;List Devices</source>
        <translation>Geräte &amp;auflisten</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Gerät:</translation>
    </message>
    <message>
        <source>QUsb2Snes or SNI must run, with the cartridge or the emulator connected to it; List Devices shows what it offers. A save keeps a backup of the game&apos;s memory, writes only what changed and reads it back. The game is not paused: if its values move, pause it in the game for a moment.</source>
        <translation>QUsb2Snes oder SNI muss laufen, mit dem Modul oder dem Emulator verbunden; Geräte auflisten zeigt, was es anbietet. Ein Speichern sichert den Speicher des Spiels, schreibt nur, was sich geändert hat, und liest es zurück. Das Spiel wird nicht pausiert: Wenn sich seine Werte bewegen, pausieren Sie es kurz im Spiel.</translation>
    </message>
    <message>
        <source>%1 is no host name: it may hold only letters, digits, &quot;.&quot;, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>%1 ist kein Hostname: Er darf nur Buchstaben, Ziffern, „.“, „-“ und „_“ enthalten.</translation>
    </message>
    <message>
        <source>Asking %1 for its devices... (Esc stops)</source>
        <translation>%1 wird nach seinen Geräten gefragt... (Esc bricht ab)</translation>
    </message>
    <message>
        <source>Cannot list the devices: %1</source>
        <translation>Die Geräte können nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>The server offers no device: connect the cartridge or start the game in the emulator, then list the devices again.</source>
        <translation>Der Server bietet kein Gerät an: Schließen Sie das Modul an oder starten Sie das Spiel im Emulator, dann listen Sie die Geräte erneut auf.</translation>
    </message>
    <message>
        <source>The server offers one device: %1.</source>
        <translation>Der Server bietet ein Gerät an: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The server offers %n devices: pick one.</source>
        <translation>
            <numerusform>Der Server bietet %n Gerät an: Wählen Sie es.</numerusform>
            <numerusform>Der Server bietet %n Geräte an: Wählen Sie eines.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ControlCaption</name>
    <message>
        <source>%1 (left)</source>
        <comment>the left of two boxes of one value</comment>
        <translation>%1 (links)</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <comment>the right of two boxes of one value</comment>
        <translation>%1 (rechts)</translation>
    </message>
    <message>
        <source>%1 (hours)</source>
        <comment>the play time&apos;s first box</comment>
        <translation>%1 (Stunden)</translation>
    </message>
    <message>
        <source>%1 (minutes)</source>
        <comment>the play time&apos;s second box</comment>
        <translation>%1 (Minuten)</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a party slot&apos;s tab, then a control on it: Chr#1 HP (right)</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::EditorWindow</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Sicherung &amp;wiederherstellen...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>&amp;Vergleichen mit...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Themen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>The file has changed on disk.</source>
        <translation>Die Datei wurde auf der Festplatte geändert.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Ne&amp;u laden</translation>
    </message>
    <message>
        <source>Cannot restore</source>
        <translation>Wiederherstellen nicht möglich</translation>
    </message>
    <message>
        <source>Restored. Backup of the replaced content: %1</source>
        <translation>Wiederhergestellt. Sicherung des ersetzten Inhalts: %1</translation>
    </message>
    <message>
        <source>Cannot compare</source>
        <translation>Vergleichen nicht möglich</translation>
    </message>
    <message>
        <source>Press F1</source>
        <translation>F1 drücken</translation>
    </message>
    <message>
        <source>Please press F1 instead.</source>
        <translation>Bitte stattdessen F1 drücken.</translation>
    </message>
    <message>
        <source>Chr#%1</source>
        <translation>Held %1</translation>
    </message>
    <message>
        <source>Ardentide Save State Editor v1.1</source>
        <translation>Ardentide-Spielstandeditor v1.1</translation>
    </message>
    <message>
        <source>Read from %1 at %2. F5 reads again.</source>
        <translation>Gelesen von %1 um %2. F5 liest erneut.</translation>
    </message>
    <message>
        <source>

Restore the backup anyway?</source>
        <translation>

Die Sicherung trotzdem wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore anyway</source>
        <translation>Trotzdem wiederherstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop waiting (Esc)</source>
        <translation>Nicht länger warten (Esc)</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Wird abgebrochen...</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was restored.</source>
        <translation>Abgebrochen. Nichts wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Check the game</source>
        <translation>Spiel prüfen</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was compared.</source>
        <translation>Abgebrochen. Nichts wurde verglichen.</translation>
    </message>
    <message>
        <source>All save states (%1)</source>
        <translation>Alle Spielstände (%1)</translation>
    </message>
    <message>
        <source>&amp;Item List...</source>
        <translation>&amp;Gegenstandsliste...</translation>
    </message>
    <message>
        <source>General and party slots</source>
        <comment>the tab strip, to a screen reader</comment>
        <translation>Allgemein und Gruppenplätze</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Zul&amp;etzt geöffnet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>%1 no longer exists. It has been taken off the recent files.</source>
        <translation>%1 gibt es nicht mehr. Die Datei wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Co&amp;nnect to a Running Game...</source>
        <translation>Mit laufendem Spiel ve&amp;rbinden...</translation>
    </message>
    <message>
        <source>Check the file</source>
        <translation>Datei prüfen</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Wiederhergestellt.</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>No save state is open. Drop one on this window, or pick File &gt; Load (Ctrl+O). States of %1 are read.</source>
        <translation>Kein Spielstand geöffnet. Zieh einen auf dieses Fenster oder wähle Datei &gt; Laden (Strg+O). Gelesen werden Spielstände von %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the emulators&apos; names</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>F&amp;ind Save States...</source>
        <translation>Spielstände &amp;finden...</translation>
    </message>
    <message>
        <source>&amp;Follow the Game</source>
        <translation>Dem Spiel &amp;folgen</translation>
    </message>
    <message>
        <source>Find Save States...</source>
        <translation>Spielstände finden...</translation>
    </message>
    <message>
        <source>Lists the states of the game in the emulators&apos; folders (Ctrl+Shift+F)</source>
        <translation>Listet die Spielstände des Spiels in den Ordnern der Emulatoren auf (Strg+Umschalt+F)</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::FindStatesDialog</name>
    <message>
        <source>Find Save States</source>
        <translation>Spielstände finden</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::FindStatesPane</name>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Add a Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Play Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Cancel Search</source>
        <translation>Suche &amp;abbrechen</translation>
    </message>
    <message>
        <source>Folders searched:</source>
        <translation>Durchsuchte Ordner:</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>Ordner &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>Ordner &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Search Again</source>
        <translation>Erneut &amp;suchen</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Searching: %1 files looked at, %2 states found...</source>
        <translation>Suche: %1 Dateien angesehen, %2 Spielstände gefunden...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>No save state of Ardentide found in the folders below. Add the folder where your emulator keeps its states.</source>
        <translation>In den Ordnern unten wurde kein Spielstand von Ardentide gefunden. Fügen Sie den Ordner hinzu, in dem Ihr Emulator seine Spielstände ablegt.</translation>
    </message>
    <message>
        <source>Search cancelled; states found so far: %1.</source>
        <translation>Suche abgebrochen; bisher gefundene Spielstände: %1.</translation>
    </message>
    <message>
        <source>States found: %1, newest first. Double-click one or press Enter to open it.</source>
        <translation>Gefundene Spielstände: %1, der neueste zuerst. Zum Öffnen doppelklicken oder Eingabe drücken.</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::GameFollower</name>
    <message>
        <source>Stopped following the game: %1 The values shown are those read last; File &gt; Revert reads it again.</source>
        <translation>Verfolgen des Spiels beendet: %1 Die angezeigten Werte sind die zuletzt gelesenen; Datei &gt; Zurücksetzen liest es erneut.</translation>
    </message>
    <message>
        <source>%1 (the game: %2)</source>
        <translation>%1 (im Spiel: %2)</translation>
    </message>
    <message>
        <source>The game changed this to %1; your value stays and is what Save writes.</source>
        <translation>Das Spiel hat dies auf %1 geändert; Ihr Wert bleibt und wird beim Speichern geschrieben.</translation>
    </message>
    <message>
        <source>The game changed values you are editing; yours stay: %1</source>
        <translation>Das Spiel hat Werte geändert, die Sie bearbeiten; Ihre bleiben: %1</translation>
    </message>
    <message>
        <source>At %1 the game changed: %2</source>
        <translation>Um %1 hat das Spiel geändert: %2</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::GeneralPanel</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>T&amp;ime:</source>
        <translation>&amp;Zeit:</translation>
    </message>
    <message>
        <source>&amp;Money:</source>
        <translation>&amp;Geld:</translation>
    </message>
    <message>
        <source>F&amp;ood:</source>
        <translation>&amp;Proviant:</translation>
    </message>
    <message>
        <source>Time/&amp;Age:</source>
        <translation>Z&amp;eitalter:</translation>
    </message>
    <message>
        <source>&amp;Battles:</source>
        <translation>&amp;Kämpfe:</translation>
    </message>
    <message>
        <source>Have All &amp;Treasures:</source>
        <translation>Alle &amp;Schätze:</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Fähigkeiten komplett</translation>
    </message>
    <message>
        <source>All Skills for Cless</source>
        <translation>Techniken für Cless</translation>
    </message>
    <message>
        <source>All Mana for Mint</source>
        <translation>Zauber für Mint</translation>
    </message>
    <message>
        <source>All Summons for Klarth</source>
        <translation>Beschwörungen für Klarth</translation>
    </message>
    <message>
        <source>All Spells for Arche</source>
        <translation>Sprüche für Arche</translation>
    </message>
    <message>
        <source>In Battle</source>
        <translation>Im Kampf</translation>
    </message>
    <message>
        <source>Enemy #&amp;%1 HP:</source>
        <translation>Gegner &amp;%1 LP:</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <translation>Gegenstände</translation>
    </message>
    <message>
        <source>Keep it as it is</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message>
        <source>Have Every Item</source>
        <translation>Alle Gegenstände</translation>
    </message>
    <message>
        <source>Create Random List</source>
        <translation>Zufällige Liste</translation>
    </message>
    <message>
        <source>Clear the entire List</source>
        <translation>Ganze Liste leeren</translation>
    </message>
    <message>
        <source>every item listed</source>
        <translation>alle Gegenstände in der Liste</translation>
    </message>
    <message>
        <source>a random item list</source>
        <translation>eine zufällige Gegenstandsliste</translation>
    </message>
    <message>
        <source>the item list cleared</source>
        <translation>die Gegenstandsliste geleert</translation>
    </message>
    <message>
        <source>every treasure taken</source>
        <translation>alle Schätze genommen</translation>
    </message>
    <message>
        <source>all skills for Cless</source>
        <translation>alle Techniken für Cless</translation>
    </message>
    <message>
        <source>all mana for Mint</source>
        <translation>alle Zauber für Mint</translation>
    </message>
    <message>
        <source>all summons for Klarth</source>
        <translation>alle Beschwörungen für Klarth</translation>
    </message>
    <message>
        <source>all spells for Arche</source>
        <translation>alle Sprüche für Arche</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the orders a save carried out</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ardentide::ui::HelpWindow</name>
    <message>
        <source>Ardentide Save State Editor Help</source>
        <translation>Hilfe zum Ardentide-Spielstandeditor</translation>
    </message>
    <message>
        <source>This help is not translated yet; it follows in English.</source>
        <translation>Diese Hilfe ist noch nicht übersetzt; sie folgt auf Englisch.</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ItemListDialog</name>
    <message>
        <source>Item List</source>
        <translation>Gegenstandsliste</translation>
    </message>
    <message>
        <source>Item list #%1</source>
        <translation>Gegenstandsliste Nr. %1</translation>
    </message>
    <message>
        <source>On saving, the Item Editor&apos;s choice &quot;%1&quot; rewrites the whole list, these entries included.</source>
        <translation>Beim Speichern schreibt die Wahl „%1“ die ganze Liste neu, diese Einträge eingeschlossen.</translation>
    </message>
    <message>
        <source>Item list</source>
        <translation>Gegenstandsliste</translation>
    </message>
    <message>
        <source>Empty the entry</source>
        <translation>Eintrag leeren</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Gegenstand:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Gegenstand</translation>
    </message>
    <message>
        <source>The item of entry %1</source>
        <translation>Der Gegenstand von Eintrag %1</translation>
    </message>
    <message>
        <source>Part of an item&apos;s name</source>
        <translation>Teil eines Gegenstandsnamens</translation>
    </message>
    <message>
        <source>Find entries</source>
        <translation>Einträge finden</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ItemListModel</name>
    <message>
        <source>(empty)</source>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>Unknown: item %1 of the second bank</source>
        <translation>Unbekannt: Gegenstand %1 der zweiten Bank</translation>
    </message>
    <message>
        <source>Entry %1: %2, flag %3</source>
        <translation>Eintrag %1: %2, Flag %3</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Gegenstand</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Flag</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::Waiter</name>
    <message>
        <source>Reading the running game at %1...</source>
        <translation>Lese das laufende Spiel unter %1...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lese %1...</translation>
    </message>
    <message>
        <source>Writing into the running game at %1...</source>
        <translation>Schreibe in das laufende Spiel unter %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Speichere %1...</translation>
    </message>
    <message>
        <source>Putting the backup back into the running game at %1...</source>
        <translation>Spiele die Sicherung in das laufende Spiel unter %1 zurück...</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>Stelle %1 aus der Sicherung wieder her...</translation>
    </message>
</context>
<context>
    <name>ardentide::web::Page</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Drop a save state here, or press Load.</source>
        <translation>Einen Spielstand hierher ziehen oder „Laden“ drücken.</translation>
    </message>
    <message>
        <source>Drop a save state here to open it.</source>
        <translation>Einen Spielstand hier ablegen, um ihn zu öffnen.</translation>
    </message>
    <message>
        <source>The editor could not start: %1</source>
        <translation>Der Editor konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>Saved into %1.</source>
        <translation>In %1 gespeichert.</translation>
    </message>
    <message>
        <source>Saved into %1. Carried out: %2.</source>
        <translation>In %1 gespeichert. Ausgeführt: %2.</translation>
    </message>
    <message>
        <source>Saved. The browser downloads %1.</source>
        <translation>Gespeichert. Der Browser lädt %1 herunter.</translation>
    </message>
    <message>
        <source>Saved. Carried out: %1. The browser downloads %2.</source>
        <translation>Gespeichert. Ausgeführt: %1. Der Browser lädt %2 herunter.</translation>
    </message>
    <message>
        <source>the browser did not allow the page to write into it</source>
        <translation>der Browser hat der Seite nicht erlaubt, hineinzuschreiben</translation>
    </message>
    <message>
        <source>Saved as a download</source>
        <translation>Als Download gespeichert</translation>
    </message>
    <message>
        <source>The page cannot write into the file it opened here, so each save is downloaded: put the downloaded %1 in place of the file you opened.</source>
        <translation>Die Seite kann hier nicht in die geöffnete Datei schreiben, daher wird jede Speicherung heruntergeladen: Ersetzen Sie die geöffnete Datei durch die heruntergeladene %1.</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <source>Connect to a usb2snes server</source>
        <translation>Mit einem usb2snes-Server verbinden</translation>
    </message>
    <message>
        <source>The game runs on a console with a flash cartridge, or in an emulator, behind QUsb2Snes or SNI on this computer. Pause it before you load or save.</source>
        <translation>Das Spiel läuft auf einer Konsole mit Flash-Modul oder in einem Emulator, hinter QUsb2Snes oder SNI auf diesem Computer. Pausieren Sie es, bevor Sie laden oder speichern.</translation>
    </message>
    <message>
        <source>QUsb2Snes and SNI</source>
        <translation>QUsb2Snes und SNI</translation>
    </message>
    <message>
        <source>older servers</source>
        <translation>ältere Server</translation>
    </message>
    <message>
        <source>The port is %1 for QUsb2Snes and SNI, %2 for older servers.</source>
        <translation>Der Port ist %1 für QUsb2Snes und SNI, %2 für ältere Server.</translation>
    </message>
    <message>
        <source>Which device?</source>
        <translation>Welches Gerät?</translation>
    </message>
    <message>
        <source>The server has several devices. Open the game on which one?</source>
        <translation>Der Server hat mehrere Geräte. Das Spiel auf welchem öffnen?</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>Reading the game on %1...</source>
        <translation>Das Spiel auf %1 wird gelesen...</translation>
    </message>
    <message>
        <source>Saving into %1...</source>
        <translation>Speichern in %1...</translation>
    </message>
    <message>
        <source>Download the memory as it was</source>
        <translation>Speicher wie zuvor herunterladen</translation>
    </message>
    <message>
        <source>The game&apos;s memory as it was is offered as a download, %1; %2 puts it back.</source>
        <translation>Der Speicher des Spiels, wie er war, steht als Download %1 bereit; %2 stellt ihn wieder her.</translation>
    </message>
    <message>
        <source>the browser could not connect (is QUsb2Snes or SNI running, on this port?)</source>
        <translation>der Browser konnte sich nicht verbinden (läuft QUsb2Snes oder SNI, auf diesem Port?)</translation>
    </message>
    <message>
        <source>it sent more bytes than were asked for</source>
        <translation>er hat mehr Bytes gesendet als verlangt</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Part of an item&apos;s name</source>
        <translation>Teil eines Gegenstandsnamens</translation>
    </message>
    <message>
        <source>No item&apos;s name holds %1.</source>
        <translation>Kein Gegenstandsname enthält %1.</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Ordner öffnen...</translation>
    </message>
    <message>
        <source>it closed the connection as it opened, as it does for a page it does not trust yet: allow this page in the server&apos;s window (QUsb2Snes asks once), then Connect again</source>
        <translation>sie hat die Verbindung beim Öffnen geschlossen, wie sie es bei einer Seite tut, der sie noch nicht vertraut: Erlauben Sie diese Seite im Fenster des Servers (QUsb2Snes fragt einmal) und verbinden Sie sich dann erneut</translation>
    </message>
    <message>
        <source>Stopped following the game: %1 The values shown are those read last; Revert reads it again.</source>
        <translation>Verfolgen des Spiels beendet: %1 Die angezeigten Werte sind die zuletzt gelesenen; Zurücksetzen liest es erneut.</translation>
    </message>
</context>
<context>
    <name>io</name>
    <message>
        <source>*.zst, *.zs1 to *.zs9</source>
        <translation>*.zst, *.zs1 bis *.zs9</translation>
    </message>
    <message>
        <source>Zsnes Save State Files</source>
        <translation>ZSNES-Spielstände</translation>
    </message>
    <message>
        <source>*.000 to *.009, *.frz, *.oops</source>
        <translation>*.000 bis *.009, *.frz, *.oops</translation>
    </message>
    <message>
        <source>Snes9x Save States</source>
        <translation>Snes9x-Spielstände</translation>
    </message>
    <message>
        <source>compressed or plain</source>
        <translation>komprimiert oder unkomprimiert</translation>
    </message>
    <message>
        <source>*.state, *.state1 to *.state999, *.state.auto, *.state.bak</source>
        <translation>*.state, *.state1 bis *.state999, *.state.auto, *.state.bak</translation>
    </message>
    <message>
        <source>RetroArch Save States</source>
        <translation>RetroArch-Spielstände</translation>
    </message>
    <message>
        <source>Snes9x, bsnes and bsnes-mercury cores</source>
        <translation>Cores Snes9x, bsnes und bsnes-mercury</translation>
    </message>
    <message>
        <source>bsnes Save States</source>
        <translation>bsnes-Spielstände</translation>
    </message>
    <message>
        <source>v115 and later</source>
        <translation>ab v115</translation>
    </message>
    <message>
        <source>Mesen 2 Save States</source>
        <translation>Mesen-2-Spielstände</translation>
    </message>
    <message>
        <source>Cannot save %1: the backup of the game&apos;s memory could not be written (%2: %3). Nothing was written to the game.</source>
        <translation>%1 kann nicht gespeichert werden: Die Sicherung des Spielspeichers konnte nicht geschrieben werden (%2: %3). Ins Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot restore %1: the backup of the game&apos;s memory could not be written (%2: %3). Nothing was written to the game.</source>
        <translation>%1 kann nicht wiederhergestellt werden: Die Sicherung des Spielspeichers konnte nicht geschrieben werden (%2: %3). Ins Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save %1: its backup could not be written (%2: %3). The file was not changed.</source>
        <translation>%1 kann nicht gespeichert werden: Die Sicherung konnte nicht geschrieben werden (%2: %3). Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot restore %1: its backup could not be written (%2: %3). The file was not changed.</source>
        <translation>%1 kann nicht wiederhergestellt werden: Die Sicherung konnte nicht geschrieben werden (%2: %3). Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Cannot load %1: the file is too short to be a save state of the game (%2 bytes; at least %3 expected).</source>
        <translation>%1 kann nicht geladen werden: Die Datei ist zu kurz für einen Spielstand des Spiels (%2 Bytes; mindestens %3 erwartet).</translation>
    </message>
    <message>
        <source>the stored name of character %1 (%2) does not start with a letter</source>
        <translation>der gespeicherte Name von Held %1 (%2) beginnt nicht mit einem Buchstaben</translation>
    </message>
    <message>
        <source>none of the five party slots holds one of the seven characters</source>
        <translation>keiner der fünf Gruppenplätze enthält eine der sieben Figuren</translation>
    </message>
    <message>
        <source>%1 may not be a save state of Ardentide: %2. Saving would write the game&apos;s values into it.</source>
        <translation>%1 ist vielleicht kein Spielstand von Ardentide: %2. Beim Speichern würden die Werte des Spiels hineingeschrieben.</translation>
    </message>
    <message>
        <source>Cannot load %1: %2: %3.</source>
        <translation>%1 kann nicht geladen werden: %2: %3.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup cannot be read (%3). Nothing was written.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Die Sicherung ist nicht lesbar (%3). Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the file cannot be read (%3). Nothing was written.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Die Datei ist nicht lesbar (%3). Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is no save state the editor reads. Nothing was written.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Die Sicherung ist kein Spielstand, den der Editor liest. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is another kind of state (%3) than the file (%4). Nothing was written.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Die Sicherung ist eine andere Art Spielstand (%3) als die Datei (%4). Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. Nothing was written.</source>
        <translation>%1 kann nicht gespeichert werden: %2. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is now too short to be a save state (%2 bytes). The file was not changed.</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei ist jetzt zu kurz für einen Spielstand (%2 Bytes). Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded.</source>
        <translation>%1 wurde seit dem Laden auf der Festplatte geändert.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2: %3. Nothing was written.</source>
        <translation>%1 kann nicht gespeichert werden: %2: %3. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot load %1: %2.</source>
        <translation>%1 kann nicht geladen werden: %2.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 kann nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: it is not a file.</source>
        <translation>%1 kann nicht gespeichert werden: Es ist keine Datei.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only.</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. The file was not changed.</source>
        <translation>%1 kann nicht gespeichert werden: %2. Die Datei wurde nicht verändert.</translation>
    </message>
    <message>
        <source>cannot set the permissions of the temporary file (%1)</source>
        <translation>die Rechte der temporären Datei lassen sich nicht setzen (%1)</translation>
    </message>
    <message>
        <source>cannot set the owner of the temporary file (%1)</source>
        <translation>der Eigentümer der temporären Datei lässt sich nicht setzen (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>das Schreiben ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>flushing to disk failed (%1)</source>
        <translation>das Schreiben auf die Festplatte ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>renaming the temporary file failed (%1)</source>
        <translation>das Umbenennen der temporären Datei ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it (%1)</source>
        <translation>daneben lässt sich keine temporäre Datei anlegen (%1)</translation>
    </message>
    <message>
        <source>%1 Nothing was written to the game.</source>
        <translation>%1 Ins Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 Written before that (%2 of %3 changed ranges): %4.</source>
        <translation>%1 Zuvor geschrieben (%2 von %3 geänderten Bereichen): %4.</translation>
    </message>
    <message>
        <source>the bytes written could not be read back: %1</source>
        <translation>die geschriebenen Bytes ließen sich nicht zurücklesen: %1</translation>
    </message>
    <message>
        <source>the game holds other bytes at %1 than were written.</source>
        <translation>das Spiel enthält bei %1 andere Bytes als geschrieben.</translation>
    </message>
    <message>
        <source>The game is left paused. Its memory as it was is kept in %1; %2 (or File &gt; Restore Backup) puts it back.</source>
        <translation>Das Spiel bleibt pausiert. Sein Speicher, wie er war, liegt in %1; %2 (oder Datei &gt; Sicherung wiederherstellen) stellt ihn wieder her.</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>%1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2. Nothing was written.</source>
        <translation>In %1 kann nicht gespeichert werden: %2. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2 Nothing was written to the game.</source>
        <translation>In %1 kann nicht gespeichert werden: %2 Ins Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2: %3. Nothing was written to the game.</source>
        <translation>In %1 kann nicht gespeichert werden: %2: %3. Ins Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2. Nothing was written to the game.</source>
        <translation>In %1 kann nicht gespeichert werden: %2. Ins Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2 %3</source>
        <translation>In %1 kann nicht gespeichert werden: %2 %3</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3. Nothing was written.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: %3. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is no copy of a running game&apos;s memory (those are in %3). Nothing was written.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Die Sicherung ist keine Kopie des Speichers eines laufenden Spiels (diese liegen in %3). Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3 Nothing was written to the game.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: %3 Ins Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup holds the memory of %3, but RetroArch runs %4. Nothing was written to the game.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Die Sicherung enthält den Speicher von %3, aber RetroArch führt %4 aus. Ins Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3 %4</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: %3 %4</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>is out of range %1..%2</source>
        <translation>liegt außerhalb des Bereichs %1..%2</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>was not stored as typed</source>
        <translation>wurde nicht wie eingegeben gespeichert</translation>
    </message>
    <message>
        <source>belongs to no character, as the slot holds none</source>
        <translation>gehört zu keiner Figur, da der Gruppenplatz keine enthält</translation>
    </message>
    <message>
        <source>was not stored: slot %1 shows the same character, and its name is the one stored</source>
        <translation>wurde nicht gespeichert: Gruppenplatz %1 zeigt dieselbe Figur, und dessen Name ist der gespeicherte</translation>
    </message>
    <message>
        <source>%1: %2 %3; kept %4</source>
        <translation>%1: %2 %3; beibehalten: %4</translation>
    </message>
    <message>
        <source>%1: %2 %3; stored %4</source>
        <translation>%1: %2 %3; gespeichert: %4</translation>
    </message>
    <message>
        <source>Cannot resume %1: %2.</source>
        <translation>%1 kann nicht fortgesetzt werden: %2.</translation>
    </message>
    <message>
        <source>RetroArch on %1</source>
        <translation>RetroArch auf %1</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2.</source>
        <translation>%1 ist nicht erreichbar: %2.</translation>
    </message>
    <message>
        <source>%1 gave no answer to %2 (its last reply: &quot;%3&quot;).</source>
        <translation>%1 hat %2 nicht beantwortet (letzte Antwort: „%3“).</translation>
    </message>
    <message>
        <source>%1 did not answer (nothing listens on that port); is network_cmd_enable on?</source>
        <translation>%1 hat nicht geantwortet (an diesem Port lauscht nichts); ist network_cmd_enable eingeschaltet?</translation>
    </message>
    <message>
        <source>%1 did not answer; is network_cmd_enable on?</source>
        <translation>%1 hat nicht geantwortet; ist network_cmd_enable eingeschaltet?</translation>
    </message>
    <message>
        <source>%1 did not pause the game.</source>
        <translation>%1 hat das Spiel nicht pausiert.</translation>
    </message>
    <message>
        <source>%1 did not resume the game.</source>
        <translation>%1 hat das Spiel nicht fortgesetzt.</translation>
    </message>
    <message>
        <source>%1 runs no game.</source>
        <translation>%1 führt kein Spiel aus.</translation>
    </message>
    <message>
        <source>%1 refused to read %2: %3.</source>
        <translation>%1 hat das Lesen von %2 verweigert: %3.</translation>
    </message>
    <message>
        <source>%1 refused to write %2: %3.</source>
        <translation>%1 hat das Schreiben von %2 verweigert: %3.</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 with a malformed reply (%3).</source>
        <translation>%1 hat das Lesen von %2 mit einer fehlerhaften Antwort beantwortet (%3).</translation>
    </message>
    <message>
        <source>%1 answered the write of %2 with a malformed reply (%3).</source>
        <translation>%1 hat das Schreiben von %2 mit einer fehlerhaften Antwort beantwortet (%3).</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, and there is no temporary folder</source>
        <translation>weder XDG_DATA_HOME noch HOME ist gesetzt, und es gibt keinen temporären Ordner</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>es ist nicht genug Speicher frei</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: %3.</translation>
    </message>
    <message>
        <source>Nothing to save: the file already holds these values.</source>
        <translation>Nichts zu speichern: Die Datei enthält diese Werte bereits.</translation>
    </message>
    <message>
        <source>the file is %1 MiB, larger than any save state (at most %2 MiB)</source>
        <translation>die Datei ist %1 MiB groß, größer als jeder Spielstand (höchstens %2 MiB)</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>es ist nicht genug Speicher frei, um sie zu lesen</translation>
    </message>
    <message>
        <source>is no name: a name needs one letter at least</source>
        <translation>ist kein Name: ein Name braucht mindestens einen Buchstaben</translation>
    </message>
    <message>
        <source>holds %1, which the game does not show in a name (it shows the letters A-Z and a-z only)</source>
        <translation>enthält %1, das das Spiel in keinem Namen zeigt (es zeigt nur die Buchstaben A-Z und a-z)</translation>
    </message>
    <message>
        <source>is longer than a name can be</source>
        <translation>ist länger, als ein Name sein kann</translation>
    </message>
    <message>
        <source>%1 does not start like a ZSNES save state, nor like any other state the editor reads: it starts with %2. It was read as a ZSNES state anyway; it is written only when you insist.</source>
        <translation>%1 beginnt weder wie ein ZSNES-Spielstand noch wie ein anderer Spielstand, den der Editor liest: Die Datei beginnt mit %2. Sie wurde trotzdem als ZSNES-Spielstand gelesen; geschrieben wird sie nur, wenn Sie darauf bestehen.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is none of the save states the editor reads; it starts with %3. Nothing was written.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Die Sicherung ist keiner der Spielstände, die der Editor liest; sie beginnt mit %3. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the file is none of the save states the editor reads; it starts with %3. Nothing was written.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Die Datei ist keiner der Spielstände, die der Editor liest; sie beginnt mit %3. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save %1: it is none of the save states the editor reads; it starts with %2. Nothing was written.</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei ist keiner der Spielstände, die der Editor liest; sie beginnt mit %2. Nichts wurde geschrieben.</translation>
    </message>
    <message>
        <source>The game is left paused; resume it in RetroArch.</source>
        <translation>Das Spiel bleibt angehalten; setzen Sie es in RetroArch fort.</translation>
    </message>
    <message>
        <source>The game could not be resumed: %1 Resume it in RetroArch.</source>
        <translation>Das Spiel konnte nicht fortgesetzt werden: %1 Setzen Sie es in RetroArch fort.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The changes were written. %1</source>
        <translation>Die Änderungen wurden geschrieben. %1</translation>
    </message>
    <message>
        <source>The backup was put back. %1</source>
        <translation>Die Sicherung wurde zurückgespielt. %1</translation>
    </message>
    <message>
        <source>the wait for %1 was cancelled.</source>
        <translation>das Warten auf %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Cannot save %1: there is no loaded file to copy. Nothing was written.</source>
        <translation>%1 kann nicht gespeichert werden: Es gibt keine geladene Datei zum Kopieren. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save %1: the state is too short to be a save state. Nothing was written.</source>
        <translation>%1 kann nicht gespeichert werden: Der Zustand ist zu kurz für einen Spielstand. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: another save of the file is still under way. Nothing was written.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Die Datei wird noch anderweitig gespeichert. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Cannot save %1: another save of the file is still under way. Nothing was written.</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei wird noch anderweitig gespeichert. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>*.bs1 to *.bs9</source>
        <translation>*.bs1 bis *.bs9</translation>
    </message>
    <message>
        <source>ares Save States</source>
        <translation>ares-Spielstände</translation>
    </message>
    <message>
        <source>v125 to v126</source>
        <translation>v125 bis v126</translation>
    </message>
    <message>
        <source>*.mc0 to *.mc9, *.mca</source>
        <translation>*.mc0 bis *.mc9, *.mca</translation>
    </message>
    <message>
        <source>Mednafen Save States</source>
        <translation>Mednafen-Spielstände</translation>
    </message>
    <message>
        <source>snes and snes_faust modules, compressed or plain</source>
        <translation>Module snes und snes_faust, komprimiert oder unkomprimiert</translation>
    </message>
    <message>
        <source>the usb2snes server on %1</source>
        <translation>der usb2snes-Server auf %1</translation>
    </message>
    <message>
        <source>no usb2snes server answers on %1 (ports %2 and %3): %4; is QUsb2Snes or SNI running?</source>
        <translation>auf %1 antwortet kein usb2snes-Server (Ports %2 und %3): %4; läuft QUsb2Snes oder SNI?</translation>
    </message>
    <message>
        <source>%1 ended the connection: %2.</source>
        <translation>%1 hat die Verbindung beendet: %2.</translation>
    </message>
    <message>
        <source>%1 gave no answer to %2.</source>
        <translation>%1 hat auf %2 nicht geantwortet.</translation>
    </message>
    <message>
        <source>%1 is not connected.</source>
        <translation>%1 ist nicht verbunden.</translation>
    </message>
    <message>
        <source>%1 refused %2 and closed the connection.</source>
        <translation>%1 hat %2 abgelehnt und die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>%1 answered %2 with data instead of a reply.</source>
        <translation>%1 hat auf %2 mit Daten statt einer Antwort geantwortet.</translation>
    </message>
    <message>
        <source>%1 answered the device list with &quot;%2&quot;, which is no list of devices.</source>
        <translation>%1 hat die Geräteliste mit „%2“ beantwortet, was keine Liste von Geräten ist.</translation>
    </message>
    <message>
        <source>%1 answered the device&apos;s information with &quot;%2&quot;, which names no device and game.</source>
        <translation>%1 hat die Angaben zum Gerät mit „%2“ beantwortet, was kein Gerät und kein Spiel nennt.</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 with text instead of data.</source>
        <translation>%1 hat das Lesen von %2 mit Text statt Daten beantwortet.</translation>
    </message>
    <message>
        <source>%1 gave no answer to the read of %2.</source>
        <translation>%1 hat auf das Lesen von %2 nicht geantwortet.</translation>
    </message>
    <message>
        <source>%1 sent %2 of the %3 bytes of %4, then nothing.</source>
        <translation>%1 hat %2 der %3 Bytes von %4 gesendet, dann nichts mehr.</translation>
    </message>
    <message>
        <source>%1 closed the connection after %2 of the %3 bytes of %4.</source>
        <translation>%1 hat die Verbindung nach %2 der %3 Bytes von %4 geschlossen.</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 wrongly: %3.</source>
        <translation>%1 hat das Lesen von %2 falsch beantwortet: %3.</translation>
    </message>
    <message>
        <source>%1 has no device &quot;%2&quot;; it has none at all.</source>
        <translation>%1 hat kein Gerät „%2“; es hat überhaupt keines.</translation>
    </message>
    <message>
        <source>%1 has no device &quot;%2&quot;; it has %3.</source>
        <translation>%1 hat kein Gerät „%2“; es hat %3.</translation>
    </message>
    <message>
        <source>%1 has no device; connect the cartridge or start the emulator, then try again.</source>
        <translation>%1 hat kein Gerät; schließen Sie das Modul an oder starten Sie den Emulator, dann versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 has several devices (%2); name one as %3.</source>
        <translation>%1 hat mehrere Geräte (%2); nennen Sie eines als %3.</translation>
    </message>
    <message>
        <source>the game&apos;s memory changed between every two of %1 reads in a row, where the editor reads its values; pause the game (its own pause or menu) and try again.</source>
        <translation>der Speicher des Spiels hat sich zwischen je zwei von %1 aufeinanderfolgenden Lesungen geändert, dort, wo der Editor seine Werte liest; pausieren Sie das Spiel (mit seiner eigenen Pause oder seinem Menü) und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup holds the memory of %3, but the device runs %4. Nothing was written to the game.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Die Sicherung enthält den Speicher von %3, aber auf dem Gerät läuft %4. In das Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The game&apos;s memory as it was is kept in %1; %2 (or File &gt; Restore Backup) puts it back.</source>
        <translation>Der Speicher des Spiels, wie er war, liegt in %1; %2 (oder Datei &gt; Sicherung wiederherstellen) stellt ihn wieder her.</translation>
    </message>
    <message>
        <source>Nothing was written to the game.</source>
        <translation>In das Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>%1 names no usb2snes server: %2.</source>
        <translation>%1 nennt keinen usb2snes-Server: %2.</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>%1 sent more than was asked: %2 bytes no request called for.</source>
        <translation>%1 hat mehr gesendet als verlangt: %2 Bytes, nach denen keine Anfrage gefragt hat.</translation>
    </message>
    <message>
        <source>Cannot save %1: a file appeared there while it was being saved. Nothing was written.</source>
        <translation>%1 kann nicht gespeichert werden: Während des Speicherns ist dort eine Datei entstanden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>every backup number is taken</source>
        <translation>jede Sicherungsnummer ist vergeben</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>es ist ein symbolischer Link ins Leere</translation>
    </message>
    <message>
        <source>the folder cannot be made (%1)</source>
        <translation>der Ordner kann nicht angelegt werden (%1)</translation>
    </message>
    <message>
        <source>Cannot restore %1: its folder cannot be written (%2). Nothing was written.</source>
        <translation>%1 kann nicht wiederhergestellt werden: In seinen Ordner kann nicht geschrieben werden (%2). Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>There was no file at %1; the backup was put in its place.</source>
        <translation>Unter %1 gab es keine Datei; die Sicherung wurde an ihre Stelle gelegt.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was kept as a backup and replaced.</source>
        <translation>%1 konnte nicht gelesen werden (%2); die Datei wurde als Sicherung aufbewahrt und ersetzt.</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the content it had before the save.</source>
        <translation>%1 hat weitere Namen (harte Links); sie behalten den Inhalt von vor dem Speichern.</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the content it had before the restore.</source>
        <translation>%1 hat weitere Namen (harte Links); sie behalten den Inhalt von vor der Wiederherstellung.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: a file appeared there meanwhile. Nothing was written.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Inzwischen ist dort eine Datei entstanden. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being saved; the save replaced that. What the other program wrote is in %2.</source>
        <translation>Ein anderes Programm hat %1 während des Speicherns geschrieben; das Speichern hat das ersetzt. Was das andere Programm geschrieben hat, liegt in %2.</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being restored; the restore replaced that. What the other program wrote is in %2.</source>
        <translation>Ein anderes Programm hat %1 während der Wiederherstellung geschrieben; die Wiederherstellung hat das ersetzt. Was das andere Programm geschrieben hat, liegt in %2.</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being replaced, and what it wrote could not be kept (%2: %3).</source>
        <translation>Ein anderes Programm hat %1 geschrieben, während die Datei ersetzt wurde, und was es geschrieben hat, konnte nicht aufbewahrt werden (%2: %3).</translation>
    </message>
    <message>
        <source>creating the new file failed (%1)</source>
        <translation>das Anlegen der neuen Datei ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>linking the temporary file to its name failed (%1)</source>
        <translation>das Verknüpfen der temporären Datei mit ihrem Namen ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>another program wrote it while it was being saved, and it holds what that program wrote</source>
        <translation>ein anderes Programm hat sie während des Speicherns geschrieben, und sie enthält, was dieses Programm geschrieben hat</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>Der Ordner %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the game running is not the one loaded (%3 was loaded, %4 runs now). Nothing was written to the game.</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: Das laufende Spiel ist nicht das geladene (%3 wurde geladen, jetzt läuft %4). In das Spiel wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>the cartridge on %1 did not run the routine it was given: its command buffer still held %2 after %3 ms; is the game running (not in the cartridge&apos;s menu)?</source>
        <translation>die Cartridge an %1 hat die ihr übergebene Routine nicht ausgeführt: Ihr Befehlspuffer enthielt nach %3 ms noch %2; läuft das Spiel (nicht im Menü der Cartridge)?</translation>
    </message>
    <message>
        <source>Cannot save to %1: the game running is not the one loaded (%2 was loaded, %3 runs now), and its memory would take the values of the other. Nothing was written to the game; start the game loaded again, or load this one.</source>
        <translation>In %1 kann nicht gespeichert werden: Das laufende Spiel ist nicht das geladene (%2 wurde geladen, jetzt läuft %3), und sein Speicher bekäme die Werte des anderen. In das Spiel wurde nichts geschrieben; starten Sie das geladene Spiel wieder oder laden Sie dieses.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the values of a running game in an emulator save state of Ardentide.</source>
        <translation>Bearbeitet die Werte eines laufenden Spiels in einem Emulator-Spielstand von Ardentide.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>Diese Sprache statt der des Systems sprechen: %1.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the languages are: %2.</source>
        <translation>Unbekannte Sprache „%1“; die Sprachen sind: %2.</translation>
    </message>
    <message>
        <source>Stopped: there is not enough memory.</source>
        <translation>Abgebrochen: Es ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>Stopped: %1.</source>
        <translation>Abgebrochen: %1.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Save states to open at start, each in a window.</source>
        <translation>Spielstände, die beim Start geöffnet werden, jeder in einem eigenen Fenster.</translation>
    </message>
</context>
</TS>
