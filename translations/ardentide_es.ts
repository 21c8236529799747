<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Cannot load</source>
        <translation>No se puede cargar</translation>
    </message>
    <message>
        <source>Saved. Backup: %1</source>
        <translation>Guardado. Copia: %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>No se puede guardar</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>El archivo cambió en el disco</translation>
    </message>
    <message>
        <source>

Save the window&apos;s values into it anyway, reload what the file now holds, or cancel?</source>
        <translation>

¿Guardar igualmente en él los valores de la ventana, volver a cargar lo que contiene ahora el archivo o cancelar?</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Guardar igualmente</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Volver a cargar</translation>
    </message>
    <message>
        <source>Not a state of this game?</source>
        <translation>¿No es una partida de este juego?</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Abrir igualmente</translation>
    </message>
    <message>
        <source>Not stored as typed</source>
        <translation>No guardado tal como se escribió</translation>
    </message>
    <message>
        <source>The file was saved, but these values are not stored as they were typed:</source>
        <translation>El archivo se guardó, pero estos valores no quedan guardados tal como se escribieron:</translation>
    </message>
    <message>
        <source>Which state?</source>
        <translation>¿Qué estado?</translation>
    </message>
    <message>
        <source>%1 holds several save states. Open which one (the newest first)?</source>
        <translation>%1 contiene varios estados guardados. ¿Cuál abrir (el más reciente primero)?</translation>
    </message>
    <message>
        <source>Check the file</source>
        <translation>Revise el archivo</translation>
    </message>
    <message>
        <source>&amp;Restore Backup</source>
        <translation>&amp;Restaurar copia</translation>
    </message>
    <message>
        <source>Cannot restore</source>
        <translation>No se puede restaurar</translation>
    </message>
    <message>
        <source>Saved. Carried out: %1. Backup: %2</source>
        <translation>Guardado. Realizado: %1. Copia: %2</translation>
    </message>
    <message>
        <source>

Write the window&apos;s values into it anyway?</source>
        <translation>

¿Escribir igualmente en él los valores de la ventana?</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was loaded.</source>
        <translation>Cancelado. No se ha cargado nada.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Guardado como %1.</translation>
    </message>
    <message>
        <source>Carried out: %1.</source>
        <translation>Realizado: %1.</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Copia: %1</translation>
    </message>
    <message>
        <source>

File &gt; Save As... can write the values into another file.</source>
        <translation>

Archivo &gt; Guardar como... puede escribir los valores en otro archivo.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>value %1 is not allowed for %2 (%3)</source>
        <translation>el valor %1 no está permitido para %2 (%3)</translation>
    </message>
    <message>
        <source>a box holds one line of text</source>
        <translation>una casilla contiene una sola línea de texto</translation>
    </message>
    <message>
        <source>text %1 is too long for %2 (%3 characters; it takes at most %4)</source>
        <translation>el texto %1 es demasiado largo para %2 (%3 caracteres; admite como máximo %4)</translation>
    </message>
    <message>
        <source>a list index 0..%1 or an entry&apos;s exact label</source>
        <translation>un índice de lista 0..%1 o la etiqueta exacta de una entrada</translation>
    </message>
    <message>
        <source>ON or OFF</source>
        <translation>ON u OFF</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 o 1</translation>
    </message>
    <message>
        <source>unsupported control %1</source>
        <translation>control no admitido %1</translation>
    </message>
    <message>
        <source>--entry needs the name of a state in the archive</source>
        <translation>--entry necesita el nombre de un estado del archivo comprimido</translation>
    </message>
    <message>
        <source>--entry is given more than once</source>
        <translation>--entry aparece más de una vez</translation>
    </message>
    <message>
        <source>--lang needs a language code</source>
        <translation>--lang necesita un código de idioma</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are: %2</source>
        <translation>idioma desconocido «%1»; los idiomas son: %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Uso:</translation>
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
        <translation>show  muestra lo que enseña la ventana del editor tras Archivo &gt; Cargar de FILE,
      agrupado como la ventana (General, Pers. 1 a Pers. 5). Con --json: un objeto
      JSON cuyas claves son los nombres de control de abajo, más imgSlot (los cinco
      retratos); una lista da su índice elegido, -1 si no hay ninguno.
set   hace Archivo &gt; Cargar de FILE, luego cada asignación en orden, como si se
      escribiera, pegara o eligiera en la ventana, y luego Archivo &gt; Guardar: la misma
      copia en la carpeta «ardentide-backups» junto a FILE y la misma escritura de
      todo o nada. Cada asignación se comprueba antes de tocar el archivo. Sin
      asignaciones, set carga y guarda. Solo escribe los valores que cambian las
      asignaciones y avisa, una línea por control, de un texto que no se guarda tal
      como se escribió.
backups  lista las copias de FILE, la más reciente primero: ruta, fecha, tamaño y
      cuántos controles difieren ahora de FILE.
restore  pone la copia más reciente (o BACKUP) en lugar de FILE, todo o nada; antes
      se guarda el contenido actual de FILE como copia, así que otro restore
      deshace un restore.
