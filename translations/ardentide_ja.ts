<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>QObject</name>
    <message>
        <source>Cannot load</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>Saved. Backup: %1</source>
        <translation>保存しました。バックアップ: %1</translation>
    </message>
    <message>
        <source>Cannot save</source>
        <translation>保存できません</translation>
    </message>
    <message>
        <source>File changed on disk</source>
        <translation>ファイルがディスク上で変更されました</translation>
    </message>
    <message>
        <source>

Save the window&apos;s values into it anyway, reload what the file now holds, or cancel?</source>
        <translation>

それでもウィンドウの値を書き込みますか？ それとも現在のファイルの内容を読み込み直すか、キャンセルしますか？</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>それでも保存</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>読み込み直す</translation>
    </message>
    <message>
        <source>Not a state of this game?</source>
        <translation>このゲームのステートではない？</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>それでも開く</translation>
    </message>
    <message>
        <source>Not stored as typed</source>
        <translation>入力どおりに保存されていません</translation>
    </message>
    <message>
        <source>The file was saved, but these values are not stored as they were typed:</source>
        <translation>ファイルは保存されましたが、次の値は入力どおりには保存されていません:</translation>
    </message>
    <message>
        <source>Which state?</source>
        <translation>どのステート？</translation>
    </message>
    <message>
        <source>%1 holds several save states. Open which one (the newest first)?</source>
        <translation>%1 には複数のセーブステートがあります。どれを開きますか（新しい順）？</translation>
    </message>
    <message>
        <source>Check the file</source>
        <translation>ファイルを確認してください</translation>
    </message>
    <message>
        <source>&amp;Restore Backup</source>
        <translation>バックアップから復元(&amp;R)</translation>
    </message>
    <message>
        <source>Cannot restore</source>
        <translation>復元できません</translation>
    </message>
    <message>
        <source>Saved. Carried out: %1. Backup: %2</source>
        <translation>保存しました。実行: %1。バックアップ: %2</translation>
    </message>
    <message>
        <source>

Write the window&apos;s values into it anyway?</source>
        <translation>

それでもウィンドウの値を書き込みますか？</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was loaded.</source>
        <translation>キャンセルしました。何も読み込んでいません。</translation>
    </message>
    <message>
        <source>Saved as %1.</source>
        <translation>%1 として保存しました。</translation>
    </message>
    <message>
        <source>Carried out: %1.</source>
        <translation>実行: %1。</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <translation>バックアップ: %1</translation>
    </message>
    <message>
        <source>

File &gt; Save As... can write the values into another file.</source>
        <translation>

ファイル &gt; 名前を付けて保存... で値を別のファイルに書き込めます。</translation>
    </message>
</context>
<context>
    <name>Words</name>
    <message>
        <source>value %1 is not allowed for %2 (%3)</source>
        <translation>値 %1 は %2 に使えません（%3）</translation>
    </message>
    <message>
        <source>a box holds one line of text</source>
        <translation>入力欄は 1 行のテキストのみ</translation>
    </message>
    <message>
        <source>text %1 is too long for %2 (%3 characters; it takes at most %4)</source>
        <translation>テキスト %1 は %2 には長すぎます（%3 文字、最大 %4 文字）</translation>
    </message>
    <message>
        <source>a list index 0..%1 or an entry&apos;s exact label</source>
        <translation>リストの番号 0..%1 または項目の正確なラベル</translation>
    </message>
    <message>
        <source>ON or OFF</source>
        <translation>ON または OFF</translation>
    </message>
    <message>
        <source>0 or 1</source>
        <translation>0 または 1</translation>
    </message>
    <message>
        <source>unsupported control %1</source>
        <translation>対応していないコントロール %1</translation>
    </message>
    <message>
        <source>--entry needs the name of a state in the archive</source>
        <translation>--entry にはアーカイブ内のステート名が必要です</translation>
    </message>
    <message>
        <source>--entry is given more than once</source>
        <translation>--entry が複数回指定されています</translation>
    </message>
    <message>
        <source>--lang needs a language code</source>
        <translation>--lang には言語コードが必要です</translation>
    </message>
    <message>
        <source>unknown language &quot;%1&quot;; the languages are: %2</source>
        <translation>不明な言語「%1」。使える言語: %2</translation>
    </message>
    <message>
        <source>Usage:</source>
        <translation>使い方:</translation>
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
        <translation>show  FILE を ファイル &gt; 読み込み したあとにエディターのウィンドウが表示する内容を、
      ウィンドウと同じまとまり（全般、仲間1～仲間5）で出力します。--json では
      下記のコントロール名と imgSlot（5 つの肖像）をキーとする JSON オブジェクトを
      1 つ出力します。リストは選択中の番号を、未選択なら -1 を示します。
set   FILE を ファイル &gt; 読み込み し、各代入をウィンドウで入力・貼り付け・選択した
      かのように順に行い、ファイル &gt; 保存 します。FILE の隣のフォルダー
      「ardentide-backups」に同じバックアップを取り、同じく全か無かで書き込みます。
      ファイルに触れる前にすべての代入を確認します。代入がなければ読み込んで保存
      するだけです。代入が変える値だけを書き込み、入力どおりに保存されないテキスト
      があればコントロールごとに 1 行で警告します。
backups  FILE のバックアップを新しい順に一覧します: パス、取得日時、サイズ、現在の
      FILE と異なるコントロールの数。
restore  最新のバックアップ（または BACKUP）を全か無かで FILE に戻します。FILE の
      現在の内容は先にバックアップされるので、restore はもう一度の restore で
      取り消せます。
diff  エディターが読めるどの形式の 2 つのステートも比較します: 値の異なる
      コントロールごとに 1 行（名前、A の値、B の値）と、ワークメモリの他の異なる
      バイト数。--json では {&quot;controls&quot;: [{&quot;control&quot;, &quot;index&quot;（コントロール配列
      のみ）, &quot;a&quot;, &quot;b&quot;}, ...], &quot;otherBytes&quot;: N}。
</translation>
    </message>
    <message>
        <source>--entry NAME picks the state of an archive that holds several (a bsnes .bsz:
      --entry &quot;Quick/Slot 1.bst&quot;); set then rewrites that one and keeps the others.
      An archive of one state needs none; without it, an archive of several is not
      opened and its states are listed (exit status 2). For diff, --entry follows
      the file whose state it picks.
</source>
        <translation>--entry NAME  複数のステートを含むアーカイブ（bsnes の .bsz:
      --entry &quot;Quick/Slot 1.bst&quot;）のステートを選びます。set はそれだけを書き直し、
      他はそのまま残します。ステートが 1 つのアーカイブには不要です。指定がないと
      複数のステートを含むアーカイブは開かれず、そのステートが一覧されます（終了
      ステータス 2）。diff では、--entry は選ぶステートのファイルの後に置きます。
</translation>
    </message>
    <message>
        <source>--lang CODE speaks the language CODE (%1) instead of the system&apos;s. Only the
      messages change: control names, values, the JSON and the exit statuses
      are the same in every language.
</source>
        <translation>--lang CODE  システムの言語ではなく言語 CODE（%1）で表示します。変わるのは
      メッセージだけです: コントロール名、値、JSON、終了ステータスはどの言語でも
      同じです。
