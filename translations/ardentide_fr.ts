<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Cannot load</source>
        <translation>Chargement impossible</translation>
    </message>
    <message>
        <source>Saved. Backup: %1</source>
        <translation>Enregistré. Sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>Fichier modifié sur le disque</translation>
    </message>
    <message>
        <source>

Save the window&apos;s values into it anyway, reload what the file now holds, or cancel?</source>
        <translation>

Y enregistrer quand même les valeurs de la fenêtre, recharger ce que contient maintenant le fichier, ou annuler&#xa0;?</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Not a state of this game?</source>
        <translation>Pas une sauvegarde de ce jeu&#xa0;?</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Ouvrir quand même</translation>
    </message>
    <message>
        <source>Not stored as typed</source>
        <translation>Pas enregistré tel que saisi</translation>
    </message>
    <message>
        <source>The file was saved, but these values are not stored as they were typed:</source>
        <translation>Le fichier a été enregistré, mais ces valeurs ne sont pas enregistrées telles qu’elles ont été saisies&#xa0;:</translation>
    </message>
    <message>
        <source>Which state?</source>
        <translation>Quelle sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>%1 holds several save states. Open which one (the newest first)?</source>
        <translation>%1 contient plusieurs sauvegardes d’état. Laquelle ouvrir (la plus récente d’abord)&#xa0;?</translation>
    </message>
    <message>
        <source>Check the file</source>
        <translation>Vérifiez le fichier</translation>
    </message>
    <message>
        <source>&amp;Restore Backup</source>
        <translation>&amp;Restaurer la sauvegarde</translation>
    </message>
    <message>
        <source>Cannot restore</source>
        <translation>Restauration impossible</translation>
    </message>
    <message>
        <source>Saved. Carried out: %1. Backup: %2</source>
        <translation>Enregistré. Effectué&#xa0;: %1. Sauvegarde&#xa0;: %2</translation>
    </message>
    <message>
        <source>

Write the window&apos;s values into it anyway?</source>
        <translation>

Y écrire quand même les valeurs de la fenêtre&#xa0;?</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was loaded.</source>
        <translation>Annulé. Rien n’a été chargé.</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>Enregistré sous %1.</translation>
    </message>
    <message>
        <source>Carried out: %1.</source>
        <translation>Effectué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>Sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>

File &gt; Save As... can write the values into another file.</source>
        <translation>

Fichier &gt; Enregistrer sous... peut écrire les valeurs dans un autre fichier.</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>value %1 is not allowed for %2 (%3)</source>
        <translation>la valeur %1 n’est pas permise pour %2 (%3)</translation>
    </message>
    <message>
        <source>a box holds one line of text</source>
        <translation>une case contient une seule ligne de texte</translation>
    </message>
    <message>
        <source>text %1 is too long for %2 (%3 characters; it takes at most %4)</source>
        <translation>le texte %1 est trop long pour %2 (%3 caractères&#xa0;; %4 au plus)</translation>
    </message>
    <message>
        <source>a list index 0..%1 or an entry&apos;s exact label</source>
        <translation>un indice de liste 0..%1 ou le libellé exact d’une entrée</translation>
    </message>
    <message>
        <source>ON or OFF</source>
        <translation>ON ou OFF</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 ou 1</translation>
    </message>
    <message>
        <source>unsupported control %1</source>
        <translation>contrôle non pris en charge %1</translation>
    </message>
    <message>
        <source>--entry needs the name of a state in the archive</source>
        <translation>--entry attend le nom d’une sauvegarde de l’archive</translation>
    </message>
    <message>
        <source>--entry is given more than once</source>
        <translation>--entry est donné plusieurs fois</translation>
    </message>
    <message>
        <source>--lang needs a language code</source>
        <translation>--lang attend un code de langue</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are: %2</source>
        <translation>langue inconnue «&#xa0;%1&#xa0;»&#xa0;; les langues sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>Utilisation&#xa0;:</translation>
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
        <translation>show  affiche ce que montre la fenêtre de l’éditeur après Fichier &gt; Charger de FILE,
      groupé comme la fenêtre (Général, Pers. 1 à Pers. 5). Avec --json&#xa0;: un objet
      JSON dont les clés sont les noms de contrôles ci-dessous, plus imgSlot (les
      cinq portraits)&#xa0;; une liste donne son indice choisi, -1 pour aucun.
set   fait Fichier &gt; Charger de FILE, puis chaque affectation dans l’ordre, comme si
      elle était tapée, collée ou choisie dans la fenêtre, puis Fichier &gt; Enregistrer&#xa0;:
      la même sauvegarde dans le dossier «&#xa0;ardentide-backups&#xa0;» à côté de FILE et la
      même écriture tout ou rien. Chaque affectation est vérifiée avant de toucher
      au fichier. Sans affectation, set charge et enregistre. Il n’écrit que les
      valeurs que les affectations changent et signale, une ligne par contrôle, un
      texte qui n’est pas enregistré tel que saisi.
backups  liste les sauvegardes de FILE, la plus récente d’abord&#xa0;: chemin, date, taille
      et nombre de contrôles qui diffèrent de FILE maintenant.
restore  remet la sauvegarde la plus récente (ou BACKUP) à la place de FILE, tout ou
      rien&#xa0;; le contenu actuel de FILE est d’abord gardé en sauvegarde, si bien
      qu’un autre restore annule un restore.
diff  compare deux sauvegardes de n’importe quels formats lus par l’éditeur&#xa0;: une
      ligne par contrôle dont la valeur diffère (nom, valeur de A, valeur de B), et
      le nombre des autres octets de la mémoire de travail qui diffèrent. Avec
      --json&#xa0;: {&quot;controls&quot;: [{&quot;control&quot;, &quot;index&quot; (tableaux de contrôles seulement),
      &quot;a&quot;, &quot;b&quot;}, ...], &quot;otherBytes&quot;: N}.
</translation>
    </message>
    <message>
        <source>--entry NAME picks the state of an archive that holds several (a bsnes .bsz:
      --entry &quot;Quick/Slot 1.bst&quot;); set then rewrites that one and keeps the others.
      An archive of one state needs none; without it, an archive of several is not
      opened and its states are listed (exit status 2). For diff, --entry follows
      the file whose state it picks.