diff  compara dos estados de cualquier formato que lea el editor: una línea por
      control cuyo valor difiere (nombre, valor de A, valor de B) y la cantidad de
      los demás bytes de la memoria de trabajo que difieren. Con --json:
      {&quot;controls&quot;: [{&quot;control&quot;, &quot;index&quot; (solo matrices de controles), &quot;a&quot;, &quot;b&quot;}, ...],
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
        <translation>--entry NAME elige el estado de un archivo comprimido que contiene varios (un .bsz de
      bsnes: --entry &quot;Quick/Slot 1.bst&quot;); set reescribe entonces ese y conserva los
      demás. Un archivo con un solo estado no lo necesita; sin él, uno con varios no
      se abre y se listan sus estados (código de salida 2). En diff, --entry va tras
      el archivo cuyo estado elige.
</translation>
    </message>
    <message>
        <source>--lang CODE speaks the language CODE (%1) instead of the system&apos;s. Only the
      messages change: control names, values, the JSON and the exit statuses
      are the same in every language.
</source>
        <translation>--lang CODE usa el idioma CODE (%1) en lugar del del sistema. Solo cambian los
      mensajes: los nombres de control, los valores, el JSON y los códigos de
      salida son los mismos en todos los idiomas.
</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Ejemplos:</translation>
    </message>
    <message>
        <source>assignment %1 is not NAME=VALUE or NAME.INDEX=VALUE</source>
        <translation>la asignación %1 no es NAME=VALUE ni NAME.INDEX=VALUE</translation>
    </message>
    <message>
        <source>unknown control %1 (see --help for the control names)</source>
        <translation>control desconocido %1 (los nombres están en --help)</translation>
    </message>
    <message>
        <source>%1 is a single control and takes no index (%2)</source>
        <translation>%1 es un control único y no lleva índice (%2)</translation>
    </message>
    <message>
        <source>%1 is a control array and needs an index %2 (%1.INDEX=VALUE)</source>
        <translation>%1 es una matriz de controles y necesita un índice %2 (%1.INDEX=VALUE)</translation>
    </message>
    <message>
        <source>index %1 of %2 is out of range %3</source>
        <translation>el índice %1 de %2 está fuera del rango %3</translation>
    </message>
    <message>
        <source>Pick one with --entry NAME.</source>
        <translation>Elija uno con --entry NAME.</translation>
    </message>
    <message>
        <source>show: %1</source>
        <translation>show: %1</translation>
    </message>
    <message>
        <source>show: unknown option &quot;%1&quot;</source>
        <translation>show: opción desconocida «%1»</translation>
    </message>
    <message>
        <source>show: missing FILE</source>
        <translation>show: falta FILE</translation>
    </message>
    <message>
        <source>show: takes one FILE, not %1</source>
        <translation>show: toma un FILE, no %1</translation>
    </message>
    <message>
        <source>show %1: the output could not be written.</source>
        <translation>show %1: no se pudo escribir la salida.</translation>
    </message>
    <message>
        <source>set: %1</source>
        <translation>set: %1</translation>
    </message>
    <message>
        <source>set: missing FILE</source>
        <translation>set: falta FILE</translation>
    </message>
    <message>
        <source>set: unknown option &quot;%1&quot;</source>
        <translation>set: opción desconocida «%1»</translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation>set %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1.</source>
        <translation>No se puede guardar %1.</translation>
    </message>
    <message>
        <source>Saved %1; its previous content is in %2.</source>
        <translation>%1 guardado; su contenido anterior está en %2.</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>falta la orden</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>%1: unknown option &quot;%2&quot;</source>
        <translation>%1: opción desconocida «%2»</translation>
    </message>
    <message>
        <source>%1: takes %2</source>
        <translation>%1: toma %2</translation>
    </message>
    <message>
        <source>Pick one with --entry NAME after the file.</source>
        <translation>Elija uno con --entry NAME tras el archivo.</translation>
    </message>
    <message>
        <source>%1: --entry NAME follows the file whose state it picks, once</source>
        <translation>%1: --entry NAME va una sola vez tras el archivo cuyo estado elige</translation>
    </message>
    <message>
        <source>%1: takes one FILE</source>
        <translation>%1: toma un FILE</translation>
    </message>
    <message>
        <source>%1: takes two files, A and B</source>
        <translation>%1: toma dos archivos, A y B</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>1 control differs</source>
        <translation>1 control difiere</translation>
    </message>
    <message>
        <source>%1 controls differ</source>
        <translation>%1 controles difieren</translation>
    </message>
    <message>
        <source>not readable as a save state</source>
        <translation>no se puede leer como estado guardado</translation>
    </message>
    <message>
        <source>FILE and at most one BACKUP</source>
        <translation>FILE y como máximo un BACKUP</translation>
    </message>
    <message>
        <source>Cannot restore %1: it has no backup. Nothing was written.</source>
        <translation>No se puede restaurar %1: no tiene copia. No se escribió nada.</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the content it replaced is in %3.</source>
        <translation>%1 restaurado desde %2; el contenido sustituido está en %3.</translation>
    </message>
    <message>
        <source>other bytes of the work memory that differ: %1</source>
        <translation>otros bytes de la memoria de trabajo que difieren: %1</translation>
    </message>
    <message>
        <source>diff: the output could not be written.</source>
        <translation>diff: no se pudo escribir la salida.</translation>
    </message>
    <message>
        <source>%1; run &quot;ardentide-cli --help&quot; for the usage</source>
        <translation>%1; ejecute «ardentide-cli --help» para ver el uso</translation>
    </message>
    <message>
        <source>Portrait:</source>
        <translation>Retrato:</translation>
    </message>
    <message>
        <source>General: Time: (hours)</source>
        <translation>General: Tiempo: (horas)</translation>
    </message>
    <message>
        <source>General: Time: (minutes)</source>
        <translation>General: Tiempo: (minutos)</translation>
    </message>
    <message>
        <source>General: Money:</source>
        <translation>General: Dinero:</translation>
    </message>
    <message>
        <source>General: Food:</source>
        <translation>General: Comida:</translation>
    </message>
    <message>
        <source>General: Time/Age:</source>
        <translation>General: Época:</translation>
    </message>
    <message>
        <source>General: Battles:</source>
        <translation>General: Luchas:</translation>
    </message>
    <message>
        <source>General: Have All Treasures:</source>
        <translation>General: Todos los tesoros:</translation>
    </message>
    <message>
        <source>Skills: 0 Cless, 1 Mint, 2 Klarth, 3 Arche</source>
        <translation>Habilidades: 0 Cless, 1 Mint, 2 Klarth, 3 Arche</translation>
    </message>
    <message>
        <source>In Battle: Enemy #(N+1) HP: left box</source>
        <translation>En combate: PV enemigo (N+1): casilla izquierda</translation>
    </message>
    <message>
        <source>In Battle: Enemy #(N+1) HP: right box</source>
        <translation>En combate: PV enemigo (N+1): casilla derecha</translation>
    </message>
    <message>
        <source>Item Editor: 0 keep, 1 all, 2 random, 3 clear</source>
        <translation>Objetos: 0 conservar, 1 todos, 2 al azar, 3 vaciar</translation>
    </message>
    <message>
        <source>Chr#(N+1): Character:</source>
        <translation>Pers. (N+1): Personaje:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Level:</source>
        <translation>Pers. (N+1): Nivel:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Name:</source>
        <translation>Pers. (N+1): Nombre:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HP: left box</source>
        <translation>Pers. (N+1): PV: casilla izquierda</translation>
    </message>
    <message>
        <source>Chr#(N+1): HP: right box</source>
        <translation>Pers. (N+1): PV: casilla derecha</translation>
    </message>
    <message>
        <source>Chr#(N+1): TP: left box</source>
        <translation>Pers. (N+1): PT: casilla izquierda</translation>
    </message>
    <message>
        <source>Chr#(N+1): TP: right box</source>
        <translation>Pers. (N+1): PT: casilla derecha</translation>
    </message>
    <message>
        <source>Chr#(N+1): ATK:</source>
        <translation>Pers. (N+1): ATQ:</translation>
    </message>
    <message>
        <source>Chr#(N+1): LUC:</source>
        <translation>Pers. (N+1): SUE:</translation>
    </message>
    <message>
        <source>Chr#(N+1): AGL:</source>
        <translation>Pers. (N+1): AGI:</translation>
    </message>
    <message>
        <source>Chr#(N+1): CON:</source>
        <translation>Pers. (N+1): CON:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACY:</source>
        <translation>Pers. (N+1): PRE:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Exp.:</source>
        <translation>Pers. (N+1): Exp.:</translation>
    </message>
    <message>
        <source>Chr#(N+1): WEAP:</source>
        <translation>Pers. (N+1): ARMA:</translation>
    </message>
    <message>
        <source>Chr#(N+1): BODY:</source>
        <translation>Pers. (N+1): CUER:</translation>
    </message>
    <message>
        <source>Chr#(N+1): SHLD:</source>
        <translation>Pers. (N+1): ESC:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HEAD:</source>
        <translation>Pers. (N+1): CAB:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HAND:</source>
        <translation>Pers. (N+1): MANO:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACC1:</source>
        <translation>Pers. (N+1): ACC1:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACC2:</source>
        <translation>Pers. (N+1): ACC2:</translation>
    </message>
    <message>
        <source>text (%1 chars), kept in 0..%2</source>
        <translation>texto (%1 car.), dentro de 0..%2</translation>
    </message>
    <message>
        <source>text (%1 chars)</source>
        <translation>texto (%1 car.)</translation>
    </message>
    <message>
        <source>0..%1 or label</source>
        <translation>0..%1 o etiqueta</translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation>Controles:</translation>
    </message>
    <message>
        <source>List labels:</source>
        <translation>Etiquetas de las listas:</translation>
    </message>
    <message>
        <source>  cboWEAP..ACC2  &quot;0-Nothing&quot; (0) to &quot;255-Steak&quot; (255), then the second bank,
                 &quot;0-Chicken&quot; (256) to &quot;63-Sorcerer&apos;s Ring&quot; (319)
</source>
        <translation>  cboWEAP..ACC2  &quot;0-Nothing&quot; (0) a &quot;255-Steak&quot; (255), luego el segundo banco,
                 &quot;0-Chicken&quot; (256) a &quot;63-Sorcerer&apos;s Ring&quot; (319)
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
        <translation>FILE también puede ser un juego en marcha en RetroArch: retroarch://HOST[:PORT]
      (puerto 55355 por defecto; network_cmd_enable de RetroArch debe estar activo).
      show lee su memoria de trabajo mientras el juego se pausa un momento; set lo
      pausa, guarda su memoria como copia en $XDG_DATA_HOME/ardentide/live-backups,
      escribe solo los bytes que cambian, los vuelve a leer y lo reanuda. backups
      lista esas copias y restore devuelve una al juego en marcha del mismo nombre.
</translation>
    </message>
    <message>
        <source>Stopped: there is not enough memory.</source>
        <translation>Detenido: no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>Stopped: %1.</source>
        <translation>Detenido: %1.</translation>
    </message>
    <message>
        <source>a name needs one letter at least</source>
        <translation>un nombre necesita al menos una letra</translation>
    </message>
    <message>
        <source>%1 is no letter the game shows in a name; it shows A-Z and a-z only</source>
        <translation>%1 no es una letra que el juego muestre en un nombre; solo muestra A-Z y a-z</translation>
    </message>
    <message>
        <source>letters A-Z a-z (1-%1)</source>
        <translation>letras A-Z a-z (1-%1)</translation>
    </message>
    <message>
        <source>Give --force to write it anyway.</source>
        <translation>Use --force para escribirlo igualmente.</translation>
    </message>
    <message>
        <source>1 control differs, in %1</source>
        <translation>1 control difiere, en %1</translation>
    </message>
    <message>
        <source>%1 controls differ, in %2</source>
        <translation>%1 controles difieren, en %2</translation>
    </message>
    <message>
        <source>%1; not in the backup: %2</source>
        <translation>%1; no está en la copia: %2</translation>
    </message>
    <message>
        <source>%1; not readable in the backup: %2</source>
        <translation>%1; ilegible en la copia: %2</translation>
    </message>
    <message>
        <source>Give --force to restore it anyway.</source>
        <translation>Use --force para restaurarlo igualmente.</translation>
    </message>
    <message>
        <source>--force lets set and restore write a file that none of the states the editor reads
      recognises (one that is merely named like a save state), or restore such a
      backup. Without it they refuse (exit status 1), say what the file starts with,
      and write nothing. show only warns of such a file.
</source>
        <translation>--force permite a set y restore escribir un archivo que ninguno de los formatos de
      estado que lee el editor reconoce (uno que solo se llama como un estado guardado),
      o restaurar una copia así. Sin él se niegan (código de salida 1), dicen cómo
      empieza el archivo y no escriben nada. show solo avisa de un archivo así.
</translation>
    </message>
    <message>
        <source>In an archive of several states, a backup is the whole archive: restore puts all
      of it back, and backups without --entry compares each state with the backup&apos;s
      state of the same name, counts the controls that differ together and names
      the states that differ.
</source>
        <translation>En un archivo comprimido con varios estados, una copia es el archivo entero: restore
      lo devuelve entero, y backups sin --entry compara cada estado con el estado del
      mismo nombre de la copia, cuenta juntos los controles que difieren y nombra los
      estados que difieren.
</translation>
    </message>
    <message>
        <source>a catalogue index 0..%1; 0 empties the entry</source>
        <translation>un índice del catálogo 0..%1; 0 vacía la entrada</translation>
    </message>
    <message>
        <source>Empty entries:</source>
        <translation>Entradas vacías:</translation>
    </message>
    <message>
        <source>0..%1, 0 empties</source>
        <translation>0..%1, 0 vacía</translation>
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
        <translation>La lista de objetos (Ver &gt; Lista de objetos en la ventana) es itemList.1 a
itemList.319, numerada desde 1. show termina con ella: cada entrada que contiene
algo y luego cuántas están vacías. show --json la da como &quot;itemList&quot;: 319 objetos
{&quot;entry&quot;, &quot;index&quot; (el índice del catálogo, null para una entrada vacía o un objeto
que el catálogo no tiene), &quot;item&quot; y &quot;flag&quot; (los dos bytes guardados)}.
itemList.5=139 pone 139-Excalibur en la entrada 5, como Todos los objetos guarda
un objeto; itemList.5=0 la vacía. Una entrada no asignada conserva sus bytes.
optItem=1, 2 o 3 reescribe toda la lista después de las asignaciones y por tanto
prevalece.
</translation>
    </message>
    <message>
        <source>View &gt; Item List: entry N</source>
        <translation>Ver &gt; Lista de objetos: entrada N</translation>
    </message>
    <message>
        <source>%1: %2 %3; the file would keep %4</source>
        <translation>%1: %2 %3; el archivo mantendría %4</translation>
    </message>
    <message>
        <source>%1: %2 %3; it would be stored as %4</source>
        <translation>%1: %2 %3; se guardaría %4</translation>
    </message>
    <message>
        <source>set --strict: nothing was written to %1, since not every value would be stored as typed.</source>
        <translation>set --strict: no se escribió nada en %1, ya que no todos los valores se guardarían tal como se escribieron.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file; give the path of a save state.</source>
        <translation>%1 es una carpeta, no un archivo; indica la ruta de un estado guardado.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file; give the path of a save state.</source>
        <translation>%1 es una tubería con nombre, no un archivo; indica la ruta de un estado guardado.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file; give the path of a save state.</source>
        <translation>%1 es un dispositivo, no un archivo; indica la ruta de un estado guardado.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file; give the path of a save state.</source>
        <translation>%1 es un socket, no un archivo; indica la ruta de un estado guardado.</translation>
    </message>
    <message>
        <source>%1 is not a file; give the path of a save state.</source>
        <translation>%1 no es un archivo; indica la ruta de un estado guardado.</translation>
    </message>
    <message>
        <source>%1 has no backup yet; each save that writes keeps one.</source>
        <translation>%1 aún no tiene copia; cada guardado que escribe conserva una.</translation>
    </message>
    <message>
        <source>%1 (catalogue index %2)</source>
        <translation>%1 (índice del catálogo %2)</translation>
    </message>
    <message>
        <source>--strict makes set store every value as typed or nothing: where a box would keep its
      value or store another (a text that is not a number, out of range, not whole),
      set writes nothing, names each such value on standard error and exits with
      status 2. Without it, set stores what it can and warns (exit status 0).
</source>
        <translation>--strict hace que set guarde cada valor tal como se escribió, o nada: donde una casilla
      mantendría su valor o guardaría otro (un texto que no es un número, fuera de
      rango, no entero), set no escribe nada, nombra cada uno de esos valores en la
      salida de errores y termina con el código 2. Sin --strict, set guarda lo que
      puede y avisa (código de salida 0).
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
        <translation>Códigos de salida: 0 éxito (diff: iguales); 1 no se puede cargar, guardar o
restaurar un archivo (o un juego en marcha); 2 error de uso (orden o control
desconocido, índice fuera de rango, valor no permitido, texto demasiado largo,
faltan argumentos, falta --entry o es desconocido en un archivo con varios estados,
set --strict con un valor que no se guardaría tal como se escribió);
3 diff: los estados difieren. Ante cualquier error no se escribe el archivo. Los
mensajes van a la salida de errores, uno por línea.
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
        <translation>FILE también puede ser un juego tras un servidor usb2snes (QUsb2Snes o SNI: un
      cartucho flash en una consola, o un emulador):
      usb2snes://[HOST[:PORT]][/DEVICE] (localhost, puerto 23074 y luego 8080; el único
      dispositivo, o el nombrado). Un juego así no se puede pausar: show lee su memoria
      de trabajo hasta que dos lecturas coinciden en cada valor; set la guarda como
      copia como arriba, escribe solo los bytes que cambian (en un cartucho mediante
      una rutina que la consola ejecuta en el siguiente fotograma) y los vuelve a leer.
