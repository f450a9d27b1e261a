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
        <source>. Nothing was converted.</source>
        <extracomment>Follows the reason the run could not start.</extracomment>
        <translation>。何も変換されませんでした。</translation>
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
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>AMR ファイル</translation>
    </message>
</context>
</TS>
