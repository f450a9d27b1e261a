<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>添加文件 - 按住 Ctrl 可选择多个文件</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>您选择添加的文件过多。<byte value="xd"/><byte value="xd"/>请尝试使用“添加文件夹中的所有 AMR 文件”按钮添加。</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR 文件</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>语音录音</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>请输入要加载的文件扩展名：<byte value="xd"/><byte value="xd"/>（* 表示所有文件，txt 表示所有 txt 文件，doc 表示所有 doc 文件，依此类推）</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>请选择文件夹：</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>请尝试运行 &apos;quillmere --help&apos;。</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 不是表示千比特每秒的数字</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 不是文件夹</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>--files-from 需要一个列表文件，或用 - 表示标准输入</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1 不是大于或等于 1 的数字</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>--extension 需要一个扩展名，或用 * 表示所有文件</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1 不是大于或等于 1 的数字</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>没有要转换的文件或文件夹</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>--keep-folders 需要与 --output-folder 一起使用</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null 需要与 --files-from 一起使用</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>--shard 与 --output-folder 一起使用时需要 --keep-folders，否则不同部分中两个同名的录音会占用同一个 MP3 名称</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count 只能与 --shard auto 一起使用</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 不存在</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>正在处理第 %1 部分，共 %2 部分（%3）</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>无法创建输出文件夹 %1：%2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>已创建输出文件夹 %1</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>已略过 %1：%2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>在 %1 中未找到录音</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>无法写入文件夹 %1：%2。未转换任何文件。</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>输出已关闭</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>输出失败</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1；停止前已转换 %2 个文件</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 必须是第一个参数</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>未知选项“%1”</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>请运行 &apos;quillmere --help&apos; 以获取更多信息。</translation>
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
        <translation>用法： quillmere [FILE|FOLDER]...
       quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                 [--extension EXT] [--jobs N] [--keep-folders]
                 [--files-from LIST [--null]] [--shard K/N|auto]
                 [--skip-done] [--even-loudness] [--json] [--language CODE] PATH...

将语音录音（AMR、AAC、Opus、Vorbis、WAV）转换为 MP3。

不带 --convert 时，打开 Quillmere 窗口。给出的文件和文件夹会像拖放到
窗口上一样加入其列表：文件按原样加入，文件夹则连同其中及其下各级子文件夹
中的所有文件一起加入。

带 --convert 时，不打开窗口，直接转换给出的文件，以及给出的每个文件夹下
各级中所有以 .EXT 结尾的文件，每个文件输出一行：
  --bitrate KBPS       MP3 比特率，以千比特每秒为单位的数字，例如 64
                       （默认 128）；MP3 没有的数值会改用它所具有的
                       最接近的比特率；
                       32 及以下每个 MP3 都是单声道
  --output-folder DIR  将所有 MP3 放入 DIR（默认：放在其源文件旁边）；
                       DIR 不存在时会创建
  --keep-folders       与 --output-folder 一起使用：录音位于给出的文件夹
                       下几层，其 MP3 就放在 DIR 下几层
  --extension EXT      从文件夹中选取的文件的扩展名（默认：amr、awb、
                       3gp、3ga、3gpp、m4a、mp4、qta、opus、oga、ogg
                       和 wav；* 表示所有文件）
  --jobs N             同时转换 N 个文件（默认：每个处理器核心一个）
  --files-from LIST    另外转换 LIST 中列出的文件，每行一个路径（- 表示
                       标准输入；相对路径从当前文件夹算起）；缺失或无法
                       读取的条目算作转换失败的文件
  -0, --null           LIST 中的路径以 NUL 字节结尾，与 find -print0
                       写出的格式相同
  --shard K/N          只转换文件 N 等分中的第 K 部分；每个文件属于哪一
                       部分由其在给出的文件夹下的路径（列出或给出的文件
                       则为其原样写出的路径）的哈希值决定，在每台机器上
                       都相同；与 --output-folder 一起使用时需要
                       --keep-folders
  --shard auto         从 Slurm 数组任务取得 K 和 N，或从 Kubernetes
                       Indexed Job 的 JOB_COMPLETION_INDEX 及下面的
  --shard-count N      作业完成数（completions）取得
  --skip-done          若某文件的 MP3 已由本程序以相同比特率从同一录音
                       （大小和时间相同）完整生成，则跳过该文件并输出
                       &quot;skipped&quot;；作业被终止后重新启动时只转换缺少的
                       部分
  --even-loudness      将每个 MP3 调整到语音响度（单声道 -19 LUFS，
                       立体声 -16 LUFS），先测量整段录音
  --json               每个文件输出一个 JSON 对象来代替上述各行（source、
                       result、status、永不改变的原因代码及其文字、
                       seconds、bitrate、kbps、sample_rate、bytes），
                       最后再输出一个包含各项计数的对象
  --language CODE      使用语言 CODE（de、fr、pt_BR...）而非系统的语言；
                       脚本读取的各行和 JSON 在每种语言中都保持不变