</translation>
    </message>
    <message>
        <source>Nothing was written. Give --force to write it anyway.</source>
        <translation>No se escribió nada. Use --force para escribirlo igualmente.</translation>
    </message>
    <message>
        <source>Restored %1 from %2.</source>
        <translation>%1 restaurado desde %2.</translation>
    </message>
    <message>
        <source>      set likewise writes a state that seems another game&apos;s only with --force.
</source>
        <translation>      set, del mismo modo, solo escribe con --force un estado que parece de
      otro juego.
</translation>
    </message>
    <message>
        <source>%1 names several items for %2; give one of them by its number or label: %3</source>
        <translation>%1 nombra varios objetos para %2; indica uno de ellos por su número o su etiqueta: %3</translation>
    </message>
    <message>
        <source>list: unknown option &quot;%1&quot;</source>
        <translation>list: opción desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No save state of Ardentide found: none of the folders searched exists.</source>
        <translation>No se encontró ninguna partida de Ardentide: no existe ninguna de las carpetas buscadas.</translation>
    </message>
    <message>
        <source>No save state of Ardentide found in these folders:</source>
        <translation>No se encontró ninguna partida de Ardentide en estas carpetas:</translation>
    </message>
    <message>
        <source>list: the output could not be written.</source>
        <translation>list: no se pudo escribir la salida.</translation>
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
        <translation>list  busca las partidas guardadas de Ardentide en las carpetas donde los emuladores
      las guardan en este equipo (las de RetroArch, su Flatpak y su Snap, Mednafen,
      Mesen 2, ZSNES) y bajo cada CARPETA indicada (cuatro niveles), y escribe una
      línea por partida, la más reciente primero: la hora del archivo, el tiempo de
      juego, el grupo, el formato y la ruta (y el nombre de la partida dentro de un
      .bsz). De los archivos que no son partidas solo lee el principio, y no escribe
      nada. Con --json: un array de {&quot;path&quot;, &quot;entry&quot; (en un archivo comprimido),
      &quot;format&quot;, &quot;modified&quot;, &quot;playTime&quot;, &quot;playMinutes&quot;, &quot;party&quot;: cinco {&quot;character&quot;,
      &quot;level&quot;}}. No encontrar nada no es un error (estado de salida 0): dice entonces
      dónde buscó.
</translation>
    </message>
    <message>
        <source>Following %1: each value that changes is printed with its time. Ctrl+C ends.</source>
        <translation>Siguiendo %1: cada valor que cambia se escribe con su hora. Ctrl+C termina.</translation>
    </message>
    <message>
        <source>Stopped following %1: %2</source>
        <translation>Se dejó de seguir %1: %2</translation>
    </message>
    <message>
        <source>--follow keeps show going after it printed FILE&apos;s values: about once a second it
      reads FILE again (a running game: one short pause in RetroArch, two agreeing
      reads behind usb2snes) and prints each value that changed, one line each with
      the time (&quot;22:41:05 txtMoney: &quot;1111&quot; -&gt; &quot;2222&quot;&quot;), until Ctrl+C ends it
      (exit status 0). When FILE can no longer be read it says why (exit status 1).
</source>
        <translation>--follow mantiene show en marcha después de escribir los valores de FILE: más o menos
      una vez por segundo vuelve a leer FILE (un juego en marcha: una pausa breve en
      RetroArch, dos lecturas que coinciden tras usb2snes) y escribe cada valor que
      cambió, una línea cada uno con la hora (&quot;22:41:05 txtMoney: &quot;1111&quot; -&gt; &quot;2222&quot;&quot;),
      hasta que Ctrl+C lo termina (estado de salida 0). Cuando FILE ya no se puede
      leer, dice por qué (estado de salida 1).
</translation>
    </message>
    <message>
        <source>a list index 0..%1, an entry&apos;s exact label or the name of one item</source>
        <translation>un índice de lista 0..%1, la etiqueta exacta de una entrada o el nombre de un objeto</translation>
    </message>
    <message>
        <source>0..%1, label or item name</source>
        <translation>0..%1, etiqueta o nombre de objeto</translation>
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
        <translation>Una asignación es NAME=VALUE para un control único y NAME.INDEX=VALUE para un