</source>
        <translation>--entry NAME choisit la sauvegarde d’une archive qui en contient plusieurs (un .bsz de
      bsnes&#xa0;: --entry &quot;Quick/Slot 1.bst&quot;)&#xa0;; set réécrit alors celle-ci et garde les
      autres. Une archive d’une seule sauvegarde n’en a pas besoin&#xa0;; sans lui, une
      archive de plusieurs n’est pas ouverte et ses sauvegardes sont listées (code de
      sortie 2). Pour diff, --entry suit le fichier dont il choisit la sauvegarde.
</translation>
    </message>
    <message>
        <source>--lang CODE speaks the language CODE (%1) instead of the system&apos;s. Only the
      messages change: control names, values, the JSON and the exit statuses
      are the same in every language.
</source>
        <translation>--lang CODE parle la langue CODE (%1) au lieu de celle du système. Seuls les
      messages changent&#xa0;: noms de contrôles, valeurs, JSON et codes de sortie
      sont les mêmes dans toutes les langues.
</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>Exemples&#xa0;:</translation>
    </message>
    <message>
        <source>assignment %1 is not NAME=VALUE or NAME.INDEX=VALUE</source>
        <translation>l’affectation %1 n’est ni NAME=VALUE ni NAME.INDEX=VALUE</translation>
    </message>
    <message>
        <source>unknown control %1 (see --help for the control names)</source>
        <translation>contrôle inconnu %1 (voir --help pour les noms de contrôles)</translation>
    </message>
    <message>
        <source>%1 is a single control and takes no index (%2)</source>
        <translation>%1 est un contrôle seul et ne prend pas d’indice (%2)</translation>
    </message>
    <message>
        <source>%1 is a control array and needs an index %2 (%1.INDEX=VALUE)</source>
        <translation>%1 est un tableau de contrôles et attend un indice %2 (%1.INDEX=VALUE)</translation>
    </message>
    <message>
        <source>index %1 of %2 is out of range %3</source>
        <translation>l’indice %1 de %2 est hors de la plage %3</translation>
    </message>
    <message>
        <source>Pick one with --entry NAME.</source>
        <translation>Choisissez-en une avec --entry NAME.</translation>
    </message>
    <message>
        <source>show: %1</source>
        <translation>show&#xa0;: %1</translation>
    </message>
    <message>
        <source>show: unknown option &quot;%1&quot;</source>
        <translation>show&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>show: missing FILE</source>
        <translation>show&#xa0;: FILE manquant</translation>
    </message>
    <message>
        <source>show: takes one FILE, not %1</source>
        <translation>show&#xa0;: prend un seul FILE, pas %1</translation>
    </message>
    <message>
        <source>show %1: the output could not be written.</source>
        <translation>show %1&#xa0;: la sortie n’a pas pu être écrite.</translation>
    </message>
    <message>
        <source>set: %1</source>
        <translation>set&#xa0;: %1</translation>
    </message>
    <message>
        <source>set: missing FILE</source>
        <translation>set&#xa0;: FILE manquant</translation>
    </message>
    <message>
        <source>set: unknown option &quot;%1&quot;</source>
        <translation>set&#xa0;: option inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation>set %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot save %1.</source>
        <translation>Impossible d’enregistrer %1.</translation>
    </message>
    <message>
        <source>Saved %1; its previous content is in %2.</source>
        <translation>%1 enregistré&#xa0;; son contenu précédent est dans %2.</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>commande manquante</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1: unknown option &quot;%2&quot;</source>
        <translation>%1&#xa0;: option inconnue «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1: takes %2</source>
        <translation>%1&#xa0;: prend %2</translation>
    </message>
    <message>
        <source>Pick one with --entry NAME after the file.</source>
        <translation>Choisissez-en une avec --entry NAME après le fichier.</translation>
    </message>
    <message>
        <source>%1: --entry NAME follows the file whose state it picks, once</source>
        <translation>%1&#xa0;: --entry NAME suit, une seule fois, le fichier dont il choisit la sauvegarde</translation>
    </message>
    <message>
        <source>%1: takes one FILE</source>
        <translation>%1&#xa0;: prend un seul FILE</translation>
    </message>
    <message>
        <source>%1: takes two files, A and B</source>
        <translation>%1&#xa0;: prend deux fichiers, A et B</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>1 control differs</source>
        <translation>1 contrôle diffère</translation>
    </message>
    <message>
        <source>%1 controls differ</source>
        <translation>%1 contrôles diffèrent</translation>
    </message>
    <message>
        <source>not readable as a save state</source>
        <translation>illisible comme sauvegarde d’état</translation>
    </message>
    <message>
        <source>FILE and at most one BACKUP</source>
        <translation>FILE et au plus un BACKUP</translation>
    </message>
    <message>
        <source>Cannot restore %1: it has no backup. Nothing was written.</source>
        <translation>Impossible de restaurer %1&#xa0;: il n’a aucune sauvegarde. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the content it replaced is in %3.</source>
        <translation>%1 restauré depuis %2&#xa0;; le contenu remplacé est dans %3.</translation>
    </message>
    <message>
        <source>other bytes of the work memory that differ: %1</source>
        <translation>autres octets de la mémoire de travail qui diffèrent&#xa0;: %1</translation>
    </message>
    <message>
        <source>diff: the output could not be written.</source>
        <translation>diff&#xa0;: la sortie n’a pas pu être écrite.</translation>
    </message>
    <message>
        <source>%1; run &quot;ardentide-cli --help&quot; for the usage</source>
        <translation>%1&#xa0;; lancez «&#xa0;ardentide-cli --help&#xa0;» pour l’utilisation</translation>
    </message>
    <message>
        <source>Portrait:</source>
        <translation>Portrait&#xa0;:</translation>
    </message>
    <message>
        <source>General: Time: (hours)</source>
        <translation>Général&#xa0;: Temps&#xa0;: (heures)</translation>
    </message>
    <message>
        <source>General: Time: (minutes)</source>
        <translation>Général&#xa0;: Temps&#xa0;: (minutes)</translation>
    </message>
    <message>
        <source>General: Money:</source>
        <translation>Général&#xa0;: Argent&#xa0;:</translation>
    </message>
    <message>
        <source>General: Food:</source>
        <translation>Général&#xa0;: Vivres&#xa0;:</translation>
    </message>
    <message>
        <source>General: Time/Age:</source>
        <translation>Général&#xa0;: Époque&#xa0;:</translation>
    </message>
    <message>
        <source>General: Battles:</source>
        <translation>Général&#xa0;: Combats&#xa0;:</translation>
    </message>
    <message>
        <source>General: Have All Treasures:</source>
        <translation>Général&#xa0;: Tous les trésors&#xa0;:</translation>
    </message>
    <message>
        <source>Skills: 0 Cless, 1 Mint, 2 Klarth, 3 Arche</source>
        <translation>Compétences&#xa0;: 0 Cless, 1 Mint, 2 Klarth, 3 Arche</translation>
    </message>
    <message>
        <source>In Battle: Enemy #(N+1) HP: left box</source>
        <translation>En combat&#xa0;: PV ennemi (N+1)&#xa0;: case de gauche</translation>
    </message>
    <message>
        <source>In Battle: Enemy #(N+1) HP: right box</source>
        <translation>En combat&#xa0;: PV ennemi (N+1)&#xa0;: case de droite</translation>
    </message>
    <message>
        <source>Item Editor: 0 keep, 1 all, 2 random, 3 clear</source>
        <translation>Objets&#xa0;: 0 garder, 1 tous, 2 au hasard, 3 vider</translation>
    </message>
    <message>
        <source>Chr#(N+1): Character:</source>
        <translation>Pers. (N+1)&#xa0;: Personnage&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Level:</source>
        <translation>Pers. (N+1)&#xa0;: Niveau&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Name:</source>
        <translation>Pers. (N+1)&#xa0;: Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HP: left box</source>
        <translation>Pers. (N+1)&#xa0;: PV&#xa0;: case de gauche</translation>
    </message>
    <message>
        <source>Chr#(N+1): HP: right box</source>
        <translation>Pers. (N+1)&#xa0;: PV&#xa0;: case de droite</translation>
    </message>
    <message>
        <source>Chr#(N+1): TP: left box</source>
        <translation>Pers. (N+1)&#xa0;: PT&#xa0;: case de gauche</translation>
    </message>
    <message>
        <source>Chr#(N+1): TP: right box</source>
        <translation>Pers. (N+1)&#xa0;: PT&#xa0;: case de droite</translation>
    </message>
    <message>
        <source>Chr#(N+1): ATK:</source>
        <translation>Pers. (N+1)&#xa0;: ATQ&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): LUC:</source>
        <translation>Pers. (N+1)&#xa0;: CHA&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): AGL:</source>
        <translation>Pers. (N+1)&#xa0;: AGI&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): CON:</source>
        <translation>Pers. (N+1)&#xa0;: CON&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACY:</source>
        <translation>Pers. (N+1)&#xa0;: PRÉ&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Exp.:</source>
        <translation>Pers. (N+1)&#xa0;: Exp.&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): WEAP:</source>
        <translation>Pers. (N+1)&#xa0;: ARME&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): BODY:</source>
        <translation>Pers. (N+1)&#xa0;: CORPS&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): SHLD:</source>
        <translation>Pers. (N+1)&#xa0;: BOUC.&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HEAD:</source>
        <translation>Pers. (N+1)&#xa0;: TÊTE&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HAND:</source>
        <translation>Pers. (N+1)&#xa0;: MAIN&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACC1:</source>
        <translation>Pers. (N+1)&#xa0;: ACC1&#xa0;:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACC2:</source>
        <translation>Pers. (N+1)&#xa0;: ACC2&#xa0;:</translation>
    </message>
    <message>
        <source>text (%1 chars), kept in 0..%2</source>
        <translation>texte (%1 car.), gardé dans 0..%2</translation>
    </message>
    <message>
        <source>text (%1 chars)</source>
        <translation>texte (%1 car.)</translation>
    </message>
    <message>
        <source>0..%1 or label</source>
        <translation>0..%1 ou libellé</translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation>Contrôles&#xa0;:</translation>
    </message>
    <message>
        <source>List labels:</source>
        <translation>Libellés des listes&#xa0;:</translation>
    </message>
    <message>
        <source>  cboWEAP..ACC2  &quot;0-Nothing&quot; (0) to &quot;255-Steak&quot; (255), then the second bank,
                 &quot;0-Chicken&quot; (256) to &quot;63-Sorcerer&apos;s Ring&quot; (319)
</source>
        <translation>  cboWEAP..ACC2  &quot;0-Nothing&quot; (0) à &quot;255-Steak&quot; (255), puis la seconde banque,
                 &quot;0-Chicken&quot; (256) à &quot;63-Sorcerer&apos;s Ring&quot; (319)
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
        <translation>FILE peut aussi être un jeu lancé dans RetroArch&#xa0;: retroarch://HOST[:PORT] (port
      55355 par défaut&#xa0;; network_cmd_enable de RetroArch doit être activé). show lit
      sa mémoire de travail pendant une courte pause du jeu&#xa0;; set le met en pause,
      garde sa mémoire en sauvegarde dans $XDG_DATA_HOME/ardentide/live-backups,
      n’écrit que les octets qui changent, les relit et reprend le jeu. backups liste
      ces sauvegardes et restore en remet une dans le jeu en cours du même nom.
</translation>
    </message>
    <message>
        <source>Stopped: there is not enough memory.</source>
        <translation>Arrêté&#xa0;: il n’y a pas assez de mémoire.</translation>
    </message>
    <message>
        <source>Stopped: %1.</source>
        <translation>Arrêté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>a name needs one letter at least</source>
        <translation>un nom demande au moins une lettre</translation>
    </message>
    <message>
        <source>%1 is no letter the game shows in a name; it shows A-Z and a-z only</source>
        <translation>%1 n’est pas une lettre que le jeu affiche dans un nom&#xa0;; il n’affiche que A-Z et a-z</translation>
    </message>
    <message>
        <source>letters A-Z a-z (1-%1)</source>
        <translation>lettres A-Z a-z (1-%1)</translation>
    </message>
    <message>
        <source>Give --force to write it anyway.</source>
        <translation>Ajoutez --force pour l’écrire quand même.</translation>
    </message>
    <message>
        <source>1 control differs, in %1</source>
        <translation>1 contrôle diffère, dans %1</translation>
    </message>
    <message>
        <source>%1 controls differ, in %2</source>
        <translation>%1 contrôles diffèrent, dans %2</translation>
    </message>
    <message>
        <source>%1; not in the backup: %2</source>
        <translation>%1&#xa0;; absente de la sauvegarde&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1; not readable in the backup: %2</source>
        <translation>%1&#xa0;; illisible dans la sauvegarde&#xa0;: %2</translation>
    </message>
    <message>
        <source>Give --force to restore it anyway.</source>
        <translation>Ajoutez --force pour restaurer quand même.</translation>
    </message>
    <message>
        <source>--force lets set and restore write a file that none of the states the editor reads
      recognises (one that is merely named like a save state), or restore such a
      backup. Without it they refuse (exit status 1), say what the file starts with,
      and write nothing. show only warns of such a file.
</source>
        <translation>--force permet à set et restore d’écrire un fichier qu’aucun des formats de sauvegarde
      d’état lus par l’éditeur ne reconnaît (un fichier qui en porte seulement le nom),
      ou de restaurer une telle sauvegarde. Sans lui, ils refusent (code de sortie 1),
      indiquent par quoi le fichier commence et n’écrivent rien. show ne fait
      qu’avertir d’un tel fichier.
</translation>
    </message>
    <message>
        <source>In an archive of several states, a backup is the whole archive: restore puts all
      of it back, and backups without --entry compares each state with the backup&apos;s
      state of the same name, counts the controls that differ together and names
      the states that differ.
</source>
        <translation>Dans une archive de plusieurs sauvegardes d’état, une sauvegarde est l’archive
      entière&#xa0;: restore la remet tout entière, et backups sans --entry compare chaque
      sauvegarde d’état à celle du même nom dans la sauvegarde, compte ensemble les
      contrôles qui diffèrent et nomme les sauvegardes d’état qui diffèrent.
</translation>
    </message>
    <message>
        <source>a catalogue index 0..%1; 0 empties the entry</source>
        <translation>un index du catalogue 0..%1 ; 0 vide l&apos;entrée</translation>
    </message>
    <message>
        <source>Empty entries:</source>
        <translation>Entrées vides :</translation>
    </message>
    <message>
        <source>0..%1, 0 empties</source>
        <translation>0..%1, 0 vide</translation>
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
        <translation>La liste des objets (Affichage &gt; Liste des objets dans la fenêtre) est itemList.1 à
itemList.319, numérotée à partir de 1. show la donne en dernier : chaque entrée qui
contient quelque chose, puis le nombre d&apos;entrées vides. show --json la donne comme
&quot;itemList&quot; : 319 objets {&quot;entry&quot;, &quot;index&quot; (l&apos;index du catalogue, null pour une
entrée vide ou un objet absent du catalogue), &quot;item&quot; et &quot;flag&quot; (les deux octets
stockés)}. itemList.5=139 met 139-Excalibur dans l&apos;entrée 5, comme Tous les objets
stocke un objet ; itemList.5=0 la vide. Une entrée non affectée garde ses octets.
optItem=1, 2 ou 3 réécrit toute la liste après les affectations et l&apos;emporte donc.
</translation>
    </message>
    <message>
        <source>View &gt; Item List: entry N</source>
        <translation>Affichage &gt; Liste des objets : entrée N</translation>
    </message>
    <message>
        <source>%1: %2 %3; the file would keep %4</source>
        <translation>%1&#xa0;: %2 %3&#xa0;; le fichier garderait %4</translation>
    </message>
    <message>
        <source>%1: %2 %3; it would be stored as %4</source>
        <translation>%1&#xa0;: %2 %3&#xa0;; serait enregistré&#xa0;: %4</translation>
    </message>
    <message>
        <source>set --strict: nothing was written to %1, since not every value would be stored as typed.</source>
        <translation>set --strict&#xa0;: rien n’a été écrit dans %1, car toutes les valeurs ne seraient pas enregistrées telles que saisies.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file; give the path of a save state.</source>
        <translation>%1 est un dossier, pas un fichier&#xa0;; indiquez le chemin d’une sauvegarde d’état.</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file; give the path of a save state.</source>
        <translation>%1 est un tube nommé, pas un fichier&#xa0;; indiquez le chemin d’une sauvegarde d’état.</translation>
    </message>
    <message>
        <source>%1 is a device, not a file; give the path of a save state.</source>
        <translation>%1 est un périphérique, pas un fichier&#xa0;; indiquez le chemin d’une sauvegarde d’état.</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file; give the path of a save state.</source>
        <translation>%1 est une socket, pas un fichier&#xa0;; indiquez le chemin d’une sauvegarde d’état.</translation>
    </message>
    <message>
        <source>%1 is not a file; give the path of a save state.</source>
        <translation>%1 n’est pas un fichier&#xa0;; indiquez le chemin d’une sauvegarde d’état.</translation>
    </message>
    <message>
        <source>%1 has no backup yet; each save that writes keeps one.</source>
        <translation>%1 n’a encore aucune copie de secours&#xa0;; chaque enregistrement qui écrit en garde une.</translation>
    </message>
    <message>
        <source>%1 (catalogue index %2)</source>
        <translation>%1 (indice du catalogue %2)</translation>
    </message>
    <message>
        <source>--strict makes set store every value as typed or nothing: where a box would keep its
      value or store another (a text that is not a number, out of range, not whole),
      set writes nothing, names each such value on standard error and exits with
      status 2. Without it, set stores what it can and warns (exit status 0).
</source>
        <translation>--strict fait enregistrer par set chaque valeur telle que saisie, ou rien&#xa0;: là où une
      case garderait sa valeur ou en enregistrerait une autre (un texte qui n’est pas un
      nombre, hors plage, non entier), set n’écrit rien, nomme chacune de ces valeurs
      sur la sortie d’erreur et sort avec le code 2. Sans --strict, set enregistre ce
      qu’il peut et avertit (code de sortie 0).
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
        <translation>Codes de sortie&#xa0;: 0 succès (diff&#xa0;: identiques)&#xa0;; 1 un fichier (ou un jeu en cours)
ne peut être chargé, enregistré ou restauré&#xa0;; 2 erreur d’utilisation (commande ou
contrôle inconnu, indice hors plage, valeur non permise, texte trop long, arguments
manquants, --entry absent ou inconnu pour une archive de plusieurs sauvegardes,
set --strict avec une valeur qui ne serait pas enregistrée telle que saisie)&#xa0;;
3 diff&#xa0;: les sauvegardes diffèrent. En cas d’erreur, le fichier n’est pas écrit.
Les messages vont sur la sortie d’erreur, une ligne chacun.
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
        <translation>FILE peut aussi être un jeu derrière un serveur usb2snes (QUsb2Snes ou SNI : une
      cartouche flash dans une console, ou un émulateur) :
      usb2snes://[HOST[:PORT]][/DEVICE] (localhost, port 23074 puis 8080 ; le seul
      appareil, ou celui nommé). Un tel jeu ne peut pas être mis en pause : show lit
      sa mémoire de travail jusqu’à ce que deux lectures s’accordent sur chaque
      valeur ; set la garde en sauvegarde comme ci-dessus, n’écrit que les octets qui
      changent (sur une cartouche par une routine que la console exécute à l’image
      suivante) et les relit.