</translation>
    </message>
    <message>
        <source>Examples:</source>
        <translation>例:</translation>
    </message>
    <message>
        <source>assignment %1 is not NAME=VALUE or NAME.INDEX=VALUE</source>
        <translation>代入 %1 は NAME=VALUE でも NAME.INDEX=VALUE でもありません</translation>
    </message>
    <message>
        <source>unknown control %1 (see --help for the control names)</source>
        <translation>不明なコントロール %1（コントロール名は --help を参照）</translation>
    </message>
    <message>
        <source>%1 is a single control and takes no index (%2)</source>
        <translation>%1 は単独のコントロールなので番号は付けません（%2）</translation>
    </message>
    <message>
        <source>%1 is a control array and needs an index %2 (%1.INDEX=VALUE)</source>
        <translation>%1 はコントロール配列なので番号 %2 が必要です（%1.INDEX=VALUE）</translation>
    </message>
    <message>
        <source>index %1 of %2 is out of range %3</source>
        <translation>%2 の番号 %1 は範囲 %3 の外です</translation>
    </message>
    <message>
        <source>Pick one with --entry NAME.</source>
        <translation>--entry NAME で 1 つ選んでください。</translation>
    </message>
    <message>
        <source>show: %1</source>
        <translation>show: %1</translation>
    </message>
    <message>
        <source>show: unknown option &quot;%1&quot;</source>
        <translation>show: 不明なオプション「%1」</translation>
    </message>
    <message>
        <source>show: missing FILE</source>
        <translation>show: FILE がありません</translation>
    </message>
    <message>
        <source>show: takes one FILE, not %1</source>
        <translation>show: FILE は 1 つだけです（%1 個ではなく）</translation>
    </message>
    <message>
        <source>show %1: the output could not be written.</source>
        <translation>show %1: 出力を書き込めませんでした。</translation>
    </message>
    <message>
        <source>set: %1</source>
        <translation>set: %1</translation>
    </message>
    <message>
        <source>set: missing FILE</source>
        <translation>set: FILE がありません</translation>
    </message>
    <message>
        <source>set: unknown option &quot;%1&quot;</source>
        <translation>set: 不明なオプション「%1」</translation>
    </message>
    <message>
        <source>set %1: %2</source>
        <translation>set %1: %2</translation>
    </message>
    <message>
        <source>Cannot save %1.</source>
        <translation>%1 を保存できません。</translation>
    </message>
    <message>
        <source>Saved %1; its previous content is in %2.</source>
        <translation>%1 を保存しました。以前の内容は %2 にあります。</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>コマンドがありません</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>不明なコマンド「%1」</translation>
    </message>
    <message>
        <source>%1: unknown option &quot;%2&quot;</source>
        <translation>%1: 不明なオプション「%2」</translation>
    </message>
    <message>
        <source>%1: takes %2</source>
        <translation>%1: 引数は %2 です</translation>
    </message>
    <message>
        <source>Pick one with --entry NAME after the file.</source>
        <translation>ファイルの後に --entry NAME を置いて 1 つ選んでください。</translation>
    </message>
    <message>
        <source>%1: --entry NAME follows the file whose state it picks, once</source>
        <translation>%1: --entry NAME は選ぶステートのファイルの後に 1 回だけ置きます</translation>
    </message>
    <message>
        <source>%1: takes one FILE</source>
        <translation>%1: FILE は 1 つだけです</translation>
    </message>
    <message>
        <source>%1: takes two files, A and B</source>
        <translation>%1: ファイルは A と B の 2 つです</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>1 control differs</source>
        <translation>1 個のコントロールが異なる</translation>
    </message>
    <message>
        <source>%1 controls differ</source>
        <translation>%1 個のコントロールが異なる</translation>
    </message>
    <message>
        <source>not readable as a save state</source>
        <translation>セーブステートとして読めません</translation>
    </message>
    <message>
        <source>FILE and at most one BACKUP</source>
        <translation>FILE と、多くて 1 つの BACKUP</translation>
    </message>
    <message>
        <source>Cannot restore %1: it has no backup. Nothing was written.</source>
        <translation>%1 を復元できません: バックアップがありません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the content it replaced is in %3.</source>
        <translation>%1 を %2 から復元しました。置き換えた内容は %3 にあります。</translation>
    </message>
    <message>
        <source>other bytes of the work memory that differ: %1</source>
        <translation>ワークメモリの他の異なるバイト: %1</translation>
    </message>
    <message>
        <source>diff: the output could not be written.</source>
        <translation>diff: 出力を書き込めませんでした。</translation>
    </message>
    <message>
        <source>%1; run &quot;ardentide-cli --help&quot; for the usage</source>
        <translation>%1。使い方は「ardentide-cli --help」で表示されます</translation>
    </message>
    <message>
        <source>Portrait:</source>
        <translation>肖像</translation>
    </message>
    <message>
        <source>General: Time: (hours)</source>
        <translation>全般: 時間:（時）</translation>
    </message>
    <message>
        <source>General: Time: (minutes)</source>
        <translation>全般: 時間:（分）</translation>
    </message>
    <message>
        <source>General: Money:</source>
        <translation>全般: 所持金:</translation>
    </message>
    <message>
        <source>General: Food:</source>
        <translation>全般: 食料:</translation>
    </message>
    <message>
        <source>General: Time/Age:</source>
        <translation>全般: 時代:</translation>
    </message>
    <message>
        <source>General: Battles:</source>
        <translation>全般: 戦闘数:</translation>
    </message>
    <message>
        <source>General: Have All Treasures:</source>
        <translation>全般: 宝箱すべて:</translation>
    </message>
    <message>
        <source>Skills: 0 Cless, 1 Mint, 2 Klarth, 3 Arche</source>
        <translation>技能: 0 Cless、1 Mint、2 Klarth、3 Arche</translation>
    </message>
    <message>
        <source>In Battle: Enemy #(N+1) HP: left box</source>
        <translation>戦闘中: 敵(N+1) HP: 左の欄</translation>
    </message>
    <message>
        <source>In Battle: Enemy #(N+1) HP: right box</source>
        <translation>戦闘中: 敵(N+1) HP: 右の欄</translation>
    </message>
    <message>
        <source>Item Editor: 0 keep, 1 all, 2 random, 3 clear</source>
        <translation>アイテム: 0 そのまま、1 すべて、2 ランダム、3 空にする</translation>
    </message>
    <message>
        <source>Chr#(N+1): Character:</source>
        <translation>仲間(N+1): キャラ:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Level:</source>
        <translation>仲間(N+1): レベル:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Name:</source>
        <translation>仲間(N+1): 名前:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HP: left box</source>
        <translation>仲間(N+1): HP: 左の欄</translation>
    </message>
    <message>
        <source>Chr#(N+1): HP: right box</source>
        <translation>仲間(N+1): HP: 右の欄</translation>
    </message>
    <message>
        <source>Chr#(N+1): TP: left box</source>
        <translation>仲間(N+1): TP: 左の欄</translation>
    </message>
    <message>
        <source>Chr#(N+1): TP: right box</source>
        <translation>仲間(N+1): TP: 右の欄</translation>
    </message>
    <message>
        <source>Chr#(N+1): ATK:</source>
        <translation>仲間(N+1): 攻撃:</translation>
    </message>
    <message>
        <source>Chr#(N+1): LUC:</source>
        <translation>仲間(N+1): 運:</translation>
    </message>
    <message>
        <source>Chr#(N+1): AGL:</source>
        <translation>仲間(N+1): 敏捷:</translation>
    </message>
    <message>
        <source>Chr#(N+1): CON:</source>
        <translation>仲間(N+1): 体力:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACY:</source>
        <translation>仲間(N+1): 命中:</translation>
    </message>
    <message>
        <source>Chr#(N+1): Exp.:</source>
        <translation>仲間(N+1): EXP:</translation>
    </message>
    <message>
        <source>Chr#(N+1): WEAP:</source>
        <translation>仲間(N+1): 武器:</translation>
    </message>
    <message>
        <source>Chr#(N+1): BODY:</source>
        <translation>仲間(N+1): 体:</translation>
    </message>
    <message>
        <source>Chr#(N+1): SHLD:</source>
        <translation>仲間(N+1): 盾:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HEAD:</source>
        <translation>仲間(N+1): 頭:</translation>
    </message>
    <message>
        <source>Chr#(N+1): HAND:</source>
        <translation>仲間(N+1): 腕:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACC1:</source>
        <translation>仲間(N+1): 装飾1:</translation>
    </message>
    <message>
        <source>Chr#(N+1): ACC2:</source>
        <translation>仲間(N+1): 装飾2:</translation>
    </message>
    <message>
        <source>text (%1 chars), kept in 0..%2</source>
        <translation>テキスト（%1 文字）、0..%2 に収める</translation>
    </message>
    <message>
        <source>text (%1 chars)</source>
        <translation>テキスト（%1 文字）</translation>
    </message>
    <message>
        <source>0..%1 or label</source>
        <translation>0..%1 またはラベル</translation>
    </message>
    <message>
        <source>Controls:</source>
        <translation>コントロール:</translation>
    </message>
    <message>
        <source>List labels:</source>
        <translation>リストのラベル:</translation>
    </message>
    <message>
        <source>  cboWEAP..ACC2  &quot;0-Nothing&quot; (0) to &quot;255-Steak&quot; (255), then the second bank,
                 &quot;0-Chicken&quot; (256) to &quot;63-Sorcerer&apos;s Ring&quot; (319)
</source>
        <translation>  cboWEAP..ACC2  &quot;0-Nothing&quot; (0) ～ &quot;255-Steak&quot; (255)、続いて第 2 バンク
                 &quot;0-Chicken&quot; (256) ～ &quot;63-Sorcerer&apos;s Ring&quot; (319)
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
        <translation>FILE には RetroArch で実行中のゲームも指定できます: retroarch://HOST[:PORT]
      （ポートは既定で 55355。RetroArch の network_cmd_enable をオンにしておく
      必要があります）。show はゲームを一瞬一時停止してワークメモリを読みます。
      set はゲームを一時停止し、メモリを $XDG_DATA_HOME/ardentide/live-backups に
      バックアップし、変わるバイトだけを書き込んで読み返し、ゲームを再開します。
      backups はそのバックアップを一覧し、restore は同じ名前の実行中のゲームに
      1 つを書き戻します。
</translation>
    </message>
    <message>
        <source>Stopped: there is not enough memory.</source>
        <translation>停止しました: メモリが足りません。</translation>
    </message>
    <message>
        <source>Stopped: %1.</source>
        <translation>停止しました: %1。</translation>
    </message>
    <message>
        <source>a name needs one letter at least</source>
        <translation>名前には 1 文字以上の英字が必要です</translation>
    </message>
    <message>
        <source>%1 is no letter the game shows in a name; it shows A-Z and a-z only</source>
        <translation>%1 はゲームが名前に表示する文字ではありません。表示できるのは A-Z と a-z のみです</translation>
    </message>
    <message>
        <source>letters A-Z a-z (1-%1)</source>
        <translation>英字 A-Z a-z（1-%1 文字）</translation>
    </message>
    <message>
        <source>Give --force to write it anyway.</source>
        <translation>それでも書き込むには --force を付けてください。</translation>
    </message>
    <message>
        <source>1 control differs, in %1</source>
        <translation>1 個のコントロールが異なる（%1）</translation>
    </message>
    <message>
        <source>%1 controls differ, in %2</source>
        <translation>%1 個のコントロールが異なる（%2）</translation>
    </message>
    <message>
        <source>%1; not in the backup: %2</source>
        <translation>%1; バックアップにない: %2</translation>
    </message>
    <message>
        <source>%1; not readable in the backup: %2</source>
        <translation>%1; バックアップで読めない: %2</translation>
    </message>
    <message>
        <source>Give --force to restore it anyway.</source>
        <translation>それでも復元するには --force を付けてください。</translation>
    </message>
    <message>
        <source>--force lets set and restore write a file that none of the states the editor reads
      recognises (one that is merely named like a save state), or restore such a
      backup. Without it they refuse (exit status 1), say what the file starts with,
      and write nothing. show only warns of such a file.
</source>
        <translation>--force  エディターが読むどの形式のステートとも認識されないファイル（名前だけが
      セーブステートのようなもの）に set と restore が書き込むこと、またはそのような
      バックアップを復元することを許します。指定がないと拒否し（終了ステータス 1）、
      ファイルの先頭を示し、何も書き込みません。show はそのようなファイルを警告
      するだけです。
</translation>
    </message>
    <message>
        <source>In an archive of several states, a backup is the whole archive: restore puts all
      of it back, and backups without --entry compares each state with the backup&apos;s
      state of the same name, counts the controls that differ together and names
      the states that differ.
</source>
        <translation>複数のステートを含むアーカイブでは、バックアップはアーカイブ全体です。restore は
      全体を戻し、--entry なしの backups は各ステートをバックアップ内の同じ名前の
      ステートと比べ、異なるコントロールを合わせて数え、異なるステートの名前を示します。
</translation>
    </message>
    <message>
        <source>a catalogue index 0..%1; 0 empties the entry</source>
        <translation>カタログ番号 0..%1 (0 で空にする)</translation>
    </message>
    <message>
        <source>Empty entries:</source>
        <translation>空のエントリ:</translation>
    </message>
    <message>
        <source>0..%1, 0 empties</source>
        <translation>0..%1 (0 で空)</translation>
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
        <translation>アイテム一覧 (ウィンドウの 表示 &gt; アイテム一覧) は itemList.1 から itemList.319 で、