elemento de una matriz de controles, contando desde 0 (txtLevel.0 es Nivel: de
Pers. 1). Una casilla toma VALUE como texto, como máximo su número de caracteres;
luego mantiene su rango (txtCON.1=300 deja 255). Una lista toma un índice o la
etiqueta exacta de una entrada (cboAge=1 o cboAge=1-Past). Una lista de equipo
(cboWEAP a cboACC2) toma también el nombre de un objeto sin su número, en
mayúsculas o minúsculas (cboWEAP.0=excalibur es 139-Excalibur), cuando una sola
entrada del catálogo tiene ese nombre; si lo tienen varias, set las nombra y no
escribe nada. Elegir un personaje muestra su retrato y su nombre guardado, salvo
que la misma llamada fije txtName de ese puesto del grupo. optItem=2 sortea una
nueva lista de objetos al azar.
</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::AboutDialog</name>
    <message>
        <source>About Ardentide Save State Editor</source>
        <translation>Acerca del editor de partidas de Ardentide</translation>
    </message>
    <message>
        <source>Important things:</source>
        <translation>Importante:</translation>
    </message>
    <message>
        <source>- Works with the English fan translation patch (100% translated) of the game.</source>
        <translation>- Funciona con el parche de traducción al inglés hecho por fans (100 % traducido) del juego.</translation>
    </message>
    <message>
        <source>- Reads the save states of:</source>
        <translation>- Lee los estados guardados de:</translation>
    </message>
    <message>
        <source>Programmed by: the Ardentide editor contributors</source>
        <translation>Programación: los colaboradores del editor de Ardentide</translation>
    </message>
    <message>
        <source>Offsets by: the Ardentide editor contributors</source>
        <translation>Direcciones: los colaboradores del editor de Ardentide</translation>
    </message>
    <message>
        <source>Bugtester: the Ardentide editor contributors</source>
        <translation>Pruebas: los colaboradores del editor de Ardentide</translation>
    </message>
    <message>
        <source>For more details, take a look at the Readme file.</source>
        <translation>Para más detalles, consulte el archivo Readme.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::BackupDialog</name>
    <message>
        <source>1 control</source>
        <translation>1 control</translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation>%1 controles</translation>
    </message>
    <message>
        <source>Other bytes of the work memory that differ: %1</source>
        <translation>Otros bytes de la memoria de trabajo que difieren: %1</translation>
    </message>
    <message>
        <source>Restore Backup - %1</source>
        <translation>Restaurar copia – %1</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. Restoring one keeps the file&apos;s present content as a backup too, so it can be undone.</source>
        <translation>Copias de %1, la más reciente primero. Al restaurar una, el contenido actual del archivo también se guarda como copia, así que se puede deshacer.</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Differs from the file in</source>
        <translation>Difiere del archivo en</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>not readable as a save state</source>
        <translation>no se puede leer como estado guardado</translation>
    </message>
    <message>
        <source>The backup holds what the file holds now.</source>
        <translation>La copia contiene lo mismo que el archivo ahora.</translation>
    </message>
    <message>
        <source>This file now -&gt; the backup:
</source>
        <translation>Este archivo ahora -&gt; la copia:
</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>This file has no backup yet: one is kept at every save.</source>
        <translation>Este archivo aún no tiene copia: se guarda una cada vez que se guarda.</translation>
    </message>
    <message>
        <source>does not hold %1</source>
        <translation>no contiene %1</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::CharacterPanel</name>
    <message>
        <source>&amp;WEAP:</source>
        <translation>A&amp;RMA:</translation>
    </message>
    <message>
        <source>&amp;BODY:</source>
        <translation>&amp;CUER:</translation>
    </message>
    <message>
        <source>&amp;SHLD:</source>
        <translation>E&amp;SC:</translation>
    </message>
    <message>
        <source>HEA&amp;D:</source>
        <translation>CA&amp;B:</translation>
    </message>
    <message>
        <source>H&amp;AND:</source>
        <translation>&amp;MANO:</translation>
    </message>
    <message>
        <source>ACC&amp;1:</source>
        <translation>ACC&amp;1:</translation>
    </message>
    <message>
        <source>ACC&amp;2:</source>
        <translation>ACC&amp;2:</translation>
    </message>
    <message>
        <source>&amp;Character:</source>
        <translation>Persona&amp;je:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>N&amp;ivel:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>H&amp;P:</source>
        <translation>&amp;PV:</translation>
    </message>
    <message>
        <source>&amp;TP:</source>
        <translation>P&amp;T:</translation>
    </message>
    <message>
        <source>AT&amp;K:</source>
        <translation>AT&amp;Q:</translation>
    </message>
    <message>
        <source>L&amp;UC:</source>
        <translation>S&amp;UE:</translation>
    </message>
    <message>
        <source>A&amp;GL:</source>
        <translation>A&amp;GI:</translation>
    </message>
    <message>
        <source>C&amp;ON:</source>
        <translation>C&amp;ON:</translation>
    </message>
    <message>
        <source>AC&amp;Y:</source>
        <translation>PR&amp;E:</translation>
    </message>
    <message>
        <source>E&amp;xp.:</source>
        <translation>E&amp;xp.:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Sin personaje</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::CompareDialog</name>
    <message>
        <source>Compare With - %1</source>
        <translation>Comparar con – %1</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same values.</source>
        <translation>%1 y %2 contienen los mismos valores.</translation>
    </message>
    <message>
        <source>Controls that differ: %1.</source>
        <translation>Controles que difieren: %1.</translation>
    </message>
    <message>
        <source>Other bytes of the work memory that differ: %1.</source>
        <translation>Otros bytes de la memoria de trabajo que difieren: %1.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>Este archivo</translation>
    </message>
    <message>
        <source>Other file</source>
        <translation>Otro archivo</translation>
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
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>RetroArch must run the game with its network commands on: in retroarch.cfg, network_cmd_enable = &quot;true&quot; (port: network_cmd_port, 55355 unless changed). A save pauses the game for a moment, keeps a backup of its memory and checks every byte it writes.</source>
        <translation>RetroArch debe ejecutar el juego con sus órdenes de red activadas: en retroarch.cfg, network_cmd_enable = &quot;true&quot; (puerto: network_cmd_port, 55355 si no se cambió). Al guardar, el juego se pausa un momento, se hace una copia de su memoria y se comprueba cada byte escrito.</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Conectar</translation>
    </message>
    <message>
        <source>Connect to a Running Game</source>
        <translation>Conectar con un juego en marcha</translation>
    </message>
    <message>
        <source>Where the game runs</source>
        <translation>Dónde se ejecuta el juego</translation>
    </message>
    <message>
        <source>&amp;RetroArch</source>
        <translation>&amp;RetroArch</translation>
    </message>
    <message>
        <source>A &amp;usb2snes server (QUsb2Snes, SNI): a cartridge or an emulator</source>
        <translation>Un servidor &amp;usb2snes (QUsb2Snes, SNI): cartucho o emulador</translation>
    </message>
    <message>
        <source>Automatic (%1, then %2)</source>
        <translation>Automático (%1, luego %2)</translation>
    </message>
    <message>
        <source>The only one the server offers</source>
        <translation>El único que ofrece el servidor</translation>
    </message>
    <message>
        <source>&amp;List Devices</source>
        <translation>&amp;Listar dispositivos</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Dispositivo:</translation>
    </message>
    <message>
        <source>QUsb2Snes or SNI must run, with the cartridge or the emulator connected to it; List Devices shows what it offers. A save keeps a backup of the game&apos;s memory, writes only what changed and reads it back. The game is not paused: if its values move, pause it in the game for a moment.</source>
        <translation>QUsb2Snes o SNI debe estar en marcha, con el cartucho o el emulador conectado; Listar dispositivos muestra lo que ofrece. Al guardar se hace una copia de la memoria del juego, se escribe solo lo que cambió y se vuelve a leer. El juego no se pausa: si sus valores se mueven, páuselo un momento en el juego.</translation>
    </message>
    <message>
        <source>%1 is no host name: it may hold only letters, digits, &quot;.&quot;, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>%1 no es un nombre de host: solo puede contener letras, cifras, «.», «-» y «_».</translation>
    </message>
    <message>
        <source>Asking %1 for its devices... (Esc stops)</source>
        <translation>Preguntando a %1 por sus dispositivos... (Esc detiene)</translation>
    </message>
    <message>
        <source>Cannot list the devices: %1</source>
        <translation>No se pueden listar los dispositivos: %1</translation>
    </message>
    <message>
        <source>The server offers no device: connect the cartridge or start the game in the emulator, then list the devices again.</source>
        <translation>El servidor no ofrece ningún dispositivo: conecte el cartucho o inicie el juego en el emulador y vuelva a listar los dispositivos.</translation>
    </message>
    <message>
        <source>The server offers one device: %1.</source>
        <translation>El servidor ofrece un dispositivo: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The server offers %n devices: pick one.</source>
        <translation>
            <numerusform>El servidor ofrece %n dispositivo: elíjalo.</numerusform>
            <numerusform>El servidor ofrece %n dispositivos: elija uno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ControlCaption</name>
    <message>
        <source>%1 (left)</source>
        <comment>the left of two boxes of one value</comment>
        <translation>%1 (izquierda)</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <comment>the right of two boxes of one value</comment>
        <translation>%1 (derecha)</translation>
    </message>
    <message>
        <source>%1 (hours)</source>
        <comment>the play time&apos;s first box</comment>
        <translation>%1 (horas)</translation>
    </message>
    <message>
        <source>%1 (minutes)</source>
        <comment>the play time&apos;s second box</comment>
        <translation>%1 (minutos)</translation>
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
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Revertir</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurar c&amp;opia...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Com&amp;parar con...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Temas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>The file has changed on disk.</source>
        <translation>El archivo ha cambiado en el disco.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Vo&amp;lver a cargar</translation>
    </message>
    <message>
        <source>Cannot restore</source>
        <translation>No se puede restaurar</translation>
    </message>
    <message>
        <source>Restored. Backup of the replaced content: %1</source>
        <translation>Restaurado. Copia del contenido sustituido: %1</translation>
    </message>
    <message>
        <source>Cannot compare</source>
        <translation>No se puede comparar</translation>
    </message>
    <message>
        <source>Press F1</source>
        <translation>Pulse F1</translation>
    </message>
    <message>
        <source>Please press F1 instead.</source>
        <translation>Pulse F1 en su lugar.</translation>
    </message>
    <message>
        <source>Chr#%1</source>
        <translation>Pers.%1</translation>
    </message>
    <message>
        <source>Ardentide Save State Editor v1.1</source>
        <translation>Editor de partidas de Ardentide v1.1</translation>
    </message>
    <message>
        <source>Read from %1 at %2. F5 reads again.</source>
        <translation>Leído de %1 a las %2. F5 vuelve a leer.</translation>
    </message>
    <message>
        <source>