每个 MP3 都是所要求比特率（或 MP3 所具有的最接近的比特率）的 MPEG-1 或
MPEG-2 音频，日期与其录音相同，标签中带有录音的日期和标题（取自其容器，
否则取其文件名）。一小时的语音在 32 kbps 时约占 14 MB，64 kbps 时约
29 MB，128 kbps 时约 58 MB。同名的结果按列表顺序编号（memo.mp3、
memo (2).mp3、...），每次运行都相同。

  -h, --help           输出此帮助并退出
      --version        输出版本并退出
  --                   其后的内容均为文件或文件夹，即使以 - 开头

退出状态：
  0  全部已转换（或已输出帮助或版本）
  1  某些文件无法转换
     （或被略过：管道、设备、无处可指的链接...），
     或标准输出无法再接收内容
  2  用法错误：未知选项、错误的值、缺少路径，或无法创建的
     输出文件夹
  130  被中断（Ctrl-C）
  141  标准输出已关闭（管道的读取端已结束）
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>未添加任何文件。</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>文件夹不存在。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>未选择保存选项。请选择“将结果保存到此文件夹：”或“将结果保存在原文件所在的文件夹”。</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>开始转换</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>无法转换文件 %1。</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>请使用您的区域和语言设置所支持的字符重命名该文件，或使用简单的“abc”字符。</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>请稍候.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>文件夹 %1 不存在。是否创建？</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>无法写入文件夹 %1：%2。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 不是文件夹。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>正在处理：</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>无法打开文件夹 %1。</translation>
    </message>
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>“请稍候..”后的数字计算此文件在前五秒之后又用了多少个十分之一秒</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>请将此消息的屏幕截图通过电子邮件发送至 %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>应用程序错误</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>已转换为 %1</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>未转换：%1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>未转换：转换在此之前已结束</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>无法读取列表 %1：%2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>（标准输入）</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere：按 Tab 键可转到录音列表</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>进度条</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>添加 AMR 文件</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>添加文件夹中的所有 AMR 文件</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>加载示例文件</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>千比特每秒</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>保存选项</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>将结果保存在原文件所在的文件夹</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>将结果保存到此文件夹：</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>要转换的录音</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>MP3 文件的文件夹</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>与“%1”一起使用</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>选择 MP3 文件的文件夹</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Remove Converted Files</source>
        <translation>移除已转换的文件</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>均衡响度</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>位于 %1</translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>a named pipe</source>
        <translation>命名管道</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>文件已不存在</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>文件已不存在（链接指向的目标不存在）</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>这是一个指向不存在目标的链接</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>这是%1，而不是文件</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>这是指向%1的链接，而不是指向文件</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>无法读取：%1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>其名称不是有效的文本，因此无法按该名称打开</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>其名称包含系统无法使用的字符</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>其上级某个文件夹的名称不是有效的文本，因此无法按该名称打开</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>其路径超出了系统允许的长度（%1 字节）</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>无法查看该文件</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>以“~”开头的名称属于临时文件或锁文件，已像窗口中的文件夹命令那样将其略过</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>文件为空</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>这是 SILK 语音消息，不是 AMR；本程序无法转换它</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>不是语音录音：%1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>不是语音录音：转换器无法识别其类型</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>其声音以本程序无法读取的格式存储（%1）</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>其中没有声音</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>文件已损坏</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>%2 中只能读取 %1；其余部分缺失：文件被截断</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>%2 中只能读取 %1；其余部分已损坏</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>无法启动转换器</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>无法启动转换器：%1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>转换器在完成前停止</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>转换器已停止：%1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>转换器未运行</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>无法将转换器写入私有文件夹 %1：%2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>无法检查转换器生成的内容</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>没有可用于转换的私有文件夹</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>无法在 %1 中创建私有文件夹：%2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>没有可用的临时文件夹</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>临时文件夹 %1 的路径中含有双引号</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>该处不允许运行程序</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>其他用户可以替换其中的内容</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>在该处创建的文件夹已被替换：%1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>无法写入私有文件夹：%1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>无法写入私有文件夹 %1：%2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>无法将其复制到私有文件夹</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>无法将其复制到私有文件夹：%1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>转换器无法读取私有文件夹中的录音副本：%1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>转换器无法将 MP3 写入私有文件夹：%1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>其他用户可以替换 %1 中的内容，因此私有文件夹改设在 %2 中</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>没有可保存其 MP3 的文件夹</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>其 MP3 会替换该文件本身</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>其 MP3 会替换 %1，而该文件本身也在列表中</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>转换后的文件缺失：%1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>无法写入 MP3：%1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>无法将 MP3 放到目标位置</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>无法将 MP3 放到目标位置：%1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>已有同名的文件夹</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>已有同名的其他文件</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1；无法删除隐藏文件 %2</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1；可读取的部分已另存为 %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1；已保留之前的 MP3，可读取的部分未保存</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1；可读取的部分未保存：%2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1；已保留之前的 MP3</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>之前的一次运行已从它完整生成了 MP3</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1。未转换任何文件。</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>无法删除私有文件夹 %1</translation>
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
        <translation>文件已损坏：无法读取其开头（说明声音如何存储的部分）</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>文件已损坏：缺少其声音的索引，就像录音没有完成时那样</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>文件已损坏：无法解码其声音</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>请选择文件夹：</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>打开组合框弹出选单</translation>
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
        <translation>JPEG 图片</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>PNG 图片</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>GIF 图片</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>PDF 文档</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>ZIP 压缩文件（或 Office 文档）</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>RAR 压缩文件</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>7-Zip 压缩文件</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>gzip 压缩文件</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>MP3 文件</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>FLAC 文件</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>Matroska 或 WebM 视频</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>Windows Media 文件</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>Windows 程序</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>RTF 文档</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>WebP 图片</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>AVI 视频</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>网页</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>文本文件</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>Show Details...</source>
        <translation>显示详情...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>隐藏详情...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详情</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>已另存为 </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>未转换：</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>未转换（%n 个）：</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>……另有 %n 个（“显示详情...”会列出全部）。</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>已用其他名称保存，因为本次转换中较早的文件已占用该名称：</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>……另有 %n 个。</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert Failed Files Again</source>
        <translation>重新转换失败的文件</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>比特率框中填写的是“%1”，没有“kbps”，因此 MP3 文件以 128 kbps 生成。</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>已停止。停止前已转换 1 个文件。</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>已停止。停止前已转换 %n 个文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>该文件只能部分转换。</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>无法转换该文件。</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>%n 个文件均无法转换。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>%n 个文件均无法转换（其中 %1 个只能部分转换）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>%n 个文件中有 %1 个未能转换。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>%n 个文件中有 %1 个未能转换（其中 %2 个只能部分转换）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>%1 kbps 不适用于 1 个录音，因此改用 %2 kbps。</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>%1 kbps 不适用于 %n 个录音，因此改用 %2 kbps。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>是否让本软件打开存放这些示例文件的文件夹（以便在使用前查看它们）？</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>无法打开文件夹“%1”。</translation>
    </message>
</context>
<context>
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation>--shard %1 既不是 K 介于 1 到 N 之间的 K/N，也不是 auto</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto：Slurm 数组任务 %1 不在从 %3 开始、步长为 %4 的 %2 个任务之中</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>作业 %2 的 Slurm 数组任务 %1</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>在 Kubernetes Indexed Job 中使用 --shard auto 需要 --shard-count N（作业的完成数）</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto：作业完成索引 %1 不小于 --shard-count %2</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>Kubernetes 作业完成索引 %1</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto：没有调度器指明要处理哪一部分（既不是 Slurm 数组任务，也不是 Kubernetes Indexed Job）；请指定 --shard K/N</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>AMR 文件</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation>没有可用于显示窗口的显示器；quillmere --convert 无需窗口即可转换</translation>
    </message>
</context>
</TS>
