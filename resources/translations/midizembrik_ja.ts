<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutDlg</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Made for drummers by the MIDI Zembrik makers.</source>
        <translation>MIDI Zembrik の開発者がドラマーのために作りました。</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
</context>
<context>
    <name>BackupMenu</name>
    <message>
        <source>Recent Backups</source>
        <translation>最近のバックアップ</translation>
    </message>
    <message>
        <source>Open Backups Folder</source>
        <translation>バックアップフォルダーを開く</translation>
    </message>
    <message>
        <source>(none yet)</source>
        <translation>(まだありません)</translation>
    </message>
</context>
<context>
    <name>BoxLock</name>
    <message>
        <source>%1 (process %2)</source>
        <translation>%1 (プロセス %2)</translation>
    </message>
    <message>
        <source>another program</source>
        <translation>別のプログラム</translation>
    </message>
</context>
<context>
    <name>ChartEditing</name>
    <message>
        <source>A key with the name of &quot;%1&quot; already exists</source>
        <translation>「%1」という名前のキーは既にあります</translation>
    </message>
    <message>
        <source>Key may not contain equals sign (&quot;=&quot;)</source>
        <translation>キーに等号 (「=」) は使えません</translation>
    </message>
</context>
<context>
    <name>ChartPanel</name>
    <message>
        <source>Note charts</source>
        <translation>ノート表</translation>
    </message>
    <message>
        <source>Generic Drums</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Edit..</source>
        <translation>編集...</translation>
    </message>
    <message>
        <source>Enter Note</source>
        <translation>ノート入力</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>the MIDI Zembrik was removed</source>
        <translation>MIDI Zembrik が取り外されました</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli COMMAND [ARGUMENTS]

Configures a MIDI Zembrik from the command line.

Commands:
  info [--json]       model, firmware, console, game mode, maps and settings
  get-map FILE        read every map from the box into a map file
  store-map FILE      store the maps of a map file on the box
  set SETTING VALUE   change one setting of the box
  log [--csv]         print the MIDI messages reaching the box until Ctrl+C
  check [--seconds N] find cross-talk, double triggers and hi-hat chatter while
                      you play, and propose settings that cure them

Run &apos;midizembrik-cli COMMAND --help&apos; for a command&apos;s arguments.
Exit status: 0 done, 1 device or file error, 2 usage error.
</source>
        <translation>使い方: midizembrik-cli コマンド [引数]

コマンドラインから MIDI Zembrik を設定します。

コマンド:
  info [--json]       モデル、ファームウェア、コンソール、ゲームモード、マップ、設定
  get-map ファイル    ボックスの全マップをマップファイルに読み出す
  store-map ファイル  マップファイルのマップをボックスに保存する
  set 設定 値         ボックスの設定を 1 つ変更する
  log [--csv]         Ctrl+C まで、ボックスに届く MIDI メッセージを表示する
  check [--seconds N] 演奏中のクロストーク、ダブルトリガー、ハイハットのばたつきを
                      見つけ、それを直す設定を提案する

各コマンドの引数は &apos;midizembrik-cli コマンド --help&apos; で表示されます。
終了コード: 0 完了、1 デバイスまたはファイルのエラー、2 使い方の誤り。
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli info [--json]

Shows the box&apos;s model, firmware version, console, game mode, MIDI OUT socket,
map count and layout, switch note, note duration, velocity threshold
(MIDI Zembrik KQ) and hi-hat pedal threshold (where the firmware has it).

  --json   one JSON object; a setting the box does not have is left out,
           &apos;none&apos; and &apos;off&apos; are null
</source>
        <translation>使い方: midizembrik-cli info [--json]

ボックスのモデル、ファームウェアのバージョン、コンソール、ゲームモード、
MIDI OUT 端子、マップの数と構成、切り替えノート、ノート長、ベロシティの
しきい値 (MIDI Zembrik KQ)、ハイハットペダルのしきい値 (対応ファームウェア
のみ) を表示します。

  --json   JSON オブジェクト 1 つ。ボックスにない設定は省略し、
           &apos;none&apos; と &apos;off&apos; は null
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli get-map FILE

Reads every map from the box and writes them to FILE as a MIDI Zembrik map
file (&quot;.map&quot; is added to a name without extension).  An existing file is
replaced only once the new one is complete.
</source>
        <translation>使い方: midizembrik-cli get-map ファイル

ボックスの全マップを読み出し、MIDI Zembrik のマップファイルとしてファイルに
書き込みます (拡張子のない名前には &quot;.map&quot; を付けます)。既存のファイルは、
新しいファイルが完成してから置き換えます。
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli store-map FILE

Reads the map file FILE and stores its maps on the box, as the window&apos;s
&quot;Get Map from File...&quot; and &quot;Store Map on MIDI Zembrik&quot; do: in the box&apos;s
active map each output&apos;s notes are moved to its first slots, the other map
is sent as the file holds it.  A file of the older single-map layout fills
the active map; the box&apos;s other map is left alone.  A file holding a value
that is no MIDI note (0 to 127) is refused and nothing is stored.  What the
box held is kept as a backup first.  The box&apos;s active map is the same
afterwards, also when the transfer fails.
</source>
        <translation>使い方: midizembrik-cli store-map ファイル

マップファイルを読み、ウィンドウの「ファイルからマップを取得...」と
「MIDI Zembrik にマップを保存」と同じように、そのマップをボックスに保存します。
ボックスのアクティブなマップでは各出力のノートを先頭の枠に詰め、もう一方の
マップはファイルのまま送ります。旧形式 (マップ 1 つ) のファイルはアクティブな
マップに入り、ボックスのもう一方のマップは変わりません。MIDI ノート (0～127)
でない値を含むファイルは拒否し、何も保存しません。ボックスの内容は先に
バックアップします。転送に失敗しても、ボックスのアクティブなマップは元のままです。
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli set SETTING VALUE

  duration MS                        MIDI note duration, 10 to 120 ms, in steps of 10
  velocity N                         velocity threshold, 0 to 127 (MIDI Zembrik KQ)
  hihat N|off                        hi-hat pedal threshold, 0 to 127, or off
  switch-note N|none                 the note that switches maps, 0 to 127, or none
  game-mode rock-band|guitar-hero    the game the box plays
  active-map 1|2                     the map the box uses

A setting the box&apos;s model or firmware does not have is an error.
</source>
        <translation>使い方: midizembrik-cli set 設定 値

  duration MS                        MIDI ノート長、10～120 ms、10 刻み
  velocity N                         ベロシティのしきい値、0～127 (MIDI Zembrik KQ)
  hihat N|off                        ハイハットペダルのしきい値、0～127、または off
  switch-note N|none                 マップを切り替えるノート、0～127、または none
  game-mode rock-band|guitar-hero    ボックスが対応するゲーム
  active-map 1|2                     ボックスが使うマップ

ボックスのモデルやファームウェアにない設定はエラーになります。
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli log [--csv] [--show-note-off] [--count N]

Switches the box&apos;s MIDI logging on and prints each MIDI event as it arrives,
in the columns Interval (ms), Event, Note and Velocity.  Ctrl+C, or the
reader of the output going away, switches logging off and ends.

  --csv             comma-separated lines, as the window&apos;s log files
  --show-note-off   log Note OFF events too (ignored by default)
  --count N         end after N events
</source>
        <translation>使い方: midizembrik-cli log [--csv] [--show-note-off] [--count N]

ボックスの MIDI ログを有効にし、届いた MIDI イベントを 間隔 (ms)、イベント、
ノート、ベロシティ の列で表示します。Ctrl+C か、出力の読み手がいなくなると、
ログを無効にして終了します。

  --csv             ウィンドウのログファイルと同じカンマ区切りの行
  --show-note-off   Note OFF イベントも記録する (既定では無視)
  --count N         N 個のイベントで終了する
</translation>
    </message>
    <message>
        <source>Usage: midizembrik-cli check [--seconds N] [--json]

Switches the box&apos;s MIDI logging on for N seconds (30 by default; Ctrl+C ends
sooner) while you play each pad a few times, then names what the kit sent
that you did not play, worst first: cross-talk (a soft note from a
neighbouring pad), double triggers (one hit sent twice) and hi-hat pedal
chatter.  It proposes the velocity threshold (MIDI Zembrik KQ) and note
duration that would cure them, with the &apos;set&apos; command that applies each.

  --seconds N   how long to listen, 1 to 3600
  --json        one JSON object: findings and proposals
</source>
        <translation>使い方: midizembrik-cli check [--seconds N] [--json]