Restore the backup anyway?</source>
        <translation>

¿Restaurar igualmente la copia?</translation>
    </message>
    <message>
        <source>Restore anyway</source>
        <translation>Restaurar igualmente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop waiting (Esc)</source>
        <translation>Dejar de esperar (Esc)</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was restored.</source>
        <translation>Cancelado. No se ha restaurado nada.</translation>
    </message>
    <message>
        <source>Check the game</source>
        <translation>Revise el juego</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was compared.</source>
        <translation>Cancelado. No se ha comparado nada.</translation>
    </message>
    <message>
        <source>All save states (%1)</source>
        <translation>Todos los estados guardados (%1)</translation>
    </message>
    <message>
        <source>&amp;Item List...</source>
        <translation>Lista de &amp;objetos...</translation>
    </message>
    <message>
        <source>General and party slots</source>
        <comment>the tab strip, to a screen reader</comment>
        <translation>General y puestos del grupo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Archivos rec&amp;ientes</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Archivo no encontrado</translation>
    </message>
    <message>
        <source>%1 no longer exists. It has been taken off the recent files.</source>
        <translation>%1 ya no existe. Se ha quitado de los archivos recientes.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar lista</translation>
    </message>
    <message>
        <source>Co&amp;nnect to a Running Game...</source>
        <translation>Co&amp;nectar con un juego en marcha...</translation>
    </message>
    <message>
        <source>Check the file</source>
        <translation>Revise el archivo</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Restaurado.</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>No save state is open. Drop one on this window, or pick File &gt; Load (Ctrl+O). States of %1 are read.</source>
        <translation>No hay ninguna partida guardada abierta. Suelta una en esta ventana o elige Archivo &gt; Cargar (Ctrl+O). Se leen las partidas de %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the emulators&apos; names</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>F&amp;ind Save States...</source>
        <translation>&amp;Buscar partidas guardadas...</translation>
    </message>
    <message>
        <source>&amp;Follow the Game</source>
        <translation>&amp;Seguir el juego</translation>
    </message>
    <message>
        <source>Find Save States...</source>
        <translation>Buscar partidas guardadas...</translation>
    </message>
    <message>
        <source>Lists the states of the game in the emulators&apos; folders (Ctrl+Shift+F)</source>
        <translation>Enumera las partidas guardadas del juego en las carpetas de los emuladores (Ctrl+Mayús+F)</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::FindStatesDialog</name>
    <message>
        <source>Find Save States</source>
        <translation>Buscar partidas guardadas</translation>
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
        <translation>Añadir una carpeta</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardada</translation>
    </message>
    <message>
        <source>Play Time</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Cancel Search</source>
        <translation>&amp;Cancelar búsqueda</translation>
    </message>
    <message>
        <source>Folders searched:</source>
        <translation>Carpetas buscadas:</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>&amp;Añadir carpeta...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>&amp;Quitar carpeta</translation>
    </message>
    <message>
        <source>&amp;Search Again</source>
        <translation>Buscar de &amp;nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Searching: %1 files looked at, %2 states found...</source>
        <translation>Buscando: %1 archivos revisados, %2 partidas encontradas...</translation>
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
        <translation>No se encontró ninguna partida de Ardentide en las carpetas de abajo. Añada la carpeta donde su emulador guarda sus partidas.</translation>
    </message>
    <message>
        <source>Search cancelled; states found so far: %1.</source>
        <translation>Búsqueda cancelada; partidas encontradas hasta ahora: %1.</translation>
    </message>
    <message>
        <source>States found: %1, newest first. Double-click one or press Enter to open it.</source>
        <translation>Partidas encontradas: %1, la más reciente primero. Haga doble clic en una o pulse Intro para abrirla.</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::GameFollower</name>
    <message>
        <source>Stopped following the game: %1 The values shown are those read last; File &gt; Revert reads it again.</source>
        <translation>Se dejó de seguir el juego: %1 Los valores mostrados son los últimos leídos; Archivo &gt; Revertir lo vuelve a leer.</translation>
    </message>
    <message>
        <source>%1 (the game: %2)</source>
        <translation>%1 (en el juego: %2)</translation>
    </message>
    <message>
        <source>The game changed this to %1; your value stays and is what Save writes.</source>
        <translation>El juego cambió esto a %1; su valor se mantiene y es el que Guardar escribe.</translation>
    </message>
    <message>
        <source>The game changed values you are editing; yours stay: %1</source>
        <translation>El juego cambió valores que está editando; los suyos se mantienen: %1</translation>
    </message>
    <message>
        <source>At %1 the game changed: %2</source>
        <translation>A las %1 el juego cambió: %2</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::GeneralPanel</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>T&amp;ime:</source>
        <translation>T&amp;iempo:</translation>
    </message>
    <message>
        <source>&amp;Money:</source>
        <translation>Di&amp;nero:</translation>
    </message>
    <message>
        <source>F&amp;ood:</source>
        <translation>&amp;Comida:</translation>
    </message>
    <message>
        <source>Time/&amp;Age:</source>
        <translation>É&amp;poca:</translation>
    </message>
    <message>
        <source>&amp;Battles:</source>
        <translation>L&amp;uchas:</translation>
    </message>
    <message>
        <source>Have All &amp;Treasures:</source>
        <translation>&amp;Todos los tesoros:</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Habilidades completas</translation>
    </message>
    <message>
        <source>All Skills for Cless</source>
        <translation>Técnicas de Cless</translation>
    </message>
    <message>
        <source>All Mana for Mint</source>
        <translation>Magia de Mint</translation>
    </message>
    <message>
        <source>All Summons for Klarth</source>
        <translation>Invocaciones de Klarth</translation>
    </message>
    <message>
        <source>All Spells for Arche</source>
        <translation>Hechizos de Arche</translation>
    </message>
    <message>
        <source>In Battle</source>
        <translation>En combate</translation>
    </message>
    <message>
        <source>Enemy #&amp;%1 HP:</source>
        <translation>PV enemigo &amp;%1:</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Keep it as it is</source>
        <translation>Dejar como está</translation>
    </message>
    <message>
        <source>Have Every Item</source>
        <translation>Todos los objetos</translation>
    </message>
    <message>
        <source>Create Random List</source>
        <translation>Lista al azar</translation>
    </message>
    <message>
        <source>Clear the entire List</source>
        <translation>Vaciar toda la lista</translation>
    </message>
    <message>
        <source>every item listed</source>
        <translation>todos los objetos en la lista</translation>
    </message>
    <message>
        <source>a random item list</source>
        <translation>una lista de objetos al azar</translation>
    </message>
    <message>
        <source>the item list cleared</source>
        <translation>la lista de objetos vaciada</translation>
    </message>
    <message>
        <source>every treasure taken</source>
        <translation>todos los tesoros tomados</translation>
    </message>
    <message>
        <source>all skills for Cless</source>
        <translation>todas las técnicas de Cless</translation>
    </message>
    <message>
        <source>all mana for Mint</source>
        <translation>toda la magia de Mint</translation>
    </message>
    <message>
        <source>all summons for Klarth</source>
        <translation>todas las invocaciones de Klarth</translation>
    </message>
    <message>
        <source>all spells for Arche</source>
        <translation>todos los hechizos de Arche</translation>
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
        <translation>Ayuda del editor de partidas de Ardentide</translation>
    </message>
    <message>
        <source>This help is not translated yet; it follows in English.</source>
        <translation>Esta ayuda aún no está traducida; sigue en inglés.</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ItemListDialog</name>
    <message>
        <source>Item List</source>
        <translation>Lista de objetos</translation>
    </message>
    <message>
        <source>Item list #%1</source>
        <translation>Lista de objetos n.º %1</translation>
    </message>
    <message>
        <source>On saving, the Item Editor&apos;s choice &quot;%1&quot; rewrites the whole list, these entries included.</source>
        <translation>Al guardar, la opción «%1» reescribe toda la lista, incluidas estas entradas.</translation>
    </message>
    <message>
        <source>Item list</source>
        <translation>Lista de objetos</translation>
    </message>
    <message>
        <source>Empty the entry</source>
        <translation>Vaciar la entrada</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Objeto:</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>The item of entry %1</source>
        <translation>El objeto de la entrada %1</translation>
    </message>
    <message>
        <source>Part of an item&apos;s name</source>
        <translation>Parte del nombre de un objeto</translation>
    </message>
    <message>
        <source>Find entries</source>
        <translation>Buscar entradas</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ItemListModel</name>
    <message>
        <source>(empty)</source>
        <translation>(vacía)</translation>
    </message>
    <message>
        <source>Unknown: item %1 of the second bank</source>
        <translation>Desconocido: objeto %1 del segundo banco</translation>
    </message>
    <message>
        <source>Entry %1: %2, flag %3</source>
        <translation>Entrada %1: %2, indicador %3</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Indicador</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::Waiter</name>
    <message>
        <source>Reading the running game at %1...</source>
        <translation>Leyendo el juego en marcha en %1...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Writing into the running game at %1...</source>
        <translation>Escribiendo en el juego en marcha en %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Guardando %1...</translation>
    </message>
    <message>
        <source>Putting the backup back into the running game at %1...</source>
        <translation>Devolviendo la copia al juego en marcha en %1...</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>Restaurando %1 desde su copia...</translation>
    </message>
