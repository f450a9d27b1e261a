<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Añadir archivo(s): mantenga pulsada la tecla Ctrl para seleccionar varios archivos</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Ha seleccionado demasiados archivos para añadir.<byte value="xd"/><byte value="xd"/>Pruebe a añadirlos con el botón «Añadir todos los archivos AMR de la carpeta».</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Archivos AMR</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>Grabaciones de voz</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Escriba la extensión de los archivos que desea cargar:<byte value="xd"/><byte value="xd"/>(* para todos los archivos, txt para todos los archivos txt, doc para todos los archivos doc, etc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Pruebe «quillmere --help».</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 no es un número de kilobits por segundo</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 no es una carpeta</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>--files-from necesita un archivo de lista, o - para la entrada estándar</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1 no es un número igual o mayor que 1</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>--extension necesita una extensión, o * para todos los archivos</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1 no es un número igual o mayor que 1</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>no hay ningún archivo ni carpeta que convertir</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>--keep-folders necesita --output-folder</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null necesita --files-from</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>--shard con --output-folder necesita --keep-folders; si no, dos grabaciones con el mismo nombre en partes distintas tomarían el mismo nombre de MP3</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count se usa con --shard auto</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>procesando la parte %1 de %2 (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>no se puede crear la carpeta de salida %1: %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>se ha creado la carpeta de salida %1</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>se ha omitido %1: %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>no se han encontrado grabaciones en %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>no se puede escribir en la carpeta %1: %2. No se ha convertido nada.</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>salida cerrada</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>error de salida</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrumpido</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1; convertidos antes de detenerse: %2</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 debe ser el primer argumento</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>Pruebe «quillmere --help» para obtener más información.</translation>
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
        <translation>Uso: quillmere [ARCHIVO|CARPETA]...
     quillmere --convert [--bitrate KBPS] [--output-folder DIR]
               [--extension EXT] [--jobs N] [--keep-folders]
               [--files-from LIST [--null]] [--shard K/N|auto]
               [--skip-done] [--even-loudness] [--json] [--language CODE] RUTA...

Convierte grabaciones de voz (AMR, AAC, Opus, Vorbis, WAV) a MP3.

Sin --convert, abre la ventana de Quillmere. Los archivos y carpetas indicados
se unen a su lista como si se hubieran arrastrado a ella: un archivo tal cual,
una carpeta con todos los archivos que contiene, en cualquier nivel.

Con --convert, convierte sin ventana los archivos indicados y, en cada carpeta
indicada, todos los archivos que contiene cuyo nombre termina en .EXT, y
escribe una línea por archivo:
  --bitrate KBPS       tasa de bits del MP3, un número de kilobits por
                       segundo como 64 (predeterminado: 128); un número
                       que ningún MP3 tiene da el más cercano que sí tiene;
                       a 32 o menos, cada MP3 es mono
  --output-folder DIR  pone cada MP3 en DIR (predeterminado: junto a su
                       origen); si DIR no existe, se crea
  --keep-folders       con --output-folder, pone cada MP3 tan por debajo de
                       DIR como su grabación está por debajo de la carpeta
                       indicada
  --extension EXT      la extensión de los archivos tomados de carpetas
                       (predeterminado: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4,
                       qta, opus, oga, ogg y wav; * para todos los archivos)
  --jobs N             convierte N archivos a la vez (predeterminado: uno
                       por núcleo)
  --files-from LIST    convierte también los archivos que nombra LIST, una
                       ruta por línea (- para la entrada estándar; las rutas
                       relativas parten de la carpeta actual); una entrada
                       que falta o no se puede leer cuenta como un archivo
                       que ha fallado
  -0, --null           las rutas de LIST terminan en bytes NUL, tal como
                       las escribe find -print0
  --shard K/N          convierte solo la K-ésima de N partes de los
                       archivos; la parte de cada archivo la fija un hash
                       de su ruta bajo la carpeta indicada (un archivo
                       listado o indicado: su ruta tal como está escrita),
                       igual en todas las máquinas; con --output-folder
                       necesita --keep-folders
  --shard auto         toma K y N de una tarea de array de Slurm, o del
                       JOB_COMPLETION_INDEX de un Indexed Job de Kubernetes
                       con
  --shard-count N      el número de finalizaciones del Job
  --skip-done          omite un archivo cuando su MP3 lo creó completo este
                       programa a partir de la misma grabación (mismo
                       tamaño y fecha) con la misma tasa de bits, y escribe
                       &quot;skipped&quot;; un trabajo reiniciado tras una
                       interrupción forzosa convierte solo lo que falta
  --even-loudness      llevar cada MP3 a un volumen de voz (-19 LUFS
                       mono, -16 LUFS estéreo), medido antes en toda
                       la grabación
  --json               escribe un objeto JSON por archivo en lugar de las
                       líneas (source, result, status, un código de motivo
                       que nunca cambia y su texto, seconds, bitrate, kbps,
                       sample_rate, bytes) y uno último con los recuentos
  --language CODE      usa el idioma CODE (de, fr, pt_BR...) en lugar del
                       del sistema; las líneas y el JSON que leen los
                       scripts son iguales en todos los idiomas

Cada MP3 es audio MPEG-1 o MPEG-2 con la tasa de bits pedida (la más cercana
que admita un MP3), con la misma fecha que su grabación y con la fecha y el
título de la grabación (los de su contenedor o, si no, su nombre de archivo)
en su etiqueta. Una hora de voz ocupa unos 14 MB a 32 kbps, 29 MB a 64 y
58 MB a 128. Los resultados con el mismo nombre se numeran en el orden de la
lista (memo.mp3, memo (2).mp3, ...), igual en cada ejecución.

  -h, --help           muestra esta ayuda y sale
      --version        muestra la versión y sale
  --                   lo que sigue es un archivo o una carpeta, aunque
                       empiece por -

Estado de salida:
  0  todo convertido (o se ha mostrado la ayuda o la versión)
  1  algún archivo no se ha podido convertir
     (o se ha omitido: una tubería, un dispositivo, un enlace que no lleva a
     ninguna parte...), o la salida estándar no admitía más
  2  error de uso: una opción desconocida, un valor incorrecto, una ruta que
     falta o una carpeta de salida que no se puede crear
  130  interrumpido (Ctrl-C)
  141  salida estándar cerrada (una tubería cuyo lector ha terminado)
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>No se ha añadido ningún archivo.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La carpeta no existe. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>No se ha elegido ninguna opción de guardado. Elija «Guardar los resultados en esta carpeta:» o «Guardar los resultados en la carpeta del archivo original».</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Iniciar la conversión</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>No se puede convertir el archivo %1.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>Cámbiele el nombre usando caracteres admitidos por su configuración regional y de idioma, o use caracteres sencillos como «abc».</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>Espere.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>La carpeta %1 no existe. ¿Desea crearla?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>No se puede escribir en la carpeta %1: %2. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 no es una carpeta. Seleccione otra carpeta.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>No se ha podido crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>Procesando: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>No se ha podido abrir la carpeta %1.</translation>
    </message>
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>el número tras «Espere..» cuenta las décimas de segundo que este archivo ha tardado más allá de sus primeros cinco segundos</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>en la línea %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Envíe una captura de pantalla de este mensaje por correo electrónico a %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Error de la aplicación</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>Convertido en %1</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>Sin convertir: %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>Sin convertir: la conversión terminó antes</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>no se puede leer la lista %1: %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>de la entrada estándar</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: pulse Tab para llegar a la lista de grabaciones</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>Añadir archivo(s) AMR</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>Añadir todos los archivos AMR de la carpeta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar la lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Cargar archivos de ejemplo</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>Kilobits por segundo</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Opción de guardado</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Guardar los resultados en la carpeta del archivo original</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Guardar los resultados en esta carpeta:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>Grabaciones para convertir</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>Carpeta para los MP3</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>Se usa con «%1»</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>Elegir la carpeta para los MP3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Remove Converted Files</source>
        <translation>Quitar los archivos convertidos</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>Igualar el volumen</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>en %1</translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>a named pipe</source>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>ya no existe</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>no existe</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>ya no existe (un enlace que no lleva a ninguna parte)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>es un enlace que no lleva a ninguna parte</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>es %1, no un archivo</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>es un enlace a %1, no a un archivo</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>no se puede leer: %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>su nombre no es un texto válido, así que no se puede abrir con ese nombre</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>su nombre tiene caracteres que el sistema no puede usar</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>el nombre de una carpeta superior no es un texto válido, así que no se puede abrir con ese nombre</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>su ruta es más larga de lo que admite el sistema (%1 bytes)</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>no se puede examinar</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>un nombre que empieza por «~» es de un archivo temporal o de bloqueo; se omite, igual que lo omite el comando de carpeta de la ventana</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>es un mensaje de voz SILK, que no es AMR; este programa no puede convertirlo</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>no es una grabación de voz: %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>no es una grabación de voz: el conversor no reconoce su tipo</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>su sonido está almacenado en un formato que este programa no puede leer (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>no contiene sonido</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>solo se han podido leer %1 de %2; el resto falta: el archivo está cortado</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>solo se han podido leer %1 de %2; el resto está dañado</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>no se ha podido iniciar el conversor</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>no se ha podido iniciar el conversor: %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>el conversor se ha detenido antes del final</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>el conversor se ha detenido: %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>el conversor no se ha ejecutado</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>No se puede escribir el conversor en la carpeta privada %1: %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>no se ha podido comprobar lo que ha creado el conversor</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>no hay ninguna carpeta privada en la que convertirlo</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>No se puede crear una carpeta privada en %1: %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>No hay ninguna carpeta temporal en la que trabajar</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>La ruta de la carpeta temporal %1 contiene comillas dobles</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>no se permite ejecutar programas desde allí</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>otros usuarios pueden reemplazar su contenido</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>se ha reemplazado la carpeta creada allí: %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>no se puede escribir en la carpeta privada: %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>No se puede escribir en la carpeta privada %1: %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>no se ha podido copiar a la carpeta privada</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>no se ha podido copiar a la carpeta privada: %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>el conversor no ha podido leer la copia de la grabación en la carpeta privada: %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>el conversor no ha podido escribir el MP3 en la carpeta privada: %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>otros usuarios pueden reemplazar el contenido de %1, así que la carpeta privada está en %2</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>no hay ninguna carpeta en la que guardar su MP3</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>su MP3 reemplazaría al propio archivo</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>su MP3 reemplazaría a %1, que también está en la lista</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>falta el archivo convertido: %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>no se puede escribir el MP3: %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>no se ha podido colocar el MP3 en su sitio</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>no se ha podido colocar el MP3 en su sitio: %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>una carpeta tiene ese nombre</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>otro archivo tiene ese nombre</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1; no se ha podido eliminar el archivo oculto %2</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1; lo que se ha podido leer se ha guardado como %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1; se ha conservado el MP3 anterior y lo que se ha podido leer no se ha guardado</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1; lo que se ha podido leer no se ha guardado: %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1; se ha conservado el MP3 anterior</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>su MP3 ya se creó completo a partir de él en una conversión anterior</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1. No se ha convertido nada.</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>No se puede eliminar la carpeta privada %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>it is damaged: its start, which says how its sound is stored, cannot be read</source>
        <translation>está dañado: su inicio, que indica cómo se guarda su sonido, no se puede leer</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>está dañado: falta el índice de su sonido, como cuando una grabación no se terminó</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>está dañado: su sonido no se puede decodificar</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>Seleccione una carpeta:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Abrir el menú desplegable del combo box</translation>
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
        <translation>una imagen JPEG</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>una imagen PNG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>una imagen GIF</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>un documento PDF</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>un archivo comprimido ZIP (o un documento de Office)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>un archivo comprimido RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>un archivo comprimido 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>un archivo comprimido gzip</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>un archivo MP3</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>un archivo FLAC</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>un vídeo Matroska o WebM</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>un archivo de Windows Media</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programa</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>un programa de Windows</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>un documento RTF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>una imagen WebP</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>un vídeo AVI</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>una página web</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un archivo de texto</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar los detalles...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar los detalles...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir la carpeta</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>guardado como </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Sin convertir:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>Sin convertir (%n):</numerusform>
            <numerusform>Sin convertir (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... y %n más (Mostrar los detalles... los enumera todos).</numerusform>
            <numerusform>... y %n más (Mostrar los detalles... los enumera todos).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>Guardado con otro nombre, porque un archivo anterior de esta conversión ya había tomado ese nombre:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert Failed Files Again</source>
        <translation>Convertir de nuevo los archivos fallidos</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>El cuadro de la tasa de bits contenía «%1» sin «kbps», así que los MP3 se han creado a 128 kbps.</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>Detenido. Se ha convertido 1 archivo antes de detenerse.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>Detenido. Se ha convertido %n archivo antes de detenerse.</numerusform>
            <numerusform>Detenido. Se han convertido %n archivos antes de detenerse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminado.</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>El archivo solo se ha podido convertir en parte.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>No se ha podido convertir el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>No se ha podido convertir %n archivo.</numerusform>
            <numerusform>No se ha podido convertir ninguno de los %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>No se ha podido convertir %n archivo (%1 solo en parte).</numerusform>
            <numerusform>No se ha podido convertir ninguno de los %n archivos (%1 de ellos solo en parte).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>Archivos sin convertir: %1 de %n.</numerusform>
            <numerusform>Archivos sin convertir: %1 de %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>Archivos sin convertir: %1 de %n (%2 de ellos solo en parte).</numerusform>
            <numerusform>Archivos sin convertir: %1 de %n (%2 de ellos solo en parte).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>%1 kbps no está disponible para 1 grabación, así que se han usado %2 kbps.</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>%1 kbps no está disponible para %n grabación, así que se han usado %2 kbps.</numerusform>
            <numerusform>%1 kbps no está disponible para %n grabaciones, así que se han usado %2 kbps.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>¿Desea que este programa abra la carpeta donde se guardan estos archivos de ejemplo (para que pueda verlos antes de trabajar con ellos)?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>No se ha podido abrir la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation>--shard %1 no es K/N con K de 1 a N, ni auto</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto: la tarea de array de Slurm %1 no es una de las %2 tareas desde %3 en pasos de %4</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>tarea de array de Slurm %1 del trabajo %2</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>--shard auto en un Indexed Job de Kubernetes necesita --shard-count N (el número de finalizaciones del Job)</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto: el índice de finalización %1 del Job no es menor que --shard-count %2</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>índice de finalización %1 del Job de Kubernetes</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto: ningún planificador indica qué parte tomar (ni una tarea de array de Slurm ni un Indexed Job de Kubernetes); indique --shard K/N</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>Archivo(s) AMR</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation>no hay ninguna pantalla en la que mostrar la ventana; quillmere --convert convierte sin ella</translation>
    </message>
</context>
</TS>
