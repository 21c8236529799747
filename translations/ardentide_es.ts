<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Cannot load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved. Backup: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>

Save the window&apos;s values into it anyway, reload what the file now holds, or cancel?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a state of this game?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not stored as typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was saved, but these values are not stored as they were typed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which state?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds several save states. Open which one (the newest first)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>value %1 is not allowed for %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a box holds one line of text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text %1 is too long for %2 (%3 characters; it takes at most %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a list index 0..%1 or an entry&apos;s exact label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON or OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsupported control %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--entry needs the name of a state in the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--entry is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang needs a language code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--entry NAME picks the state of an archive that holds several (a bsnes .bsz:
      --entry &quot;Quick/Slot 1.bst&quot;); set then rewrites that one and keeps the others.
      An archive of one state needs none; without it, an archive of several is not
      opened and its states are listed (exit status 2). For diff, --entry follows
      the file whose state it picks.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--lang CODE speaks the language CODE (%1) instead of the system&apos;s. Only the
      messages change: control names, values, the JSON and the exit statuses
      are the same in every language.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An assignment is NAME=VALUE for a single control and NAME.INDEX=VALUE for an
element of a control array, indexed from 0 (txtLevel.0 is Level: on Chr#1).
A box takes VALUE as its text, at most its number of characters; then it keeps its
own range (txtCON.1=300 leaves 255). A list takes an index or an entry&apos;s exact
label (cboAge=1 or cboAge=1-Past). Picking a character shows its portrait and its
stored name, unless the same call sets txtName of that slot. optItem=2 draws a new
random item list.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status: 0 success (diff: the same); 1 a file cannot be loaded, saved or
restored; 2 usage error (unknown command or control, index out of range, value not
allowed, text too long, missing arguments, no --entry or an unknown one for an
archive of several states); 3 diff: the states differ. On any error the file is not
written. Messages go to standard error, one line each.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ardentide::cli::Words</name>
    <message>
        <source>assignment %1 is not NAME=VALUE or NAME.INDEX=VALUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown control %1 (see --help for the control names)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a single control and takes no index (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a control array and needs an index %2 (%1.INDEX=VALUE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>index %1 of %2 is out of range %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick one with --entry NAME.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show: unknown option &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show: missing FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show: takes one FILE, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show %1: the output could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set: missing FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set: unknown option &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1; its previous content is in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: unknown option &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: takes %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick one with --entry NAME after the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: --entry NAME follows the file whose state it picks, once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: takes one FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: takes two files, A and B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 control differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 controls differ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not readable as a save state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE and at most one BACKUP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot restore %1: it has no backup. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored %1 from %2; the content it replaced is in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other bytes of the work memory that differ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diff: the output could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; run &quot;ardentide-cli --help&quot; for the usage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General: Time: (hours)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General: Time: (minutes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General: Money:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General: Food:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General: Time/Age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General: Battles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General: Have All Treasures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skills: 0 Cless, 1 Mint, 2 Klarth, 3 Arche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Battle: Enemy #(N+1) HP: left box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Battle: Enemy #(N+1) HP: right box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Editor: 0 keep, 1 all, 2 random, 3 clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): Character:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): HP: left box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): HP: right box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): TP: left box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): TP: right box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): ATK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): LUC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): AGL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): CON:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): ACY:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): Exp.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): WEAP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): BODY:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): SHLD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): HEAD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): HAND:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): ACC1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#(N+1): ACC2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text (%1 chars), kept in 0..%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text (%1 chars)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0..%1 or label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON or OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List labels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  cboWEAP..ACC2  &quot;0-Nothing&quot; (0) to &quot;255-Steak&quot; (255), then the second bank,
                 &quot;0-Chicken&quot; (256) to &quot;63-Sorcerer&apos;s Ring&quot; (319)
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ardentide::ui::AboutDialog</name>
    <message>
        <source>About Ardentide Save State Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important things:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Works with the English fan translation patch (100% translated) of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- Reads the save states of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programmed by: the Ardentide editor contributors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offsets by: the Ardentide editor contributors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bugtester: the Ardentide editor contributors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more details, take a look at the Readme file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ardentide::ui::BackupDialog</name>
    <message>
        <source>1 control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other bytes of the work memory that differ: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Backup - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups of %1, newest first. Restoring one keeps the file&apos;s present content as a backup too, so it can be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differs from the file in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not readable as a save state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup holds what the file holds now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file now -&gt; the backup:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file has no backup yet: one is kept at every save.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ardentide::ui::CharacterPanel</name>
    <message>
        <source>WEAP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BODY:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHLD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEAD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HAND:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACC1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACC2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ATK:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LUC:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AGL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CON:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ACY:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exp.:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ardentide::ui::CompareDialog</name>
    <message>
        <source>Compare With - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2 hold the same values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls that differ: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other bytes of the work memory that differ: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ardentide::ui::EditorWindow</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(takes effect at the next start)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language: %1, from the next start on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file has changed on disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restored. Backup of the replaced content: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press F1 instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardentide Save State Editor v1.1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ardentide::ui::GeneralPanel</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Money:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Food:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/Age:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battles:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have All Treasures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skills</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Skills for Cless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Mana for Mint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Summons for Klarth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Spells for Arche</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy #%1 HP:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep it as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have Every Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Random List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the entire List</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ardentide::ui::HelpWindow</name>
    <message>
        <source>Ardentide Save State Editor Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This help is not translated yet; it follows in English.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the values of a running game in an emulator save state of Ardentide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save state to open at start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the languages are: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