</translation>
    </message>
    <message>
        <source>Nothing was written. Give --force to write it anyway.</source>
        <translation>Rien n’a été écrit. Ajoutez --force pour l’écrire quand même.</translation>
    </message>
    <message>
        <source>Restored %1 from %2.</source>
        <translation>%1 restauré depuis %2.</translation>
    </message>
    <message>
        <source>      set likewise writes a state that seems another game&apos;s only with --force.
</source>
        <translation>      set, de même, n’écrit qu’avec --force un état qui semble d’un autre jeu.
</translation>
    </message>
    <message>
        <source>%1 names several items for %2; give one of them by its number or label: %3</source>
        <translation>%1 désigne plusieurs objets pour %2 ; indiquez-en un par son numéro ou son libellé : %3</translation>
    </message>
    <message>
        <source>list: unknown option &quot;%1&quot;</source>
        <translation>list : option inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No save state of Ardentide found: none of the folders searched exists.</source>
        <translation>Aucune sauvegarde d&apos;Ardentide trouvée : aucun des dossiers cherchés n&apos;existe.</translation>
    </message>
    <message>
        <source>No save state of Ardentide found in these folders:</source>
        <translation>Aucune sauvegarde d&apos;Ardentide trouvée dans ces dossiers :</translation>
    </message>
    <message>
        <source>list: the output could not be written.</source>
        <translation>list : la sortie n&apos;a pas pu être écrite.</translation>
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
        <translation>list  cherche les sauvegardes d&apos;état d&apos;Ardentide dans les dossiers où les émulateurs
      les rangent sur cet ordinateur (ceux de RetroArch, de son Flatpak et de son
      Snap, de Mednafen, de Mesen 2, de ZSNES) et sous chaque DOSSIER nommé (quatre
      niveaux), et écrit une ligne par sauvegarde, la plus récente d&apos;abord : l&apos;heure
      du fichier, le temps de jeu, l&apos;équipe, le format et le chemin (et le nom de la
      sauvegarde dans un .bsz). Des fichiers qui ne sont pas des sauvegardes, il ne
      lit que le début, et il n&apos;écrit rien. Avec --json : un tableau de {&quot;path&quot;,
      &quot;entry&quot; (dans une archive), &quot;format&quot;, &quot;modified&quot;, &quot;playTime&quot;, &quot;playMinutes&quot;,
      &quot;party&quot; : cinq {&quot;character&quot;, &quot;level&quot;}}. Ne rien trouver n&apos;est pas une erreur
      (code de sortie 0) : il dit alors où il a cherché.
</translation>
    </message>
    <message>
        <source>Following %1: each value that changes is printed with its time. Ctrl+C ends.</source>
        <translation>Suivi de %1 : chaque valeur qui change est écrite avec l&apos;heure. Ctrl+C arrête.</translation>
    </message>
    <message>
        <source>Stopped following %1: %2</source>
        <translation>Suivi de %1 arrêté : %2</translation>
    </message>
    <message>
        <source>--follow keeps show going after it printed FILE&apos;s values: about once a second it
      reads FILE again (a running game: one short pause in RetroArch, two agreeing
      reads behind usb2snes) and prints each value that changed, one line each with
      the time (&quot;22:41:05 txtMoney: &quot;1111&quot; -&gt; &quot;2222&quot;&quot;), until Ctrl+C ends it
      (exit status 0). When FILE can no longer be read it says why (exit status 1).
</source>
        <translation>--follow fait continuer show après l&apos;affichage des valeurs de FILE : environ une fois
      par seconde, il relit FILE (un jeu en cours : une courte pause dans RetroArch,
      deux lectures concordantes derrière usb2snes) et écrit chaque valeur qui a
      changé, une ligne chacune avec l&apos;heure (&quot;22:41:05 txtMoney: &quot;1111&quot; -&gt; &quot;2222&quot;&quot;),
      jusqu&apos;à ce que Ctrl+C l&apos;arrête (code de sortie 0). Quand FILE ne peut plus être
      lu, il dit pourquoi (code de sortie 1).