各パッドを数回叩いている間、ボックスの MIDI ログを N 秒 (既定 30 秒、Ctrl+C で
早く終了) 有効にし、叩いていないのにキットが送ったものを重い順に示します:
クロストーク (隣のパッドからの弱いノート)、ダブルトリガー (1 打が 2 回送られる)、
ハイハットペダルのばたつき。それを直すベロシティのしきい値 (MIDI Zembrik KQ) と
ノート長を、適用する &apos;set&apos; コマンドとともに提案します。

  --seconds N   聞き取る時間、1～3600
  --json        JSON オブジェクト 1 つ: 検出結果と提案
</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>1 map of %1 outputs x %2 notes</source>
        <translation>マップ 1 個 (%1 出力 x %2 ノート)</translation>
    </message>
    <message numerus="yes">
        <source>%n maps of %1 outputs x %2 notes</source>
        <translation>
            <numerusform>マップ %n 個 (%1 出力 x %2 ノート)</numerusform>
        </translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; を参照してください。</translation>
    </message>
    <message>
        <source>no reply from the MIDI Zembrik (%1)</source>
        <translation>MIDI Zembrik から応答がありません (%1)</translation>
    </message>
    <message>
        <source>%1. Close that program or wait until it is done, then try again.</source>
        <translation>%1。そのプログラムを閉じるか終わるまで待ってから、やり直してください。</translation>
    </message>
    <message>
        <source>the MIDI Zembrik at %1 does not answer (no reply to the hello command)</source>
        <translation>%1 の MIDI Zembrik が応答しません (hello コマンドに応答なし)</translation>
    </message>
    <message>
        <source>No MIDI Zembrik found</source>
        <translation>MIDI Zembrik が見つかりません</translation>
    </message>
    <message>
        <source>info takes no arguments</source>
        <translation>info に引数は指定できません</translation>
    </message>
    <message>
        <source>firmware version</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>note duration</source>
        <translation>ノート長</translation>
    </message>
    <message>
        <source>velocity threshold</source>
        <translation>ベロシティのしきい値</translation>
    </message>
    <message>
        <source>hi-hat pedal threshold</source>
        <translation>ハイハットペダルのしきい値</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
    <message>
        <source>Game mode</source>
        <translation>ゲームモード</translation>
    </message>
    <message>
        <source>MIDI OUT</source>
        <translation>MIDI OUT</translation>
    </message>
    <message>
        <source>Maps</source>
        <translation>マップ</translation>
    </message>
    <message>
        <source>%1 (active: Map %2)</source>
        <translation>%1 (アクティブ: マップ %2)</translation>
    </message>
    <message>
        <source>Map layout</source>
        <translation>マップ構成</translation>
    </message>
    <message>
        <source>%1 outputs x %2 notes</source>
        <translation>%1 出力 x %2 ノート</translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation>切り替えノート</translation>
    </message>
    <message>
        <source>not supported</source>
        <translation>非対応</translation>
    </message>
    <message>
        <source>Note duration</source>
        <translation>ノート長</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Velocity threshold</source>
        <translation>ベロシティしきい値</translation>
    </message>
    <message>
        <source>not on this model</source>
        <translation>このモデルにはなし</translation>
    </message>
    <message>
        <source>Hi-hat threshold</source>
        <translation>ハイハットしきい値</translation>
    </message>
    <message>
        <source>get-map needs one FILE</source>
        <translation>get-map にはファイルを 1 つ指定してください</translation>
    </message>
    <message>
        <source>%1: is a folder</source>
        <translation>%1: フォルダーです</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>警告: %1</translation>
    </message>
    <message>
        <source>%1: the map could not be saved: %2</source>
        <translation>%1: マップを保存できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 saved in %2</source>
        <translation>%1 を %2 に保存しました</translation>
    </message>
    <message>
        <source>store-map needs one FILE</source>
        <translation>store-map にはファイルを 1 つ指定してください</translation>
    </message>
    <message>
        <source>%1: no such file</source>
        <translation>%1: ファイルがありません</translation>
    </message>
    <message>
        <source>%1: %2; nothing was stored</source>
        <translation>%1: %2。何も保存していません</translation>
    </message>
    <message>
        <source>%1: cannot be read</source>
        <translation>%1: 読み込めません</translation>
    </message>
    <message>
        <source>the maps on the box could not be backed up (%1); nothing was stored</source>
        <translation>ボックスのマップをバックアップできませんでした (%1)。何も保存していません</translation>
    </message>
    <message>
        <source>The maps the box held are kept in %1</source>
        <translation>ボックスにあったマップは %1 に保管しました</translation>
    </message>
    <message>
        <source>warning: 1 note of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation>警告: %1 のノート 1 個はこのボックスの構成 (%2) の外にあるため保存しません</translation>
    </message>
    <message numerus="yes">
        <source>warning: %n notes of %1 lie outside this box&apos;s layout (%2) and are not stored</source>
        <translation>
            <numerusform>警告: %1 のノート %n 個はこのボックスの構成 (%2) の外にあるため保存しません</numerusform>
        </translation>
    </message>
    <message>
        <source>1 map from %1 stored on %2</source>
        <translation>%1 のマップ 1 個を %2 に保存しました</translation>
    </message>
    <message numerus="yes">
        <source>%n maps from %1 stored on %2</source>
        <translation>
            <numerusform>%1 のマップ %n 個を %2 に保存しました</numerusform>
        </translation>
    </message>
    <message>
        <source>set needs a SETTING and a VALUE</source>
        <translation>set には設定と値が必要です</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not %3</source>
        <translation>%1: &apos;%2&apos; は %3 ではありません</translation>
    </message>
    <message>
        <source>a duration of 10 to 120 ms</source>
        <translation>10～120 ms の長さ</translation>
    </message>
    <message>
        <source>Note duration set to %1 ms</source>
        <translation>ノート長を %1 ms に設定しました</translation>
    </message>
    <message>
        <source>a velocity of 0 to 127</source>
        <translation>0～127 のベロシティ</translation>
    </message>
    <message>
        <source>Velocity threshold set to %1</source>
        <translation>ベロシティのしきい値を %1 に設定しました</translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold off</source>
        <translation>ハイハットペダルのしきい値をオフにしました</translation>
    </message>
    <message>
        <source>a pedal position of 0 to 127, or off</source>
        <translation>0～127 のペダル位置、または off</translation>
    </message>
    <message>
        <source>Hi-hat pedal threshold set to %1</source>
        <translation>ハイハットペダルのしきい値を %1 に設定しました</translation>
    </message>
    <message>
        <source>Switch note cleared</source>
        <translation>切り替えノートを消去しました</translation>
    </message>
    <message>
        <source>a note of 0 to 127, or none</source>
        <translation>0～127 のノート、または none</translation>
    </message>
    <message>
        <source>Switch note set to %1</source>
        <translation>切り替えノートを %1 に設定しました</translation>
    </message>
    <message>
        <source>rock-band or guitar-hero</source>
        <translation>rock-band または guitar-hero</translation>
    </message>
    <message>
        <source>Game mode set to %1</source>
        <translation>ゲームモードを %1 に設定しました</translation>
    </message>
    <message>
        <source>1 or 2</source>
        <translation>1 または 2</translation>
    </message>
    <message>
        <source>Map %1 is the active map</source>
        <translation>マップ %1 がアクティブなマップです</translation>
    </message>
    <message>
        <source>unknown setting &apos;%1&apos;</source>
        <translation>不明な設定 &apos;%1&apos;</translation>
    </message>
    <message>
        <source>a version that could not be read</source>
        <translation>読み取れなかったバージョン</translation>
    </message>
    <message>
        <source>this %1 has no velocity threshold (the MIDI Zembrik KQ has one)</source>
        <translation>この %1 にはベロシティのしきい値がありません (MIDI Zembrik KQ にはあります)</translation>
    </message>
    <message>
        <source>the hi-hat pedal threshold needs firmware %1 or later; this %2 has %3</source>
        <translation>ハイハットペダルのしきい値にはファームウェア %1 以降が必要です。この %2 は %3 です</translation>
    </message>
    <message>
        <source>the switch note needs firmware %1 or later; this %2 has %3</source>
        <translation>切り替えノートにはファームウェア %1 以降が必要です。この %2 は %3 です</translation>
    </message>
    <message>
        <source>an Xbox MIDI Zembrik without MIDI OUT plays Rock Band only</source>
        <translation>MIDI OUT のない Xbox 用 MIDI Zembrik は Rock Band 専用です</translation>
    </message>
    <message>
        <source>this %1 has one map (firmware %2; several maps need %3 or later)</source>
        <translation>この %1 のマップは 1 つです (ファームウェア %2。複数のマップには %3 以降が必要)</translation>
    </message>
    <message>
        <source>this %1 has %2 map only</source>
        <translation>この %1 のマップは %2 つだけです</translation>
    </message>
    <message>
        <source>command 0x%1</source>
        <translation>コマンド 0x%1</translation>
    </message>
    <message>
        <source>log takes no arguments</source>
        <translation>log に引数は指定できません</translation>
    </message>
    <message>
        <source>--count needs a number of events above 0</source>
        <translation>--count には 0 より大きいイベント数が必要です</translation>
    </message>
    <message>
        <source>command 0x0b, logging on</source>
        <translation>コマンド 0x0b、ログ有効</translation>
    </message>
    <message>
        <source>command 0x0b, logging off</source>
        <translation>コマンド 0x0b、ログ無効</translation>
    </message>
    <message>
        <source>check takes no arguments</source>
        <translation>check に引数は指定できません</translation>
    </message>
    <message>
        <source>--seconds needs a number from 1 to 3600</source>
        <translation>--seconds には 1～3600 の数が必要です</translation>
    </message>
    <message>
        <source>the trigger check needs the box&apos;s MIDI log, which this firmware does not have</source>
        <translation>トリガーチェックにはボックスの MIDI ログが必要ですが、このファームウェアにはありません</translation>
    </message>
    <message>
        <source>Listening for %1 s: play each pad a few times, as you would in a song.</source>
        <translation>%1 秒間聞き取ります: 曲を叩くように、各パッドを数回叩いてください。</translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation>%1 打、ゴーストノート %2 個</translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation>問題なし: すべてのノートはあなたが叩いたものです。</translation>
    </message>
    <message>
        <source>Velocity threshold: </source>
        <translation>ベロシティのしきい値: </translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set velocity %1</source>
        <translation>適用: midizembrik-cli set velocity %1</translation>
    </message>
    <message>
        <source>(Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation>(ベロシティのしきい値があるのは MIDI Zembrik KQ だけです。)</translation>
    </message>
    <message>
        <source>Note duration: </source>
        <translation>ノート長: </translation>
    </message>
    <message>
        <source>Apply: midizembrik-cli set duration %1</source>
        <translation>適用: midizembrik-cli set duration %1</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>コマンドが指定されていません</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>不明なコマンド &apos;%1&apos;</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>あり</translation>
    </message>
    <message>
        <source>no</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>DataStore</name>
    <message>
        <source>%1. It has not been read and will not be overwritten.</source>
        <translation>%1。読み込んでおらず、上書きもしません。</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be moved to the trash. It has been kept as %3.</source>
        <translation>ファイル %1 を読み込めず (%2)、ゴミ箱にも移せませんでした。%3 として残してあります。</translation>
    </message>
    <message>
        <source>The file %1 could not be read (%2) and could not be set aside; it will not be overwritten.</source>
        <translation>ファイル %1 を読み込めず (%2)、退避もできませんでした。上書きはしません。</translation>
    </message>
</context>
<context>
    <name>DeviceLink</name>
    <message>
        <source>%1: cannot be opened</source>
        <translation>%1: 開けません</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source>SELECT</source>
        <translation>決定</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>上</translation>
    </message>
    <message>
        <source>RIGHT</source>
        <translation>右</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>下</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>左</translation>
    </message>
    <message>
        <source>CENTERED</source>
        <translation>中央</translation>
    </message>
</context>
<context>
    <name>DiagnosticsNotice</name>
    <message>
        <source>NOTE: These diagnostics require firmware version %1 or greater.</source>
        <translation>注: この診断にはファームウェア %1 以降が必要です。</translation>
    </message>
</context>
<context>
    <name>DiagnosticsPage</name>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>オレンジ</translation>
    </message>
    <message>
        <source>The information on this page can be used to verify the operation of the MIDI Zembrik switches and controls.</source>
        <translation>このページで MIDI Zembrik のスイッチや操作部の動作を確認できます。</translation>
    </message>
    <message>
        <source>Home (PS)</source>
        <translation>Home (PS)</translation>
    </message>
    <message>
        <source>Home LED</source>
        <translation>Home LED</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Back LED</source>
        <translation>Back LED</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start LED</source>
        <translation>Start LED</translation>
    </message>
    <message>
        <source>Nav Switch</source>
        <translation>方向スイッチ</translation>
    </message>
    <message>
        <source>Nav switch</source>
        <translation>方向スイッチ</translation>
    </message>
    <message>
        <source>Function Switch</source>
        <translation>機能スイッチ</translation>
    </message>
    <message>
        <source>Function A</source>
        <translation>機能 A</translation>
    </message>
    <message>
        <source>Function B</source>
        <translation>機能 B</translation>
    </message>
    <message>
        <source>Mode Switch</source>
        <translation>モードスイッチ</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>プログラム 2</translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>プログラム 1</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>プレイ</translation>
    </message>
    <message>
        <source>Adjust Knob</source>
        <translation>調整ノブ</translation>
    </message>
    <message>
        <source>Position = ?</source>
        <translation>位置 = ?</translation>
    </message>
    <message>
        <source>Adjust knob</source>
        <translation>調整ノブ</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Position = %1</source>
        <translation>位置 = %1</translation>
    </message>
</context>
<context>
    <name>DrumTestPage</name>
    <message>
        <source>Yellow cymbal</source>
        <translation>黄シンバル</translation>
    </message>
    <message>
        <source>Blue cymbal</source>
        <translation>青シンバル</translation>
    </message>
    <message>
        <source>Green cymbal</source>
        <translation>緑シンバル</translation>
    </message>
    <message>
        <source>Yellow pad</source>
        <translation>黄パッド</translation>
    </message>
    <message>
        <source>Blue pad</source>
        <translation>青パッド</translation>
    </message>
    <message>
        <source>Red pad</source>
        <translation>赤パッド</translation>
    </message>
    <message>
        <source>Green pad</source>
        <translation>緑パッド</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>キック</translation>
    </message>
    <message>
        <source>Orange cymbal</source>
        <translation>オレンジシンバル</translation>
    </message>
    <message>
        <source>Rock Band Drums</source>
        <translation>Rock Band ドラム</translation>
    </message>
    <message>
        <source>Guitar Hero World Tour Drums</source>
        <translation>Guitar Hero World Tour ドラム</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 の打数</translation>
    </message>
    <message>
        <source>Cymbals</source>
        <translation>シンバル</translation>
    </message>
    <message>
        <source>Drum Pads</source>
        <translation>ドラムパッド</translation>
    </message>
    <message>
        <source>Kick Pedal</source>
        <translation>キックペダル</translation>
    </message>
    <message>
        <source>Hit waterfall</source>
        <translation>打撃の滝表示</translation>
    </message>
    <message>
        <source>Rock Band lanes</source>
        <translation>Rock Band レーン</translation>
    </message>
    <message>
        <source>Guitar Hero lanes</source>
        <translation>Guitar Hero レーン</translation>
    </message>
    <message>
        <source>Enable Waterfall Display</source>
        <translation>滝表示を有効にする</translation>
    </message>
    <message>
        <source>You can use this screen to test the current note mapping on the MIDI Zembrik</source>
        <translation>この画面で MIDI Zembrik の現在のノート割り当てをテストできます</translation>
    </message>
    <message>
        <source>Connect the MIDI OUT from your drums to the MIDI IN on the MIDI Zembrik and watch for pads to light up in the picture to the left. Once a pad has been hit at least once, its background color changes to black and the hit count number updates.</source>
        <translation>ドラムの MIDI OUT を MIDI Zembrik の MIDI IN につなぎ、左の図でパッドが光るのを確認してください。一度でも叩かれたパッドは背景が黒になり、打数が更新されます。</translation>
    </message>
    <message>
        <source>Active Map Number</source>
        <translation>アクティブなマップ番号</translation>
    </message>
    <message>
        <source>Map 1</source>
        <translation>マップ 1</translation>
    </message>
    <message>
        <source>Map 2</source>
        <translation>マップ 2</translation>
    </message>
    <message>
        <source>Select which map you want to test from the list above. Only 1 map can be active at a time.</source>
        <translation>テストするマップを上から選んでください。同時にアクティブにできるマップは 1 つだけです。</translation>
    </message>
    <message>
        <source>Reset hit counters</source>
        <translation>打数をリセット</translation>
    </message>
    <message>
        <source>NOTE: The MIDI Zembrik is currently in a different Game Mode than what you are viewing -- the Drum Tests may yield strange results. This may be fixed by installing a newer version of firmware on the MIDI Zembrik.</source>
        <translation>注: MIDI Zembrik は表示中とは別のゲームモードです -- ドラムテストの結果がおかしくなることがあります。MIDI Zembrik のファームウェアを新しくすると直る場合があります。</translation>
    </message>
</context>
<context>
    <name>EditNoteChart</name>
    <message>
        <source>MIDI Note</source>
        <translation>MIDI ノート</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Custom Note Chart</source>
        <translation>カスタムノート表</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>タイトル:</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Insert&lt;/B&gt; to insert a new entry.</source>
        <translation>&lt;B&gt;Insert&lt;/B&gt; で項目を挿入します。</translation>
    </message>
    <message>
        <source>Erase all data on a Row to delete it.</source>
        <translation>行を空にすると削除されます。</translation>
    </message>
    <message>
        <source>Press &lt;B&gt;Down Arrow&lt;/B&gt; on the last row&lt;br&gt;</source>
        <translation>最後の行で &lt;B&gt;下矢印&lt;/B&gt; を押すと&lt;br&gt;</translation>
    </message>
    <message>
        <source>to add a new entry.</source>
        <translation>項目を追加します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A chart holds at most %1 entries; this one has %2.</source>
        <translation>表の項目は最大 %1 個です。この表には %2 個あります。</translation>
    </message>
</context>
<context>
    <name>GeneralLib</name>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>is a folder, not a file</source>
        <translation>ファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>is not a regular file (a pipe, a device or a socket)</source>
        <translation>通常のファイルではありません (パイプ、デバイス、ソケット)</translation>
    </message>
    <message>
        <source>the file is %1, larger than the %2 this program reads</source>
        <translation>ファイルは %1 で、このプログラムが読める %2 を超えています</translation>
    </message>
</context>
<context>
    <name>HidrawPlatform</name>
    <message>
        <source>another program</source>
        <translation>別のプログラム</translation>
    </message>
    <message>
        <source>I/O error</source>
        <translation>入出力エラー</translation>
    </message>
    <message>
        <source>in use by %1</source>
        <translation>%1 が使用中</translation>
    </message>
    <message>
        <source>cannot be opened</source>
        <translation>開けません</translation>
    </message>
</context>
<context>
    <name>LearnControl</name>
    <message>
        <source>&amp;Learn</source>
        <translation>学習(&amp;L)</translation>
    </message>
    <message>
        <source>Learn</source>
        <translation>学習</translation>
    </message>
    <message>
        <source>Hit a pad on your kit: its note goes into the selected cell</source>
        <translation>キットのパッドを叩くと、そのノートが選択したセルに入ります</translation>
    </message>
    <message>
        <source>Learn: hit a pad for output %1, note %2.</source>
        <translation>学習: 出力 %1、ノート %2 のパッドを叩いてください。</translation>
    </message>
    <message>
        <source>Learn: click the note cell the pad&apos;s note should go into first.</source>
        <translation>学習: 先にパッドのノートを入れるセルをクリックしてください。</translation>
    </message>
</context>
<context>
    <name>MainLayout</name>
    <message>
        <source>MIDI Note Map</source>
        <translation>MIDI ノートマップ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>診断</translation>
    </message>
    <message>
        <source>MIDI Logging</source>
        <translation>MIDI ログ</translation>
    </message>
    <message>
        <source>Drum Test</source>
        <translation>ドラムテスト</translation>
    </message>
    <message>
        <source>Trigger Check</source>
        <translation>トリガーチェック</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状態:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェア:</translation>
    </message>
    <message>
        <source>Game Mode:</source>
        <translation>ゲームモード:</translation>
    </message>
    <message>
        <source>Console:</source>
        <translation>コンソール:</translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation> 未接続</translation>
    </message>
    <message>
        <source>Make sure the MIDI Zembrik is attached to&lt;br&gt;a USB port on the PC and that the System&lt;br&gt;Mode Switch on the back of the MIDI Zembrik&lt;br&gt;is in the &lt;B&gt;PS3&lt;/B&gt; position (doesn&apos;t apply for the KQ).</source>
        <translation>MIDI Zembrik が PC の USB ポートに&lt;br&gt;つながっていること、背面のシステム&lt;br&gt;モードスイッチが &lt;B&gt;PS3&lt;/B&gt; になっている&lt;br&gt;ことを確認してください (KQ は除く)。</translation>
    </message>
    <message>
        <source>MIDI Zembrik web site</source>
        <translation>MIDI Zembrik のウェブサイト</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Recall..</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Save..</source>
        <translation>保存...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>ゲームモード</translation>
    </message>
    <message>
        <source>Rock Band</source>
        <translation>Rock Band</translation>
    </message>
    <message>
        <source>Guitar Hero</source>
        <translation>Guitar Hero</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>MapBackups</name>
    <message>
        <source>%1 from box</source>
        <translation>%1 ボックスから</translation>
    </message>
    <message>
        <source>%1 to box</source>
        <translation>%1 ボックスへ</translation>
    </message>
</context>
<context>
    <name>MapEditor</name>
    <message>
        <source>Enter Note</source>
        <translation>ノート入力</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Clear Output %1</source>
        <translation>出力 %1 を消去</translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 maps; this program handles %2.</source>
        <translation>MIDI Zembrik のマップは %1 個ですが、このプログラムが扱えるのは %2 個です。</translation>
    </message>
    <message>
        <source>The MIDI Zembrik reports %1 outputs of %2 notes; this program handles up to %3 of %4.</source>
        <translation>MIDI Zembrik は %1 出力 x %2 ノートですが、このプログラムが扱えるのは最大 %3 x %4 です。</translation>
    </message>
</context>
<context>
    <name>MapFile</name>
    <message>
        <source>%1 is read-only.</source>
        <translation>%1 は読み取り専用です。</translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (its root element is %1)</source>
        <translation>MIDI Zembrik のマップファイルではありません (ルート要素が %1)</translation>
    </message>
    <message>
        <source>not a MIDI Zembrik map file (it holds no map)</source>
        <translation>MIDI Zembrik のマップファイルではありません (マップがありません)</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is no MIDI note (0 to 127)</source>
        <translation>%1 の値「%2」は MIDI ノート (0～127) ではありません</translation>
    </message>
</context>
<context>
    <name>MapPage</name>
    <message>
        <source>PAD</source>
        <translation>パッド</translation>
    </message>
    <message>
        <source>Channel 1</source>
        <translation>チャンネル 1</translation>
    </message>
    <message>
        <source>Channel 2</source>
        <translation>チャンネル 2</translation>
    </message>
    <message>
        <source>Channel 3</source>
        <translation>チャンネル 3</translation>
    </message>
    <message>
        <source>Channel 4</source>
        <translation>チャンネル 4</translation>
    </message>
    <message>
        <source>PEDAL</source>
        <translation>ペダル</translation>
    </message>
    <message>
        <source>Channel 5</source>
        <translation>チャンネル 5</translation>
    </message>
    <message>
        <source>CYMBAL</source>
        <translation>シンバル</translation>
    </message>
    <message>
        <source>Channel 6 (ALT CH2)</source>
        <translation>チャンネル 6 (ALT CH2)</translation>
    </message>
    <message>
        <source>Channel 7 (ALT CH3)</source>
        <translation>チャンネル 7 (ALT CH3)</translation>
    </message>
    <message>
        <source>Channel 8 (ALT CH4)</source>
        <translation>チャンネル 8 (ALT CH4)</translation>
    </message>
    <message>
        <source>Note Map</source>
        <translation>ノートマップ</translation>
    </message>
    <message>
        <source>Assign notes by dragging them from the list to the right, or enter the MIDI note number into the chart below.</source>
        <translation>右のリストからドラッグするか、下の表に MIDI ノート番号を入力します。</translation>
    </message>
    <message>
        <source>Map 1</source>
        <translation>マップ 1</translation>
    </message>
    <message>
        <source>Map 2</source>
        <translation>マップ 2</translation>
    </message>
    <message>
        <source>Clone</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Copy data from Map 2 into Map 1.</source>
        <translation>マップ 2 のデータをマップ 1 にコピーします。</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Output %1</source>
        <translation>出力 %1</translation>
    </message>
    <message>
        <source>Output %1 note %2</source>
        <translation>出力 %1 ノート %2</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>消去</translation>
    </message>
    <message>
        <source>Note: When playing Guitar Hero in this mode, the PEDAL is a purple note and there are 4 note &quot;lanes&quot;.</source>
        <translation>注: このモードの Guitar Hero では、ペダルは紫のノートで、レーンは 4 本です。</translation>
    </message>
    <message>
        <source>Map Status: </source>
        <translation>マップの状態: </translation>
    </message>
    <message>
        <source>Switch Maps on the Fly</source>
        <translation>演奏中のマップ切り替え</translation>
    </message>
    <message>
        <source>The MIDI Zembrik will switch between Map 1 and Map 2 when this note is received.</source>
        <translation>このノートでマップ 1 と 2 を切り替えます。</translation>
    </message>
    <message>
        <source>Enter value of MIDI note here (0-127)</source>
        <translation>MIDI ノートの値を入力 (0-127)</translation>
    </message>
    <message>
        <source>Switch note</source>
        <translation>切り替えノート</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Click to set the note used to swap maps</source>
        <translation>マップを切り替えるノートを設定します</translation>
    </message>
    <message>
        <source>Click to clear note (disables map swapping)</source>
        <translation>ノートを消去します (マップ切り替えを無効化)</translation>
    </message>
    <message>
        <source>Get Map</source>
        <translation>マップの取得</translation>
    </message>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation>MIDI Zembrik から取得</translation>
    </message>
    <message>
        <source>Get note map settings from the MIDI Zembrik.</source>
        <translation>MIDI Zembrik からノートマップを取得します。</translation>
    </message>
    <message>
        <source>Get Map from File...</source>
        <translation>ファイルから取得...</translation>
    </message>
    <message>
        <source>Recall note mappings from a file.</source>
        <translation>ファイルからノートマップを読み込みます。</translation>
    </message>
    <message>
        <source>Store Map</source>
        <translation>マップの保存</translation>
    </message>
    <message>
        <source>Store Map in File...</source>
        <translation>ファイルに保存...</translation>
    </message>
    <message>
        <source>Save note mappings to a file.</source>
        <translation>ノートマップをファイルに保存します。</translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation>MIDI Zembrik に保存</translation>
    </message>
    <message>
        <source>Store note mappings on MIDI Zembrik.</source>
        <translation>ノートマップを MIDI Zembrik に保存します。</translation>
    </message>
    <message>
        <source>Rock Band drums</source>
        <translation>Rock Band ドラム</translation>
    </message>
    <message>
        <source>Guitar Hero drums</source>
        <translation>Guitar Hero ドラム</translation>
    </message>
    <message>
        <source>ROCK BAND DRUMS</source>
        <translation>ROCK BAND ドラム</translation>
    </message>
    <message>
        <source>Copy data from Map 1 into Map 2</source>
        <translation>マップ 1 のデータをマップ 2 にコピーします</translation>
    </message>
    <message>
        <source>Tab %1</source>
        <translation>タブ %1</translation>
    </message>
</context>
<context>
    <name>MapSession</name>
    <message>
        <source>Get Map from MIDI Zembrik</source>
        <translation>MIDI Zembrik から取得</translation>
    </message>
    <message>
        <source>Store Map on MIDI Zembrik</source>
        <translation>MIDI Zembrik に保存</translation>
    </message>
    <message>
        <source>The backup of the maps could not be written: %1</source>
        <translation>マップのバックアップを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Store Map in File</source>
        <translation>マップをファイルに保存</translation>
    </message>
    <message>
        <source>Get Map from File</source>
        <translation>ファイルからマップを取得</translation>
    </message>
</context>
<context>
    <name>MapTransfer</name>
    <message>
        <source>Error transferring map entry from MIDI Zembrik</source>
        <translation>MIDI Zembrik からのマップ項目の転送エラー</translation>
    </message>
    <message>
        <source>ERROR transferring map entry to MIDI Zembrik</source>
        <translation>MIDI Zembrik へのマップ項目の転送エラー</translation>
    </message>
    <message>
        <source>Transfer complete</source>
        <translation>転送完了</translation>
    </message>
    <message>
        <source>Transferring map %1 from MIDI Zembrik...</source>
        <translation>MIDI Zembrik からマップ %1 を転送中...</translation>
    </message>
    <message>
        <source>Transfering map %1 to MIDI Zembrik...</source>
        <translation>MIDI Zembrik へマップ %1 を転送中...</translation>
    </message>
</context>
<context>
    <name>MapUndo</name>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>元に戻す: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>やり直し: %1</translation>
    </message>
</context>
<context>
    <name>MidiLog</name>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>ベロシティ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>Note ON</source>
        <translation>ノートオン</translation>
    </message>
    <message>
        <source>ON Vel</source>
        <translation>オンVel</translation>
    </message>
    <message>
        <source>Note OFF</source>
        <translation>ノートオフ</translation>
    </message>
    <message>
        <source>OFF Vel</source>
        <translation>オフVel</translation>
    </message>
    <message>
        <source>Data1</source>
        <translation>データ1</translation>
    </message>
    <message>
        <source>Data1of2</source>
        <translation>データ1/2</translation>
    </message>
    <message>
        <source>Data2</source>
        <translation>データ2</translation>
    </message>
    <message>
        <source>SysEx</source>
        <translation>SysEx</translation>
    </message>
    <message>
        <source>CC</source>
        <translation>CC</translation>
    </message>
    <message>
        <source>Pedal Pos</source>
        <translation>ペダル位置</translation>
    </message>
    <message>
        <source>CC2</source>
        <translation>CC2</translation>
    </message>
</context>
<context>
    <name>MidiLogPage</name>
    <message>
        <source>Log Buffer Full. Logging has been turned off.<byte value="xd"/>
You can re-enable logging to start over again.</source>
        <translation>ログバッファーがいっぱいです。ログを無効にしました。<byte value="xd"/>
もう一度有効にすると最初からやり直せます。</translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV;*.csv</source>
        <translation>CSV (カンマ区切り)|*.CSV;*.csv</translation>
    </message>
    <message>
        <source>Comma-separated Values|*.CSV</source>
        <translation>CSV (カンマ区切り)|*.CSV</translation>
    </message>
    <message>
        <source>MIDI log</source>
        <translation>MIDI ログ</translation>
    </message>
    <message>
        <source>Enable Logging</source>
        <translation>ログを有効にする</translation>
    </message>
    <message>
        <source>Check to turn on MIDI logging to examine the data coming in the MIDI port.</source>
        <translation>MIDI ログを有効にして、MIDI ポートに届くデータを調べます。</translation>
    </message>
    <message>
        <source>Ignore Note OFF Data</source>
        <translation>ノートオフを無視</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>ログを消去</translation>
    </message>
    <message>
        <source>Clear out the MIDI log</source>
        <translation>MIDI ログを消去します</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>ログを保存...</translation>
    </message>
    <message>
        <source>Save the log data in a file</source>
        <translation>ログをファイルに保存します</translation>
    </message>
    <message>
        <source>Recall Log...</source>
        <translation>ログを開く...</translation>
    </message>
    <message>
        <source>Read in log data from a previously saved file.</source>
        <translation>保存したログファイルを読み込みます。</translation>
    </message>
    <message>
        <source>%1 reports from the MIDI Zembrik were lost while logging: events are missing from the log.</source>
        <translation>ログ記録中に MIDI Zembrik からのレポートが %1 件失われました。ログにイベントの抜けがあります。</translation>
    </message>
    <message>
        <source>The log could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation>ログを %1 に保存できませんでした:
%2

同じ名前の既存ファイルは変更していません。</translation>
    </message>
    <message>
        <source>The log could not be read:
%1</source>
        <translation>ログを読み込めませんでした:
%1</translation>
    </message>
    <message>
        <source>it has %1 lines, of which the first %2 were read</source>
        <translation>%1 行のうち先頭の %2 行を読み込みました</translation>
    </message>
    <message>
        <source>a line has %1 fields, of which the first %2 were read</source>
        <translation>%1 項目ある行のうち先頭の %2 項目を読み込みました</translation>
    </message>
    <message>
        <source>fields longer than %1 characters were cut there</source>
        <translation>%1 文字を超える項目はそこで切り詰めました</translation>
    </message>
    <message>
        <source>%1 is larger than a MIDI log: %2.</source>
        <translation>%1 は MIDI ログとしては大きすぎます: %2。</translation>
    </message>
</context>
<context>
    <name>NoteCharts</name>
    <message>
        <source>Generic Drums</source>
        <translation>汎用</translation>
    </message>
    <message>
        <source>Typical Drum Notes*</source>
        <translation>一般的なドラムノート*</translation>
    </message>
    <message>
        <source>Snare</source>
        <translation>スネア</translation>
    </message>
    <message>
        <source>Snare Rim</source>
        <translation>スネア リム</translation>
    </message>
    <message>
        <source>Low Tom</source>
        <translation>ロータム</translation>
    </message>
    <message>
        <source>High Tom</source>
        <translation>ハイタム</translation>
    </message>
    <message>
        <source>Low Floor Tom</source>
        <translation>ローフロアタム</translation>
    </message>
    <message>
        <source>High Floor Tom</source>
        <translation>ハイフロアタム</translation>
    </message>
    <message>
        <source>Low-Mid Tom</source>
        <translation>ローミッドタム</translation>
    </message>
    <message>
        <source>High-Mid Tom</source>
        <translation>ハイミッドタム</translation>
    </message>
    <message>
        <source>Closed Hi-Hat</source>
        <translation>クローズハイハット</translation>
    </message>
    <message>
        <source>Closed Hi-Hat Rim</source>
        <translation>クローズハイハット エッジ</translation>
    </message>
    <message>
        <source>Open Hi-Hat</source>
        <translation>オープンハイハット</translation>
    </message>
    <message>
        <source>Open Hi-Hat Rim</source>
        <translation>オープンハイハット エッジ</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal</source>
        <translation>ハイハットペダル</translation>
    </message>
    <message>
        <source>Kick</source>
        <translation>キック</translation>
    </message>
    <message>
        <source>Crash 1</source>
        <translation>クラッシュ 1</translation>
    </message>
    <message>
        <source>Crash 1 Rim</source>
        <translation>クラッシュ 1 エッジ</translation>
    </message>
    <message>
        <source>Crash 2</source>
        <translation>クラッシュ 2</translation>
    </message>
    <message>
        <source>Crash 2 Rim</source>
        <translation>クラッシュ 2 エッジ</translation>
    </message>
    <message>
        <source>Ride 1</source>
        <translation>ライド 1</translation>
    </message>
    <message>
        <source>Ride 1 Rim</source>
        <translation>ライド 1 エッジ</translation>
    </message>
    <message>
        <source>Ride 2</source>
        <translation>ライド 2</translation>
    </message>
    <message>
        <source>&lt;I&gt;* may vary with drum model&lt;/I&gt;</source>
        <translation>&lt;I&gt;* ドラムの機種により異なります&lt;/I&gt;</translation>
    </message>
    <message>
        <source>Snare (open-rim)</source>
        <translation>スネア (オープンリム)</translation>
    </message>
    <message>
        <source>Snare (close-rim)</source>
        <translation>スネア (クローズドリム)</translation>
    </message>
    <message>
        <source>Mid Tom</source>
        <translation>ミッドタム</translation>
    </message>
    <message>
        <source>Hi Tom</source>
        <translation>ハイタム</translation>
    </message>
    <message>
        <source>Crash</source>
        <translation>クラッシュ</translation>
    </message>
    <message>
        <source>Crash Rim</source>
        <translation>クラッシュ エッジ</translation>
    </message>
    <message>
        <source>Ride</source>
        <translation>ライド</translation>
    </message>
    <message>
        <source>Ride Rim</source>
        <translation>ライド エッジ</translation>
    </message>
    <message>
        <source>Hi-Hat Open</source>
        <translation>ハイハット オープン</translation>
    </message>
    <message>
        <source>Hi-Hat Closed</source>
        <translation>ハイハット クローズ</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Close</source>
        <translation>ハイハットペダル クローズ</translation>
    </message>
    <message>
        <source>Hi-Hat Pedal Splash</source>
        <translation>ハイハットペダル スプラッシュ</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Pad 1 (snare)</source>
        <translation>パッド 1 (スネア)</translation>
    </message>
    <message>
        <source>Pad 2 (tom)</source>
        <translation>パッド 2 (タム)</translation>
    </message>
    <message>
        <source>Pad 3 (tom)</source>
        <translation>パッド 3 (タム)</translation>
    </message>
    <message>
        <source>Pad 4 (tom)</source>
        <translation>パッド 4 (タム)</translation>
    </message>
    <message>
        <source>Small Pad 1 (crash)</source>
        <translation>小パッド 1 (クラッシュ)</translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Open</source>
        <translation>小パッド 2 (ハイハット) オープン</translation>
    </message>
    <message>
        <source>Small Pad 2 (hi-hat) Closed</source>
        <translation>小パッド 2 (ハイハット) クローズ</translation>
    </message>
    <message>
        <source>Small Pad 3 (ride)</source>
        <translation>小パッド 3 (ライド)</translation>
    </message>
    <message>
        <source>Small Pad 4 (Splash)</source>
        <translation>小パッド 4 (スプラッシュ)</translation>
    </message>
    <message>
        <source>Pedal 2 Close</source>
        <translation>ペダル 2 クローズ</translation>
    </message>
    <message>
        <source>Tom 1</source>
        <translation>タム 1</translation>
    </message>
    <message>
        <source>Tom 1 Rim</source>
        <translation>タム 1 リム</translation>
    </message>
    <message>
        <source>Tom 2</source>
        <translation>タム 2</translation>
    </message>
    <message>
        <source>Tom 3</source>
        <translation>タム 3</translation>
    </message>
    <message>
        <source>Tom 4</source>
        <translation>タム 4</translation>
    </message>
    <message>
        <source>Ride </source>
        <translation>ライド </translation>
    </message>
    <message>
        <source>Hi-Hat Open Rim</source>
        <translation>ハイハット オープン エッジ</translation>
    </message>
    <message>
        <source>Hi-Hat Closed Rim</source>
        <translation>ハイハット クローズ エッジ</translation>
    </message>
    <message>
        <source>Closed HH (rim)</source>
        <translation>クローズ HH (エッジ)</translation>
    </message>
    <message>
        <source>Open HH (rim)</source>
        <translation>オープン HH (エッジ)</translation>
    </message>
    <message>
        <source>Aux 1</source>
        <translation>Aux 1</translation>
    </message>
    <message>
        <source>Aux 1 (rim)</source>
        <translation>Aux 1 (リム)</translation>
    </message>
    <message>
        <source>Aux 2</source>
        <translation>Aux 2</translation>
    </message>
    <message>
        <source>Aux 2 (rim)</source>
        <translation>Aux 2 (リム)</translation>
    </message>
    <message>
        <source>Aux 3</source>
        <translation>Aux 3</translation>
    </message>
    <message>
        <source>Aux 3 (rim)</source>
        <translation>Aux 3 (リム)</translation>
    </message>
    <message>
        <source>Aux 4</source>
        <translation>Aux 4</translation>
    </message>
    <message>
        <source>Aux 4 (rim)</source>
        <translation>Aux 4 (リム)</translation>
    </message>
    <message>
        <source>Kick (rim)</source>
        <translation>キック (リム)</translation>
    </message>
    <message>
        <source>Tom 4 (rim)</source>
        <translation>タム 4 (リム)</translation>
    </message>
    <message>
        <source>Share (rim)</source>
        <translation>スネア (リム)</translation>
    </message>
    <message>
        <source>Closed HH</source>
        <translation>クローズ HH</translation>
    </message>
    <message>
        <source>HH Pedal</source>
        <translation>HH ペダル</translation>
    </message>
    <message>
        <source>Open HH</source>
        <translation>オープン HH</translation>
    </message>
    <message>
        <source>Tom 2 (rim)</source>
        <translation>タム 2 (リム)</translation>
    </message>
    <message>
        <source>Tom 1 (rim)</source>
        <translation>タム 1 (リム)</translation>
    </message>
    <message>
        <source>Ride (bow)</source>
        <translation>ライド (ボウ)</translation>
    </message>
    <message>
        <source>Crash 2 (rim)</source>
        <translation>クラッシュ 2 (エッジ)</translation>
    </message>
    <message>
        <source>Ride (bell)</source>
        <translation>ライド (ベル)</translation>
    </message>
    <message>
        <source>Crash 1 (rim)</source>
        <translation>クラッシュ 1 (エッジ)</translation>
    </message>
    <message>
        <source>Tom 3 (rim)</source>
        <translation>タム 3 (リム)</translation>
    </message>
    <message>
        <source>Ride-Edge (rim)</source>
        <translation>ライド エッジ (リム)</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Custom Chart</source>
        <translation>カスタム表</translation>
    </message>
</context>
<context>
    <name>NoteMaps</name>
    <message>
        <source>Map Status: </source>
        <translation>マップの状態: </translation>
    </message>
    <message>
        <source>[Modified]</source>
        <translation>[変更あり]</translation>
    </message>
    <message>
        <source>[Recalled from Midi Zembrik]</source>
        <translation>[MIDI Zembrik から取得]</translation>
    </message>
    <message>
        <source>[Recalled from File]</source>
        <translation>[ファイルから取得]</translation>
    </message>
    <message>
        <source>[Saved to Midi Zembrik]</source>
        <translation>[MIDI Zembrik に保存済み]</translation>
    </message>
    <message>
        <source>[Saved in File]</source>
        <translation>[ファイルに保存済み]</translation>
    </message>
    <message>
        <source>Map has not been saved on Midi Zembrik, are you sure you want to exit?</source>
        <translation>マップを MIDI Zembrik に保存していません。終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Map has not been saved, are you sure you want to exit?</source>
        <translation>マップを保存していません。終了してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>SettingsEngine</name>
    <message>
        <source>ERROR reading the note duration from MIDI Zembrik</source>
        <translation>MIDI Zembrik からノート長を読み取れませんでした</translation>
    </message>
    <message>
        <source>ERROR reading the velocity threshold from MIDI Zembrik</source>
        <translation>MIDI Zembrik からベロシティのしきい値を読み取れませんでした</translation>
    </message>
    <message>
        <source>ERROR reading the hi-hat pedal threshold from MIDI Zembrik</source>
        <translation>MIDI Zembrik からハイハットペダルのしきい値を読み取れませんでした</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>%1 entries beyond the first %2 were left out</source>
        <translation>先頭の %2 個を超える %1 個の項目を省きました</translation>
    </message>
    <message>
        <source>%1 entries longer than %2 characters were shortened</source>
        <translation>%2 文字を超える %1 個の項目を短くしました</translation>
    </message>
    <message>
        <source>The custom note chart in the settings file %1 is larger than a chart can be: %2. The chart is kept without them.</source>
        <translation>設定ファイル %1 のカスタムノート表が表の上限を超えています: %2。それらを除いて表を残します。</translation>
    </message>
    <message>
        <source>The settings file %1 could not be read and has been moved to the trash (%2). The program starts with its default settings.</source>
        <translation>設定ファイル %1 を読み込めなかったため、ゴミ箱に移しました (%2)。既定の設定で起動します。</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>MIDI Note Duration:</source>
        <translation>MIDI ノート長:</translation>
    </message>
    <message>
        <source>millisecs</source>
        <translation>ミリ秒</translation>
    </message>
    <message>
        <source>Velocity Threshold:</source>
        <translation>ベロシティしきい値:</translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold:</source>
        <translation>ハイハットペダルしきい値:</translation>
    </message>
    <message>
        <source>(Typically 30-50ms)</source>
        <translation>(通常 30-50 ms)</translation>
    </message>
    <message>
        <source>The &lt;b&gt;MIDI Note Duration&lt;/b&gt; tells the MIDI Zembrik how&lt;br&gt;long to activate an output when a MIDI note is received.&lt;br&gt;If you are having trouble with dropped or missing notes in a&lt;br&gt;game, try adjusting this value.</source>
        <translation>&lt;b&gt;MIDI ノート長&lt;/b&gt;は、MIDI ノートを受け取ったときに&lt;br&gt;MIDI Zembrik が出力をオンにしておく時間です。&lt;br&gt;ゲームでノートが抜けたり欠けたりする場合は、&lt;br&gt;この値を調整してみてください。</translation>
    </message>
    <message>
        <source>(Factory default is 0)</source>
        <translation>(工場出荷時は 0)</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Velocity Threshold&lt;/b&gt; sets the minimum MIDI note&lt;br&gt;velocity (the velocity is a measure of how hard the drum pad is hit).&lt;br&gt;If you are having problem with cross-talk between pads, try increasing&lt;br&gt;this value. The MIDI Zembrik will ignore any notes below this velocity.</source>
        <translation>&lt;b&gt;ベロシティしきい値&lt;/b&gt;は MIDI ノートの最小ベロシティです&lt;br&gt;(ベロシティはパッドを叩く強さを表します)。&lt;br&gt;パッド間のクロストークが起きる場合は、この値を上げてみてください。&lt;br&gt;MIDI Zembrik はこのベロシティ未満のノートを無視します。</translation>
    </message>
    <message>
        <source>Hi Hat Pedal Threshold</source>
        <translation>ハイハットペダルしきい値</translation>
    </message>
    <message>
        <source>Velocity Threshold</source>
        <translation>ベロシティしきい値</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Check this box to enable the Hi Hat Pedal Threshold</source>
        <translation>ハイハットペダルのしきい値を有効にします</translation>
    </message>
    <message>
        <source>The &lt;b&gt;Hi Hat Pedal Threshold&lt;/b&gt; sets the point at which the Hi Hat is&lt;br&gt;considered &quot;open&quot;. If a Hi Hat open note (note 26 or 46) is recieved,&lt;br&gt;but the Hi Hat Pedal has not been released past this threshold, then&lt;br&gt;the MIDI Zembrik treats it as if a Hi Hat closed note (note 44) was&lt;br&gt;recieved instead.&lt;br&gt;The pedal postion goes from 0 (all the way up), to 127 (pressed all the&lt;br&gt;way down).</source>
        <translation>&lt;b&gt;ハイハットペダルしきい値&lt;/b&gt;は、ハイハットを「オープン」とみなす位置です。&lt;br&gt;オープンハイハットのノート (26 または 46) を受け取っても、ペダルが&lt;br&gt;このしきい値より戻っていなければ、MIDI Zembrik はクローズハイハットの&lt;br&gt;ノート (44) として扱います。&lt;br&gt;ペダル位置は 0 (一番上) から 127 (踏み込みきった状態) までです。</translation>
    </message>
</context>
<context>
    <name>TriggerAnalysis</name>
    <message>
        <source>Note %1</source>
        <translation>ノート %1</translation>
    </message>
    <message>
        <source>%1 → %2: %3 of %4 hits, phantom velocity %5</source>
        <translation>%1 → %2: %4 打中 %3、ゴーストのベロシティ %5</translation>
    </message>
    <message>
        <source>%1 double triggers: %2 of %3 hits, within %4 ms, phantom velocity %5</source>
        <translation>%1 のダブルトリガー: %3 打中 %2、%4 ms 以内、ゴーストのベロシティ %5</translation>
    </message>
    <message>
        <source>%1 while the pedal is closed: %2 of %3 notes, velocity %4</source>
        <translation>ペダルが閉じた状態の %1: %3 ノート中 %2、ベロシティ %4</translation>
    </message>
    <message>
        <source>%1 → %2: %3 of %4 stomps, phantom velocity %5</source>
        <translation>%1 → %2: %4 回の踏み込み中 %3、ゴーストのベロシティ %5</translation>
    </message>
    <message>
        <source>No soft phantom notes seen: the velocity threshold can stay.</source>
        <translation>弱いゴーストノートはありません。ベロシティのしきい値はそのままで大丈夫です。</translation>
    </message>
    <message>
        <source>No velocity threshold the box can take drops the phantom notes.</source>
        <translation>ボックスで設定できるベロシティのしきい値では、ゴーストノートを除けません。</translation>
    </message>
    <message>
        <source>No velocity threshold separates the phantom notes from your hits: %1 would also drop %2 of %3 intended hits.</source>
        <translation>ゴーストノートと意図した打撃を分けられるベロシティのしきい値はありません: %1 では意図した %3 打のうち %2 打も除かれます。</translation>
    </message>
    <message>
        <source>Velocity threshold %1 drops %2 of %3 phantom notes and keeps %4 of %5 intended hits.</source>
        <translation>ベロシティのしきい値 %1 で、ゴーストノート %3 個のうち %2 個を除き、意図した %5 打のうち %4 打が残ります。</translation>
    </message>
    <message>
        <source>No double triggers seen: the note duration can stay.</source>
        <translation>ダブルトリガーはありません。ノート長はそのままで大丈夫です。</translation>
    </message>
    <message>
        <source>Double triggers come up to %1 ms apart: longer than any note duration the box takes.</source>
        <translation>ダブルトリガーの間隔は最大 %1 ms で、ボックスで設定できるノート長より長いです。</translation>
    </message>
    <message>
        <source>No note duration separates the double triggers (up to %1 ms) from your fastest hits (%2 ms apart).</source>
        <translation>ダブルトリガー (最大 %1 ms) と最速の打撃 (間隔 %2 ms) を分けられるノート長はありません。</translation>
    </message>
    <message>
        <source>Note duration %1 ms covers the double triggers (up to %2 ms apart).</source>
        <translation>ノート長 %1 ms でダブルトリガー (間隔は最大 %2 ms) を防げます。</translation>
    </message>
</context>
<context>
    <name>TriggerCheckPage</name>
    <message>
        <source>Velocities of the newest hits</source>
        <translation>最新の打撃のベロシティ</translation>
    </message>
    <message>
        <source>%1 hits</source>
        <translation>%1 の打数</translation>
    </message>
    <message>
        <source>, %1 phantom</source>
        <translation>、ゴースト %1</translation>
    </message>
    <message>
        <source>, threshold %1</source>
        <translation>、しきい値 %1</translation>
    </message>
    <message>
        <source>Play each pad of your kit a few times, as you would in a song. The check lists what the kit sends that you did not play: cross-talk, double triggers and hi-hat pedal chatter.</source>
        <translation>曲を叩くように、キットの各パッドを数回叩いてください。叩いていないのにキットが送ったもの (クロストーク、ダブルトリガー、ハイハットペダルのばたつき) を一覧にします。</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>開始(&amp;S)</translation>
    </message>
    <message>
        <source>Start or stop listening to the kit.</source>
        <translation>キットの聞き取りを開始または停止します。</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>Forget what was played so far.</source>
        <translation>これまでの演奏を消去します。</translation>
    </message>
    <message>
        <source>&amp;Findings, worst first:</source>
        <translation>検出結果 (重い順)(&amp;F):</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>検出結果</translation>
    </message>
    <message>
        <source>Velocities of &amp;note:</source>
        <translation>ノートのベロシティ(&amp;N):</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>ノート</translation>
    </message>
    <message>
        <source>&amp;Apply Threshold</source>
        <translation>しきい値を適用(&amp;A)</translation>
    </message>
    <message>
        <source>Set the proposed velocity threshold on the Settings page.</source>
        <translation>提案されたベロシティのしきい値を設定ページに反映します。</translation>
    </message>
    <message>
        <source>Apply &amp;Duration</source>
        <translation>ノート長を適用(&amp;D)</translation>
    </message>
    <message>
        <source>Set the proposed note duration on the Settings page.</source>
        <translation>提案されたノート長を設定ページに反映します。</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>%1 hits played, %2 phantom notes</source>
        <translation>%1 打、ゴーストノート %2 個</translation>
    </message>
    <message>
        <source>Nothing found: every note was one you played.</source>
        <translation>問題なし: すべてのノートはあなたが叩いたものです。</translation>
    </message>
    <message>
        <source>Nothing played yet.</source>
        <translation>まだ何も叩いていません。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Velocity threshold:&lt;/b&gt; </source>
        <translation>&lt;b&gt;ベロシティのしきい値:&lt;/b&gt; </translation>
    </message>
    <message>
        <source> (Only the MIDI Zembrik KQ has a velocity threshold.)</source>
        <translation> (ベロシティのしきい値があるのは MIDI Zembrik KQ だけです。)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note duration:&lt;/b&gt; </source>
        <translation>&lt;b&gt;ノート長:&lt;/b&gt; </translation>
    </message>
    <message>
        <source>played</source>
        <comment>legend of the velocity picture</comment>
        <translation>演奏</translation>
    </message>
    <message>
        <source>phantom</source>
        <comment>legend of the velocity picture</comment>
        <translation>ゴースト</translation>
    </message>
    <message>
        <source>threshold %1</source>
        <comment>legend of the velocity picture</comment>
        <translation>しきい値 %1</translation>
    </message>
</context>
<context>
    <name>ValueEditFrame</name>
    <message>
        <source>%1 slider</source>
        <translation>%1 スライダー</translation>
    </message>
</context>
<context>
    <name>XmlFileStorage</name>
    <message>
        <source>The name &quot;%1&quot; contains white space.</source>
        <translation>名前「%1」に空白が含まれています。</translation>
    </message>
    <message>
        <source>%1: a link to a file that does not exist</source>
        <translation>%1: 存在しないファイルへのリンクです</translation>
    </message>
    <message>
        <source>line %1: elements are nested deeper than %2 levels</source>
        <translation>%1 行目: 要素の入れ子が %2 段を超えています</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>%1 行 %2 列: %3</translation>
    </message>
    <message>
        <source>the document has no root element</source>
        <translation>文書にルート要素がありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; names no value.</source>
        <translation>「%1」は値を示していません。</translation>
    </message>
    <message>
        <source>%1: the file would grow from %2 to %3; it is left as it was</source>
        <translation>%1: ファイルが %2 から %3 に増えるため、元のままにしました</translation>
    </message>
</context>
<context>
    <name>ZembrikApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>MIDI Zembrik Setup is already running: its window was brought to the front.</source>
        <translation>MIDI Zembrik Setup は既に起動しています。ウィンドウを前面に出しました。</translation>
    </message>
</context>
<context>
    <name>zembrik::TConnection</name>
    <message>
        <source>A MIDI Zembrik is plugged in, but it cannot be opened:
%1

Your user needs access to the box&apos;s device node. Install the udev rule 70-midizembrik.rules that comes with the program (shell/ in the source, lib/udev/rules.d when installed) and plug the box in again:

  sudo cp 70-midizembrik.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules
  sudo udevadm trigger</source>
        <translation>MIDI Zembrik が接続されていますが、開けません:
%1

ユーザーにボックスのデバイスノードへのアクセス権が必要です。プログラム付属の udev ルール 70-midizembrik.rules (ソースでは shell/、インストール後は lib/udev/rules.d) を導入し、ボックスを挿し直してください:

  sudo cp 70-midizembrik.rules /etc/udev/rules.d/
  sudo udevadm control --reload-rules
  sudo udevadm trigger</translation>
    </message>
    <message>
        <source>MIDI Zembrik is in use by %1</source>
        <translation>MIDI Zembrik は %1 が使用中です</translation>
    </message>
    <message>
        <source>%1 found</source>
        <translation>%1 を検出しました</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>ERROR getting version</source>
        <translation>バージョンの取得エラー</translation>
    </message>
    <message>
        <source> + MIDI OUT</source>
        <translation> + MIDI OUT</translation>
    </message>
</context>
<context>
    <name>zembrik::TformMain</name>
    <message>
        <source>MIDI Zembrik removed without saving map!</source>
        <translation>マップを保存しないまま MIDI Zembrik が取り外されました!</translation>
    </message>
    <message>
        <source>%1 (%2 of %3 entries)</source>
        <translation>%1 (%3 項目中 %2)</translation>
    </message>
    <message>
        <source>A map transfer is running. Please wait until it is complete.</source>
        <translation>マップを転送中です。完了するまでお待ちください。</translation>
    </message>
    <message>
        <source> CONNECTED</source>
        <translation> 接続済み</translation>
    </message>
    <message>
        <source> NOT CONNECTED</source>
        <translation> 未接続</translation>
    </message>
    <message>
        <source>MIDI Zembrik cannot be opened (%1). Install the udev rule; see the README.</source>
        <translation>MIDI Zembrik を開けません (%1)。udev ルールを導入してください。README を参照。</translation>
    </message>
    <message>
        <source>&lt;br&gt;Close that program or let it finish:&lt;br&gt;the box is greeted when it is free.</source>
        <translation>&lt;br&gt;そのプログラムを閉じるか、終わるのを待ってください:&lt;br&gt;ボックスが空きしだい接続します。</translation>
    </message>
    <message>
        <source>Recalling a note map will overwrite the changes you&apos;ve made.<byte value="xd"/>
Are you sure you want to do this?</source>
        <translation>ノートマップを読み込むと、変更内容が上書きされます。<byte value="xd"/>
よろしいですか?</translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.map;*.MAP</source>
        <translation>MIDI Zembrik マップ|*.map;*.MAP</translation>
    </message>
    <message>
        <source>MIDI Zembrik Map|*.MAP</source>
        <translation>MIDI Zembrik マップ|*.MAP</translation>
    </message>
    <message>
        <source>The map was not saved.</source>
        <translation>マップは保存されませんでした。</translation>
    </message>
    <message>
        <source>The map could not be saved in %1:
%2

An existing file of that name is unchanged.</source>
        <translation>マップを %1 に保存できませんでした:
%2

同じ名前の既存ファイルは変更していません。</translation>
    </message>
    <message>
        <source>The map file was not read.</source>
        <translation>マップファイルは読み込まれませんでした。</translation>
    </message>
    <message>
        <source>The map file cannot be read:
%1

Your maps are unchanged.</source>
        <translation>マップファイルを読み込めません:
%1

マップは変更されていません。</translation>
    </message>
</context>
</TS>
