<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>أضف ملفّات - اضغط مطوّلًا على Ctrl لتحديد عدّة ملفّات</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>حدّدت ملفّات أكثر من اللازم لإضافتها.<byte value="xd"/><byte value="xd"/>جرّب إضافتها بالزّرّ «أضف كلّ ملفّات AMR في المجلّد».</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>ملفّات AMR</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>تسجيلات صوتيّة</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كلّ الملفّات</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>أدخل امتداد الملفّات المراد تحميلها:<byte value="xd"/><byte value="xd"/>(* لكلّ الملفّات، txt لكلّ ملفّات txt، doc لكلّ ملفّات doc، وهكذا)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>اختر مجلّدًا:</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>جرّب &apos;quillmere --help&apos;.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>الخيار %1 مجهول</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>يحتاج %1 إلى قيمة</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>ليس --bitrate %1 عددًا من الكيلوبتّات في الثّانية</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>ليس --output-folder %1 مجلّدًا</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>يحتاج --files-from إلى ملفّ قائمة، أو - للدّخل القياسيّ</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>ليس --shard-count %1 عددًا يساوي 1 أو أكثر</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>يحتاج --extension إلى امتداد، أو * لكلّ الملفّات</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>ليس --jobs %1 عددًا يساوي 1 أو أكثر</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>لا ملفّ ولا مجلّد لتحويله</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>يحتاج --keep-folders إلى --output-folder</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>يحتاج --null إلى --files-from</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>يحتاج --shard مع --output-folder إلى --keep-folders، وإلّا أخذ تسجيلان بالاسم نفسه في جزأين مختلفين اسم MP3 واحدًا</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>يُستخدم --shard-count مع --shard auto</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 غير موجود</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>يُعالَج الجزء %1 من أصل %2 (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>تعذّر إنشاء مجلّد الخرج %1: %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>أُنشئ مجلّد الخرج %1</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>أُغفل %1: %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>لم يُعثر على تسجيلات في %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>تعذّرت الكتابة في المجلّد %1: %2. لم يُحوَّل أيّ شيء.</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>أُغلق الخرج</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>فشل الخرج</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>قُوطع</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1؛ عدد الملفّات المحوَّلة قبل الإيقاف: %2</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>تعذّرت الكتابة في الخرج القياسيّ: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>يجب أن يكون %1 المعطى الأوّل</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>الخيار &apos;%1&apos; مجهول</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>جرّب &apos;quillmere --help&apos; لمزيد من المعلومات.</translation>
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
        <translation>الاستخدام: quillmere [FILE|FOLDER]...
           quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                     [--extension EXT] [--jobs N] [--keep-folders]
                     [--files-from LIST [--null]] [--shard K/N|auto]
                     [--skip-done] [--even-loudness] [--json] [--language CODE] PATH...

يحوّل التّسجيلات الصّوتيّة (AMR وAAC وOpus وVorbis وWAV) إلى MP3.

دون --convert، يفتح نافذة Quillmere. تنضمّ الملفّات والمجلّدات المعطاة إلى
قائمتها كما لو أُفلتت عليها: الملفّ كما هو، والمجلّد مع كلّ ملفّ فيه وتحته.

مع --convert، يحوّل دون نافذة الملفّات المعطاة، ومن كلّ مجلّد معطى كلّ ملفّ
تحته ينتهي اسمه بالامتداد .EXT، ويطبع سطرًا واحدًا لكلّ ملفّ:
  --bitrate KBPS       معدّل بتّات MP3، عدد من الكيلوبتّات في الثّانية مثل
                       64 (المبدئيّ 128)؛ والعدد الذي لا يوجد في MP3
                       يُستخدم بدلًا منه أقرب معدّل موجود فيه;
                       عند 32 وأقل يكون كل MP3 أحادي القناة
  --output-folder DIR  يضع كلّ ملفّات MP3 في DIR (المبدئيّ: بجانب
                       مصدرها)؛ ويُنشأ DIR إن لم يكن موجودًا
  --keep-folders       مع --output-folder، يضع كلّ ملفّ MP3 تحت DIR
                       بالعمق نفسه الذي يقع به تسجيله تحت المجلّد المعطى
  --extension EXT      امتداد الملفّات المأخوذة من المجلّدات (المبدئيّ:
                       amr وawb و3gp و3ga و3gpp وm4a وmp4 وqta وopus
                       وoga وogg وwav؛ و* لكلّ الملفّات)
  --jobs N             يحوّل N من الملفّات في آن واحد (المبدئيّ: واحد
                       لكلّ نواة)
  --files-from LIST    يحوّل أيضًا الملفّات التي تسمّيها LIST، مسارًا في
                       كلّ سطر (- للدّخل القياسيّ؛ وتؤخذ المسارات
                       النّسبيّة من المجلّد الحاليّ)؛ والمدخلة النّاقصة أو
                       التي تتعذّر قراءتها ملفّ فشل تحويله
  -0, --null           تنتهي المسارات في LIST ببايتات NUL، كما يكتبها
                       find -print0
  --shard K/N          يحوّل الجزء K فقط من أجزاء الملفّات الـN، ويُحدَّد
                       جزء كلّ ملفّ ببصمة مساره تحت المجلّد المعطى (وللملفّ
                       المسرود أو المعطى: مساره كما كُتب)، وهو نفسه على
                       كلّ جهاز؛ ويحتاج مع --output-folder إلى
                       --keep-folders
  --shard auto         يأخذ K وN من مهمّة مصفوفة Slurm، أو من
                       JOB_COMPLETION_INDEX لمهمّة Kubernetes Indexed Job
  --shard-count N      مع عدد إكمالات المهمّة
  --skip-done          يُغفل الملفّ إن كان هذا البرنامج قد صنع ملفّ MP3 له
                       كاملًا من التّسجيل نفسه (حجمه ووقته) بمعدّل البتّات
                       نفسه، ويطبع &quot;skipped&quot;؛ فلا تحوّل المهمّة التي تُعاد
                       بعد قتلها إلّا ما ينقص
  --even-loudness      اضبط كل MP3 على جهارة الكلام (-19 LUFS
                       أحادي، -16 LUFS ستيريو)، مقيسة أولًا على
                       التسجيل كله
  --json               يطبع كائن JSON واحدًا لكلّ ملفّ بدل الأسطر (source
                       وresult وstatus ورمز سبب لا يتغيّر أبدًا ونصّه
                       وseconds وbitrate وkbps وsample_rate وbytes)
                       وكائنًا أخيرًا فيه الأعداد
  --language CODE      يستخدم اللغة CODE (de وfr وpt_BR...) بدل لغة
                       النّظام؛ وتبقى الأسطر وJSON التي تقرؤها السّكربتات
                       كما هي في كلّ لغة

كلّ ملفّ MP3 هو صوت MPEG-1 أو MPEG-2 بمعدّل البتّات المطلوب (أو أقرب معدّل
موجود في MP3)، ويحمل تاريخ تسجيله، وفي وسمه تاريخ التّسجيل وعنوانه (عنوان
حاويته، وإلّا فاسم ملفّه). تشغل ساعة من الكلام نحو 14 MB بمعدّل 32 kbps،
و29 MB بمعدّل 64 و58 MB بمعدّل 128. تُرقَّم النّتائج ذات الاسم الواحد بترتيب
القائمة (memo.mp3، memo (2).mp3، ...)، بالطّريقة نفسها في كلّ تشغيل.

  -h, --help           يطبع هذه المساعدة ويخرج
      --version        يطبع الإصدارة ويخرج
  --                   ما يليه ملفّ أو مجلّد، حتّى لو بدأ بالمحرف -

حالة الخروج:
  0  حُوِّل كلّ شيء (أو طُبعت المساعدة أو الإصدارة)
  1  تعذّر تحويل ملفّ ما
     (أو أُغفل: أنبوب، جهاز، وصلة لا تؤدّي إلى أيّ مكان...)،
     أو لم يعد الخرج القياسيّ يقبل المزيد
  2  خطأ في الاستخدام: خيار مجهول، أو قيمة سيّئة، أو مسار ناقص، أو مجلّد
     خرج يتعذّر إنشاؤه
  130  قُوطع (Ctrl-C)
  141  أُغلق الخرج القياسيّ (أنبوب انتهى قارئه)
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>لم تُضف أيّ ملفّات.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>المجلّد غير موجود. اختر مجلّدًا آخر.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>لم يُحدَّد خيار للحفظ. اختر «احفظ النّتائج في هذا المجلّد:» أو «احفظ النّتائج في مجلّد الملفّ الأصليّ».</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>ابدأ التّحويل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>أوقِف</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>تعذّر تحويل الملفّ %1.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>أعد تسميته بأحرف تدعمها إعدادات المنطقة واللغة لديك، أو استخدم أحرفًا بسيطة مثل &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>انتظر رجاءً.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>المجلّد %1 غير موجود. أتريد إنشاءه؟</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>تعذّرت الكتابة في المجلّد %1: %2. اختر مجلّدًا آخر.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 ليس مجلّدًا. اختر مجلّدًا آخر.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>تعذّر إنشاء المجلّد %1: %2</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>تجري المعالجة: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>شريط التّقدّم</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>تعذّر فتح المجلّد %1.</translation>
    </message>
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>العدد بعد «انتظر رجاءً..» يعدّ أعشار الثّانية الّتي استغرقها هذا الملفّ بعد ثوانيه الخمس الأولى</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>في السّطر %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>رجاءً أرسل لقطة شاشة لهذه الرّسالة بالبريد الإلكترونيّ إلى %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>خطأ في التّطبيق</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>حُوِّل إلى %1</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>لم يُحوَّل: %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>لم يُحوَّل: انتهى التّحويل قبله</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>تعذّرت قراءة القائمة %1: %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>من الدّخل القياسيّ</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: اضغط Tab للوصول إلى قائمة التّسجيلات</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>شريط التّقدّم</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>أضف ملفّات AMR</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>أضف كلّ ملفّات AMR في المجلّد</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>امسح القائمة</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>حمّل ملفّات الأمثلة</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>كيلوبت في الثّانية</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>خيار الحفظ</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>احفظ النّتائج في مجلّد الملفّ الأصليّ</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>احفظ النّتائج في هذا المجلّد:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>التّسجيلات المراد تحويلها</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>مجلّد ملفّات MP3</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>يُستخدم مع «%1»</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>اختر مجلّد ملفّات MP3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التّقدّم</translation>
    </message>
    <message>
        <source>Remove Converted Files</source>
        <translation>أزِل الملفّات المحوَّلة</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>وحِّد علوّ الصّوت</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>في %1</translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>a named pipe</source>
        <translation>أنبوب مسمّى</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>جهاز</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>مقبس</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>لم يعد موجودًا</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>غير موجود</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>لم يعد موجودًا (وصلة لا تؤدّي إلى أيّ مكان)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>إنّه وصلة لا تؤدّي إلى أيّ مكان</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنّه مجلّد</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًّا عاديًّا</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>إنّه %1، لا ملفّ</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>إنّه وصلة إلى %1، لا إلى ملفّ</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>تعذّرت قراءته: %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>ليس اسمه نصًّا صالحًا، لذا يتعذّر فتحه بهذا الاسم</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>في اسمه محارف لا يمكن للنّظام استخدامها</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>ليس اسم أحد المجلّدات التي فوقه نصًّا صالحًا، لذا يتعذّر فتحه بهذا الاسم</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>مساره أطول ممّا يقبله النّظام (%1 بايت)</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>تعذّر الاطّلاع عليه</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>الاسم الذي يبدأ بالمحرف «~» اسم ملفّ مؤقّت أو ملفّ قفل، فأُغفل كما يُغفله أمر المجلّد في النّافذة</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>إنّه فارغ</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>إنّه رسالة صوتيّة بصيغة SILK، وهي ليست AMR؛ لا يستطيع هذا البرنامج تحويله</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>ليس تسجيلًا صوتيًّا: إنّه %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>ليس تسجيلًا صوتيًّا: لا يعرف المحوِّل نوعه</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>صوته مخزّن بصيغة لا يستطيع هذا البرنامج قراءتها (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>لا صوت فيه</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>إنّه تالف</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>لم يُقرأ إلّا %1 من أصل %2؛ والباقي ناقص: الملفّ مبتور</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>لم يُقرأ إلّا %1 من أصل %2؛ والباقي تالف</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>تعذّر بدء المحوِّل</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>تعذّر بدء المحوِّل: %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>توقّف المحوِّل قبل النّهاية</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>توقّف المحوِّل: %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>لم يعمل المحوِّل</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>تعذّرت كتابة المحوِّل في المجلّد الخاصّ %1: %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>تعذّر التّحقّق ممّا صنعه المحوِّل</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>لا مجلّد خاصّ لتحويله فيه</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>تعذّر إنشاء مجلّد خاصّ في %1: %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>لا مجلّد مؤقّت للعمل فيه</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>في مسار المجلّد المؤقّت %1 علامة اقتباس مزدوجة</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>لا يُسمح بتشغيل البرامج من هناك</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>يمكن لمستخدمين آخرين استبدال ما فيه</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>استُبدل المجلّد الذي أُنشئ هناك: %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>تعذّرت الكتابة في المجلّد الخاصّ: %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>تعذّرت الكتابة في المجلّد الخاصّ %1: %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>تعذّر نسخه إلى المجلّد الخاصّ</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>تعذّر نسخه إلى المجلّد الخاصّ: %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>تعذّر على المحوِّل قراءة نسخة التّسجيل في المجلّد الخاصّ: %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>تعذّر على المحوِّل كتابة ملفّ MP3 في المجلّد الخاصّ: %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>يمكن لمستخدمين آخرين استبدال ما في %1، لذا وُضع المجلّد الخاصّ في %2 بدلًا منه</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>لا مجلّد لحفظ ملفّ MP3 الخاصّ به فيه</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>سيستبدل ملفُّ MP3 الخاصّ به الملفَّ نفسه</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>سيستبدل ملفُّ MP3 الخاصّ به %1، وهو نفسه في القائمة</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>تعذّر إنشاء المجلّد %1: %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>الملفّ المحوَّل مفقود: %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>تعذّرت كتابة ملفّ MP3: %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>تعذّر وضع ملفّ MP3 في مكانه</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>تعذّر وضع ملفّ MP3 في مكانه: %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>هناك مجلّد يحمل اسمه</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>هناك ملفّ آخر يحمل اسمه</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1؛ وتعذّرت إزالة الملفّ المخفيّ %2</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1؛ وحُفظ ما أمكنت قراءته باسم %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1؛ وأُبقي على ملفّ MP3 السّابق، ولم يُحفظ ما أمكنت قراءته</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1؛ ولم يُحفظ ما أمكنت قراءته: %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1؛ وأُبقي على ملفّ MP3 السّابق</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>صُنع ملفّ MP3 الخاصّ به منه كاملًا في تشغيل سابق</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1. لم يُحوَّل أيّ شيء.</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>تعذّرت إزالة المجلّد الخاصّ %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>it is damaged: its start, which says how its sound is stored, cannot be read</source>
        <translation>إنّه تالف: بدايته، التي تبيّن كيف خُزّن صوته، لا يمكن قراءتها</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>إنّه تالف: فهرس صوته مفقود، كما يحدث عندما لا يكتمل التسجيل</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>إنّه تالف: لا يمكن فك ترميز صوته</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>اختر مجلّدًا:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>افتح منبثقة اختيار المربّع المنسدل</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>RecordingKind</name>
    <message>
        <source>a JPEG picture</source>
        <translation>صورة JPEG</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>صورة PNG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>صورة GIF</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>مستند PDF</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>أرشيف ZIP (أو مستند Office)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>أرشيف RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>أرشيف 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>أرشيف gzip</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>ملفّ MP3</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>ملفّ FLAC</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>فيديو Matroska أو WebM</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>ملفّ Windows Media</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>برنامج</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>برنامج Windows</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>مستند RTF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>صورة WebP</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>فيديو AVI</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>صفحة وبّ</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>ملفّ نصّيّ</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>Show Details...</source>
        <translation>أظهر التّفاصيل...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>أخفِ التّفاصيل...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التّفاصيل</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملفّ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلّد</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>السّبب</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>افتح المجلّد</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>حُفظ باسم </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>لم يُحوَّل:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>لم يُحوَّل (%n):</numerusform>
            <numerusform>لم يُحوَّل (%n):</numerusform>
            <numerusform>لم يُحوَّل (%n):</numerusform>
            <numerusform>لم يُحوَّل (%n):</numerusform>
            <numerusform>لم يُحوَّل (%n):</numerusform>
            <numerusform>لم يُحوَّل (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>حُفظ باسم آخر، إذ أخذ ملفّ سابق في هذا التّشغيل الاسم:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... و%n غيرها.</numerusform>
            <numerusform>... و%n غيرها.</numerusform>
            <numerusform>... و%n غيرها.</numerusform>
            <numerusform>... و%n غيرها.</numerusform>
            <numerusform>... و%n غيرها.</numerusform>
            <numerusform>... و%n غيرها.</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert Failed Files Again</source>
        <translation>حوِّل الملفّات الفاشلة مجدّدًا</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>كان في مربّع معدّل البتّات «%1» دون «kbps»، لذا صُنعت ملفّات MP3 بمعدّل 128 kbps.</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>أُوقِف التّحويل. حُوِّل ملفّ واحد قبل الإيقاف.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>أُوقِف التّحويل. لم يُحوَّل أيّ ملفّ قبل الإيقاف.</numerusform>
            <numerusform>أُوقِف التّحويل. حُوِّل ملفّ واحد قبل الإيقاف.</numerusform>
            <numerusform>أُوقِف التّحويل. حُوِّل ملفّان قبل الإيقاف.</numerusform>
            <numerusform>أُوقِف التّحويل. حُوِّلت %n ملفّات قبل الإيقاف.</numerusform>
            <numerusform>أُوقِف التّحويل. حُوِّل %n ملفًّا قبل الإيقاف.</numerusform>
            <numerusform>أُوقِف التّحويل. حُوِّل %n ملفّ قبل الإيقاف.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>تمّ.</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>لم يُحوَّل الملفّ إلّا جزئيًّا.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>تعذّر تحويل الملفّ.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>لم يكن هناك أيّ ملفّ لتحويله.</numerusform>
            <numerusform>تعذّر تحويل الملفّ الوحيد.</numerusform>
            <numerusform>تعذّر تحويل كلا الملفّين.</numerusform>
            <numerusform>تعذّر تحويل الملفّات الـ%n كلّها.</numerusform>
            <numerusform>تعذّر تحويل الملفّات الـ%n كلّها.</numerusform>
            <numerusform>تعذّر تحويل الملفّات الـ%n كلّها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>لم يكن هناك أيّ ملفّ لتحويله (%1 منها جزئيًّا فقط).</numerusform>
            <numerusform>تعذّر تحويل الملفّ الوحيد (حُوِّل %1 منه جزئيًّا فقط).</numerusform>
            <numerusform>تعذّر تحويل كلا الملفّين (حُوِّل %1 منهما جزئيًّا فقط).</numerusform>
            <numerusform>تعذّر تحويل الملفّات الـ%n كلّها (حُوِّل %1 منها جزئيًّا فقط).</numerusform>
            <numerusform>تعذّر تحويل الملفّات الـ%n كلّها (حُوِّل %1 منها جزئيًّا فقط).</numerusform>
            <numerusform>تعذّر تحويل الملفّات الـ%n كلّها (حُوِّل %1 منها جزئيًّا فقط).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>لم يُحوَّل %1 من أصل %n ملفّ.</numerusform>
            <numerusform>لم يُحوَّل %1 من أصل ملفّ واحد.</numerusform>
            <numerusform>لم يُحوَّل %1 من أصل ملفّين.</numerusform>
            <numerusform>لم يُحوَّل %1 من أصل %n ملفّات.</numerusform>
            <numerusform>لم يُحوَّل %1 من أصل %n ملفًّا.</numerusform>
            <numerusform>لم يُحوَّل %1 من أصل %n ملفّ.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>لم يُحوَّل %1 من أصل %n ملفّ (حُوِّل %2 منها جزئيًّا فقط).</numerusform>
            <numerusform>لم يُحوَّل %1 من أصل ملفّ واحد (حُوِّل %2 منه جزئيًّا فقط).</numerusform>
            <numerusform>لم يُحوَّل %1 من أصل ملفّين (حُوِّل %2 منهما جزئيًّا فقط).</numerusform>
            <numerusform>لم يُحوَّل %1 من أصل %n ملفّات (حُوِّل %2 منها جزئيًّا فقط).</numerusform>
            <numerusform>لم يُحوَّل %1 من أصل %n ملفًّا (حُوِّل %2 منها جزئيًّا فقط).</numerusform>
            <numerusform>لم يُحوَّل %1 من أصل %n ملفّ (حُوِّل %2 منها جزئيًّا فقط).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>المعدّل %1 kbps غير متاح لتسجيل واحد، لذا استُخدم %2 kbps.</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>المعدّل %1 kbps غير متاح لأيّ تسجيل، لذا استُخدم %2 kbps.</numerusform>
            <numerusform>المعدّل %1 kbps غير متاح لتسجيل واحد، لذا استُخدم %2 kbps.</numerusform>
            <numerusform>المعدّل %1 kbps غير متاح لتسجيلين، لذا استُخدم %2 kbps.</numerusform>
            <numerusform>المعدّل %1 kbps غير متاح لـ%n تسجيلات، لذا استُخدم %2 kbps.</numerusform>
            <numerusform>المعدّل %1 kbps غير متاح لـ%n تسجيلًا، لذا استُخدم %2 kbps.</numerusform>
            <numerusform>المعدّل %1 kbps غير متاح لـ%n تسجيل، لذا استُخدم %2 kbps.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>أتريد أن يفتح هذا البرنامج المجلّد الذي تُخزَّن فيه ملفّات الأمثلة هذه (لتتمكّن من عرضها قبل العمل عليها)؟</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>تعذّر فتح المجلّد «%1».</translation>
    </message>
</context>
<context>
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation>ليس --shard %1 بالصّيغة K/N حيث K من 1 إلى N، ولا auto</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto: ليست مهمّة مصفوفة Slurm رقم %1 واحدة من %2 مهمّة تبدأ من %3 بخطوات قدرها %4</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>مهمّة مصفوفة Slurm رقم %1 من المهمّة %2</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>يحتاج --shard auto في Kubernetes Indexed Job إلى --shard-count N (عدد إكمالات المهمّة)</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto: ليس فهرس إكمال المهمّة %1 أقلّ من --shard-count %2</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>فهرس إكمال مهمّة Kubernetes رقم %1</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto: لا يحدّد أيّ مُجدوِل الجزء الذي يجب أخذه (فلا هي مهمّة مصفوفة Slurm ولا Kubernetes Indexed Job)؛ حدّد --shard K/N</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>ملفّات AMR</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation>لا شاشة لعرض النّافذة عليها؛ يحوّل quillmere --convert دون نافذة</translation>
    </message>
</context>
</TS>
