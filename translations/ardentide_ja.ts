<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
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
        <source>Chr#1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chr#5</source>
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