1 から数えます。show は最後にこれを出します: 何かを持つエントリごとに 1 行、続けて空の
エントリの数。show --json は &quot;itemList&quot; として 319 個のオブジェクト {&quot;entry&quot;,
&quot;index&quot; (カタログ番号。空のエントリやカタログにないアイテムは null), &quot;item&quot;, &quot;flag&quot;
(保存された 2 バイト)} を出します。itemList.5=139 はエントリ 5 に 139-Excalibur を
「全アイテム入手」と同じ形で入れ、itemList.5=0 は空にします。指定しないエントリは
バイトをそのまま保ちます。optItem=1、2、3 は指定の後で一覧全体を書き直すので、
そちらが優先されます。
</translation>
    </message>
    <message>
        <source>View &gt; Item List: entry N</source>
        <translation>表示 &gt; アイテム一覧: エントリ N</translation>
    </message>
    <message>
        <source>%1: %2 %3; the file would keep %4</source>
        <translation>%1: %2 は%3。ファイルは %4 のままになります</translation>
    </message>
    <message>
        <source>%1: %2 %3; it would be stored as %4</source>
        <translation>%1: %2 は%3。%4 として保存されます</translation>
    </message>
    <message>
        <source>set --strict: nothing was written to %1, since not every value would be stored as typed.</source>
        <translation>set --strict: 入力どおりに保存されない値があるため、%1 には何も書き込んでいません。</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file; give the path of a save state.</source>
        <translation>%1 はフォルダーで、ファイルではありません。セーブステートのパスを指定してください。</translation>
    </message>
    <message>
        <source>%1 is a named pipe, not a file; give the path of a save state.</source>
        <translation>%1 は名前付きパイプで、ファイルではありません。セーブステートのパスを指定してください。</translation>
    </message>
    <message>
        <source>%1 is a device, not a file; give the path of a save state.</source>
        <translation>%1 はデバイスで、ファイルではありません。セーブステートのパスを指定してください。</translation>
    </message>
    <message>
        <source>%1 is a socket, not a file; give the path of a save state.</source>
        <translation>%1 はソケットで、ファイルではありません。セーブステートのパスを指定してください。</translation>
    </message>
    <message>
        <source>%1 is not a file; give the path of a save state.</source>
        <translation>%1 はファイルではありません。セーブステートのパスを指定してください。</translation>
    </message>
    <message>
        <source>%1 has no backup yet; each save that writes keeps one.</source>
        <translation>%1 にはまだバックアップがありません。書き込む保存のたびに 1 つ残ります。</translation>
    </message>
    <message>
        <source>%1 (catalogue index %2)</source>
        <translation>%1（カタログ番号 %2）</translation>
    </message>
    <message>
        <source>--strict makes set store every value as typed or nothing: where a box would keep its
      value or store another (a text that is not a number, out of range, not whole),
      set writes nothing, names each such value on standard error and exits with
      status 2. Without it, set stores what it can and warns (exit status 0).
</source>
        <translation>--strict  set はすべての値を入力どおりに保存するか、何も保存しません。ボックスが
      値をそのまま残すか別の値を保存する場合（数値でない、範囲外、整数でないテキスト）、
      set は何も書き込まず、その値をひとつずつ標準エラー出力に示し、ステータス 2 で
      終了します。--strict なしでは、set は保存できるものを保存して警告します
      （終了ステータス 0）。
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
        <translation>終了ステータス: 0 成功（diff: 同じ）、1 ファイル（または実行中のゲーム）を
読み込み・保存・復元できない、2 使い方の誤り（不明なコマンドやコントロール、範囲外
の番号、使えない値、長すぎるテキスト、引数の不足、複数ステートのアーカイブで
--entry がないか不明、入力どおりに保存されない値がある set --strict）、3 diff:
ステートが異なる。エラーのときはファイルを書き込みません。メッセージは標準エラー
出力に 1 行ずつ出ます。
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
        <translation>FILE には usb2snes サーバー（QUsb2Snes または SNI: 本体に挿したフラッシュ
      カートリッジ、またはエミュレーター）の向こうのゲームも指定できます:
      usb2snes://[HOST[:PORT]][/DEVICE]（localhost、ポート 23074、次に 8080。
      デバイスが 1 つならそれ、複数なら名前で指定）。このようなゲームは一時停止
      できないため、show は 2 回続けて読んだ値がすべて一致するまでワークメモリを
      読みます。set は上と同じようにバックアップし、変わるバイトだけを書き込み
      （カートリッジでは本体が次のフレームで実行するルーチンを使います）、
      読み返します。
</translation>
    </message>
    <message>
        <source>Nothing was written. Give --force to write it anyway.</source>
        <translation>何も書き込んでいません。それでも書き込むには --force を付けてください。</translation>
    </message>
    <message>
        <source>Restored %1 from %2.</source>
        <translation>%1 を %2 から復元しました。</translation>
    </message>
    <message>
        <source>      set likewise writes a state that seems another game&apos;s only with --force.
</source>
        <translation>      set も同様に、別のゲームのものらしいステートは --force を付けたときだけ
      書き込みます。
</translation>
    </message>
    <message>
        <source>%1 names several items for %2; give one of them by its number or label: %3</source>
        <translation>%1 は %2 の複数のアイテムの名前です。番号か表示名でどれか一つを指定してください: %3</translation>
    </message>
    <message>
        <source>list: unknown option &quot;%1&quot;</source>
        <translation>list: 不明なオプション &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No save state of Ardentide found: none of the folders searched exists.</source>
        <translation>Ardentide のセーブステートは見つかりませんでした：探したフォルダーはどれも存在しません。</translation>
    </message>
    <message>
        <source>No save state of Ardentide found in these folders:</source>
        <translation>次のフォルダーに Ardentide のセーブステートは見つかりませんでした：</translation>
    </message>
    <message>
        <source>list: the output could not be written.</source>
        <translation>list: 出力を書き込めませんでした。</translation>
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
        <translation>list  このコンピューターでエミュレーターがセーブステートを置くフォルダー（RetroArch、
      その Flatpak と Snap、Mednafen、Mesen 2、ZSNES のもの）と、指定した各 FOLDER の
      下（4 階層まで）から Ardentide のセーブステートを探し、1 件 1 行で新しい順に
      表示します：ファイルの時刻、プレイ時間、パーティー、形式、パス（.bsz の中の
      ステートはその名前も）。ステートでないファイルは先頭しか読まず、何も書き込み
      ません。--json では {&quot;path&quot;, &quot;entry&quot;（アーカイブ内のとき）, &quot;format&quot;,
      &quot;modified&quot;, &quot;playTime&quot;, &quot;playMinutes&quot;, &quot;party&quot;: 5 つの {&quot;character&quot;, &quot;level&quot;}}
      の配列を出力します。何も見つからなくても失敗ではなく（終了ステータス 0）、
      探した場所を表示します。
</translation>
    </message>
    <message>
        <source>Following %1: each value that changes is printed with its time. Ctrl+C ends.</source>
        <translation>%1 を追従中：変わった値を時刻付きで表示します。Ctrl+C で終了します。</translation>
    </message>
    <message>
        <source>Stopped following %1: %2</source>
        <translation>%1 の追従を終了しました：%2</translation>
    </message>
    <message>
        <source>--follow keeps show going after it printed FILE&apos;s values: about once a second it
      reads FILE again (a running game: one short pause in RetroArch, two agreeing
      reads behind usb2snes) and prints each value that changed, one line each with
      the time (&quot;22:41:05 txtMoney: &quot;1111&quot; -&gt; &quot;2222&quot;&quot;), until Ctrl+C ends it
      (exit status 0). When FILE can no longer be read it says why (exit status 1).
</source>
        <translation>--follow は show が FILE の値を表示したあとも続けます：約 1 秒ごとに FILE を読み直し
      （実行中のゲームでは RetroArch で短い一時停止 1 回、usb2snes では一致する 2 回の
      読み取り）、変わった値を 1 つずつ時刻付きで 1 行に表示します
      （&quot;22:41:05 txtMoney: &quot;1111&quot; -&gt; &quot;2222&quot;&quot;）。Ctrl+C で終了します（終了ステータス 0）。
      FILE が読めなくなったときは理由を示して終わります（終了ステータス 1）。
</translation>
    </message>
    <message>
        <source>a list index 0..%1, an entry&apos;s exact label or the name of one item</source>
        <translation>リストの番号 0..%1、項目の正確なラベル、またはアイテム一つの名前</translation>
    </message>
    <message>
        <source>0..%1, label or item name</source>
        <translation>0..%1、ラベルまたはアイテム名</translation>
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
        <translation>代入は、単独のコントロールなら NAME=VALUE、コントロール配列の要素なら