</translation>
    </message>
    <message>
        <source>a list index 0..%1, an entry&apos;s exact label or the name of one item</source>
        <translation>un indice de liste 0..%1, le libellé exact d’une entrée ou le nom d’un objet</translation>
    </message>
    <message>
        <source>0..%1, label or item name</source>
        <translation>0..%1, libellé ou nom d’objet</translation>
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
        <translation>Une affectation s’écrit NAME=VALUE pour un contrôle seul et NAME.INDEX=VALUE pour un
élément d’un tableau de contrôles, indicé à partir de 0 (txtLevel.0 est Niveau&#xa0;: de
Pers. 1). Une case prend VALUE comme texte, au plus son nombre de caractères&#xa0;; puis
elle garde sa plage (txtCON.1=300 donne 255). Une liste prend un indice ou le
libellé exact d’une entrée (cboAge=1 ou cboAge=1-Past). Une liste d’équipement
(cboWEAP à cboACC2) prend aussi le nom d’un objet sans son numéro, en majuscules
ou minuscules (cboWEAP.0=excalibur est 139-Excalibur), là où une seule entrée du
catalogue porte ce nom&#xa0;; là où plusieurs le portent, set les nomme et n’écrit
rien. Choisir un personnage affiche son portrait et son nom enregistré, sauf si le
même appel règle txtName de cette place dans l’équipe. optItem=2 tire une nouvelle
liste d’objets au hasard.
</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::AboutDialog</name>
    <message>
        <source>About Ardentide Save State Editor</source>
        <translation>À propos de l’éditeur de sauvegardes Ardentide</translation>
    </message>
    <message>
        <source>Important things:</source>
        <translation>À savoir&#xa0;:</translation>
    </message>
    <message>
        <source>- Works with the English fan translation patch (100% translated) of the game.</source>
        <translation>- Fonctionne avec le patch de traduction anglaise amateur (traduit à 100&#xa0;%) du jeu.</translation>
    </message>
    <message>
        <source>- Reads the save states of:</source>
        <translation>- Lit les sauvegardes d’état de&#xa0;:</translation>
    </message>
    <message>
        <source>Programmed by: the Ardentide editor contributors</source>
        <translation>Programmation&#xa0;: les contributeurs de l’éditeur Ardentide</translation>
    </message>
    <message>
        <source>Offsets by: the Ardentide editor contributors</source>
        <translation>Adresses&#xa0;: les contributeurs de l’éditeur Ardentide</translation>
    </message>
    <message>
        <source>Bugtester: the Ardentide editor contributors</source>
        <translation>Tests&#xa0;: les contributeurs de l’éditeur Ardentide</translation>
    </message>
    <message>
        <source>For more details, take a look at the Readme file.</source>
        <translation>Pour plus de détails, voyez le fichier Readme.</translation>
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
        <translation>1 contrôle</translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation>%1 contrôles</translation>
    </message>
    <message>
        <source>Other bytes of the work memory that differ: %1</source>
        <translation>Autres octets de la mémoire de travail qui diffèrent&#xa0;: %1</translation>
    </message>
    <message>
        <source>Restore Backup - %1</source>
        <translation>Restaurer une sauvegarde – %1</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. Restoring one keeps the file&apos;s present content as a backup too, so it can be undone.</source>
        <translation>Sauvegardes de %1, la plus récente d’abord. Restaurer garde aussi le contenu actuel du fichier en sauvegarde, pour pouvoir revenir en arrière.</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>Prise le</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Differs from the file in</source>
        <translation>Diffère du fichier en</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>not readable as a save state</source>
        <translation>illisible comme sauvegarde d’état</translation>
    </message>
    <message>
        <source>The backup holds what the file holds now.</source>
        <translation>La sauvegarde contient ce que contient le fichier maintenant.</translation>
    </message>
    <message>
        <source>This file now -&gt; the backup:
</source>
        <translation>Ce fichier maintenant -&gt; la sauvegarde&#xa0;:
</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>This file has no backup yet: one is kept at every save.</source>
        <translation>Ce fichier n’a pas encore de sauvegarde&#xa0;: une est gardée à chaque enregistrement.</translation>
    </message>
    <message>
        <source>does not hold %1</source>
        <translation>ne contient pas %1</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::CharacterPanel</name>
    <message>
        <source>&amp;WEAP:</source>
        <translation>AR&amp;ME&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;BODY:</source>
        <translation>CORP&amp;S&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;SHLD:</source>
        <translation>&amp;BOUC.&#xa0;:</translation>
    </message>
    <message>
        <source>HEA&amp;D:</source>
        <translation>&amp;TÊTE&#xa0;:</translation>
    </message>
    <message>
        <source>H&amp;AND:</source>
        <translation>MA&amp;IN&#xa0;:</translation>
    </message>
    <message>
        <source>ACC&amp;1:</source>
        <translation>ACC&amp;1&#xa0;:</translation>
    </message>
    <message>
        <source>ACC&amp;2:</source>
        <translation>ACC&amp;2&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Character:</source>
        <translation>P&amp;ersonnage&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>Nivea&amp;u&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>H&amp;P:</source>
        <translation>P&amp;V&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;TP:</source>
        <translation>&amp;PT&#xa0;:</translation>
    </message>
    <message>
        <source>AT&amp;K:</source>
        <translation>AT&amp;Q&#xa0;:</translation>
    </message>
    <message>
        <source>L&amp;UC:</source>
        <translation>C&amp;HA&#xa0;:</translation>
    </message>
    <message>
        <source>A&amp;GL:</source>
        <translation>A&amp;GI&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;ON:</source>
        <translation>C&amp;ON&#xa0;:</translation>
    </message>
    <message>
        <source>AC&amp;Y:</source>
        <translation>P&amp;RÉ&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;xp.:</source>
        <translation>E&amp;xp.&#xa0;:</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>Aucun personnage</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::CompareDialog</name>
    <message>
        <source>Compare With - %1</source>
        <translation>Comparer avec – %1</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same values.</source>
        <translation>%1 et %2 contiennent les mêmes valeurs.</translation>
    </message>
    <message>
        <source>Controls that differ: %1.</source>
        <translation>Contrôles qui diffèrent&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Other bytes of the work memory that differ: %1.</source>
        <translation>Autres octets de la mémoire de travail qui diffèrent&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>Ce fichier</translation>
    </message>
    <message>
        <source>Other file</source>
        <translation>Autre fichier</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ConnectDialog</name>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port&#xa0;:</translation>
    </message>
    <message>
        <source>RetroArch must run the game with its network commands on: in retroarch.cfg, network_cmd_enable = &quot;true&quot; (port: network_cmd_port, 55355 unless changed). A save pauses the game for a moment, keeps a backup of its memory and checks every byte it writes.</source>
        <translation>RetroArch doit faire tourner le jeu avec ses commandes réseau activées&#xa0;: dans retroarch.cfg, network_cmd_enable = &quot;true&quot; (port&#xa0;: network_cmd_port, 55355 sauf changement). Un enregistrement met le jeu en pause un instant, garde une sauvegarde de sa mémoire et vérifie chaque octet écrit.</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>&amp;Connecter</translation>
    </message>
    <message>
        <source>Connect to a Running Game</source>
        <translation>Se connecter à un jeu en cours</translation>
    </message>
    <message>
        <source>Where the game runs</source>
        <translation>Où tourne le jeu</translation>
    </message>
    <message>
        <source>&amp;RetroArch</source>
        <translation>&amp;RetroArch</translation>
    </message>
    <message>
        <source>A &amp;usb2snes server (QUsb2Snes, SNI): a cartridge or an emulator</source>
        <translation>Un serveur &amp;usb2snes (QUsb2Snes, SNI) : cartouche ou émulateur</translation>
    </message>
    <message>
        <source>Automatic (%1, then %2)</source>
        <translation>Automatique (%1, puis %2)</translation>
    </message>
    <message>
        <source>The only one the server offers</source>
        <translation>Le seul que le serveur propose</translation>
    </message>
    <message>
        <source>&amp;List Devices</source>
        <translation>&amp;Lister les appareils</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>&amp;Appareil&#xa0;:</translation>
    </message>
    <message>
        <source>QUsb2Snes or SNI must run, with the cartridge or the emulator connected to it; List Devices shows what it offers. A save keeps a backup of the game&apos;s memory, writes only what changed and reads it back. The game is not paused: if its values move, pause it in the game for a moment.</source>
        <translation>QUsb2Snes ou SNI doit tourner, la cartouche ou l’émulateur y étant connecté ; Lister les appareils montre ce qu’il propose. Un enregistrement garde une sauvegarde de la mémoire du jeu, n’écrit que ce qui a changé et le relit. Le jeu n’est pas mis en pause : si ses valeurs bougent, mettez-le en pause un moment dans le jeu.</translation>
    </message>
    <message>
        <source>%1 is no host name: it may hold only letters, digits, &quot;.&quot;, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>%1 n’est pas un nom d’hôte : il ne peut contenir que des lettres, des chiffres, « . », « - » et « _ ».</translation>
    </message>
    <message>
        <source>Asking %1 for its devices... (Esc stops)</source>
        <translation>Demande de ses appareils à %1... (Échap arrête)</translation>
    </message>
    <message>
        <source>Cannot list the devices: %1</source>
        <translation>Impossible de lister les appareils : %1</translation>
    </message>
    <message>
        <source>The server offers no device: connect the cartridge or start the game in the emulator, then list the devices again.</source>
        <translation>Le serveur ne propose aucun appareil : branchez la cartouche ou lancez le jeu dans l’émulateur, puis listez à nouveau les appareils.</translation>
    </message>
    <message>
        <source>The server offers one device: %1.</source>
        <translation>Le serveur propose un appareil : %1.</translation>
    </message>
    <message numerus="yes">
        <source>The server offers %n devices: pick one.</source>
        <translation>
            <numerusform>Le serveur propose %n appareil : choisissez-le.</numerusform>
            <numerusform>Le serveur propose %n appareils : choisissez-en un.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ControlCaption</name>
    <message>
        <source>%1 (left)</source>
        <comment>the left of two boxes of one value</comment>
        <translation>%1 (gauche)</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <comment>the right of two boxes of one value</comment>
        <translation>%1 (droite)</translation>
    </message>
    <message>
        <source>%1 (hours)</source>
        <comment>the play time&apos;s first box</comment>
        <translation>%1 (heures)</translation>
    </message>
    <message>
        <source>%1 (minutes)</source>
        <comment>the play time&apos;s second box</comment>
        <translation>%1 (minutes)</translation>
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
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Revenir à la version enregistrée</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>Restaurer une &amp;sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>Com&amp;parer avec...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>&amp;Rubriques</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>The file has changed on disk.</source>
        <translation>Le fichier a changé sur le disque.</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>Re&amp;charger</translation>
    </message>
    <message>
        <source>Cannot restore</source>
        <translation>Restauration impossible</translation>
    </message>
    <message>
        <source>Restored. Backup of the replaced content: %1</source>
        <translation>Restauré. Sauvegarde du contenu remplacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot compare</source>
        <translation>Comparaison impossible</translation>
    </message>
    <message>
        <source>Press F1</source>
        <translation>Appuyez sur F1</translation>
    </message>
    <message>
        <source>Please press F1 instead.</source>
        <translation>Appuyez plutôt sur F1.</translation>
    </message>
    <message>
        <source>Chr#%1</source>
        <translation>Pers.%1</translation>
    </message>
    <message>
        <source>Ardentide Save State Editor v1.1</source>
        <translation>Éditeur de sauvegardes Ardentide v1.1</translation>
    </message>
    <message>
        <source>Read from %1 at %2. F5 reads again.</source>
        <translation>Lu depuis %1 à %2. F5 relit.</translation>
    </message>
    <message>
        <source>

Restore the backup anyway?</source>
        <translation>

Restaurer quand même la sauvegarde&#xa0;?</translation>
    </message>
    <message>
        <source>Restore anyway</source>
        <translation>Restaurer quand même</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop waiting (Esc)</source>
        <translation>Ne plus attendre (Échap)</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was restored.</source>
        <translation>Annulé. Rien n’a été restauré.</translation>
    </message>
    <message>
        <source>Check the game</source>
        <translation>Vérifiez le jeu</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was compared.</source>
        <translation>Annulé. Rien n’a été comparé.</translation>
    </message>
    <message>
        <source>All save states (%1)</source>
        <translation>Toutes les sauvegardes d’état (%1)</translation>
    </message>
    <message>
        <source>&amp;Item List...</source>
        <translation>Liste des &amp;objets...</translation>
    </message>
    <message>
        <source>General and party slots</source>
        <comment>the tab strip, to a screen reader</comment>
        <translation>Général et places de l&apos;équipe</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Re&amp;faire</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers récen&amp;ts</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer s&amp;ous...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>%1 no longer exists. It has been taken off the recent files.</source>
        <translation>%1 n’existe plus. Il a été retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer la liste</translation>
    </message>
    <message>
        <source>Co&amp;nnect to a Running Game...</source>
        <translation>Se co&amp;nnecter à un jeu en cours...</translation>
    </message>
    <message>
        <source>Check the file</source>
        <translation>Vérifiez le fichier</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>Restauré.</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>&amp;Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>Zoom arrièr&amp;e</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>No save state is open. Drop one on this window, or pick File &gt; Load (Ctrl+O). States of %1 are read.</source>
        <translation>Aucune sauvegarde d’état ouverte. Déposez-en une sur cette fenêtre, ou choisissez Fichier &gt; Charger (Ctrl+O). Les états de %1 sont lus.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the emulators&apos; names</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>F&amp;ind Save States...</source>
        <translation>Rec&amp;hercher les sauvegardes...</translation>
    </message>
    <message>
        <source>&amp;Follow the Game</source>
        <translation>&amp;Suivre le jeu</translation>
    </message>
    <message>
        <source>Find Save States...</source>
        <translation>Rechercher les sauvegardes...</translation>
    </message>
    <message>
        <source>Lists the states of the game in the emulators&apos; folders (Ctrl+Shift+F)</source>
        <translation>Liste les sauvegardes du jeu dans les dossiers des émulateurs (Ctrl+Maj+F)</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::FindStatesDialog</name>
    <message>
        <source>Find Save States</source>
        <translation>Rechercher les sauvegardes</translation>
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
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistrée</translation>
    </message>
    <message>
        <source>Play Time</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Cancel Search</source>
        <translation>&amp;Annuler la recherche</translation>
    </message>
    <message>
        <source>Folders searched:</source>
        <translation>Dossiers cherchés :</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>A&amp;jouter un dossier...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>&amp;Retirer le dossier</translation>
    </message>
    <message>
        <source>&amp;Search Again</source>
        <translation>Cherc&amp;her à nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Searching: %1 files looked at, %2 states found...</source>
        <translation>Recherche : %1 fichiers examinés, %2 sauvegardes trouvées...</translation>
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
        <translation>Aucune sauvegarde d&apos;Ardentide trouvée dans les dossiers ci-dessous. Ajoutez le dossier où votre émulateur range ses sauvegardes.</translation>
    </message>
    <message>
        <source>Search cancelled; states found so far: %1.</source>
        <translation>Recherche annulée ; sauvegardes trouvées jusqu&apos;ici : %1.</translation>
    </message>
    <message>
        <source>States found: %1, newest first. Double-click one or press Enter to open it.</source>
        <translation>Sauvegardes trouvées : %1, la plus récente d&apos;abord. Double-cliquez sur l&apos;une d&apos;elles ou appuyez sur Entrée pour l&apos;ouvrir.</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::GameFollower</name>
    <message>
        <source>Stopped following the game: %1 The values shown are those read last; File &gt; Revert reads it again.</source>
        <translation>Suivi du jeu arrêté : %1 Les valeurs affichées sont les dernières lues ; Fichier &gt; Rétablir le relit.</translation>
    </message>
    <message>
        <source>%1 (the game: %2)</source>
        <translation>%1 (dans le jeu : %2)</translation>
    </message>
    <message>
        <source>The game changed this to %1; your value stays and is what Save writes.</source>
        <translation>Le jeu a changé ceci en %1 ; votre valeur reste et c&apos;est elle qu&apos;Enregistrer écrit.</translation>
    </message>
    <message>
        <source>The game changed values you are editing; yours stay: %1</source>
        <translation>Le jeu a changé des valeurs que vous modifiez ; les vôtres restent : %1</translation>
    </message>
    <message>
        <source>At %1 the game changed: %2</source>
        <translation>À %1, le jeu a changé : %2</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::GeneralPanel</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>T&amp;ime:</source>
        <translation>&amp;Temps&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Money:</source>
        <translation>A&amp;rgent&#xa0;:</translation>
    </message>
    <message>
        <source>F&amp;ood:</source>
        <translation>&amp;Vivres&#xa0;:</translation>
    </message>
    <message>
        <source>Time/&amp;Age:</source>
        <translation>É&amp;poque&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Battles:</source>
        <translation>C&amp;ombats&#xa0;:</translation>
    </message>
    <message>
        <source>Have All &amp;Treasures:</source>
        <translation>Tous &amp;les trésors&#xa0;:</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Compétences complètes</translation>
    </message>
    <message>
        <source>All Skills for Cless</source>
        <translation>Techniques de Cless</translation>
    </message>
    <message>
        <source>All Mana for Mint</source>
        <translation>Magie de Mint</translation>
    </message>
    <message>
        <source>All Summons for Klarth</source>
        <translation>Invocations de Klarth</translation>
    </message>
    <message>
        <source>All Spells for Arche</source>
        <translation>Sorts d’Arche</translation>
    </message>
    <message>
        <source>In Battle</source>
        <translation>En combat</translation>
    </message>
    <message>
        <source>Enemy #&amp;%1 HP:</source>
        <translation>PV ennemi &amp;%1&#xa0;:</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <translation>Objets</translation>
    </message>
    <message>
        <source>Keep it as it is</source>
        <translation>Laisser tel quel</translation>
    </message>
    <message>
        <source>Have Every Item</source>
        <translation>Tous les objets</translation>
    </message>
    <message>
        <source>Create Random List</source>
        <translation>Liste au hasard</translation>
    </message>
    <message>
        <source>Clear the entire List</source>
        <translation>Vider toute la liste</translation>
    </message>
    <message>
        <source>every item listed</source>
        <translation>tous les objets dans la liste</translation>
    </message>
    <message>
        <source>a random item list</source>
        <translation>une liste d’objets au hasard</translation>
    </message>
    <message>
        <source>the item list cleared</source>
        <translation>la liste d’objets vidée</translation>
    </message>
    <message>
        <source>every treasure taken</source>
        <translation>tous les trésors pris</translation>
    </message>
    <message>
        <source>all skills for Cless</source>
        <translation>toutes les techniques de Cless</translation>
    </message>
    <message>
        <source>all mana for Mint</source>
        <translation>toute la magie de Mint</translation>
    </message>
    <message>
        <source>all summons for Klarth</source>
        <translation>toutes les invocations de Klarth</translation>
    </message>
    <message>
        <source>all spells for Arche</source>
        <translation>tous les sorts d’Arche</translation>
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
        <translation>Aide de l’éditeur de sauvegardes Ardentide</translation>
    </message>
    <message>
        <source>This help is not translated yet; it follows in English.</source>
        <translation>Cette aide n’est pas encore traduite&#xa0;; elle suit en anglais.</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ItemListDialog</name>
    <message>
        <source>Item List</source>
        <translation>Liste des objets</translation>
    </message>
    <message>
        <source>Item list #%1</source>
        <translation>Liste des objets n° %1</translation>
    </message>
    <message>
        <source>On saving, the Item Editor&apos;s choice &quot;%1&quot; rewrites the whole list, these entries included.</source>
        <translation>À l&apos;enregistrement, le choix « %1 » réécrit toute la liste, ces entrées comprises.</translation>
    </message>
    <message>
        <source>Item list</source>
        <translation>Liste des objets</translation>
    </message>
    <message>
        <source>Empty the entry</source>
        <translation>Vider l&apos;entrée</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>&amp;Objet :</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>The item of entry %1</source>
        <translation>L&apos;objet de l&apos;entrée %1</translation>
    </message>
    <message>
        <source>Part of an item&apos;s name</source>
        <translation>Partie du nom d’un objet</translation>
    </message>
    <message>
        <source>Find entries</source>
        <translation>Trouver des entrées</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Chercher :</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ItemListModel</name>
    <message>
        <source>(empty)</source>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>Unknown: item %1 of the second bank</source>
        <translation>Inconnu : objet %1 de la deuxième banque</translation>
    </message>
    <message>
        <source>Entry %1: %2, flag %3</source>
        <translation>Entrée %1 : %2, indicateur %3</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Indicateur</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::Waiter</name>
    <message>
        <source>Reading the running game at %1...</source>
        <translation>Lecture du jeu en cours sur %1...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Lecture de %1...</translation>
    </message>
    <message>
        <source>Writing into the running game at %1...</source>
        <translation>Écriture dans le jeu en cours sur %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Enregistrement de %1...</translation>
    </message>
    <message>
        <source>Putting the backup back into the running game at %1...</source>
        <translation>Remise de la sauvegarde dans le jeu en cours sur %1...</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>Restauration de %1 depuis sa sauvegarde...</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Drop a save state here, or press Load.</source>
        <translation>Déposez une sauvegarde d’état ici, ou appuyez sur Charger.</translation>
    </message>
    <message>
        <source>Drop a save state here to open it.</source>
        <translation>Déposez une sauvegarde d’état ici pour l’ouvrir.</translation>
    </message>
    <message>
        <source>The editor could not start: %1</source>
        <translation>L’éditeur n’a pas pu démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saved into %1.</source>
        <translation>Enregistré dans %1.</translation>
    </message>
    <message>
        <source>Saved into %1. Carried out: %2.</source>
        <translation>Enregistré dans %1. Effectué&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Saved. The browser downloads %1.</source>
        <translation>Enregistré. Le navigateur télécharge %1.</translation>
    </message>
    <message>
        <source>Saved. Carried out: %1. The browser downloads %2.</source>
        <translation>Enregistré. Effectué&#xa0;: %1. Le navigateur télécharge %2.</translation>
    </message>
    <message>
        <source>the browser did not allow the page to write into it</source>
        <translation>le navigateur n’a pas permis à la page d’y écrire</translation>
    </message>
    <message>
        <source>Saved as a download</source>
        <translation>Enregistré en téléchargement</translation>
    </message>
    <message>
        <source>The page cannot write into the file it opened here, so each save is downloaded: put the downloaded %1 in place of the file you opened.</source>
        <translation>La page ne peut pas écrire ici dans le fichier qu’elle a ouvert, chaque enregistrement est donc téléchargé&#xa0;: mettez le fichier %1 téléchargé à la place de celui que vous avez ouvert.</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>Connecter...</translation>
    </message>
    <message>
        <source>Connect to a usb2snes server</source>
        <translation>Se connecter à un serveur usb2snes</translation>
    </message>
    <message>
        <source>The game runs on a console with a flash cartridge, or in an emulator, behind QUsb2Snes or SNI on this computer. Pause it before you load or save.</source>
        <translation>Le jeu tourne sur une console avec une cartouche flash, ou dans un émulateur, derrière QUsb2Snes ou SNI sur cet ordinateur. Mettez-le en pause avant de charger ou d’enregistrer.</translation>
    </message>
    <message>
        <source>QUsb2Snes and SNI</source>
        <translation>QUsb2Snes et SNI</translation>
    </message>
    <message>
        <source>older servers</source>
        <translation>anciens serveurs</translation>
    </message>
    <message>
        <source>The port is %1 for QUsb2Snes and SNI, %2 for older servers.</source>
        <translation>Le port est %1 pour QUsb2Snes et SNI, %2 pour les anciens serveurs.</translation>
    </message>
    <message>
        <source>Which device?</source>
        <translation>Quel appareil ?</translation>
    </message>
    <message>
        <source>The server has several devices. Open the game on which one?</source>
        <translation>Le serveur a plusieurs appareils. Ouvrir le jeu sur lequel ?</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Reading the game on %1...</source>
        <translation>Lecture du jeu sur %1...</translation>
    </message>
    <message>
        <source>Saving into %1...</source>
        <translation>Enregistrement dans %1...</translation>
    </message>
    <message>
        <source>Download the memory as it was</source>
        <translation>Télécharger la mémoire d’avant</translation>
    </message>
    <message>
        <source>The game&apos;s memory as it was is offered as a download, %1; %2 puts it back.</source>
        <translation>La mémoire du jeu telle qu’elle était est proposée en téléchargement, %1 ; %2 la remet en place.</translation>
    </message>
    <message>
        <source>the browser could not connect (is QUsb2Snes or SNI running, on this port?)</source>
        <translation>le navigateur n’a pas pu se connecter (QUsb2Snes ou SNI est-il lancé, sur ce port ?)</translation>
    </message>
    <message>
        <source>it sent more bytes than were asked for</source>
        <translation>il a envoyé plus d’octets que demandé</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Chercher&#xa0;:</translation>
    </message>
    <message>
        <source>Part of an item&apos;s name</source>
        <translation>Partie du nom d’un objet</translation>
    </message>
    <message>
        <source>No item&apos;s name holds %1.</source>
        <translation>Aucun nom d’objet ne contient %1.</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>Ouvrir un dossier...</translation>
    </message>
    <message>
        <source>it closed the connection as it opened, as it does for a page it does not trust yet: allow this page in the server&apos;s window (QUsb2Snes asks once), then Connect again</source>
        <translation>il a fermé la connexion dès son ouverture, comme il le fait pour une page à laquelle il ne fait pas encore confiance : autorisez cette page dans la fenêtre du serveur (QUsb2Snes le demande une fois), puis connectez-vous à nouveau</translation>
    </message>
    <message>
        <source>Stopped following the game: %1 The values shown are those read last; Revert reads it again.</source>
        <translation>Suivi du jeu arrêté : %1 Les valeurs affichées sont les dernières lues ; Revenir à la version enregistrée le relit.</translation>
    </message>
</context>
<context>
    <name>io</name>
    <message>
        <source>*.zst, *.zs1 to *.zs9</source>
        <translation>*.zst, *.zs1 à *.zs9</translation>
    </message>
    <message>
        <source>Zsnes Save State Files</source>
        <translation>Sauvegardes d’état ZSNES</translation>
    </message>
    <message>
        <source>*.000 to *.009, *.frz, *.oops</source>
        <translation>*.000 à *.009, *.frz, *.oops</translation>
    </message>
    <message>
        <source>Snes9x Save States</source>
        <translation>Sauvegardes d’état Snes9x</translation>
    </message>
    <message>
        <source>compressed or plain</source>
        <translation>compressées ou non</translation>
    </message>
    <message>
        <source>*.state, *.state1 to *.state999, *.state.auto, *.state.bak</source>
        <translation>*.state, *.state1 à *.state999, *.state.auto, *.state.bak</translation>
    </message>
    <message>
        <source>RetroArch Save States</source>
        <translation>Sauvegardes d’état RetroArch</translation>
    </message>
    <message>
        <source>Snes9x, bsnes and bsnes-mercury cores</source>
        <translation>cœurs Snes9x, bsnes et bsnes-mercury</translation>
    </message>
    <message>
        <source>bsnes Save States</source>
        <translation>Sauvegardes d’état bsnes</translation>
    </message>
    <message>
        <source>v115 and later</source>
        <translation>v115 et suivantes</translation>
    </message>
    <message>
        <source>Mesen 2 Save States</source>
        <translation>Sauvegardes d’état Mesen 2</translation>
    </message>
    <message>
        <source>Cannot save %1: the backup of the game&apos;s memory could not be written (%2: %3). Nothing was written to the game.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: la sauvegarde de la mémoire du jeu n’a pas pu être écrite (%2&#xa0;: %3). Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>Cannot restore %1: the backup of the game&apos;s memory could not be written (%2: %3). Nothing was written to the game.</source>
        <translation>Impossible de restaurer %1&#xa0;: la sauvegarde de la mémoire du jeu n’a pas pu être écrite (%2&#xa0;: %3). Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>Cannot save %1: its backup could not be written (%2: %3). The file was not changed.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: sa sauvegarde n’a pas pu être écrite (%2&#xa0;: %3). Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot restore %1: its backup could not be written (%2: %3). The file was not changed.</source>
        <translation>Impossible de restaurer %1&#xa0;: sa sauvegarde n’a pas pu être écrite (%2&#xa0;: %3). Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>Cannot load %1: the file is too short to be a save state of the game (%2 bytes; at least %3 expected).</source>
        <translation>Impossible de charger %1&#xa0;: le fichier est trop court pour être une sauvegarde d’état du jeu (%2 octets&#xa0;; au moins %3 attendus).</translation>
    </message>
    <message>
        <source>the stored name of character %1 (%2) does not start with a letter</source>
        <translation>le nom enregistré du personnage %1 (%2) ne commence pas par une lettre</translation>
    </message>
    <message>
        <source>none of the five party slots holds one of the seven characters</source>
        <translation>aucune des cinq places de l’équipe ne contient l’un des sept personnages</translation>
    </message>
    <message>
        <source>%1 may not be a save state of Ardentide: %2. Saving would write the game&apos;s values into it.</source>
        <translation>%1 n’est peut-être pas une sauvegarde d’état d’Ardentide&#xa0;: %2. Enregistrer y écrirait les valeurs du jeu.</translation>
    </message>
    <message>
        <source>Cannot load %1: %2: %3.</source>
        <translation>Impossible de charger %1&#xa0;: %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup cannot be read (%3). Nothing was written.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: la sauvegarde est illisible (%3). Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the file cannot be read (%3). Nothing was written.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: le fichier est illisible (%3). Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is no save state the editor reads. Nothing was written.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: la sauvegarde n’est pas une sauvegarde d’état que l’éditeur sait lire. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is another kind of state (%3) than the file (%4). Nothing was written.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: la sauvegarde est un autre type d’état (%3) que le fichier (%4). Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. Nothing was written.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is now too short to be a save state (%2 bytes). The file was not changed.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier est désormais trop court pour être une sauvegarde d’état (%2 octets). Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded.</source>
        <translation>%1 a changé sur le disque depuis son chargement.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2: %3. Nothing was written.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2&#xa0;: %3. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot load %1: %2.</source>
        <translation>Impossible de charger %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Cannot save %1: it is not a file.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: ce n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. The file was not changed.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2. Le fichier n’a pas été modifié.</translation>
    </message>
    <message>
        <source>cannot set the permissions of the temporary file (%1)</source>
        <translation>impossible de régler les droits du fichier temporaire (%1)</translation>
    </message>
    <message>
        <source>cannot set the owner of the temporary file (%1)</source>
        <translation>impossible de régler le propriétaire du fichier temporaire (%1)</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>l’écriture a échoué (%1)</translation>
    </message>
    <message>
        <source>flushing to disk failed (%1)</source>
        <translation>l’écriture sur le disque a échoué (%1)</translation>
    </message>
    <message>
        <source>renaming the temporary file failed (%1)</source>
        <translation>le renommage du fichier temporaire a échoué (%1)</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it (%1)</source>
        <translation>impossible de créer un fichier temporaire à côté (%1)</translation>
    </message>
    <message>
        <source>%1 Nothing was written to the game.</source>
        <translation>%1 Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>%1 Written before that (%2 of %3 changed ranges): %4.</source>
        <translation>%1 Écrit auparavant (%2 des %3 plages modifiées)&#xa0;: %4.</translation>
    </message>
    <message>
        <source>the bytes written could not be read back: %1</source>
        <translation>les octets écrits n’ont pas pu être relus&#xa0;: %1</translation>
    </message>
    <message>
        <source>the game holds other bytes at %1 than were written.</source>
        <translation>le jeu contient en %1 d’autres octets que ceux écrits.</translation>
    </message>
    <message>
        <source>The game is left paused. Its memory as it was is kept in %1; %2 (or File &gt; Restore Backup) puts it back.</source>
        <translation>Le jeu reste en pause. Sa mémoire telle qu’elle était est gardée dans %1&#xa0;; %2 (ou Fichier &gt; Restaurer une sauvegarde) la remet en place.</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>Impossible de charger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2. Nothing was written.</source>
        <translation>Impossible d’enregistrer dans %1&#xa0;: %2. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2 Nothing was written to the game.</source>
        <translation>Impossible d’enregistrer dans %1&#xa0;: %2 Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2: %3. Nothing was written to the game.</source>
        <translation>Impossible d’enregistrer dans %1&#xa0;: %2&#xa0;: %3. Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2. Nothing was written to the game.</source>
        <translation>Impossible d’enregistrer dans %1&#xa0;: %2. Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2 %3</source>
        <translation>Impossible d’enregistrer dans %1&#xa0;: %2 %3</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3. Nothing was written.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: %3. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is no copy of a running game&apos;s memory (those are in %3). Nothing was written.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: la sauvegarde n’est pas une copie de la mémoire d’un jeu en cours (celles-ci sont dans %3). Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3 Nothing was written to the game.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: %3 Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup holds the memory of %3, but RetroArch runs %4. Nothing was written to the game.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: la sauvegarde contient la mémoire de %3, mais RetroArch exécute %4. Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3 %4</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: %3 %4</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>n’est pas un nombre</translation>
    </message>
    <message>
        <source>is out of range %1..%2</source>
        <translation>est hors de la plage %1..%2</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>n’est pas un nombre entier</translation>
    </message>
    <message>
        <source>was not stored as typed</source>
        <translation>n’a pas été enregistré tel que saisi</translation>
    </message>
    <message>
        <source>belongs to no character, as the slot holds none</source>
        <translation>n’appartient à aucun personnage, car la place dans l’équipe n’en contient aucun</translation>
    </message>
    <message>
        <source>was not stored: slot %1 shows the same character, and its name is the one stored</source>
        <translation>n’a pas été enregistré&#xa0;: la place %1 de l’équipe montre le même personnage, et c’est son nom qui est enregistré</translation>
    </message>
    <message>
        <source>%1: %2 %3; kept %4</source>
        <translation>%1&#xa0;: %2 %3&#xa0;; conservé&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1: %2 %3; stored %4</source>
        <translation>%1&#xa0;: %2 %3&#xa0;; enregistré&#xa0;: %4</translation>
    </message>
    <message>
        <source>Cannot resume %1: %2.</source>
        <translation>Impossible de reprendre %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>RetroArch on %1</source>
        <translation>RetroArch sur %1</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2.</source>
        <translation>%1 est injoignable&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 gave no answer to %2 (its last reply: &quot;%3&quot;).</source>
        <translation>%1 n’a pas répondu à %2 (sa dernière réponse&#xa0;: «&#xa0;%3&#xa0;»).</translation>
    </message>
    <message>
        <source>%1 did not answer (nothing listens on that port); is network_cmd_enable on?</source>
        <translation>%1 n’a pas répondu (rien n’écoute sur ce port)&#xa0;; network_cmd_enable est-il activé&#xa0;?</translation>
    </message>
    <message>
        <source>%1 did not answer; is network_cmd_enable on?</source>
        <translation>%1 n’a pas répondu&#xa0;; network_cmd_enable est-il activé&#xa0;?</translation>
    </message>
    <message>
        <source>%1 did not pause the game.</source>
        <translation>%1 n’a pas mis le jeu en pause.</translation>
    </message>
    <message>
        <source>%1 did not resume the game.</source>
        <translation>%1 n’a pas repris le jeu.</translation>
    </message>
    <message>
        <source>%1 runs no game.</source>
        <translation>%1 n’exécute aucun jeu.</translation>
    </message>
    <message>
        <source>%1 refused to read %2: %3.</source>
        <translation>%1 a refusé de lire %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 refused to write %2: %3.</source>
        <translation>%1 a refusé d’écrire %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 with a malformed reply (%3).</source>
        <translation>%1 a répondu à la lecture de %2 par une réponse mal formée (%3).</translation>
    </message>
    <message>
        <source>%1 answered the write of %2 with a malformed reply (%3).</source>
        <translation>%1 a répondu à l’écriture de %2 par une réponse mal formée (%3).</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, and there is no temporary folder</source>
        <translation>ni XDG_DATA_HOME ni HOME ne sont définis, et il n’y a pas de dossier temporaire</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>il n’y a pas assez de mémoire</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Nothing to save: the file already holds these values.</source>
        <translation>Rien à enregistrer&#xa0;: le fichier contient déjà ces valeurs.</translation>
    </message>
    <message>
        <source>the file is %1 MiB, larger than any save state (at most %2 MiB)</source>
        <translation>le fichier fait %1 Mio, plus que toute sauvegarde d’état (%2 Mio au plus)</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>il n’y a pas assez de mémoire pour le lire</translation>
    </message>
    <message>
        <source>is no name: a name needs one letter at least</source>
        <translation>n’est pas un nom&#xa0;: un nom demande au moins une lettre</translation>
    </message>
    <message>
        <source>holds %1, which the game does not show in a name (it shows the letters A-Z and a-z only)</source>
        <translation>contient %1, que le jeu n’affiche pas dans un nom (il n’affiche que les lettres A-Z et a-z)</translation>
    </message>
    <message>
        <source>is longer than a name can be</source>
        <translation>est plus long qu’un nom ne peut l’être</translation>
    </message>
    <message>
        <source>%1 does not start like a ZSNES save state, nor like any other state the editor reads: it starts with %2. It was read as a ZSNES state anyway; it is written only when you insist.</source>
        <translation>%1 ne commence ni comme une sauvegarde d’état ZSNES, ni comme aucune autre sauvegarde d’état que l’éditeur sait lire&#xa0;: il commence par %2. Il a quand même été lu comme une sauvegarde d’état ZSNES&#xa0;; il n’est écrit que si vous insistez.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is none of the save states the editor reads; it starts with %3. Nothing was written.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: la sauvegarde n’est aucune des sauvegardes d’état que l’éditeur sait lire&#xa0;; elle commence par %3. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the file is none of the save states the editor reads; it starts with %3. Nothing was written.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: le fichier n’est aucune des sauvegardes d’état que l’éditeur sait lire&#xa0;; il commence par %3. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save %1: it is none of the save states the editor reads; it starts with %2. Nothing was written.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier n’est aucune des sauvegardes d’état que l’éditeur sait lire&#xa0;; il commence par %2. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>The game is left paused; resume it in RetroArch.</source>
        <translation>Le jeu reste en pause&#xa0;; reprenez-le dans RetroArch.</translation>
    </message>
    <message>
        <source>The game could not be resumed: %1 Resume it in RetroArch.</source>
        <translation>Le jeu n’a pas pu être repris&#xa0;: %1 Reprenez-le dans RetroArch.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The changes were written. %1</source>
        <translation>Les modifications ont été écrites. %1</translation>
    </message>
    <message>
        <source>The backup was put back. %1</source>
        <translation>La sauvegarde a été remise en place. %1</translation>
    </message>
    <message>
        <source>the wait for %1 was cancelled.</source>
        <translation>l’attente de %1 a été annulée.</translation>
    </message>
    <message>
        <source>Cannot save %1: there is no loaded file to copy. Nothing was written.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: aucun fichier chargé à copier. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save %1: the state is too short to be a save state. Nothing was written.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: l’état est trop court pour être une sauvegarde d’état. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: another save of the file is still under way. Nothing was written.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: un autre enregistrement du fichier est encore en cours. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Cannot save %1: another save of the file is still under way. Nothing was written.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: un autre enregistrement du fichier est encore en cours. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>*.bs1 to *.bs9</source>
        <translation>*.bs1 à *.bs9</translation>
    </message>
    <message>
        <source>ares Save States</source>
        <translation>Sauvegardes d’état ares</translation>
    </message>
    <message>
        <source>v125 to v126</source>
        <translation>v125 à v126</translation>
    </message>
    <message>
        <source>*.mc0 to *.mc9, *.mca</source>
        <translation>*.mc0 à *.mc9, *.mca</translation>
    </message>
    <message>
        <source>Mednafen Save States</source>
        <translation>Sauvegardes d’état Mednafen</translation>
    </message>
    <message>
        <source>snes and snes_faust modules, compressed or plain</source>
        <translation>modules snes et snes_faust, compressés ou non</translation>
    </message>
    <message>
        <source>the usb2snes server on %1</source>
        <translation>le serveur usb2snes sur %1</translation>
    </message>
    <message>
        <source>no usb2snes server answers on %1 (ports %2 and %3): %4; is QUsb2Snes or SNI running?</source>
        <translation>aucun serveur usb2snes ne répond sur %1 (ports %2 et %3) : %4 ; QUsb2Snes ou SNI est-il lancé ?</translation>
    </message>
    <message>
        <source>%1 ended the connection: %2.</source>
        <translation>%1 a mis fin à la connexion : %2.</translation>
    </message>
    <message>
        <source>%1 gave no answer to %2.</source>
        <translation>%1 n’a pas répondu à %2.</translation>
    </message>
    <message>
        <source>%1 is not connected.</source>
        <translation>%1 n’est pas connecté.</translation>
    </message>
    <message>
        <source>%1 refused %2 and closed the connection.</source>
        <translation>%1 a refusé %2 et fermé la connexion.</translation>
    </message>
    <message>
        <source>%1 answered %2 with data instead of a reply.</source>
        <translation>%1 a répondu à %2 par des données au lieu d’une réponse.</translation>
    </message>
    <message>
        <source>%1 answered the device list with &quot;%2&quot;, which is no list of devices.</source>
        <translation>%1 a répondu à la liste des appareils par « %2 », qui n’est pas une liste d’appareils.</translation>
    </message>
    <message>
        <source>%1 answered the device&apos;s information with &quot;%2&quot;, which names no device and game.</source>
        <translation>%1 a répondu aux informations de l’appareil par « %2 », qui ne nomme ni appareil ni jeu.</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 with text instead of data.</source>
        <translation>%1 a répondu à la lecture de %2 par du texte au lieu de données.</translation>
    </message>
    <message>
        <source>%1 gave no answer to the read of %2.</source>
        <translation>%1 n’a pas répondu à la lecture de %2.</translation>
    </message>
    <message>
        <source>%1 sent %2 of the %3 bytes of %4, then nothing.</source>
        <translation>%1 a envoyé %2 des %3 octets de %4, puis plus rien.</translation>
    </message>
    <message>
        <source>%1 closed the connection after %2 of the %3 bytes of %4.</source>
        <translation>%1 a fermé la connexion après %2 des %3 octets de %4.</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 wrongly: %3.</source>
        <translation>%1 a mal répondu à la lecture de %2 : %3.</translation>
    </message>
    <message>
        <source>%1 has no device &quot;%2&quot;; it has none at all.</source>
        <translation>%1 n’a pas d’appareil « %2 » ; il n’en a aucun.</translation>
    </message>
    <message>
        <source>%1 has no device &quot;%2&quot;; it has %3.</source>
        <translation>%1 n’a pas d’appareil « %2 » ; il a %3.</translation>
    </message>
    <message>
        <source>%1 has no device; connect the cartridge or start the emulator, then try again.</source>
        <translation>%1 n’a aucun appareil ; branchez la cartouche ou lancez l’émulateur, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 has several devices (%2); name one as %3.</source>
        <translation>%1 a plusieurs appareils (%2) ; nommez-en un sous la forme %3.</translation>
    </message>
    <message>
        <source>the game&apos;s memory changed between every two of %1 reads in a row, where the editor reads its values; pause the game (its own pause or menu) and try again.</source>
        <translation>la mémoire du jeu a changé entre chaque paire de %1 lectures successives, là où l’éditeur lit ses valeurs ; mettez le jeu en pause (sa propre pause ou son menu) et réessayez.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup holds the memory of %3, but the device runs %4. Nothing was written to the game.</source>
        <translation>Impossible de restaurer %1 depuis %2 : la sauvegarde contient la mémoire de %3, mais l’appareil exécute %4. Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>The game&apos;s memory as it was is kept in %1; %2 (or File &gt; Restore Backup) puts it back.</source>
        <translation>La mémoire du jeu telle qu’elle était est gardée dans %1 ; %2 (ou Fichier &gt; Restaurer une sauvegarde) la remet en place.</translation>
    </message>
    <message>
        <source>Nothing was written to the game.</source>
        <translation>Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>%1 names no usb2snes server: %2.</source>
        <translation>%1 ne désigne aucun serveur usb2snes : %2.</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 a fermé la connexion.</translation>
    </message>
    <message>
        <source>%1 sent more than was asked: %2 bytes no request called for.</source>
        <translation>%1 a envoyé plus que demandé : %2 octets qu’aucune requête n’attendait.</translation>
    </message>
    <message>
        <source>Cannot save %1: a file appeared there while it was being saved. Nothing was written.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: un fichier y est apparu pendant l’enregistrement. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>every backup number is taken</source>
        <translation>tous les numéros de sauvegarde sont pris</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>c’est un lien symbolique vers rien</translation>
    </message>
    <message>
        <source>the folder cannot be made (%1)</source>
        <translation>le dossier ne peut pas être créé (%1)</translation>
    </message>
    <message>
        <source>Cannot restore %1: its folder cannot be written (%2). Nothing was written.</source>
        <translation>Impossible de restaurer %1&#xa0;: son dossier n’est pas accessible en écriture (%2). Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>There was no file at %1; the backup was put in its place.</source>
        <translation>Il n’y avait aucun fichier à %1&#xa0;; la sauvegarde a été mise à sa place.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was kept as a backup and replaced.</source>
        <translation>%1 n’a pas pu être lu (%2)&#xa0;; il a été conservé comme sauvegarde, puis remplacé.</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the content it had before the save.</source>
        <translation>%1 a d’autres noms (liens physiques)&#xa0;; ils gardent le contenu d’avant l’enregistrement.</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the content it had before the restore.</source>
        <translation>%1 a d’autres noms (liens physiques)&#xa0;; ils gardent le contenu d’avant la restauration.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: a file appeared there meanwhile. Nothing was written.</source>
        <translation>Impossible de restaurer %1 depuis %2&#xa0;: un fichier y est apparu entre-temps. Rien n’a été écrit.</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being saved; the save replaced that. What the other program wrote is in %2.</source>
        <translation>Un autre programme a écrit %1 pendant l’enregistrement&#xa0;; l’enregistrement l’a remplacé. Ce que l’autre programme a écrit est dans %2.</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being restored; the restore replaced that. What the other program wrote is in %2.</source>
        <translation>Un autre programme a écrit %1 pendant la restauration&#xa0;; la restauration l’a remplacé. Ce que l’autre programme a écrit est dans %2.</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being replaced, and what it wrote could not be kept (%2: %3).</source>
        <translation>Un autre programme a écrit %1 pendant son remplacement, et ce qu’il a écrit n’a pas pu être conservé (%2&#xa0;: %3).</translation>
    </message>
    <message>
        <source>creating the new file failed (%1)</source>
        <translation>la création du nouveau fichier a échoué (%1)</translation>
    </message>
    <message>
        <source>linking the temporary file to its name failed (%1)</source>
        <translation>la liaison du fichier temporaire à son nom a échoué (%1)</translation>
    </message>
    <message>
        <source>another program wrote it while it was being saved, and it holds what that program wrote</source>
        <translation>un autre programme l’a écrit pendant l’enregistrement, et il contient ce que ce programme a écrit</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>Impossible de lire le dossier %1 : %2.</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the game running is not the one loaded (%3 was loaded, %4 runs now). Nothing was written to the game.</source>
        <translation>Impossible de restaurer %1 depuis %2 : le jeu en cours n’est pas celui qui a été chargé (%3 a été chargé, %4 tourne maintenant). Rien n’a été écrit dans le jeu.</translation>
    </message>
    <message>
        <source>the cartridge on %1 did not run the routine it was given: its command buffer still held %2 after %3 ms; is the game running (not in the cartridge&apos;s menu)?</source>
        <translation>la cartouche sur %1 n’a pas exécuté la routine reçue : son tampon de commandes contenait encore %2 après %3 ms ; le jeu tourne-t-il (hors du menu de la cartouche) ?</translation>
    </message>
    <message>
        <source>Cannot save to %1: the game running is not the one loaded (%2 was loaded, %3 runs now), and its memory would take the values of the other. Nothing was written to the game; start the game loaded again, or load this one.</source>
        <translation>Impossible d’enregistrer dans %1 : le jeu en cours n’est pas celui qui a été chargé (%2 a été chargé, %3 tourne maintenant), et sa mémoire recevrait les valeurs de l’autre. Rien n’a été écrit dans le jeu ; relancez le jeu chargé, ou chargez celui-ci.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the values of a running game in an emulator save state of Ardentide.</source>
        <translation>Modifie les valeurs d’une partie en cours dans une sauvegarde d’état d’émulateur d’Ardentide.</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>Parler cette langue au lieu de celle du système&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the languages are: %2.</source>
        <translation>Langue inconnue «&#xa0;%1&#xa0;»&#xa0;; les langues sont&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Stopped: there is not enough memory.</source>
        <translation>Arrêté&#xa0;: il n’y a pas assez de mémoire.</translation>
    </message>
    <message>
        <source>Stopped: %1.</source>
        <translation>Arrêté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Save states to open at start, each in a window.</source>
        <translation>Sauvegardes d’état à ouvrir au démarrage, chacune dans sa fenêtre.</translation>
    </message>
</context>
</TS>
