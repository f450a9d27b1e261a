<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>ファイルの追加 - Ctrl キーを押しながら複数のファイルを選択できます</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>追加するファイルが多すぎます。<byte value="xd"/><byte value="xd"/>「フォルダ内のすべての AMR ファイルを追加」ボタンで追加してください。</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR ファイル</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>音声録音</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>読み込むファイルの拡張子を入力してください:<byte value="xd"/><byte value="xd"/>(* はすべてのファイル、txt はすべての txt ファイル、doc はすべての doc ファイル、など)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>フォルダを選択してください:</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>&apos;quillmere --help&apos; を実行してみてください。</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知のオプション %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 には値が必要です</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 はキロビット毎秒の数値ではありません</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 はフォルダではありません</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>--files-from には一覧ファイル、または標準入力を表す - が必要です</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1 は 1 以上の数値ではありません</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>--extension には拡張子、またはすべてのファイルを表す * が必要です</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1 は 1 以上の数値ではありません</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>変換するファイルまたはフォルダがありません</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>--keep-folders には --output-folder が必要です</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null には --files-from が必要です</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>--output-folder と共に --shard を使うには --keep-folders が必要です。そうしないと、別々の担当分にある同じ名前の 2 つの録音が同じ MP3 の名前になってしまいます</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count は --shard auto と共に使います</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 は存在しません</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>%2 個のうち %1 番目の担当分を処理します (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>出力フォルダ %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>出力フォルダ %1 を作成しました</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>%1 を除外しました: %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>%1 に録音が見つかりません</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>フォルダ %1 に書き込めません: %2。何も変換されませんでした。</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>出力が閉じられました</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>出力に失敗しました</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>中断されました</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1。停止までに %2 個のファイルを変換しました</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 は最初の引数でなければなりません</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>&apos;%1&apos; は未知のオプションです</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>詳しくは &apos;quillmere --help&apos; を実行してください。</translation>
    </message>
    <message>
        <source>Usage: quillmere [FILE|FOLDER]...
       quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                 [--extension EXT] [--jobs N] [--keep-folders]
                 [--files-from LIST [--null]] [--shard K/N|auto]
                 [--skip-done] [--even-loudness] [--json] [--language CODE]
                 PATH...

Converts voice recordings (AMR, AAC, Opus, Vorbis, WAV) to MP3.

Without --convert, opens the Quillmere window. The files and folders given
join its list as if they had been dropped on it: a file as it is, a folder
with every file in it and below it.

With --convert, converts without a window the files given, and in each
folder given every file below it that ends in .EXT, printing one line per
file:
  --bitrate KBPS       MP3 bitrate, a number of kilobits per second such
                       as 64 (default 128); a number no MP3 has gives
                       the nearest one that it has; at 32 and below every
                       MP3 is mono
  --output-folder DIR  put every MP3 into DIR (default: beside its source);
                       a missing DIR is made
  --keep-folders       with --output-folder, put each MP3 as far below DIR
                       as its recording lies below the folder given
  --extension EXT      the extension of the files taken from folders
                       (default: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4, qta,
                       opus, oga, ogg and wav; * for every file)
  --jobs N             convert N files at a time (default: one per core)
  --files-from LIST    also convert the files LIST names, one path a line
                       (- for standard input; relative paths are taken
                       from the current folder); an entry that is missing
                       or cannot be read is a file that failed
  -0, --null           the paths in LIST end with NUL bytes, as
                       find -print0 writes them
  --shard K/N          convert only the K-th of N parts of the files, each
                       file&apos;s part told by a hash of its path below the
                       folder given (a listed or given file: its path as
                       written), the same on every machine; with
                       --output-folder it needs --keep-folders
  --shard auto         take K and N from a Slurm array task, or from a
                       Kubernetes Indexed Job&apos;s JOB_COMPLETION_INDEX with
  --shard-count N      the number of the job&apos;s completions
  --skip-done          leave a file out when its MP3 was made whole by
                       this program from the same recording (its size
                       and time) at the same bitrate, saying &quot;skipped&quot;;
                       a job started again after a kill converts only
                       what is missing
  --even-loudness      bring each MP3 to a spoken-word loudness (-19 LUFS
                       mono, -16 LUFS stereo), measured over the whole
                       recording first
  --json               print one JSON object per file instead of the
                       lines (source, result, status, a reason code that
                       never changes and its text, seconds, bitrate,
                       kbps, sample_rate, bytes) and a last one with the
                       counts
  --language CODE      speak the language CODE (de, fr, pt_BR...) instead
                       of the system&apos;s; the lines and JSON that scripts
                       read stay the same in every language

Each MP3 is MPEG-1 or MPEG-2 audio at the bitrate asked for (the nearest
one an MP3 has), dated like its recording, with the recording&apos;s date and
title (its container&apos;s, else its file name) in its tag. An hour of speech
takes about 14 MB at 32 kbps, 29 MB at 64 and 58 MB at 128. Results of one
name are numbered in list order (memo.mp3, memo (2).mp3, ...), the same
way every run.

  -h, --help           print this help and exit
      --version        print the version and exit
  --                   what follows is a file or folder, even when it starts
                       with -

Exit status:
  0  everything converted (or the help or version was printed)
  1  some file could not be converted
     (or was left out: a pipe, a device, a link that leads nowhere...),
     or standard output took no more
  2  usage error: an unknown option, a bad value, a missing path or an
     output folder that cannot be made
  130  interrupted (Ctrl-C)
  141  standard output closed (a pipe whose reader ended)
</source>
        <translation>使い方: quillmere [FILE|FOLDER]...
        quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                  [--extension EXT] [--jobs N] [--keep-folders]
                  [--files-from LIST [--null]] [--shard K/N|auto]
                  [--skip-done] [--even-loudness] [--json] [--language CODE] PATH...

音声録音 (AMR、AAC、Opus、Vorbis、WAV) を MP3 に変換します。

--convert を付けないと、Quillmere のウィンドウを開きます。
指定したファイルとフォルダは、ウィンドウにドロップしたときと同じように
一覧に加わります。ファイルはそのまま、フォルダはその中と下の階層にある
すべてのファイルが加わります。

--convert を付けると、ウィンドウを開かずに、指定したファイルと、
指定した各フォルダの下の階層にある .EXT で終わるすべてのファイルを
変換し、ファイルごとに 1 行を出力します:
  --bitrate KBPS       MP3 のビットレート。64 のようなキロビット毎秒の
                       数値 (既定値 128)。MP3 にない数値の場合は、
                       MP3 にある最も近い値になります、
                       32 以下ではどの MP3 もモノラル
  --output-folder DIR  すべての MP3 を DIR に保存します
                       (既定: 元のファイルと同じ場所)。DIR がなければ
                       作成します
  --keep-folders       --output-folder と共に使い、各 MP3 を、録音が
                       指定フォルダの下にあるのと同じ階層で DIR の下に
                       置きます
  --extension EXT      フォルダから取り出すファイルの拡張子 (既定: amr、
                       awb、3gp、3ga、3gpp、m4a、mp4、qta、opus、oga、
                       ogg、wav。* ですべてのファイル)
  --jobs N             N 個のファイルを同時に変換します
                       (既定: コアごとに 1 個)
  --files-from LIST    LIST に書かれたファイル (1 行に 1 パス) も
                       変換します (- で標準入力。相対パスは現在の
                       フォルダから)。存在しない、または読み込めない
                       項目は変換に失敗したファイルになります
  -0, --null           LIST のパスが、find -print0 の出力のように
                       NUL バイトで終わっています
  --shard K/N          ファイルを N 個に分けた K 番目だけを変換します。
                       各ファイルの担当は、指定フォルダの下のパス (一覧や
                       引数で指定したファイルは書かれたとおりのパス) の
                       ハッシュで決まり、どのマシンでも同じです。
                       --output-folder と共に使うには --keep-folders が
                       必要です
  --shard auto         K と N を Slurm の配列タスクから、または Kubernetes
                       Indexed Job の JOB_COMPLETION_INDEX と、次に指定する
  --shard-count N      ジョブの完了数 (completions) から取得します
  --skip-done          同じ録音 (サイズと時刻) から同じビットレートで
                       このプログラムが MP3 を完全に作成済みであれば、
                       そのファイルを除外し、&quot;skipped&quot; と出力します。
                       強制終了の後に再開したジョブは、足りない分だけを
                       変換します
  --even-loudness      各 MP3 を話し声の音量にそろえる (モノラル
                       -19 LUFS、ステレオ -16 LUFS)。先に録音全体を
                       測定する
  --json               各行の代わりに、ファイルごとに 1 つの JSON
                       オブジェクト (source、result、status、
                       決して変わらない理由コードとその文章、seconds、
                       bitrate、kbps、sample_rate、bytes) を出力し、
                       最後に件数を含むオブジェクトを 1 つ出力します
  --language CODE      言語 CODE (de、fr、pt_BR...) をシステムの言語の
                       代わりに使います。スクリプトが読む行と JSON は
                       どの言語でも同じです

各 MP3 は要求したビットレート (または MP3 にある最も近い値) の MPEG-1
または MPEG-2 オーディオで、日時は録音と同じになり、タグには録音の日付と
タイトル (コンテナのもの、なければファイル名) が入ります。1 時間の音声は
32 kbps で約 14 MB、64 で 29 MB、128 で 58 MB になります。
同じ名前の結果には一覧の順に番号が付きます (memo.mp3、memo (2).mp3、
...)。番号の付け方は毎回同じです。

  -h, --help           このヘルプを表示して終了します
      --version        バージョンを表示して終了します
  --                   これ以降は、- で始まっていてもファイルまたは
                       フォルダとして扱います

終了ステータス:
  0  すべて変換しました (またはヘルプかバージョンを表示しました)
  1  変換できなかったファイルがあります
     (または除外されました: パイプ、デバイス、行き先のないリンクなど)、
     または標準出力がそれ以上受け付けませんでした
  2  使い方の誤り: 未知のオプション、不正な値、存在しないパス、
     または作成できない出力フォルダ
  130  中断されました (Ctrl-C)
  141  標準出力が閉じられました (読み手が終了したパイプ)
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>ファイルが追加されていません。</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>フォルダが存在しません。別のフォルダを選択してください。</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>保存オプションが選択されていません。「結果をこのフォルダに保存:」または「結果を元のファイルのフォルダに保存」を選んでください。</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>変換開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>ファイル %1 を変換できません。</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>地域と言語の設定でサポートされている文字を使って名前を変更するか、「abc」のような単純な文字を使ってください。</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>お待ちください.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>フォルダ %1 は存在しません。作成しますか?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>フォルダ %1 に書き込めません: %2。別のフォルダを選択してください。</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 はフォルダではありません。別のフォルダを選択してください。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>フォルダ %1 を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>処理中: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>プログレスバー</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>フォルダ %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>「お待ちください..」の後の数字は、このファイルが最初の5秒を超えてかかった時間を0.1秒単位で数えています</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>%1 行目</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>このメッセージのスクリーンショットを %1 までメールでお送りください</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>アプリケーション エラー</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>%1 に変換しました</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>変換されませんでした: %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>変換されませんでした: その前に変換が終了しました</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>一覧 %1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>(標準入力)</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: Tab キーで録音の一覧に移動します</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>プログレスバー</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>AMR ファイルを追加</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>フォルダ内のすべての AMR ファイルを追加</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>一覧をクリア</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>サンプル ファイルを読み込む</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>キロビット毎秒</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>保存オプション</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>結果を元のファイルのフォルダに保存</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>結果をこのフォルダに保存:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>変換する録音</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>MP3 の保存先フォルダ</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>「%1」と共に使用</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>MP3 の保存先フォルダを選択</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Remove Converted Files</source>
        <translation>変換済みのファイルを削除</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>音量をそろえる</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>場所: %1</translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>a named pipe</source>
        <translation>名前付きパイプ</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>もう存在しません</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>存在しません</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>もう存在しません (行き先のないリンクです)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>行き先のないリンクです</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>ファイルではなく%1です</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>ファイルではなく%1へのリンクです</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>読み込めません: %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>名前が有効な文字列ではないため、その名前では開けません</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>名前にシステムで使えない文字が含まれています</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>上位のフォルダの名前が有効な文字列ではないため、その名前では開けません</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>パスがシステムで扱える長さ (%1 バイト) を超えています</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>情報を取得できません</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>「~」で始まる名前は一時ファイルかロック ファイルのものなので、ウィンドウのフォルダ追加コマンドと同じく除外しました</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>空のファイルです</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>AMR ではなく SILK の音声メッセージです。このプログラムでは変換できません</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>音声録音ではありません: %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>音声録音ではありません: 変換プログラムが種類を判別できません</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>音声がこのプログラムでは読み込めない形式で保存されています (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>音声が含まれていません</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>破損しています</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>%2 のうち %1 しか読み込めませんでした。残りは欠けています: ファイルが途中で切れています</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>%2 のうち %1 しか読み込めませんでした。残りは破損しています</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>変換プログラムを起動できませんでした</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>変換プログラムを起動できませんでした: %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>変換プログラムが途中で停止しました</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>変換プログラムが停止しました: %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>変換プログラムが実行されませんでした</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>専用フォルダ %1 に変換プログラムを書き込めません: %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>変換プログラムが作成したものを確認できませんでした</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>変換に使う専用フォルダがありません</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>%1 に専用フォルダを作成できません: %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>作業に使う一時フォルダがありません</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>一時フォルダ %1 のパスに二重引用符が含まれています</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>そこではプログラムの実行が許可されていません</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>ほかのユーザーが中身を置き換えられます</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>そこに作成したフォルダが置き換えられました: %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>専用フォルダに書き込めません: %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>専用フォルダ %1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>専用フォルダにコピーできませんでした</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>専用フォルダにコピーできませんでした: %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>変換プログラムが専用フォルダ内の録音のコピーを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>変換プログラムが専用フォルダに MP3 を書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>ほかのユーザーが %1 の中身を置き換えられるため、代わりに %2 に専用フォルダを作成しました</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>MP3 を保存するフォルダがありません</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>MP3 がこのファイル自体を置き換えてしまいます</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>MP3 が %1 を置き換えてしまいます。そのファイル自体も一覧に含まれています</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>フォルダ %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>変換したファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>MP3 を書き込めません: %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>MP3 を保存先に置けませんでした</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>MP3 を保存先に置けませんでした: %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>同じ名前のフォルダがあります</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>同じ名前の別のファイルがあります</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1。隠しファイル %2 を削除できませんでした</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1。読み込めた部分を %2 として保存しました</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1。以前の MP3 を残し、読み込めた部分は保存しませんでした</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1。読み込めた部分は保存できませんでした: %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1。以前の MP3 を残しました</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>以前の実行でこのファイルから MP3 が完全に作成されています</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1。何も変換されませんでした。</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>専用フォルダ %1 を削除できません</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>it is damaged: its start, which says how its sound is stored, cannot be read</source>
        <translation>破損しています: 音声の保存形式を示す先頭部分を読み取れません</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>破損しています: 音声の索引がありません (録音が最後まで終わらなかった場合など)</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>破損しています: 音声をデコードできません</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>フォルダを選択してください:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>コンボボックスの選択用ポップアップを開く</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecordingKind</name>
    <message>
        <source>a JPEG picture</source>
        <translation>JPEG 画像</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>PNG 画像</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>GIF 画像</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>PDF 文書</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>ZIP アーカイブ (または Office 文書)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>RAR アーカイブ</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>7-Zip アーカイブ</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>gzip アーカイブ</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>MP3 ファイル</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>FLAC ファイル</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>Matroska または WebM の動画</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>Windows Media ファイル</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>Windows のプログラム</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>RTF 文書</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>WebP 画像</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>AVI 動画</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>Web ページ</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>テキスト ファイル</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>Show Details...</source>
        <translation>詳細を表示...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>詳細を隠す...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>理由</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべてを選択</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>別名で保存: </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>変換されなかったファイル:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>変換されなかったファイル (%n 件):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... ほか %n 件 (「詳細を表示...」ですべて表示されます)。</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>この実行の先のファイルがその名前を使っていたため、別の名前で保存しました:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... ほか %n 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert Failed Files Again</source>
        <translation>失敗したファイルを再変換</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>ビットレート欄の値が「kbps」のない「%1」だったため、MP3 は 128 kbps で作成しました。</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>停止しました。停止までに 1 個のファイルを変換しました。</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>停止しました。停止までに %n 個のファイルを変換しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>ファイルは一部しか変換できませんでした。</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>ファイルを変換できませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>%n 個のファイルをどれも変換できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>%n 個のファイルをどれも変換できませんでした (うち %1 個は一部のみ変換)。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>%n 個のファイルのうち %1 個を変換できませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>%n 個のファイルのうち %1 個を変換できませんでした (うち %2 個は一部のみ変換)。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>1 個の録音では %1 kbps を使えないため、%2 kbps を使いました。</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>%n 個の録音では %1 kbps を使えないため、%2 kbps を使いました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>これらのサンプル ファイルが保存されているフォルダを開きますか? (使用する前に内容を確認できます)</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>フォルダ「%1」を開けませんでした。</translation>
    </message>
</context>
<context>
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation>--shard %1 は K が 1 から N の K/N でも auto でもありません</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto: Slurm の配列タスク %1 は、%3 から %4 刻みの %2 個のタスクのどれでもありません</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>ジョブ %2 の Slurm 配列タスク %1</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>Kubernetes Indexed Job で --shard auto を使うには --shard-count N (ジョブの完了数) が必要です</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto: ジョブの完了インデックス %1 が --shard-count %2 未満ではありません</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>Kubernetes ジョブの完了インデックス %1</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto: どの担当分を取るかを示すスケジューラがありません (Slurm の配列タスクでも Kubernetes Indexed Job でもありません)。--shard K/N を指定してください</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>AMR ファイル</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation>ウィンドウを表示するディスプレイがありません。quillmere --convert ならディスプレイなしで変換できます</translation>
    </message>
</context>
</TS>
