<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Добавить файл(ы) — удерживайте Ctrl, чтобы выбрать несколько файлов</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Выбрано слишком много файлов для добавления.<byte value="xd"/><byte value="xd"/>Попробуйте добавить их кнопкой «Добавить все файлы AMR из папки».</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Файлы AMR</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>Голосовые записи</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Введите расширение загружаемых файлов:<byte value="xd"/><byte value="xd"/>(* — все файлы, txt — все файлы txt, doc — все файлы doc и т. д.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Попробуйте «quillmere --help».</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>для %1 нужно значение</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 — не число килобит в секунду</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 — не папка</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>для --files-from нужен файл со списком или - для стандартного ввода</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1 — не число от 1 и больше</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>для --extension нужно расширение или * для всех файлов</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1 — не число от 1 и больше</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>не указаны файлы или папки для преобразования</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>для --keep-folders нужен --output-folder</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>для --null нужен --files-from</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>для --shard вместе с --output-folder нужен --keep-folders, иначе две записи с одинаковым именем из разных частей получат одно и то же имя MP3</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count используется только вместе с --shard auto</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 не существует</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>выбрана часть %1 из %2 (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>невозможно создать выходную папку %1: %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>создана выходная папка %1</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>пропускается %1: %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>в %1 не найдено записей</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>невозможно записать в папку %1: %2. Ничего не преобразовано.</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>вывод закрыт</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>сбой вывода</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>прервано</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1; файлов, преобразованных до остановки: %2</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>невозможно записать в стандартный вывод: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 должен быть первым аргументом</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр «%1»</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>Дополнительные сведения: «quillmere --help».</translation>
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
        <translation>Использование: quillmere [FILE|FOLDER]...
               quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                         [--extension EXT] [--jobs N] [--keep-folders]
                         [--files-from LIST [--null]] [--shard K/N|auto]
                         [--skip-done] [--even-loudness] [--json] [--language CODE] PATH...

Преобразует голосовые записи (AMR, AAC, Opus, Vorbis, WAV) в MP3.

Без --convert открывает окно Quillmere. Указанные файлы и папки попадают
в его список так, будто их перетащили в окно: файл — как есть, папка — со
всеми файлами в ней и во вложенных папках.

С --convert преобразует без окна указанные файлы, а в каждой указанной
папке — все файлы в ней и во вложенных папках, имена которых оканчиваются
на .EXT, и выводит по одной строке на файл:
  --bitrate KBPS       битрейт MP3, число килобит в секунду, например 64
                       (по умолчанию 128); для числа, которого у MP3 нет,
                       берётся ближайшее из имеющихся;
                       при 32 и ниже каждый MP3 — моно
  --output-folder DIR  помещать все MP3 в DIR (по умолчанию — рядом
                       с исходным файлом); если DIR нет, она создаётся
  --keep-folders       вместе с --output-folder помещать каждый MP3 на ту
                       же глубину внутри DIR, на какой запись лежит внутри
                       указанной папки
  --extension EXT      расширение файлов, которые берутся из папок
                       (по умолчанию: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4,
                       qta, opus, oga, ogg и wav; * — все файлы)
  --jobs N             преобразовывать N файлов одновременно (по умолчанию
                       по одному на ядро)
  --files-from LIST    преобразовать также файлы, перечисленные в LIST,
                       по одному пути на строку (- — стандартный ввод;
                       относительные пути отсчитываются от текущей папки);
                       отсутствующий или нечитаемый файл из списка
                       считается файлом, который не удалось преобразовать
  -0, --null           пути в LIST заканчиваются байтами NUL, как их
                       записывает find -print0
  --shard K/N          преобразовать только K-ю из N частей файлов; часть
                       файла определяется хешем его пути внутри указанной
                       папки (для файла из списка или указанного напрямую —
                       пути в том виде, как он записан) и одинакова на всех
                       машинах; вместе с --output-folder требуется
                       --keep-folders
  --shard auto         взять K и N из задачи массива заданий Slurm или из
                       JOB_COMPLETION_INDEX индексированного задания
                       Kubernetes (Indexed Job) вместе с
  --shard-count N      равным числу завершений (completions) задания
  --skip-done          пропускать файл, если его MP3 уже полностью создан
                       этой программой из той же записи (того же размера
                       и времени) с тем же битрейтом, и выводить «skipped»;
                       задание, перезапущенное после принудительной
                       остановки, преобразует только то, чего не хватает
  --even-loudness      приводить каждый MP3 к громкости речи (-19 LUFS
                       моно, -16 LUFS стерео), сначала измеренной
                       по всей записи
  --json               выводить вместо строк по одному объекту JSON на
                       файл (source, result, status, неизменный код
                       причины и её текст, seconds, bitrate, kbps,
                       sample_rate, bytes) и последний объект со счётчиками
  --language CODE      говорить на языке CODE (de, fr, pt_BR...) вместо
                       системного; строки и JSON, которые читают скрипты,
                       на всех языках одинаковы

Каждый MP3 — это звук MPEG-1 или MPEG-2 с запрошенным битрейтом (ближайшим
из доступных для MP3); его дата — как у записи, а в его теге — дата записи
и название (из её контейнера, иначе — имя файла). Час речи занимает около
14 МБ при 32 kbps, 29 МБ при 64 и 58 МБ при 128. Результаты с одинаковым
именем нумеруются в порядке списка (memo.mp3, memo (2).mp3, ...), при
каждом запуске одинаково.

  -h, --help           показать эту справку и выйти
      --version        показать версию и выйти
  --                   всё, что дальше, — файл или папка, даже если
                       начинается с -

Код возврата:
  0  всё преобразовано (или выведена справка или версия)
  1  какой-то файл не удалось преобразовать
     (или он пропущен: канал, устройство, ссылка, ведущая в никуда...),
     или стандартный вывод больше не принимал данные
  2  ошибка использования: неизвестный параметр, неверное значение,
     отсутствующий путь или выходная папка, которую невозможно создать
  130  прервано (Ctrl-C)
  141  стандартный вывод закрыт (канал, читающая сторона которого завершилась)
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>Файлы не добавлены.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Папка не существует. Выберите другую папку.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>Не выбран способ сохранения. Выберите «Сохранять результаты в эту папку:» или «Сохранять результаты в папку исходного файла».</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Начать преобразование</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>Невозможно преобразовать файл %1.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>Переименуйте его, используя символы, которые поддерживают ваши региональные и языковые настройки, или простые символы вроде «abc».</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>Подождите.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>Папка %1 не существует. Создать её?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>Невозможно записать в папку %1: %2. Выберите другую папку.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 не является папкой. Выберите другую папку.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Не удалось создать папку %1: %2</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>Обработка: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Индикатор выполнения</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Не удалось открыть папку %1.</translation>
    </message>
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>число после «Подождите..» считает десятые доли секунды, которые этот файл занял сверх первых пяти секунд</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>в строке %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Пожалуйста, отправьте снимок экрана с этим сообщением по адресу %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Ошибка приложения</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>Преобразован в %1</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>Не преобразован: %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>Не преобразован: преобразование закончилось раньше</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>невозможно прочитать список %1: %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>со стандартного ввода</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: нажмите Tab, чтобы перейти к списку записей</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Индикатор выполнения</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>Добавить файл(ы) AMR</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>Добавить все файлы AMR из папки</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Очистить список</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Загрузить файлы-примеры</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>Килобит в секунду</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Способ сохранения</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Сохранять результаты в папку исходного файла</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Сохранять результаты в эту папку:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>Записи для преобразования</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>Папка для MP3</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>Используется с «%1»</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>Выбрать папку для MP3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Remove Converted Files</source>
        <translation>Убрать преобразованные файлы</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>Выровнять громкость</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>в %1</translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>a named pipe</source>
        <translation>именованный канал</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>устройство</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>больше не существует</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>не существует</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>больше не существует (ссылка, которая никуда не ведёт)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>это ссылка, которая никуда не ведёт</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>это %1, а не файл</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>это ссылка на %1, а не на файл</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>не удаётся прочитать: %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>имя файла не является допустимым текстом, поэтому открыть файл по этому имени невозможно</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>в имени файла есть символы, которые система не может использовать</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>имя одной из вышестоящих папок не является допустимым текстом, поэтому открыть файл по этому имени невозможно</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>путь к файлу длиннее, чем допускает система (%1 байт)</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>невозможно получить сведения о файле</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>имя, начинающееся с «~», бывает у временных файлов и файлов блокировки; такой файл пропущен, как его пропускает и кнопка «Добавить все файлы AMR из папки»</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>файл пуст</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>это голосовое сообщение SILK, а не AMR; эта программа не может его преобразовать</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>это не голосовая запись: %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>это не голосовая запись: конвертеру неизвестен тип этого файла</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>звук в нём хранится в формате, который эта программа не умеет читать (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>в нём нет звука</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>файл повреждён</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>удалось прочитать только %1 из %2; остального нет: файл обрезан</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>удалось прочитать только %1 из %2; остальное повреждено</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>не удалось запустить конвертер</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>не удалось запустить конвертер: %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>конвертер остановился, не дойдя до конца</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>конвертер остановился: %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>конвертер не запускался</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>Невозможно записать конвертер в служебную папку %1: %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>не удалось проверить то, что создал конвертер</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>нет служебной папки, в которой его можно преобразовать</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>Невозможно создать служебную папку в %1: %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>Нет временной папки для работы</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>В пути временной папки %1 есть двойная кавычка</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>запуск программ оттуда запрещён</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>другие пользователи могут подменить её содержимое</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>созданная там папка была подменена: %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>невозможно записать в служебную папку: %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>Невозможно записать в служебную папку %1: %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>не удалось скопировать файл в служебную папку</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>не удалось скопировать файл в служебную папку: %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>конвертеру не удалось прочитать копию записи в служебной папке: %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>конвертеру не удалось записать MP3 в служебную папку: %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>другие пользователи могут подменить содержимое %1, поэтому служебная папка находится в %2</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>нет папки, в которую можно сохранить MP3</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>MP3 заменил бы сам исходный файл</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>MP3 заменил бы файл %1, который тоже есть в списке</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>невозможно создать папку %1: %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>преобразованный файл отсутствует: %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>невозможно записать MP3: %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>не удалось поместить MP3 на место</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>не удалось поместить MP3 на место: %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>уже есть папка с таким именем</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>уже есть другой файл с таким именем</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1; не удалось удалить скрытый файл %2</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1; прочитанная часть сохранена как %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1; прежний MP3 оставлен, а прочитанная часть не сохранена</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1; прочитанная часть не сохранена: %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1; прежний MP3 оставлен</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>его MP3 уже полностью создан при одном из прошлых запусков</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1. Ничего не преобразовано.</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>Невозможно удалить служебную папку %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>it is damaged: its start, which says how its sound is stored, cannot be read</source>
        <translation>файл повреждён: не читается его начало, где сказано, как хранится звук</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>файл повреждён: нет указателя его звука, как бывает, когда запись не была завершена</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>файл повреждён: его звук не удаётся декодировать</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>Выберите папку:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Открыть раскрывающийся список</translation>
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
        <translation>изображение JPEG</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>изображение PNG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>изображение GIF</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>документ PDF</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>архив ZIP (или документ Office)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>архив RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>архив 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>архив gzip</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>файл MP3</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>файл FLAC</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>видео Matroska или WebM</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>файл Windows Media</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>программа</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>программа для Windows</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>документ RTF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>изображение WebP</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>видео AVI</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>веб-страница</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>текстовый файл</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Показать подробности...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Скрыть подробности...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Причина</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>сохранён как </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Не преобразован:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>Не преобразовано (%n):</numerusform>
            <numerusform>Не преобразовано (%n):</numerusform>
            <numerusform>Не преобразовано (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... и ещё %n (кнопка «Показать подробности...» покажет все).</numerusform>
            <numerusform>... и ещё %n (кнопка «Показать подробности...» покажет все).</numerusform>
            <numerusform>... и ещё %n (кнопка «Показать подробности...» покажет все).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>Сохранено под другим именем, так как более ранний файл этого запуска уже занял это имя:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... и ещё %n.</numerusform>
            <numerusform>... и ещё %n.</numerusform>
            <numerusform>... и ещё %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert Failed Files Again</source>
        <translation>Преобразовать неудавшиеся файлы снова</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>В поле битрейта было указано «%1» без «kbps», поэтому файлы MP3 созданы с битрейтом 128 kbps.</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>Остановлено. До остановки преобразован 1 файл.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>Остановлено. До остановки преобразован %n файл.</numerusform>
            <numerusform>Остановлено. До остановки преобразовано %n файла.</numerusform>
            <numerusform>Остановлено. До остановки преобразовано %n файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Готово.</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>Файл удалось преобразовать только частично.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Файл не удалось преобразовать.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>Не удалось преобразовать ни одного из %n файла.</numerusform>
            <numerusform>Не удалось преобразовать ни одного из %n файлов.</numerusform>
            <numerusform>Не удалось преобразовать ни одного из %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>Не удалось преобразовать ни одного из %n файла (%1 из них — только частично).</numerusform>
            <numerusform>Не удалось преобразовать ни одного из %n файлов (%1 из них — только частично).</numerusform>
            <numerusform>Не удалось преобразовать ни одного из %n файлов (%1 из них — только частично).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>Не удалось преобразовать %1 из %n файла.</numerusform>
            <numerusform>Не удалось преобразовать %1 из %n файлов.</numerusform>
            <numerusform>Не удалось преобразовать %1 из %n файлов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>Не удалось преобразовать %1 из %n файла (%2 из них — только частично).</numerusform>
            <numerusform>Не удалось преобразовать %1 из %n файлов (%2 из них — только частично).</numerusform>
            <numerusform>Не удалось преобразовать %1 из %n файлов (%2 из них — только частично).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>Битрейт %1 kbps недоступен для 1 записи, поэтому использован %2 kbps.</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>Битрейт %1 kbps недоступен для %n записи, поэтому использован %2 kbps.</numerusform>
            <numerusform>Битрейт %1 kbps недоступен для %n записей, поэтому использован %2 kbps.</numerusform>
            <numerusform>Битрейт %1 kbps недоступен для %n записей, поэтому использован %2 kbps.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Открыть папку, в которой хранятся эти файлы-примеры (чтобы просмотреть их перед работой)?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>Не удалось открыть папку «%1».</translation>
    </message>
</context>
<context>
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation>--shard %1 — не K/N с K от 1 до N и не auto</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto: задача массива Slurm %1 не входит в число задач массива (всего %2, начиная с %3 с шагом %4)</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>задача %1 массива заданий Slurm %2</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>для --shard auto в индексированном задании Kubernetes (Indexed Job) нужен --shard-count N (число завершений задания, completions)</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto: индекс завершения задания %1 не меньше --shard-count %2</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>индекс завершения задания Kubernetes %1</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto: ни один планировщик не сообщает, какую часть взять (нет ни задачи массива Slurm, ни индексированного задания Kubernetes); укажите --shard K/N</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>Файл(ы) AMR</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation>нет дисплея, на котором можно показать окно; quillmere --convert преобразует и без него</translation>
    </message>
</context>
</TS>