NAME.INDEX=VALUE と書きます。番号は 0 から数えます（txtLevel.0 は仲間1 の
レベル:）。入力欄は VALUE を最大文字数までテキストとして受け取り、その後は自分の
範囲を保ちます（txtCON.1=300 は 255 になります）。リストは番号か項目の正確な
ラベルを受け取ります（cboAge=1 または cboAge=1-Past）。装備のリスト（cboWEAP
から cboACC2）は、番号を除いたアイテム名も大文字・小文字を問わず受け取ります
（cboWEAP.0=excalibur は 139-Excalibur）。ただし、その名前を持つ項目がカタログに
一つだけの場合です。複数あるときは、set はそれらを挙げて何も書き込みません。
キャラクターを選ぶと、同じ呼び出しでそのパーティー枠の txtName を指定しない限り、
肖像と保存された名前が表示されます。optItem=2 はアイテム一覧を新たにランダムで
作ります。
</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::AboutDialog</name>
    <message>
        <source>About Ardentide Save State Editor</source>
        <translation>Ardentide セーブステートエディターについて</translation>
    </message>
    <message>
        <source>Important things:</source>
        <translation>大切なこと:</translation>
    </message>
    <message>
        <source>- Works with the English fan translation patch (100% translated) of the game.</source>
        <translation>- このゲームの英語ファン翻訳パッチ（100% 翻訳済み）に対応しています。</translation>
    </message>
    <message>
        <source>- Reads the save states of:</source>
        <translation>- 次のエミュレーターのセーブステートを読めます:</translation>
    </message>
    <message>
        <source>Programmed by: the Ardentide editor contributors</source>
        <translation>プログラム: Ardentide エディターの貢献者たち</translation>
    </message>
    <message>
        <source>Offsets by: the Ardentide editor contributors</source>
        <translation>オフセット調査: Ardentide エディターの貢献者たち</translation>
    </message>
    <message>
        <source>Bugtester: the Ardentide editor contributors</source>
        <translation>テスト: Ardentide エディターの貢献者たち</translation>
    </message>
    <message>
        <source>For more details, take a look at the Readme file.</source>
        <translation>詳しくは Readme ファイルをご覧ください。</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::BackupDialog</name>
    <message>
        <source>1 control</source>
        <translation>1 個のコントロール</translation>
    </message>
    <message>
        <source>%1 controls</source>
        <translation>%1 個のコントロール</translation>
    </message>
    <message>
        <source>Other bytes of the work memory that differ: %1</source>
        <translation>ワークメモリの他の異なるバイト: %1</translation>
    </message>
    <message>
        <source>Restore Backup - %1</source>
        <translation>バックアップから復元 - %1</translation>
    </message>
    <message>
        <source>Backups of %1, newest first. Restoring one keeps the file&apos;s present content as a backup too, so it can be undone.</source>
        <translation>%1 のバックアップ（新しい順）。復元するとファイルの現在の内容もバックアップされるので、元に戻せます。</translation>
    </message>
    <message>
        <source>Taken</source>
        <translation>取得日時</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Differs from the file in</source>
        <translation>ファイルとの違い</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>復元(&amp;R)</translation>
    </message>
    <message>
        <source>not readable as a save state</source>
        <translation>セーブステートとして読めません</translation>
    </message>
    <message>
        <source>The backup holds what the file holds now.</source>
        <translation>バックアップの内容は現在のファイルと同じです。</translation>
    </message>
    <message>
        <source>This file now -&gt; the backup:
</source>
        <translation>現在のファイル -&gt; バックアップ:
</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>This file has no backup yet: one is kept at every save.</source>
        <translation>このファイルにはまだバックアップがありません。保存するたびに 1 つ作られます。</translation>
    </message>
    <message>
        <source>does not hold %1</source>
        <translation>%1 を含みません</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::CharacterPanel</name>
    <message>
        <source>&amp;WEAP:</source>
        <translation>武器(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;BODY:</source>
        <translation>体(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;SHLD:</source>
        <translation>盾(&amp;S)</translation>
    </message>
    <message>
        <source>HEA&amp;D:</source>
        <translation>頭(&amp;D)</translation>
    </message>
    <message>
        <source>H&amp;AND:</source>
        <translation>腕(&amp;A)</translation>
    </message>
    <message>
        <source>ACC&amp;1:</source>
        <translation>装飾1(&amp;1)</translation>
    </message>
    <message>
        <source>ACC&amp;2:</source>
        <translation>装飾2(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;Character:</source>
        <translation>キャラ(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Level:</source>
        <translation>レベル(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名前(&amp;N)</translation>
    </message>
    <message>
        <source>H&amp;P:</source>
        <translation>H&amp;P</translation>
    </message>
    <message>
        <source>&amp;TP:</source>
        <translation>&amp;TP</translation>
    </message>
    <message>
        <source>AT&amp;K:</source>
        <translation>攻撃(&amp;K)</translation>
    </message>
    <message>
        <source>L&amp;UC:</source>
        <translation>運(&amp;U)</translation>
    </message>
    <message>
        <source>A&amp;GL:</source>
        <translation>敏捷(&amp;G)</translation>
    </message>
    <message>
        <source>C&amp;ON:</source>
        <translation>体力(&amp;O)</translation>
    </message>
    <message>
        <source>AC&amp;Y:</source>
        <translation>命中(&amp;Y)</translation>
    </message>
    <message>
        <source>E&amp;xp.:</source>
        <translation>E&amp;XP</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>肖像</translation>
    </message>
    <message>
        <source>No character</source>
        <translation>キャラなし</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::CompareDialog</name>
    <message>
        <source>Compare With - %1</source>
        <translation>比較 - %1</translation>
    </message>
    <message>
        <source>%1 and %2 hold the same values.</source>
        <translation>%1 と %2 の値は同じです。</translation>
    </message>
    <message>
        <source>Controls that differ: %1.</source>
        <translation>異なるコントロール: %1。</translation>
    </message>
    <message>
        <source>Other bytes of the work memory that differ: %1.</source>
        <translation>ワークメモリの他の異なるバイト: %1。</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>コントロール</translation>
    </message>
    <message>
        <source>This file</source>
        <translation>このファイル</translation>
    </message>
    <message>
        <source>Other file</source>
        <translation>他のファイル</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ConnectDialog</name>
    <message>
        <source>&amp;Host:</source>
        <translation>ホスト(&amp;H):</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>ポート(&amp;P):</translation>
    </message>
    <message>
        <source>RetroArch must run the game with its network commands on: in retroarch.cfg, network_cmd_enable = &quot;true&quot; (port: network_cmd_port, 55355 unless changed). A save pauses the game for a moment, keeps a backup of its memory and checks every byte it writes.</source>
        <translation>RetroArch でネットワークコマンドを有効にしてゲームを実行する必要があります: retroarch.cfg で network_cmd_enable = &quot;true&quot;（ポート: network_cmd_port、変更していなければ 55355）。保存のときはゲームを一瞬一時停止し、メモリをバックアップして、書き込んだバイトをすべて確認します。</translation>
    </message>
    <message>
        <source>&amp;Connect</source>
        <translation>接続(&amp;C)</translation>
    </message>
    <message>
        <source>Connect to a Running Game</source>
        <translation>実行中のゲームに接続</translation>
    </message>
    <message>
        <source>Where the game runs</source>
        <translation>ゲームの実行場所</translation>
    </message>
    <message>
        <source>&amp;RetroArch</source>
        <translation>RetroArch(&amp;R)</translation>
    </message>
    <message>
        <source>A &amp;usb2snes server (QUsb2Snes, SNI): a cartridge or an emulator</source>
        <translation>usb2snes サーバー（QUsb2Snes、SNI）: カートリッジまたはエミュレーター(&amp;U)</translation>
    </message>
    <message>
        <source>Automatic (%1, then %2)</source>
        <translation>自動（%1、次に %2）</translation>
    </message>
    <message>
        <source>The only one the server offers</source>
        <translation>サーバーにある唯一のデバイス</translation>
    </message>
    <message>
        <source>&amp;List Devices</source>
        <translation>デバイス一覧(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Device:</source>
        <translation>デバイス(&amp;D):</translation>
    </message>
    <message>
        <source>QUsb2Snes or SNI must run, with the cartridge or the emulator connected to it; List Devices shows what it offers. A save keeps a backup of the game&apos;s memory, writes only what changed and reads it back. The game is not paused: if its values move, pause it in the game for a moment.</source>
        <translation>QUsb2Snes か SNI を起動し、カートリッジかエミュレーターを接続しておく必要があります。デバイス一覧で接続先が分かります。保存するとゲームのメモリをバックアップし、変わった部分だけを書き込んで読み返します。ゲームは一時停止されません。値が動く場合は、ゲーム内で少しの間一時停止してください。</translation>
    </message>
    <message>
        <source>%1 is no host name: it may hold only letters, digits, &quot;.&quot;, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>%1 はホスト名ではありません: 使えるのは英字、数字、「.」「-」「_」だけです。</translation>
    </message>
    <message>
        <source>Asking %1 for its devices... (Esc stops)</source>
        <translation>%1 にデバイスを問い合わせています...（Esc で中止）</translation>
    </message>
    <message>
        <source>Cannot list the devices: %1</source>
        <translation>デバイスの一覧を取得できません: %1</translation>
    </message>
    <message>
        <source>The server offers no device: connect the cartridge or start the game in the emulator, then list the devices again.</source>
        <translation>サーバーにデバイスがありません。カートリッジを接続するかエミュレーターでゲームを起動してから、もう一度デバイス一覧を取得してください。</translation>
    </message>
    <message>
        <source>The server offers one device: %1.</source>
        <translation>サーバーにはデバイスが 1 つあります: %1。</translation>
    </message>
    <message numerus="yes">
        <source>The server offers %n devices: pick one.</source>
        <translation>
            <numerusform>サーバーには %n 個のデバイスがあります。1 つ選んでください。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ControlCaption</name>
    <message>
        <source>%1 (left)</source>
        <comment>the left of two boxes of one value</comment>
        <translation>%1（左）</translation>
    </message>
    <message>
        <source>%1 (right)</source>
        <comment>the right of two boxes of one value</comment>
        <translation>%1（右）</translation>
    </message>
    <message>
        <source>%1 (hours)</source>
        <comment>the play time&apos;s first box</comment>
        <translation>%1（時）</translation>
    </message>
    <message>
        <source>%1 (minutes)</source>
        <comment>the play time&apos;s second box</comment>
        <translation>%1（分）</translation>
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
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>ファイルを読み直す(&amp;R)</translation>
    </message>
    <message>
        <source>Restore &amp;Backup...</source>
        <translation>バックアップから復元(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Compare With...</source>
        <translation>比較(&amp;C)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Topics</source>
        <translation>トピック(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>The file has changed on disk.</source>
        <translation>ファイルがディスク上で変更されました。</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>読み込み直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cannot restore</source>
        <translation>復元できません</translation>
    </message>
    <message>
        <source>Restored. Backup of the replaced content: %1</source>
        <translation>復元しました。置き換えた内容のバックアップ: %1</translation>
    </message>
    <message>
        <source>Cannot compare</source>
        <translation>比較できません</translation>
    </message>
    <message>
        <source>Press F1</source>
        <translation>F1 キー</translation>
    </message>
    <message>
        <source>Please press F1 instead.</source>
        <translation>代わりに F1 キーを押してください。</translation>
    </message>
    <message>
        <source>Chr#%1</source>
        <translation>仲間%1</translation>
    </message>
    <message>
        <source>Ardentide Save State Editor v1.1</source>
        <translation>Ardentide セーブステートエディター v1.1</translation>
    </message>
    <message>
        <source>Read from %1 at %2. F5 reads again.</source>
        <translation>%2 に %1 から読み込みました。F5 で再読み込み。</translation>
    </message>
    <message>
        <source>

Restore the backup anyway?</source>
        <translation>

それでもバックアップを復元しますか？</translation>
    </message>
    <message>
        <source>Restore anyway</source>
        <translation>それでも復元</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Stop waiting (Esc)</source>
        <translation>待つのをやめる (Esc)</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was restored.</source>
        <translation>キャンセルしました。何も復元していません。</translation>
    </message>
    <message>
        <source>Check the game</source>
        <translation>ゲームを確認してください</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was compared.</source>
        <translation>キャンセルしました。何も比較していません。</translation>
    </message>
    <message>
        <source>All save states (%1)</source>
        <translation>すべてのセーブステート (%1)</translation>
    </message>
    <message>
        <source>&amp;Item List...</source>
        <translation>アイテム一覧(&amp;I)...</translation>
    </message>
    <message>
        <source>General and party slots</source>
        <comment>the tab strip, to a screen reader</comment>
        <translation>全般とパーティの枠</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>取り消し(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>すべて選択(&amp;A)</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>最近使ったファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>ファイルが見つかりません</translation>
    </message>
    <message>
        <source>%1 no longer exists. It has been taken off the recent files.</source>
        <translation>%1 はもう存在しません。最近使ったファイルの一覧から外しました。</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
    <message>
        <source>Co&amp;nnect to a Running Game...</source>
        <translation>実行中のゲームに接続(&amp;N)...</translation>
    </message>
    <message>
        <source>Check the file</source>
        <translation>ファイルを確認してください</translation>
    </message>
    <message>
        <source>Restored.</source>
        <translation>復元しました。</translation>
    </message>
    <message>
        <source>&amp;Zoom In</source>
        <translation>拡大(&amp;Z)</translation>
    </message>
    <message>
        <source>Zoom Ou&amp;t</source>
        <translation>縮小(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>No save state is open. Drop one on this window, or pick File &gt; Load (Ctrl+O). States of %1 are read.</source>
        <translation>セーブステートが開かれていません。このウィンドウにドロップするか、ファイル &gt; 読み込み (Ctrl+O) を選んでください。%1 のステートを読み込めます。</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the emulators&apos; names</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>F&amp;ind Save States...</source>
        <translation>セーブステートを検索(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Follow the Game</source>
        <translation>ゲームに追従(&amp;G)</translation>
    </message>
    <message>
        <source>Find Save States...</source>
        <translation>セーブステートを検索...</translation>
    </message>
    <message>
        <source>Lists the states of the game in the emulators&apos; folders (Ctrl+Shift+F)</source>
        <translation>エミュレーターのフォルダーにあるこのゲームのセーブステートを一覧にします (Ctrl+Shift+F)</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::FindStatesDialog</name>
    <message>
        <source>Find Save States</source>
        <translation>セーブステートを検索</translation>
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
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>保存日時</translation>
    </message>
    <message>
        <source>Play Time</source>
        <translation>プレイ時間</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>パーティー</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Cancel Search</source>
        <translation>検索を中止(&amp;C)</translation>
    </message>
    <message>
        <source>Folders searched:</source>
        <translation>検索するフォルダー：</translation>
    </message>
    <message>
        <source>&amp;Add Folder...</source>
        <translation>フォルダーを追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove Folder</source>
        <translation>フォルダーを削除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Search Again</source>
        <translation>再検索(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Searching: %1 files looked at, %2 states found...</source>
        <translation>検索中：%1 個のファイルを確認、%2 件のステートを発見...</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>No save state of Ardentide found in the folders below. Add the folder where your emulator keeps its states.</source>
        <translation>下のフォルダーに Ardentide のセーブステートは見つかりませんでした。エミュレーターがステートを置くフォルダーを追加してください。</translation>
    </message>
    <message>
        <source>Search cancelled; states found so far: %1.</source>
        <translation>検索を中止しました。ここまでに見つかったステート：%1 件。</translation>
    </message>
    <message>
        <source>States found: %1, newest first. Double-click one or press Enter to open it.</source>
        <translation>見つかったステート：%1 件（新しい順）。ダブルクリックか Enter で開きます。</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::GameFollower</name>
    <message>
        <source>Stopped following the game: %1 The values shown are those read last; File &gt; Revert reads it again.</source>
        <translation>ゲームの追従を終了しました：%1 表示中の値は最後に読み取ったものです。ファイル &gt; 元に戻す で読み直せます。</translation>
    </message>
    <message>
        <source>%1 (the game: %2)</source>
        <translation>%1（ゲーム側：%2）</translation>
    </message>
    <message>
        <source>The game changed this to %1; your value stays and is what Save writes.</source>
        <translation>ゲームがこの値を %1 に変えました。入力した値はそのまま残り、保存で書き込まれます。</translation>
    </message>
    <message>
        <source>The game changed values you are editing; yours stay: %1</source>
        <translation>編集中の値をゲームが変えました。入力した値はそのまま残ります：%1</translation>
    </message>
    <message>
        <source>At %1 the game changed: %2</source>
        <translation>%1 にゲームが変えた値：%2</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::GeneralPanel</name>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>T&amp;ime:</source>
        <translation>時間(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Money:</source>
        <translation>所持金(&amp;M)</translation>
    </message>
    <message>
        <source>F&amp;ood:</source>
        <translation>食料(&amp;O)</translation>
    </message>
    <message>
        <source>Time/&amp;Age:</source>
        <translation>時代(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Battles:</source>
        <translation>戦闘数(&amp;B)</translation>
    </message>
    <message>
        <source>Have All &amp;Treasures:</source>
        <translation>宝箱すべて(&amp;T)</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>技能</translation>
    </message>
    <message>
        <source>All Skills for Cless</source>
        <translation>Cless の技をすべて</translation>
    </message>
    <message>
        <source>All Mana for Mint</source>
        <translation>Mint の法術をすべて</translation>
    </message>
    <message>
        <source>All Summons for Klarth</source>
        <translation>Klarth の召喚をすべて</translation>
    </message>
    <message>
        <source>All Spells for Arche</source>
        <translation>Arche の魔術をすべて</translation>
    </message>
    <message>
        <source>In Battle</source>
        <translation>戦闘中</translation>
    </message>
    <message>
        <source>Enemy #&amp;%1 HP:</source>
        <translation>敵%1 HP(&amp;%1)</translation>
    </message>
    <message>
        <source>Item Editor</source>
        <translation>アイテム</translation>
    </message>
    <message>
        <source>Keep it as it is</source>
        <translation>そのまま</translation>
    </message>
    <message>
        <source>Have Every Item</source>
        <translation>全アイテム入手</translation>
    </message>
    <message>
        <source>Create Random List</source>
        <translation>ランダムに作成</translation>
    </message>
    <message>
        <source>Clear the entire List</source>
        <translation>一覧を空にする</translation>
    </message>
    <message>
        <source>every item listed</source>
        <translation>全アイテムを一覧に</translation>
    </message>
    <message>
        <source>a random item list</source>
        <translation>ランダムなアイテム一覧</translation>
    </message>
    <message>
        <source>the item list cleared</source>
        <translation>アイテム一覧を空に</translation>
    </message>
    <message>
        <source>every treasure taken</source>
        <translation>宝箱をすべて入手</translation>
    </message>
    <message>
        <source>all skills for Cless</source>
        <translation>Cless の技をすべて</translation>
    </message>
    <message>
        <source>all mana for Mint</source>
        <translation>Mint の法術をすべて</translation>
    </message>
    <message>
        <source>all summons for Klarth</source>
        <translation>Klarth の召喚をすべて</translation>
    </message>
    <message>
        <source>all spells for Arche</source>
        <translation>Arche の魔術をすべて</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the orders a save carried out</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::HelpWindow</name>
    <message>
        <source>Ardentide Save State Editor Help</source>
        <translation>Ardentide セーブステートエディター ヘルプ</translation>
    </message>
    <message>
        <source>This help is not translated yet; it follows in English.</source>
        <translation>このヘルプはまだ翻訳されていないため、英語で表示します。</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ItemListDialog</name>
    <message>
        <source>Item List</source>
        <translation>アイテム一覧</translation>
    </message>
    <message>
        <source>Item list #%1</source>
        <translation>アイテム一覧 %1 番</translation>
    </message>
    <message>
        <source>On saving, the Item Editor&apos;s choice &quot;%1&quot; rewrites the whole list, these entries included.</source>
        <translation>「%1」を選んだまま保存すると一覧全体が書き直され、ここでの変更も上書きされます。</translation>
    </message>
    <message>
        <source>Item list</source>
        <translation>アイテム一覧</translation>
    </message>
    <message>
        <source>Empty the entry</source>
        <translation>エントリを空にする</translation>
    </message>
    <message>
        <source>&amp;Item:</source>
        <translation>アイテム(&amp;I):</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>アイテム</translation>
    </message>
    <message>
        <source>The item of entry %1</source>
        <translation>エントリ %1 のアイテム</translation>
    </message>
    <message>
        <source>Part of an item&apos;s name</source>
        <translation>アイテム名の一部</translation>
    </message>
    <message>
        <source>Find entries</source>
        <translation>項目を検索</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>検索(&amp;F):</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::ItemListModel</name>
    <message>
        <source>(empty)</source>
        <translation>(空)</translation>
    </message>
    <message>
        <source>Unknown: item %1 of the second bank</source>
        <translation>不明: 第 2 バンクのアイテム %1</translation>
    </message>
    <message>
        <source>Entry %1: %2, flag %3</source>
        <translation>エントリ %1: %2、フラグ %3</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>アイテム</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>フラグ</translation>
    </message>
</context>
<context>
    <name>ardentide::ui::Waiter</name>
    <message>
        <source>Reading the running game at %1...</source>
        <translation>%1 で実行中のゲームを読み込んでいます...</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>%1 を読み込んでいます...</translation>
    </message>
    <message>
        <source>Writing into the running game at %1...</source>
        <translation>%1 で実行中のゲームに書き込んでいます...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 を保存しています...</translation>
    </message>
    <message>
        <source>Putting the backup back into the running game at %1...</source>
        <translation>%1 で実行中のゲームにバックアップを戻しています...</translation>
    </message>
    <message>
        <source>Restoring %1 from its backup...</source>
        <translation>%1 をバックアップから復元しています...</translation>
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
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Drop a save state here, or press Load.</source>
        <translation>セーブステートをここにドロップするか、「読み込み」を押してください。</translation>
    </message>
    <message>
        <source>Drop a save state here to open it.</source>
        <translation>ここにセーブステートをドロップすると開きます。</translation>
    </message>
    <message>
        <source>The editor could not start: %1</source>
        <translation>エディターを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>Saved into %1.</source>
        <translation>%1 に保存しました。</translation>
    </message>
    <message>
        <source>Saved into %1. Carried out: %2.</source>
        <translation>%1 に保存しました。実行: %2。</translation>
    </message>
    <message>
        <source>Saved. The browser downloads %1.</source>
        <translation>保存しました。ブラウザーが %1 をダウンロードします。</translation>
    </message>
    <message>
        <source>Saved. Carried out: %1. The browser downloads %2.</source>
        <translation>保存しました。実行: %1。ブラウザーが %2 をダウンロードします。</translation>
    </message>
    <message>
        <source>the browser did not allow the page to write into it</source>
        <translation>ブラウザーがページによる書き込みを許可しませんでした</translation>
    </message>
    <message>
        <source>Saved as a download</source>
        <translation>ダウンロードとして保存</translation>
    </message>
    <message>
        <source>The page cannot write into the file it opened here, so each save is downloaded: put the downloaded %1 in place of the file you opened.</source>
        <translation>ここではページが開いたファイルに書き込めないため、保存のたびにダウンロードされます。ダウンロードした %1 を、開いたファイルと置き換えてください。</translation>
    </message>
    <message>
        <source>Connect...</source>
        <translation>接続...</translation>
    </message>
    <message>
        <source>Connect to a usb2snes server</source>
        <translation>usb2snes サーバーに接続</translation>
    </message>
    <message>
        <source>The game runs on a console with a flash cartridge, or in an emulator, behind QUsb2Snes or SNI on this computer. Pause it before you load or save.</source>
        <translation>ゲームはフラッシュカートリッジを挿した本体、またはエミュレーターで、この PC の QUsb2Snes か SNI の向こうで動いています。読み込みや保存の前に一時停止してください。</translation>
    </message>
    <message>
        <source>QUsb2Snes and SNI</source>
        <translation>QUsb2Snes と SNI</translation>
    </message>
    <message>
        <source>older servers</source>
        <translation>古いサーバー</translation>
    </message>
    <message>
        <source>The port is %1 for QUsb2Snes and SNI, %2 for older servers.</source>
        <translation>ポートは QUsb2Snes と SNI なら %1、古いサーバーなら %2 です。</translation>
    </message>
    <message>
        <source>Which device?</source>
        <translation>どのデバイスですか?</translation>
    </message>
    <message>
        <source>The server has several devices. Open the game on which one?</source>
        <translation>サーバーには複数のデバイスがあります。どのデバイスのゲームを開きますか?</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>Reading the game on %1...</source>
        <translation>%1 のゲームを読み込んでいます...</translation>
    </message>
    <message>
        <source>Saving into %1...</source>
        <translation>%1 に保存しています...</translation>
    </message>
    <message>
        <source>Download the memory as it was</source>
        <translation>元のメモリをダウンロード</translation>
    </message>
    <message>
        <source>The game&apos;s memory as it was is offered as a download, %1; %2 puts it back.</source>
        <translation>ゲームの元のメモリはダウンロード %1 として用意してあります。%2 で元に戻せます。</translation>
    </message>
    <message>
        <source>the browser could not connect (is QUsb2Snes or SNI running, on this port?)</source>
        <translation>ブラウザーが接続できませんでした（QUsb2Snes か SNI がこのポートで起動していますか?）</translation>
    </message>
    <message>
        <source>it sent more bytes than were asked for</source>
        <translation>要求より多くのバイトが送られてきました</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>検索:</translation>
    </message>
    <message>
        <source>Part of an item&apos;s name</source>
        <translation>アイテム名の一部</translation>
    </message>
    <message>
        <source>No item&apos;s name holds %1.</source>
        <translation>%1 を含むアイテム名はありません。</translation>
    </message>
    <message>
        <source>Open Folder...</source>
        <translation>フォルダーを開く...</translation>
    </message>
    <message>
        <source>it closed the connection as it opened, as it does for a page it does not trust yet: allow this page in the server&apos;s window (QUsb2Snes asks once), then Connect again</source>
        <translation>まだ信頼していないページに対して行うように、接続を開いた直後に閉じました。サーバーのウィンドウでこのページを許可してから(QUsb2Snes は一度だけ尋ねます)、もう一度接続してください</translation>
    </message>
    <message>
        <source>Stopped following the game: %1 The values shown are those read last; Revert reads it again.</source>
        <translation>ゲームの追従を終了しました：%1 表示中の値は最後に読み取ったものです。「ファイルを読み直す」で読み直せます。</translation>
    </message>
</context>
<context>
    <name>io</name>
    <message>
        <source>*.zst, *.zs1 to *.zs9</source>
        <translation>*.zst、*.zs1～*.zs9</translation>
    </message>
    <message>
        <source>Zsnes Save State Files</source>
        <translation>ZSNES セーブステート</translation>
    </message>
    <message>
        <source>*.000 to *.009, *.frz, *.oops</source>
        <translation>*.000～*.009、*.frz、*.oops</translation>
    </message>
    <message>
        <source>Snes9x Save States</source>
        <translation>Snes9x セーブステート</translation>
    </message>
    <message>
        <source>compressed or plain</source>
        <translation>圧縮・非圧縮</translation>
    </message>
    <message>
        <source>*.state, *.state1 to *.state999, *.state.auto, *.state.bak</source>
        <translation>*.state、*.state1～*.state999、*.state.auto、*.state.bak</translation>
    </message>
    <message>
        <source>RetroArch Save States</source>
        <translation>RetroArch セーブステート</translation>
    </message>
    <message>
        <source>Snes9x, bsnes and bsnes-mercury cores</source>
        <translation>Snes9x・bsnes・bsnes-mercury コア</translation>
    </message>
    <message>
        <source>bsnes Save States</source>
        <translation>bsnes セーブステート</translation>
    </message>
    <message>
        <source>v115 and later</source>
        <translation>v115 以降</translation>
    </message>
    <message>
        <source>Mesen 2 Save States</source>
        <translation>Mesen 2 セーブステート</translation>
    </message>
    <message>
        <source>Cannot save %1: the backup of the game&apos;s memory could not be written (%2: %3). Nothing was written to the game.</source>
        <translation>%1 を保存できません: ゲームのメモリのバックアップを書き込めませんでした（%2: %3）。ゲームには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot restore %1: the backup of the game&apos;s memory could not be written (%2: %3). Nothing was written to the game.</source>
        <translation>%1 を復元できません: ゲームのメモリのバックアップを書き込めませんでした（%2: %3）。ゲームには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot save %1: its backup could not be written (%2: %3). The file was not changed.</source>
        <translation>%1 を保存できません: バックアップを書き込めませんでした（%2: %3）。ファイルは変更していません。</translation>
    </message>
    <message>
        <source>Cannot restore %1: its backup could not be written (%2: %3). The file was not changed.</source>
        <translation>%1 を復元できません: バックアップを書き込めませんでした（%2: %3）。ファイルは変更していません。</translation>
    </message>
    <message>
        <source>Cannot load %1: the file is too short to be a save state of the game (%2 bytes; at least %3 expected).</source>
        <translation>%1 を読み込めません: ファイルが短すぎてこのゲームのセーブステートではありません（%2 バイト、%3 バイト以上が必要）。</translation>
    </message>
    <message>
        <source>the stored name of character %1 (%2) does not start with a letter</source>
        <translation>キャラクター %1（%2）の保存された名前が文字で始まっていません</translation>
    </message>
    <message>
        <source>none of the five party slots holds one of the seven characters</source>
        <translation>5 つのパーティー枠のどれにも 7 人のキャラクターのいずれもいません</translation>
    </message>
    <message>
        <source>%1 may not be a save state of Ardentide: %2. Saving would write the game&apos;s values into it.</source>
        <translation>%1 は Ardentide のセーブステートではないかもしれません: %2。保存するとゲームの値が書き込まれます。</translation>
    </message>
    <message>
        <source>Cannot load %1: %2: %3.</source>
        <translation>%1 を読み込めません: %2: %3。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup cannot be read (%3). Nothing was written.</source>
        <translation>%1 を %2 から復元できません: バックアップを読めません（%3）。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the file cannot be read (%3). Nothing was written.</source>
        <translation>%1 を %2 から復元できません: ファイルを読めません（%3）。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is no save state the editor reads. Nothing was written.</source>
        <translation>%1 を %2 から復元できません: バックアップはエディターが読めるセーブステートではありません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is another kind of state (%3) than the file (%4). Nothing was written.</source>
        <translation>%1 を %2 から復元できません: バックアップ（%3）はファイル（%4）と別の種類のステートです。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. Nothing was written.</source>
        <translation>%1 を保存できません: %2。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is now too short to be a save state (%2 bytes). The file was not changed.</source>
        <translation>%1 を保存できません: ファイルが短くなり、セーブステートではなくなっています（%2 バイト）。ファイルは変更していません。</translation>
    </message>
    <message>
        <source>%1 has changed on disk since it was loaded.</source>
        <translation>%1 は読み込んだ後にディスク上で変更されています。</translation>
    </message>
    <message>
        <source>Cannot save %1: %2: %3. Nothing was written.</source>
        <translation>%1 を保存できません: %2: %3。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot load %1: %2.</source>
        <translation>%1 を読み込めません: %2。</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ファイルではありません</translation>
    </message>
    <message>
        <source>Cannot save %1: %2.</source>
        <translation>%1 を保存できません: %2。</translation>
    </message>
    <message>
        <source>Cannot save %1: it is not a file.</source>
        <translation>%1 を保存できません: ファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is read-only.</source>
        <translation>%1 を保存できません: ファイルは読み取り専用です。</translation>
    </message>
    <message>
        <source>Cannot save %1: %2. The file was not changed.</source>
        <translation>%1 を保存できません: %2。ファイルは変更していません。</translation>
    </message>
    <message>
        <source>cannot set the permissions of the temporary file (%1)</source>
        <translation>一時ファイルのアクセス権を設定できません（%1）</translation>
    </message>
    <message>
        <source>cannot set the owner of the temporary file (%1)</source>
        <translation>一時ファイルの所有者を設定できません（%1）</translation>
    </message>
    <message>
        <source>writing failed (%1)</source>
        <translation>書き込みに失敗しました（%1）</translation>
    </message>
    <message>
        <source>flushing to disk failed (%1)</source>
        <translation>ディスクへの書き出しに失敗しました（%1）</translation>
    </message>
    <message>
        <source>renaming the temporary file failed (%1)</source>
        <translation>一時ファイルの名前を変更できませんでした（%1）</translation>
    </message>
    <message>
        <source>cannot create a temporary file beside it (%1)</source>
        <translation>同じフォルダーに一時ファイルを作成できません（%1）</translation>
    </message>
    <message>
        <source>%1 Nothing was written to the game.</source>
        <translation>%1 ゲームには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>%1 Written before that (%2 of %3 changed ranges): %4.</source>
        <translation>%1 それまでに書き込んだもの（変更された %3 範囲のうち %2）: %4。</translation>
    </message>
    <message>
        <source>the bytes written could not be read back: %1</source>
        <translation>書き込んだバイトを読み戻せませんでした: %1</translation>
    </message>
    <message>
        <source>the game holds other bytes at %1 than were written.</source>
        <translation>ゲームの %1 には書き込んだものと違うバイトがあります。</translation>
    </message>
    <message>
        <source>The game is left paused. Its memory as it was is kept in %1; %2 (or File &gt; Restore Backup) puts it back.</source>
        <translation>ゲームは一時停止したままです。元のメモリは %1 に保存してあります。%2（または ファイル &gt; バックアップから復元）で元に戻せます。</translation>
    </message>
    <message>
        <source>Cannot load %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2. Nothing was written.</source>
        <translation>%1 に保存できません: %2。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2 Nothing was written to the game.</source>
        <translation>%1 に保存できません: %2 ゲームには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2: %3. Nothing was written to the game.</source>
        <translation>%1 に保存できません: %2: %3。ゲームには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2. Nothing was written to the game.</source>
        <translation>%1 に保存できません: %2。ゲームには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot save to %1: %2 %3</source>
        <translation>%1 に保存できません: %2 %3</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3. Nothing was written.</source>
        <translation>%1 を %2 から復元できません: %3。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is no copy of a running game&apos;s memory (those are in %3). Nothing was written.</source>
        <translation>%1 を %2 から復元できません: バックアップは実行中のゲームのメモリのコピーではありません（それらは %3 にあります）。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3 Nothing was written to the game.</source>
        <translation>%1 を %2 から復元できません: %3 ゲームには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup holds the memory of %3, but RetroArch runs %4. Nothing was written to the game.</source>
        <translation>%1 を %2 から復元できません: バックアップは %3 のメモリですが、RetroArch は %4 を実行しています。ゲームには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3 %4</source>
        <translation>%1 を %2 から復元できません: %3 %4</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>数値ではありません</translation>
    </message>
    <message>
        <source>is out of range %1..%2</source>
        <translation>範囲 %1..%2 の外です</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>整数ではありません</translation>
    </message>
    <message>
        <source>was not stored as typed</source>
        <translation>入力どおりに保存されませんでした</translation>
    </message>
    <message>
        <source>belongs to no character, as the slot holds none</source>
        <translation>このパーティー枠にはキャラクターがいないため、どのキャラクターの名前にもなりません</translation>
    </message>
    <message>
        <source>was not stored: slot %1 shows the same character, and its name is the one stored</source>
        <translation>保存されませんでした: パーティー枠 %1 に同じキャラクターがいて、そちらの名前が保存されています</translation>
    </message>
    <message>
        <source>%1: %2 %3; kept %4</source>
        <translation>%1: %2 は%3。%4 のままです</translation>
    </message>
    <message>
        <source>%1: %2 %3; stored %4</source>
        <translation>%1: %2 は%3。%4 を保存しました</translation>
    </message>
    <message>
        <source>Cannot resume %1: %2.</source>
        <translation>%1 を再開できません: %2。</translation>
    </message>
    <message>
        <source>RetroArch on %1</source>
        <translation>%1 の RetroArch</translation>
    </message>
    <message>
        <source>%1 cannot be reached: %2.</source>
        <translation>%1 に接続できません: %2。</translation>
    </message>
    <message>
        <source>%1 gave no answer to %2 (its last reply: &quot;%3&quot;).</source>
        <translation>%1 は %2 に応答しませんでした (最後の応答: 「%3」)。</translation>
    </message>
    <message>
        <source>%1 did not answer (nothing listens on that port); is network_cmd_enable on?</source>
        <translation>%1 から応答がありません (そのポートで待ち受けているものがありません)。network_cmd_enable は有効ですか?</translation>
    </message>
    <message>
        <source>%1 did not answer; is network_cmd_enable on?</source>
        <translation>%1 から応答がありません。network_cmd_enable は有効ですか?</translation>
    </message>
    <message>
        <source>%1 did not pause the game.</source>
        <translation>%1 はゲームを一時停止しませんでした。</translation>
    </message>
    <message>
        <source>%1 did not resume the game.</source>
        <translation>%1 はゲームを再開しませんでした。</translation>
    </message>
    <message>
        <source>%1 runs no game.</source>
        <translation>%1 はゲームを実行していません。</translation>
    </message>
    <message>
        <source>%1 refused to read %2: %3.</source>
        <translation>%1 は %2 の読み取りを拒否しました: %3。</translation>
    </message>
    <message>
        <source>%1 refused to write %2: %3.</source>
        <translation>%1 は %2 への書き込みを拒否しました: %3。</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 with a malformed reply (%3).</source>
        <translation>%1 は %2 の読み取りに不正な形式の応答を返しました (%3)。</translation>
    </message>
    <message>
        <source>%1 answered the write of %2 with a malformed reply (%3).</source>
        <translation>%1 は %2 への書き込みに不正な形式の応答を返しました (%3)。</translation>
    </message>
    <message>
        <source>neither XDG_DATA_HOME nor HOME is set, and there is no temporary folder</source>
        <translation>XDG_DATA_HOME も HOME も設定されておらず、一時フォルダーもありません</translation>
    </message>
    <message>
        <source>there is not enough memory</source>
        <translation>メモリが足りません</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: %3.</source>
        <translation>%1 を %2 から復元できません: %3。</translation>
    </message>
    <message>
        <source>Nothing to save: the file already holds these values.</source>
        <translation>保存するものはありません: ファイルにはすでにこれらの値が入っています。</translation>
    </message>
    <message>
        <source>the file is %1 MiB, larger than any save state (at most %2 MiB)</source>
        <translation>ファイルは %1 MiB あり、どのセーブステートよりも大きすぎます（最大 %2 MiB）</translation>
    </message>
    <message>
        <source>there is not enough memory to read it</source>
        <translation>読み込むためのメモリが足りません</translation>
    </message>
    <message>
        <source>is no name: a name needs one letter at least</source>
        <translation>名前になっていません（名前には 1 文字以上の英字が必要です）</translation>
    </message>
    <message>
        <source>holds %1, which the game does not show in a name (it shows the letters A-Z and a-z only)</source>
        <translation>ゲームが名前に表示しない %1 を含んでいます（表示できるのは英字 A-Z と a-z のみ）</translation>
    </message>
    <message>
        <source>is longer than a name can be</source>
        <translation>名前の最大の長さを超えています</translation>
    </message>
    <message>
        <source>%1 does not start like a ZSNES save state, nor like any other state the editor reads: it starts with %2. It was read as a ZSNES state anyway; it is written only when you insist.</source>
        <translation>%1 は ZSNES のセーブステートとしても、エディターが読むほかのステートとしても始まっていません。先頭は %2 です。それでも ZSNES のステートとして読み込みました。書き込むのは、それでもと指示された場合だけです。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup is none of the save states the editor reads; it starts with %3. Nothing was written.</source>
        <translation>%1 を %2 から復元できません: バックアップはエディターが読めるどのセーブステートでもありません。先頭は %3 です。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the file is none of the save states the editor reads; it starts with %3. Nothing was written.</source>
        <translation>%1 を %2 から復元できません: ファイルはエディターが読めるどのセーブステートでもありません。先頭は %3 です。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot save %1: it is none of the save states the editor reads; it starts with %2. Nothing was written.</source>
        <translation>%1 を保存できません: ファイルはエディターが読めるどのセーブステートでもありません。先頭は %2 です。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The game is left paused; resume it in RetroArch.</source>
        <translation>ゲームは一時停止したままです。RetroArch で再開してください。</translation>
    </message>
    <message>
        <source>The game could not be resumed: %1 Resume it in RetroArch.</source>
        <translation>ゲームを再開できませんでした: %1 RetroArch で再開してください。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The changes were written. %1</source>
        <translation>変更を書き込みました。%1</translation>
    </message>
    <message>
        <source>The backup was put back. %1</source>
        <translation>バックアップを戻しました。%1</translation>
    </message>
    <message>
        <source>the wait for %1 was cancelled.</source>
        <translation>%1 の応答待ちをキャンセルしました。</translation>
    </message>
    <message>
        <source>Cannot save %1: there is no loaded file to copy. Nothing was written.</source>
        <translation>%1 を保存できません: コピーする読み込み済みのファイルがありません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot save %1: the state is too short to be a save state. Nothing was written.</source>
        <translation>%1 を保存できません: ステートが短すぎてセーブステートではありません。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: another save of the file is still under way. Nothing was written.</source>
        <translation>%2 から %1 を復元できません: このファイルの別の保存がまだ終わっていません。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Cannot save %1: another save of the file is still under way. Nothing was written.</source>
        <translation>%1 を保存できません: このファイルの別の保存がまだ終わっていません。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>*.bs1 to *.bs9</source>
        <translation>*.bs1～*.bs9</translation>
    </message>
    <message>
        <source>ares Save States</source>
        <translation>ares セーブステート</translation>
    </message>
    <message>
        <source>v125 to v126</source>
        <translation>v125～v126</translation>
    </message>
    <message>
        <source>*.mc0 to *.mc9, *.mca</source>
        <translation>*.mc0～*.mc9、*.mca</translation>
    </message>
    <message>
        <source>Mednafen Save States</source>
        <translation>Mednafen セーブステート</translation>
    </message>
    <message>
        <source>snes and snes_faust modules, compressed or plain</source>
        <translation>snes・snes_faust モジュール、圧縮・非圧縮</translation>
    </message>
    <message>
        <source>the usb2snes server on %1</source>
        <translation>%1 の usb2snes サーバー</translation>
    </message>
    <message>
        <source>no usb2snes server answers on %1 (ports %2 and %3): %4; is QUsb2Snes or SNI running?</source>
        <translation>%1 で応答する usb2snes サーバーがありません（ポート %2 と %3）: %4。QUsb2Snes または SNI は起動していますか?</translation>
    </message>
    <message>
        <source>%1 ended the connection: %2.</source>
        <translation>%1 が接続を終了しました: %2。</translation>
    </message>
    <message>
        <source>%1 gave no answer to %2.</source>
        <translation>%1 から %2 への応答がありません。</translation>
    </message>
    <message>
        <source>%1 is not connected.</source>
        <translation>%1 に接続していません。</translation>
    </message>
    <message>
        <source>%1 refused %2 and closed the connection.</source>
        <translation>%1 が %2 を拒否し、接続を閉じました。</translation>
    </message>
    <message>
        <source>%1 answered %2 with data instead of a reply.</source>
        <translation>%1 が %2 に応答ではなくデータを返しました。</translation>
    </message>
    <message>
        <source>%1 answered the device list with &quot;%2&quot;, which is no list of devices.</source>
        <translation>%1 がデバイス一覧に「%2」と応答しました。これはデバイスの一覧ではありません。</translation>
    </message>
    <message>
        <source>%1 answered the device&apos;s information with &quot;%2&quot;, which names no device and game.</source>
        <translation>%1 がデバイス情報に「%2」と応答しました。デバイスとゲームが示されていません。</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 with text instead of data.</source>
        <translation>%1 が %2 の読み取りにデータではなくテキストを返しました。</translation>
    </message>
    <message>
        <source>%1 gave no answer to the read of %2.</source>
        <translation>%1 から %2 の読み取りへの応答がありません。</translation>
    </message>
    <message>
        <source>%1 sent %2 of the %3 bytes of %4, then nothing.</source>
        <translation>%1 は %4 の %3 バイトのうち %2 バイトを送った後、何も送ってきません。</translation>
    </message>
    <message>
        <source>%1 closed the connection after %2 of the %3 bytes of %4.</source>
        <translation>%1 は %4 の %3 バイトのうち %2 バイトの後で接続を閉じました。</translation>
    </message>
    <message>
        <source>%1 answered the read of %2 wrongly: %3.</source>
        <translation>%1 の %2 の読み取りへの応答が正しくありません: %3。</translation>
    </message>
    <message>
        <source>%1 has no device &quot;%2&quot;; it has none at all.</source>
        <translation>%1 にデバイス「%2」はありません。デバイスが 1 つもありません。</translation>
    </message>
    <message>
        <source>%1 has no device &quot;%2&quot;; it has %3.</source>
        <translation>%1 にデバイス「%2」はありません。あるのは %3 です。</translation>
    </message>
    <message>
        <source>%1 has no device; connect the cartridge or start the emulator, then try again.</source>
        <translation>%1 にデバイスがありません。カートリッジを接続するかエミュレーターを起動してから、もう一度試してください。</translation>
    </message>
    <message>
        <source>%1 has several devices (%2); name one as %3.</source>
        <translation>%1 には複数のデバイスがあります（%2）。%3 の形で 1 つを指定してください。</translation>
    </message>
    <message>
        <source>the game&apos;s memory changed between every two of %1 reads in a row, where the editor reads its values; pause the game (its own pause or menu) and try again.</source>
        <translation>%1 回続けて読む間、エディターが値を読む箇所でゲームのメモリが毎回変わりました。ゲームを（ゲーム自身のポーズやメニューで）止めてから、もう一度試してください。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the backup holds the memory of %3, but the device runs %4. Nothing was written to the game.</source>
        <translation>%2 から %1 を復元できません: バックアップは %3 のメモリですが、デバイスで実行中なのは %4 です。ゲームには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>The game&apos;s memory as it was is kept in %1; %2 (or File &gt; Restore Backup) puts it back.</source>
        <translation>ゲームの元のメモリは %1 に保存してあります。%2（または ファイル &gt; バックアップから復元）で元に戻せます。</translation>
    </message>
    <message>
        <source>Nothing was written to the game.</source>
        <translation>ゲームには何も書き込んでいません。</translation>
    </message>
    <message>
        <source>%1 names no usb2snes server: %2.</source>
        <translation>%1 は usb2snes サーバーを指していません: %2。</translation>
    </message>
    <message>
        <source>%1 closed the connection.</source>
        <translation>%1 が接続を閉じました。</translation>
    </message>
    <message>
        <source>%1 sent more than was asked: %2 bytes no request called for.</source>
        <translation>%1 が要求より多く送ってきました: どの要求にも当たらない %2 バイトです。</translation>
    </message>
    <message>
        <source>Cannot save %1: a file appeared there while it was being saved. Nothing was written.</source>
        <translation>%1 を保存できません: 保存中にその場所にファイルが現れました。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>every backup number is taken</source>
        <translation>バックアップ番号がすべて使われています</translation>
    </message>
    <message>
        <source>it is a symbolic link to nothing</source>
        <translation>どこも指していないシンボリックリンクです</translation>
    </message>
    <message>
        <source>the folder cannot be made (%1)</source>
        <translation>フォルダーを作成できません（%1）</translation>
    </message>
    <message>
        <source>Cannot restore %1: its folder cannot be written (%2). Nothing was written.</source>
        <translation>%1 を復元できません: そのフォルダーに書き込めません（%2）。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>There was no file at %1; the backup was put in its place.</source>
        <translation>%1 にファイルがなかったため、バックアップをその場所に置きました。</translation>
    </message>
    <message>
        <source>%1 could not be read (%2); it was kept as a backup and replaced.</source>
        <translation>%1 を読み込めませんでした（%2）。バックアップとして残してから置き換えました。</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the content it had before the save.</source>
        <translation>%1 には別の名前（ハードリンク）があります。それらは保存前の内容のままです。</translation>
    </message>
    <message>
        <source>%1 has other names (hard links); they keep the content it had before the restore.</source>
        <translation>%1 には別の名前（ハードリンク）があります。それらは復元前の内容のままです。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: a file appeared there meanwhile. Nothing was written.</source>
        <translation>%1 を %2 から復元できません: その間にその場所にファイルが現れました。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being saved; the save replaced that. What the other program wrote is in %2.</source>
        <translation>保存中に別のプログラムが %1 に書き込み、保存がそれを置き換えました。別のプログラムが書き込んだ内容は %2 にあります。</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being restored; the restore replaced that. What the other program wrote is in %2.</source>
        <translation>復元中に別のプログラムが %1 に書き込み、復元がそれを置き換えました。別のプログラムが書き込んだ内容は %2 にあります。</translation>
    </message>
    <message>
        <source>Another program wrote %1 while it was being replaced, and what it wrote could not be kept (%2: %3).</source>
        <translation>置き換え中に別のプログラムが %1 に書き込みましたが、その内容を残せませんでした（%2: %3）。</translation>
    </message>
    <message>
        <source>creating the new file failed (%1)</source>
        <translation>新しいファイルを作成できませんでした（%1）</translation>
    </message>
    <message>
        <source>linking the temporary file to its name failed (%1)</source>
        <translation>一時ファイルをその名前にリンクできませんでした（%1）</translation>
    </message>
    <message>
        <source>another program wrote it while it was being saved, and it holds what that program wrote</source>
        <translation>保存中に別のプログラムが書き込んだため、ファイルにはそのプログラムが書き込んだ内容が入っています</translation>
    </message>
    <message>
        <source>Cannot read the folder %1: %2.</source>
        <translation>フォルダー %1 を読み込めません：%2。</translation>
    </message>
    <message>
        <source>Cannot restore %1 from %2: the game running is not the one loaded (%3 was loaded, %4 runs now). Nothing was written to the game.</source>
        <translation>%2 から %1 を復元できません: 実行中のゲームは読み込んだゲームではありません(読み込んだのは %3、現在実行中なのは %4)。ゲームには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>the cartridge on %1 did not run the routine it was given: its command buffer still held %2 after %3 ms; is the game running (not in the cartridge&apos;s menu)?</source>
        <translation>%1 のカートリッジは渡されたルーチンを実行しませんでした: %3 ミリ秒後もコマンドバッファーに %2 が残っています。ゲームは実行中ですか(カートリッジのメニューではなく)?</translation>
    </message>
    <message>
        <source>Cannot save to %1: the game running is not the one loaded (%2 was loaded, %3 runs now), and its memory would take the values of the other. Nothing was written to the game; start the game loaded again, or load this one.</source>
        <translation>%1 に保存できません: 実行中のゲームは読み込んだゲームではありません(読み込んだのは %2、現在実行中なのは %3)。このままではそのメモリーに別のゲームの値が書き込まれます。ゲームには何も書き込まれていません。読み込んだゲームを起動し直すか、このゲームを読み込んでください。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the values of a running game in an emulator save state of Ardentide.</source>
        <translation>Ardentide のエミュレーターのセーブステートで、進行中のゲームの値を編集します。</translation>
    </message>
    <message>
        <source>Speak this language instead of the system&apos;s: %1.</source>
        <translation>システムの言語ではなくこの言語で表示します: %1。</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;; the languages are: %2.</source>
        <translation>不明な言語「%1」。使える言語: %2。</translation>
    </message>
    <message>
        <source>Stopped: there is not enough memory.</source>
        <translation>停止しました: メモリが足りません。</translation>
    </message>
    <message>
        <source>Stopped: %1.</source>
        <translation>停止しました: %1。</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止しました</translation>
    </message>
    <message>
        <source>Save states to open at start, each in a window.</source>
        <translation>起動時に開くセーブステート (それぞれ別のウィンドウで)。</translation>
    </message>
</context>
</TS>