</context>
<context>
    <name>ardentide::web::Page</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Drop a save state here, or press Load.</source>
        <translation>Suelte aquí un estado guardado o pulse Cargar.</translation>
    </message>
    <message>
        <source>Drop a save state here to open it.</source>
        <translation>Suelte aquí un estado guardado para abrirlo.</translation>
    </message>
    <message>
        <source>The editor could not start: %1</source>
        <translation>El editor no pudo iniciarse: %1</translation>
    </message>
    <message>
        <source>Saved into %1.</source>
        <translation>Guardado en %1.</translation>
    </message>
    <message>
        <source>Saved into %1. Carried out: %2.</source>
        <translation>Guardado en %1. Realizado: %2.</translation>
    </message>
    <message>
        <source>Saved. The browser downloads %1.</source>
        <translation>Guardado. El navegador descarga %1.</translation>
    </message>
    <message>
        <source>Saved. Carried out: %1. The browser downloads %2.</source>
        <translation>Guardado. Realizado: %1. El navegador descarga %2.</translation>
    </message>
    <message>
        <source>the browser did not allow the page to write into it</source>
        <translation>el navegador no ha permitido a la página escribir en él</translation>
    </message>
    <message>
        <source>Saved as a download</source>
        <translation>Guardado como descarga</translation>
    </message>
    <message>
        <source>The page cannot write into the file it opened here, so each save is downloaded: put the downloaded %1 in place of the file you opened.</source>
        <translation>La página no puede escribir aquí en el archivo que abrió, así que cada guardado se descarga: ponga el %1 descargado en lugar del archivo que abrió.</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Conectar...</translation>
    </message>
    <message>
        <source>Connect to a usb2snes server</source>
        <translation>Conectar con un servidor usb2snes</translation>
    </message>
    <message>
        <source>The game runs on a console with a flash cartridge, or in an emulator, behind QUsb2Snes or SNI on this computer. Pause it before you load or save.</source>
        <translation>El juego se ejecuta en una consola con un cartucho flash, o en un emulador, tras QUsb2Snes o SNI en este ordenador. Páuselo antes de cargar o guardar.</translation>
    </message>
    <message>
        <source>QUsb2Snes and SNI</source>
        <translation>QUsb2Snes y SNI</translation>
    </message>
    <message>
        <source>older servers</source>
        <translation>servidores antiguos</translation>
    </message>
    <message>
        <source>The port is %1 for QUsb2Snes and SNI, %2 for older servers.</source>
        <translation>El puerto es %1 para QUsb2Snes y SNI, %2 para servidores antiguos.</translation>
    </message>
    <message>
        <source>Which device?</source>
        <translation>¿Qué dispositivo?</translation>
    </message>
    <message>
        <source>The server has several devices. Open the game on which one?</source>
        <translation>El servidor tiene varios dispositivos. ¿En cuál abrir el juego?</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Reading the game on %1...</source>
        <translation>Leyendo el juego en %1...</translation>
    </message>
    <message>
        <source>Saving into %1...</source>
        <translation>Guardando en %1...</translation>
    </message>
    <message>
        <source>Download the memory as it was</source>
        <translation>Descargar la memoria de antes</translation>
    </message>
    <message>
        <source>The game&apos;s memory as it was is offered as a download, %1; %2 puts it back.</source>
        <translation>La memoria del juego tal como estaba se ofrece como descarga, %1; %2 la devuelve.</translation>
    </message>
    <message>
        <source>the browser could not connect (is QUsb2Snes or SNI running, on this port?)</source>
        <translation>el navegador no pudo conectar (¿está en marcha QUsb2Snes o SNI, en este puerto?)</translation>
    </message>
    <message>
        <source>it sent more bytes than were asked for</source>
        <translation>envió más bytes de los pedidos</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Part of an item&apos;s name</source>
        <translation>Parte del nombre de un objeto</translation>
    </message>
    <message>
        <source>No item&apos;s name holds %1.</source>
        <translation>Ningún nombre de objeto contiene %1.</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Abrir carpeta...</translation>
    </message>
    <message>
        <source>it closed the connection as it opened, as it does for a page it does not trust yet: allow this page in the server&apos;s window (QUsb2Snes asks once), then Connect again</source>
        <translation>cerró la conexión al abrirse, como hace con una página en la que aún no confía: permita esta página en la ventana del servidor (QUsb2Snes lo pregunta una vez) y luego vuelva a conectar</translation>
    </message>
    <message>
        <source>Stopped following the game: %1 The values shown are those read last; Revert reads it again.</source>
        <translation>Se dejó de seguir el juego: %1 Los valores mostrados son los últimos leídos; Revertir lo vuelve a leer.</translation>
    </message>
</context>
<context>
    <name>io</name>
    <message>
        <source>*.zst, *.zs1 to *.zs9</source>
        <translation>*.zst, *.zs1 a *.zs9</translation>
    </message>
    <message>
        <source>Zsnes Save State Files</source>
        <translation>Estados guardados de ZSNES</translation>
    </message>
    <message>
        <source>*.000 to *.009, *.frz, *.oops</source>
        <translation>*.000 a *.009, *.frz, *.oops</translation>
    </message>
    <message>
        <source>Snes9x Save States</source>
        <translation>Estados guardados de Snes9x</translation>
    </message>
    <message>
        <source>compressed or plain</source>
        <translation>comprimidos o sin comprimir</translation>
    </message>
    <message>
        <source>*.state, *.state1 to *.state999, *.state.auto, *.state.bak</source>
        <translation>*.state, *.state1 a *.state999, *.state.auto, *.state.bak</translation>
    </message>
    <message>
        <source>RetroArch Save States</source>
        <translation>Estados guardados de RetroArch</translation>
    </message>
    <message>
        <source>Snes9x, bsnes and bsnes-mercury cores</source>
        <translation>núcleos Snes9x, bsnes y bsnes-mercury</translation>
    </message>
    <message>
        <source>bsnes Save States</source>
        <translation>Estados guardados de bsnes</translation>
    </message>
    <message>
        <source>v115 and later</source>
        <translation>v115 y posteriores</translation>
    </message>
    <message>
        <source>Mesen 2 Save States</source>
        <translation>Estados guardados de Mesen 2</translation>
    </message>
    <message>
        <source>Cannot save %1: the backup of the game&apos;s memory could not be written (%2: %3). Nothing was written to the game.</source>
        <translation>No se puede guardar %1: no se pudo escribir la copia de la memoria del juego (%2: %3). No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>Cannot restore %1: the backup of the game&apos;s memory could not be written (%2: %3). Nothing was written to the game.</source>
        <translation>No se puede restaurar %1: no se pudo escribir la copia de la memoria del juego (%2: %3). No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>Cannot save %1: its backup could not be written (%2: %3). The file was not changed.</source>
        <translation>No se puede guardar %1: no se pudo escribir su copia (%2: %3). El archivo no se modificó.</translation>
    </message>
    <message>
        <source>Cannot restore %1: its backup could not be written (%2: %3). The file was not changed.</source>
        <translation>No se puede restaurar %1: no se pudo escribir su copia (%2: %3). El archivo no se modificó.</translation>
    </message>
    <message>
        <source>Cannot load %1: the file is too short to be a save state of the game (%2 bytes; at least %3 expected).</source>
        <translation>No se puede cargar %1: el archivo es demasiado corto para ser un estado guardado del juego (%2 bytes; se esperaban al menos %3).</translation>
    </message>
    <message>
        <source>the stored name of character %1 (%2) does not start with a letter</source>
        <translation>el nombre guardado del personaje %1 (%2) no empieza por una letra</translation>
    </message>
    <message>
        <source>none of the five party slots holds one of the seven characters</source>
        <translation>ninguno de los cinco puestos del grupo tiene a uno de los siete personajes</translation>
    </message>
    <message>
        <source>%1 may not be a save state of Ardentide: %2. Saving would write the game&apos;s values into it.</source>
        <translation>Puede que %1 no sea un estado guardado de Ardentide: %2. Al guardar se escribirían en él los valores del juego.</translation>
    </message>
    <message>
        <source>Cannot load %1: %2: %3.</source>
        <translation>No se puede cargar %1: %2: %3.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup cannot be read (%3). Nothing was written.</source>
        <translation>No se puede restaurar %1 desde %2: no se puede leer la copia (%3). No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the file cannot be read (%3). Nothing was written.</source>
        <translation>No se puede restaurar %1 desde %2: no se puede leer el archivo (%3). No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is no save state the editor reads. Nothing was written.</source>
        <translation>No se puede restaurar %1 desde %2: la copia no es un estado guardado que el editor sepa leer. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is another kind of state (%3) than the file (%4). Nothing was written.</source>
        <translation>No se puede restaurar %1 desde %2: la copia es otro tipo de estado (%3) que el archivo (%4). No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. Nothing was written.</source>
        <translation>No se puede guardar %1: %2. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is now too short to be a save state (%2 bytes). The file was not changed.</source>
        <translation>No se puede guardar %1: el archivo es ahora demasiado corto para ser un estado guardado (%2 bytes). El archivo no se modificó.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded.</source>
        <translation>%1 ha cambiado en el disco desde que se cargó.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2: %3. Nothing was written.</source>
        <translation>No se puede guardar %1: %2: %3. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot load %1: %2.</source>
        <translation>No se puede cargar %1: %2.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>No se puede guardar %1: %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: it is not a file.</source>
        <translation>No se puede guardar %1: no es un archivo.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only.</source>
        <translation>No se puede guardar %1: el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. The file was not changed.</source>
        <translation>No se puede guardar %1: %2. El archivo no se modificó.</translation>
    </message>
    <message>
        <source>cannot set the permissions of the temporary file (%1)</source>
        <translation>no se pueden fijar los permisos del archivo temporal (%1)</translation>
    </message>
    <message>
        <source>cannot set the owner of the temporary file (%1)</source>
        <translation>no se puede fijar el propietario del archivo temporal (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>falló la escritura (%1)</translation>
    </message>
    <message>
        <source>flushing to disk failed (%1)</source>
        <translation>falló la escritura en el disco (%1)</translation>
    </message>
    <message>
        <source>renaming the temporary file failed (%1)</source>
        <translation>falló el cambio de nombre del archivo temporal (%1)</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it (%1)</source>
        <translation>no se puede crear un archivo temporal a su lado (%1)</translation>
    </message>
    <message>
        <source>%1 Nothing was written to the game.</source>
        <translation>%1 No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>%1 Written before that (%2 of %3 changed ranges): %4.</source>
        <translation>%1 Escrito antes de eso (%2 de %3 rangos modificados): %4.</translation>
    </message>
    <message>
        <source>the bytes written could not be read back: %1</source>
        <translation>no se pudieron volver a leer los bytes escritos: %1</translation>
    </message>
    <message>
        <source>the game holds other bytes at %1 than were written.</source>
        <translation>el juego tiene en %1 otros bytes que los escritos.</translation>
    </message>
    <message>
        <source>The game is left paused. Its memory as it was is kept in %1; %2 (or File &gt; Restore Backup) puts it back.</source>
        <translation>El juego queda en pausa. Su memoria tal como estaba se guarda en %1; %2 (o Archivo &gt; Restaurar copia) la devuelve.</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>No se puede cargar %1: %2</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2. Nothing was written.</source>
        <translation>No se puede guardar en %1: %2. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2 Nothing was written to the game.</source>
        <translation>No se puede guardar en %1: %2 No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2: %3. Nothing was written to the game.</source>
        <translation>No se puede guardar en %1: %2: %3. No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2. Nothing was written to the game.</source>
        <translation>No se puede guardar en %1: %2. No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2 %3</source>
        <translation>No se puede guardar en %1: %2 %3</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3. Nothing was written.</source>
        <translation>No se puede restaurar %1 desde %2: %3. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is no copy of a running game&apos;s memory (those are in %3). Nothing was written.</source>
        <translation>No se puede restaurar %1 desde %2: la copia no es de la memoria de un juego en marcha (esas están en %3). No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3 Nothing was written to the game.</source>
        <translation>No se puede restaurar %1 desde %2: %3 No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup holds the memory of %3, but RetroArch runs %4. Nothing was written to the game.</source>
        <translation>No se puede restaurar %1 desde %2: la copia tiene la memoria de %3, pero RetroArch ejecuta %4. No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3 %4</source>
        <translation>No se puede restaurar %1 desde %2: %3 %4</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>no es un número</translation>
    </message>
    <message>
        <source>is out of range %1..%2</source>
        <translation>está fuera del rango %1..%2</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>no es un número entero</translation>
    </message>
    <message>
        <source>was not stored as typed</source>
        <translation>no se guardó tal como se escribió</translation>
    </message>
    <message>
        <source>belongs to no character, as the slot holds none</source>
        <translation>no pertenece a ningún personaje, pues el puesto del grupo no tiene ninguno</translation>
    </message>
    <message>
        <source>was not stored: slot %1 shows the same character, and its name is the one stored</source>
        <translation>no se guardó: el puesto %1 muestra el mismo personaje, y el nombre guardado es el suyo</translation>
    </message>
    <message>
        <source>%1: %2 %3; kept %4</source>
        <translation>%1: %2 %3; se mantiene %4</translation>
    </message>
    <message>
        <source>%1: %2 %3; stored %4</source>
        <translation>%1: %2 %3; se guardó %4</translation>
    </message>
    <message>
        <source>Cannot resume %1: %2.</source>
        <translation>No se puede reanudar %1: %2.</translation>
    </message>
    <message>
        <source>RetroArch on %1</source>
        <translation>RetroArch en %1</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2.</source>
        <translation>No se puede contactar con %1: %2.</translation>
    </message>
    <message>
        <source>%1 gave no answer to %2 (its last reply: &quot;%3&quot;).</source>
        <translation>%1 no respondió a %2 (su última respuesta: «%3»).</translation>
    </message>
    <message>
        <source>%1 did not answer (nothing listens on that port); is network_cmd_enable on?</source>
        <translation>%1 no respondió (nada escucha en ese puerto); ¿está activado network_cmd_enable?</translation>
    </message>
    <message>
        <source>%1 did not answer; is network_cmd_enable on?</source>
        <translation>%1 no respondió; ¿está activado network_cmd_enable?</translation>
    </message>
    <message>
        <source>%1 did not pause the game.</source>
        <translation>%1 no pausó el juego.</translation>
    </message>
    <message>
        <source>%1 did not resume the game.</source>
        <translation>%1 no reanudó el juego.</translation>
    </message>
    <message>
        <source>%1 runs no game.</source>
        <translation>%1 no está ejecutando ningún juego.</translation>
    </message>
    <message>
        <source>%1 refused to read %2: %3.</source>
        <translation>%1 se negó a leer %2: %3.</translation>
    </message>
    <message>
        <source>%1 refused to write %2: %3.</source>
        <translation>%1 se negó a escribir %2: %3.</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 with a malformed reply (%3).</source>
        <translation>%1 respondió a la lectura de %2 con una respuesta mal formada (%3).</translation>
    </message>
    <message>
        <source>%1 answered the write of %2 with a malformed reply (%3).</source>
        <translation>%1 respondió a la escritura de %2 con una respuesta mal formada (%3).</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, and there is no temporary folder</source>
        <translation>no están definidas ni XDG_DATA_HOME ni HOME, y no hay carpeta temporal</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>no hay memoria suficiente</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3.</source>
        <translation>No se puede restaurar %1 desde %2: %3.</translation>
    </message>
    <message>
        <source>Nothing to save: the file already holds these values.</source>
        <translation>Nada que guardar: el archivo ya contiene estos valores.</translation>
    </message>
    <message>
        <source>the file is %1 MiB, larger than any save state (at most %2 MiB)</source>
        <translation>el archivo ocupa %1 MiB, más que cualquier estado guardado (como mucho %2 MiB)</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>no hay memoria suficiente para leerlo</translation>
    </message>
    <message>
        <source>is no name: a name needs one letter at least</source>
        <translation>no es un nombre: un nombre necesita al menos una letra</translation>
    </message>
    <message>
        <source>holds %1, which the game does not show in a name (it shows the letters A-Z and a-z only)</source>
        <translation>contiene %1, que el juego no muestra en un nombre (solo muestra las letras A-Z y a-z)</translation>
    </message>
    <message>
        <source>is longer than a name can be</source>
        <translation>es más largo de lo que puede ser un nombre</translation>
    </message>
    <message>
        <source>%1 does not start like a ZSNES save state, nor like any other state the editor reads: it starts with %2. It was read as a ZSNES state anyway; it is written only when you insist.</source>
        <translation>%1 no empieza como un estado guardado de ZSNES ni como ningún otro estado que el editor sepa leer: empieza por %2. Se leyó igualmente como estado de ZSNES; solo se escribe si usted insiste.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is none of the save states the editor reads; it starts with %3. Nothing was written.</source>
        <translation>No se puede restaurar %1 desde %2: la copia no es ninguno de los estados guardados que el editor sabe leer; empieza por %3. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the file is none of the save states the editor reads; it starts with %3. Nothing was written.</source>
        <translation>No se puede restaurar %1 desde %2: el archivo no es ninguno de los estados guardados que el editor sabe leer; empieza por %3. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot save %1: it is none of the save states the editor reads; it starts with %2. Nothing was written.</source>
        <translation>No se puede guardar %1: el archivo no es ninguno de los estados guardados que el editor sabe leer; empieza por %2. No se escribió nada.</translation>
    </message>
    <message>
        <source>The game is left paused; resume it in RetroArch.</source>
        <translation>El juego queda en pausa; reanúdelo en RetroArch.</translation>
    </message>
    <message>
        <source>The game could not be resumed: %1 Resume it in RetroArch.</source>
        <translation>No se pudo reanudar el juego: %1 Reanúdelo en RetroArch.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The changes were written. %1</source>
        <translation>Los cambios se han escrito. %1</translation>
    </message>
    <message>
        <source>The backup was put back. %1</source>
        <translation>La copia se ha devuelto. %1</translation>
    </message>
    <message>
        <source>the wait for %1 was cancelled.</source>
        <translation>se canceló la espera de %1.</translation>
    </message>
    <message>
        <source>Cannot save %1: there is no loaded file to copy. Nothing was written.</source>
        <translation>No se puede guardar %1: no hay ningún archivo cargado que copiar. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot save %1: the state is too short to be a save state. Nothing was written.</source>
        <translation>No se puede guardar %1: el estado es demasiado corto para ser un estado guardado. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: another save of the file is still under way. Nothing was written.</source>
        <translation>No se puede restaurar %1 desde %2: otro guardado del archivo sigue en curso. No se escribió nada.</translation>
    </message>
    <message>
        <source>Cannot save %1: another save of the file is still under way. Nothing was written.</source>
        <translation>No se puede guardar %1: otro guardado del archivo sigue en curso. No se escribió nada.</translation>
    </message>
    <message>
        <source>*.bs1 to *.bs9</source>
        <translation>*.bs1 a *.bs9</translation>
    </message>
    <message>
        <source>ares Save States</source>
        <translation>Estados guardados de ares</translation>
    </message>
    <message>
        <source>v125 to v126</source>
        <translation>v125 a v126</translation>
    </message>
    <message>
        <source>*.mc0 to *.mc9, *.mca</source>
        <translation>*.mc0 a *.mc9, *.mca</translation>
    </message>
    <message>
        <source>Mednafen Save States</source>
        <translation>Estados guardados de Mednafen</translation>
    </message>
    <message>
        <source>snes and snes_faust modules, compressed or plain</source>
        <translation>módulos snes y snes_faust, comprimidos o sin comprimir</translation>
    </message>
    <message>
        <source>the usb2snes server on %1</source>
        <translation>el servidor usb2snes en %1</translation>
    </message>
    <message>
        <source>no usb2snes server answers on %1 (ports %2 and %3): %4; is QUsb2Snes or SNI running?</source>
        <translation>ningún servidor usb2snes responde en %1 (puertos %2 y %3): %4; ¿está en marcha QUsb2Snes o SNI?</translation>
    </message>
    <message>
        <source>%1 ended the connection: %2.</source>
        <translation>%1 terminó la conexión: %2.</translation>
    </message>
    <message>
        <source>%1 gave no answer to %2.</source>
        <translation>%1 no respondió a %2.</translation>
    </message>
    <message>
        <source>%1 is not connected.</source>
        <translation>%1 no está conectado.</translation>
    </message>
    <message>
        <source>%1 refused %2 and closed the connection.</source>
        <translation>%1 rechazó %2 y cerró la conexión.</translation>
    </message>
    <message>
        <source>%1 answered %2 with data instead of a reply.</source>
        <translation>%1 respondió a %2 con datos en lugar de una respuesta.</translation>
    </message>
    <message>
        <source>%1 answered the device list with &quot;%2&quot;, which is no list of devices.</source>
        <translation>%1 respondió a la lista de dispositivos con «%2», que no es una lista de dispositivos.</translation>
    </message>
    <message>
        <source>%1 answered the device&apos;s information with &quot;%2&quot;, which names no device and game.</source>
        <translation>%1 respondió a la información del dispositivo con «%2», que no nombra ningún dispositivo ni juego.</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 with text instead of data.</source>
        <translation>%1 respondió a la lectura de %2 con texto en lugar de datos.</translation>
    </message>
    <message>
        <source>%1 gave no answer to the read of %2.</source>
        <translation>%1 no respondió a la lectura de %2.</translation>
    </message>
    <message>
        <source>%1 sent %2 of the %3 bytes of %4, then nothing.</source>
        <translation>%1 envió %2 de los %3 bytes de %4 y luego nada.</translation>
    </message>
    <message>
        <source>%1 closed the connection after %2 of the %3 bytes of %4.</source>
        <translation>%1 cerró la conexión tras %2 de los %3 bytes de %4.</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 wrongly: %3.</source>
        <translation>%1 respondió mal a la lectura de %2: %3.</translation>
    </message>
    <message>
        <source>%1 has no device &quot;%2&quot;; it has none at all.</source>
        <translation>%1 no tiene el dispositivo «%2»; no tiene ninguno.</translation>
    </message>
    <message>
        <source>%1 has no device &quot;%2&quot;; it has %3.</source>
        <translation>%1 no tiene el dispositivo «%2»; tiene %3.</translation>
    </message>
    <message>
        <source>%1 has no device; connect the cartridge or start the emulator, then try again.</source>
        <translation>%1 no tiene ningún dispositivo; conecte el cartucho o inicie el emulador y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>%1 has several devices (%2); name one as %3.</source>
        <translation>%1 tiene varios dispositivos (%2); nombre uno como %3.</translation>
    </message>
    <message>
        <source>the game&apos;s memory changed between every two of %1 reads in a row, where the editor reads its values; pause the game (its own pause or menu) and try again.</source>
        <translation>la memoria del juego cambió entre cada par de %1 lecturas seguidas, donde el editor lee sus valores; pause el juego (con su propia pausa o menú) y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup holds the memory of %3, but the device runs %4. Nothing was written to the game.</source>
        <translation>No se puede restaurar %1 desde %2: la copia contiene la memoria de %3, pero el dispositivo ejecuta %4. No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>The game&apos;s memory as it was is kept in %1; %2 (or File &gt; Restore Backup) puts it back.</source>
        <translation>La memoria del juego tal como estaba se guarda en %1; %2 (o Archivo &gt; Restaurar copia) la devuelve.</translation>
    </message>
    <message>
        <source>Nothing was written to the game.</source>
        <translation>No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>%1 names no usb2snes server: %2.</source>
        <translation>%1 no nombra ningún servidor usb2snes: %2.</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 cerró la conexión.</translation>
    </message>
    <message>
        <source>%1 sent more than was asked: %2 bytes no request called for.</source>
        <translation>%1 envió más de lo pedido: %2 bytes que ninguna petición esperaba.</translation>
    </message>
    <message>
        <source>Cannot save %1: a file appeared there while it was being saved. Nothing was written.</source>
        <translation>No se puede guardar %1: apareció allí un archivo mientras se guardaba. No se escribió nada.</translation>
    </message>
    <message>
        <source>every backup number is taken</source>
        <translation>todos los números de copia están ocupados</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>es un enlace simbólico que no apunta a nada</translation>
    </message>
    <message>
        <source>the folder cannot be made (%1)</source>
        <translation>no se puede crear la carpeta (%1)</translation>
    </message>
    <message>
        <source>Cannot restore %1: its folder cannot be written (%2). Nothing was written.</source>
        <translation>No se puede restaurar %1: no se puede escribir en su carpeta (%2). No se escribió nada.</translation>
    </message>
    <message>
        <source>There was no file at %1; the backup was put in its place.</source>
        <translation>No había ningún archivo en %1; la copia se puso en su lugar.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was kept as a backup and replaced.</source>
        <translation>No se pudo leer %1 (%2); se guardó como copia y se sustituyó.</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the content it had before the save.</source>
        <translation>%1 tiene otros nombres (enlaces duros); conservan el contenido que tenía antes de guardar.</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the content it had before the restore.</source>
        <translation>%1 tiene otros nombres (enlaces duros); conservan el contenido que tenía antes de restaurar.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: a file appeared there meanwhile. Nothing was written.</source>
        <translation>No se puede restaurar %1 desde %2: entretanto apareció allí un archivo. No se escribió nada.</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being saved; the save replaced that. What the other program wrote is in %2.</source>
        <translation>Otro programa escribió %1 mientras se guardaba; el guardado lo sustituyó. Lo que escribió el otro programa está en %2.</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being restored; the restore replaced that. What the other program wrote is in %2.</source>
        <translation>Otro programa escribió %1 mientras se restauraba; la restauración lo sustituyó. Lo que escribió el otro programa está en %2.</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being replaced, and what it wrote could not be kept (%2: %3).</source>
        <translation>Otro programa escribió %1 mientras se sustituía, y no se pudo conservar lo que escribió (%2: %3).</translation>
    </message>
    <message>
        <source>creating the new file failed (%1)</source>
        <translation>falló la creación del archivo nuevo (%1)</translation>
    </message>
    <message>
        <source>linking the temporary file to its name failed (%1)</source>
        <translation>falló el enlace del archivo temporal a su nombre (%1)</translation>
    </message>
    <message>
        <source>another program wrote it while it was being saved, and it holds what that program wrote</source>
        <translation>otro programa lo escribió mientras se guardaba, y contiene lo que escribió ese programa</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>No se puede leer la carpeta %1: %2.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the game running is not the one loaded (%3 was loaded, %4 runs now). Nothing was written to the game.</source>
        <translation>No se puede restaurar %1 desde %2: el juego en marcha no es el que se cargó (se cargó %3, ahora se ejecuta %4). No se escribió nada en el juego.</translation>
    </message>
    <message>
        <source>the cartridge on %1 did not run the routine it was given: its command buffer still held %2 after %3 ms; is the game running (not in the cartridge&apos;s menu)?</source>
        <translation>el cartucho en %1 no ejecutó la rutina que recibió: su búfer de órdenes aún contenía %2 tras %3 ms; ¿está el juego en marcha (no en el menú del cartucho)?</translation>
    </message>
    <message>
        <source>Cannot save to %1: the game running is not the one loaded (%2 was loaded, %3 runs now), and its memory would take the values of the other. Nothing was written to the game; start the game loaded again, or load this one.</source>
        <translation>No se puede guardar en %1: el juego en marcha no es el que se cargó (se cargó %2, ahora se ejecuta %3) y su memoria recibiría los valores del otro. No se escribió nada en el juego; vuelva a iniciar el juego cargado o cargue este.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the values of a running game in an emulator save state of Ardentide.</source>
        <translation>Edita los valores de una partida en curso en un estado guardado de emulador de Ardentide.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>Usar este idioma en lugar del del sistema: %1.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the languages are: %2.</source>
        <translation>Idioma desconocido «%1»; los idiomas son: %2.</translation>
    </message>
    <message>
        <source>Stopped: there is not enough memory.</source>
        <translation>Detenido: no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>Stopped: %1.</source>
        <translation>Detenido: %1.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Save states to open at start, each in a window.</source>
        <translation>Estados guardados que se abren al iniciar, cada uno en su ventana.</translation>
    </message>
</context>
</TS>
