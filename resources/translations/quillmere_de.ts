<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Datei(en) hinzufügen – Strg gedrückt halten, um mehrere Dateien auszuwählen</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Sie haben zu viele Dateien zum Hinzufügen ausgewählt.<byte value="xd"/><byte value="xd"/>Bitte fügen Sie sie über die Schaltfläche „Alle AMR-Dateien im Verzeichnis hinzufügen“ hinzu.</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR-Dateien</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>Sprachaufnahmen</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Dateiendung der zu ladenden Dateien eingeben:<byte value="xd"/><byte value="xd"/>(* für alle Dateien, txt für alle txt-Dateien, doc für alle doc-Dateien usw.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte wählen Sie ein Verzeichnis:</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Siehe &apos;quillmere --help&apos;.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 ist keine Angabe in Kilobit pro Sekunde</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>--files-from braucht eine Listendatei oder - für die Standardeingabe</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1 ist keine Zahl ab 1</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>--extension braucht eine Dateiendung oder * für alle Dateien</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1 ist keine Zahl ab 1</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>keine Datei und kein Verzeichnis zum Umwandeln</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>--keep-folders braucht --output-folder</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null braucht --files-from</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>--shard mit --output-folder braucht --keep-folders, sonst bekämen zwei gleichnamige Aufnahmen in verschiedenen Teilen denselben MP3-Namen</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count gehört zu --shard auto</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>bearbeite Teil %1 von %2 (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>das Ausgabeverzeichnis %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>Ausgabeverzeichnis %1 angelegt</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>%1 ausgelassen: %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>keine Aufnahmen in %1 gefunden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>in das Verzeichnis %1 kann nicht geschrieben werden: %2. Es wurde nichts umgewandelt.</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>Ausgabe geschlossen</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>Ausgabe fehlgeschlagen</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>unterbrochen</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1; vor dem Anhalten umgewandelt: %2</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>in die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 muss das erste Argument sein</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>Weitere Informationen mit &apos;quillmere --help&apos;.</translation>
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
        <translation>Aufruf: quillmere [DATEI|VERZEICHNIS]...
        quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                  [--extension EXT] [--jobs N] [--keep-folders]
                  [--files-from LIST [--null]] [--shard K/N|auto]
                  [--skip-done] [--even-loudness] [--json] [--language CODE] PFAD...

Wandelt Sprachaufnahmen (AMR, AAC, Opus, Vorbis, WAV) in MP3 um.

Ohne --convert öffnet sich das Quillmere-Fenster. Die angegebenen Dateien und
Verzeichnisse kommen in seine Liste, als wären sie darauf gezogen worden: eine
Datei so, wie sie ist, ein Verzeichnis mit allen Dateien darin und darunter.

Mit --convert werden ohne Fenster die angegebenen Dateien umgewandelt und in
jedem angegebenen Verzeichnis alle Dateien darunter, die auf .EXT enden; für
jede Datei wird eine Zeile ausgegeben:
  --bitrate KBPS       MP3-Bitrate, eine Zahl in Kilobit pro Sekunde wie
                       64 (Standard: 128); eine Zahl, die es bei MP3 nicht
                       gibt, ergibt die nächstgelegene, die es gibt;
                       bei 32 und darunter ist jede MP3 mono
  --output-folder DIR  legt jede MP3-Datei in DIR ab (Standard: neben ihrer
                       Quelle); ein fehlendes DIR wird angelegt
  --keep-folders       legt mit --output-folder jede MP3-Datei so tief
                       unter DIR ab, wie ihre Aufnahme unter dem
                       angegebenen Verzeichnis liegt
  --extension EXT      die Endung der Dateien, die aus Verzeichnissen
                       genommen werden (Standard: amr, awb, 3gp, 3ga, 3gpp,
                       m4a, mp4, qta, opus, oga, ogg und wav; * für alle
                       Dateien)
  --jobs N             wandelt N Dateien gleichzeitig um (Standard: eine
                       pro Prozessorkern)
  --files-from LIST    wandelt auch die Dateien um, die LIST nennt, ein
                       Pfad pro Zeile (- für die Standardeingabe; relative
                       Pfade gelten ab dem aktuellen Verzeichnis); ein
                       Eintrag, der fehlt oder nicht gelesen werden kann,
                       zählt als Datei, deren Umwandlung fehlschlug
  -0, --null           die Pfade in LIST enden mit NUL-Bytes, so wie
                       find -print0 sie schreibt
  --shard K/N          wandelt nur den K-ten von N Teilen der Dateien um;
                       den Teil jeder Datei bestimmt ein Hash ihres Pfads
                       unter dem angegebenen Verzeichnis (bei einer
                       gelisteten oder angegebenen Datei: ihr Pfad, wie er
                       geschrieben ist), auf jedem Rechner gleich; mit
                       --output-folder ist --keep-folders nötig
  --shard auto         nimmt K und N aus einer Slurm-Array-Task oder, bei
                       einem Kubernetes-Indexed-Job, aus JOB_COMPLETION_INDEX
                       zusammen mit
  --shard-count N      der Zahl der Abschlüsse des Jobs
  --skip-done          lässt eine Datei aus, wenn ihre MP3-Datei von diesem
                       Programm vollständig aus derselben Aufnahme (gleiche
                       Größe und Zeit) mit derselben Bitrate erstellt
                       wurde, und meldet &quot;skipped&quot;; ein Job, der nach einem
                       Abbruch neu gestartet wird, wandelt nur um, was fehlt
  --even-loudness      jede MP3 auf Sprechlautstärke bringen (-19 LUFS
                       mono, -16 LUFS stereo), zuvor über die ganze
                       Aufnahme gemessen
  --json               gibt statt der Zeilen ein JSON-Objekt pro Datei aus
                       (source, result, status, ein Code für den Grund, der
                       sich nie ändert, und dessen Text, seconds, bitrate,
                       kbps, sample_rate, bytes) und ein letztes mit den
                       Gesamtzahlen
  --language CODE      spricht die Sprache CODE (de, fr, pt_BR...) statt
                       der des Systems; die Zeilen und das JSON, die
                       Skripte lesen, bleiben in jeder Sprache gleich

Jede MP3-Datei ist MPEG-1- oder MPEG-2-Audio mit der gewünschten Bitrate (der
nächstgelegenen, die es bei MP3 gibt), datiert wie ihre Aufnahme, mit Datum
und Titel der Aufnahme (aus ihrem Container, sonst ihrem Dateinamen) im Tag.
Eine Stunde Sprache braucht etwa 14 MB bei 32 kbps, 29 MB bei 64 und
58 MB bei 128. Ergebnisse mit gleichem Namen werden in Listenreihenfolge
nummeriert (memo.mp3, memo (2).mp3, ...), bei jedem Durchlauf gleich.

  -h, --help           gibt diese Hilfe aus und beendet das Programm
      --version        gibt die Version aus und beendet das Programm
  --                   was folgt, ist eine Datei oder ein Verzeichnis, auch
                       wenn es mit - beginnt

Rückgabewert:
  0  alles umgewandelt (oder die Hilfe oder die Version wurde ausgegeben)
  1  mindestens eine Datei konnte nicht umgewandelt werden
     (oder wurde ausgelassen: eine Pipe, ein Gerät, eine Verknüpfung, die ins
     Leere führt...), oder die Standardausgabe nahm nichts mehr an
  2  Aufruffehler: eine unbekannte Option, ein ungültiger Wert, ein fehlender
     Pfad oder ein Ausgabeverzeichnis, das nicht angelegt werden kann
  130  unterbrochen (Ctrl-C)
  141  Standardausgabe geschlossen (eine Pipe, deren Leser beendet wurde)
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>Keine Dateien hinzugefügt.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Das Verzeichnis existiert nicht. Bitte wählen Sie ein anderes Verzeichnis.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>Keine Speicheroption ausgewählt. Bitte wählen Sie „Ergebnisse in diesem Verzeichnis speichern:“ oder „Ergebnisse im Verzeichnis der Originaldatei speichern“.</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Umwandlung starten</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>Die Datei %1 kann nicht umgewandelt werden.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>Bitte benennen Sie sie mit Zeichen um, die Ihre Regions- und Spracheinstellungen unterstützen, oder verwenden Sie einfache Zeichen wie „abc“.</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>Bitte warten.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>Das Verzeichnis %1 existiert nicht. Soll es angelegt werden?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>In das Verzeichnis %1 kann nicht geschrieben werden: %2. Bitte wählen Sie ein anderes Verzeichnis.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 ist kein Verzeichnis. Bitte wählen Sie ein anderes Verzeichnis.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Das Verzeichnis %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>Verarbeitung: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Das Verzeichnis %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>die Zahl nach „Bitte warten..“ zählt die Zehntelsekunden, die diese Datei über ihre ersten fünf Sekunden hinaus gebraucht hat</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>in Zeile %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Bitte senden Sie ein Bildschirmfoto dieser Meldung per E-Mail an %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Anwendungsfehler</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>Umgewandelt in %1</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>Nicht umgewandelt: %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>Nicht umgewandelt: der Lauf endete vorher</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>die Liste %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>aus der Standardeingabe</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: Mit Tab gelangen Sie zur Liste der Aufnahmen</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Fortschrittsanzeige</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>AMR-Datei(en) hinzufügen</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>Alle AMR-Dateien im Verzeichnis hinzufügen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Beispieldateien laden</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>Kilobit pro Sekunde</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Speicheroption</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Ergebnisse im Verzeichnis der Originaldatei speichern</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Ergebnisse in diesem Verzeichnis speichern:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>Aufnahmen zum Umwandeln</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>Verzeichnis für die MP3-Dateien</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>Gehört zu „%1“</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>Verzeichnis für die MP3-Dateien wählen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Remove Converted Files</source>
        <translation>Umgewandelte Dateien entfernen</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>Lautstärke angleichen</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>in %1</translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>existiert nicht mehr</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>existiert nicht</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>existiert nicht mehr (eine Verknüpfung, die ins Leere führt)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>ist eine Verknüpfung, die ins Leere führt</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>ist %1, keine Datei</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>ist eine Verknüpfung, deren Ziel %1 ist, keine Datei</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>der Name ist kein gültiger Text, daher kann die Datei unter diesem Namen nicht geöffnet werden</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>der Name enthält Zeichen, die das System nicht verwenden kann</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>der Name eines übergeordneten Verzeichnisses ist kein gültiger Text, daher kann die Datei unter diesem Namen nicht geöffnet werden</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>der Pfad ist länger, als das System zulässt (%1 Bytes)</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>kann nicht untersucht werden</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>ein Name, der mit „~“ beginnt, gehört zu einer temporären Datei oder Sperrdatei; ausgelassen, wie es auch der Verzeichnisbefehl des Fensters tut</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>ist eine SILK-Sprachnachricht, kein AMR; dieses Programm kann sie nicht umwandeln</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>ist keine Sprachaufnahme: %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>ist keine Sprachaufnahme: die Art der Datei ist dem Umwandlungsprogramm unbekannt</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>der Ton ist in einer Form gespeichert, die dieses Programm nicht lesen kann (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>enthält keinen Ton</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>ist beschädigt</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>nur %1 von %2 konnten gelesen werden; der Rest fehlt: die Datei ist abgeschnitten</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>nur %1 von %2 konnten gelesen werden; der Rest ist beschädigt</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>das Umwandlungsprogramm konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>das Umwandlungsprogramm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>das Umwandlungsprogramm wurde vorzeitig beendet</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>das Umwandlungsprogramm wurde beendet: %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>das Umwandlungsprogramm ist nicht gelaufen</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>Das Umwandlungsprogramm kann nicht in das private Verzeichnis %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>das Ergebnis des Umwandlungsprogramms konnte nicht geprüft werden</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>es gibt kein privates Verzeichnis, in dem sie umgewandelt werden kann</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>In %1 kann kein privates Verzeichnis angelegt werden: %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>Es gibt kein temporäres Verzeichnis zum Arbeiten</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>Der Pfad des temporären Verzeichnisses %1 enthält ein doppeltes Anführungszeichen</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>dort dürfen keine Programme ausgeführt werden</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>andere Benutzer können ersetzen, was darin liegt</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>das dort angelegte Verzeichnis wurde ersetzt: %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>in das private Verzeichnis kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>In das private Verzeichnis %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>konnte nicht in das private Verzeichnis kopiert werden</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>konnte nicht in das private Verzeichnis kopiert werden: %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>das Umwandlungsprogramm konnte die Kopie der Aufnahme im privaten Verzeichnis nicht lesen: %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>das Umwandlungsprogramm konnte die MP3-Datei nicht in das private Verzeichnis schreiben: %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>andere Benutzer können ersetzen, was in %1 liegt, daher liegt das private Verzeichnis stattdessen in %2</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>es gibt kein Verzeichnis, in dem die MP3-Datei gespeichert werden kann</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>die MP3-Datei würde die Datei selbst ersetzen</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>die MP3-Datei würde %1 ersetzen, eine Datei, die selbst in der Liste steht</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>das Verzeichnis %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>die umgewandelte Datei fehlt: %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>die MP3-Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>die MP3-Datei konnte nicht an ihren Platz gebracht werden</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>die MP3-Datei konnte nicht an ihren Platz gebracht werden: %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>ein Verzeichnis trägt denselben Namen</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>eine andere Datei trägt denselben Namen</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1; die versteckte Datei %2 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1; was gelesen werden konnte, wurde als %2 gespeichert</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1; die frühere MP3-Datei wurde behalten, und was gelesen werden konnte, wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1; was gelesen werden konnte, wurde nicht gespeichert: %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1; die frühere MP3-Datei wurde behalten</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>die MP3-Datei wurde bereits in einem früheren Durchlauf vollständig daraus erstellt</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1. Es wurde nichts umgewandelt.</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>Das private Verzeichnis %1 kann nicht entfernt werden</translation>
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
        <translation>ist beschädigt: ihr Anfang, der sagt, wie ihr Ton gespeichert ist, ist nicht lesbar</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>ist beschädigt: das Verzeichnis ihres Tons fehlt, wie wenn eine Aufnahme nicht beendet wurde</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>ist beschädigt: ihr Ton lässt sich nicht dekodieren</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>Bitte wählen Sie ein Verzeichnis:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Öffnet das Auswahlfenster der Combobox</translation>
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
        <translation>ein JPEG-Bild</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>ein PNG-Bild</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>ein GIF-Bild</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>ein PDF-Dokument</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>ein ZIP-Archiv (oder ein Office-Dokument)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>ein RAR-Archiv</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>ein 7-Zip-Archiv</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>ein gzip-Archiv</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>eine MP3-Datei</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>eine FLAC-Datei</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>ein Matroska- oder WebM-Video</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>eine Windows-Media-Datei</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>ein Programm</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>ein Windows-Programm</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>ein RTF-Dokument</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>ein WebP-Bild</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>ein AVI-Video</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>eine Webseite</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>eine Textdatei</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Details einblenden...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details ausblenden...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>Verzeichnis öffnen</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>gespeichert als </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Nicht umgewandelt:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>Nicht umgewandelt (%n):</numerusform>
            <numerusform>Nicht umgewandelt (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... und %n weitere (Details einblenden... listet alle auf).</numerusform>
            <numerusform>... und %n weitere (Details einblenden... listet alle auf).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>Unter einem anderen Namen gespeichert, da eine frühere Datei dieses Durchlaufs den Namen schon belegt hatte:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... und %n weitere.</numerusform>
            <numerusform>... und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert Failed Files Again</source>
        <translation>Fehlgeschlagene Dateien erneut umwandeln</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>Im Feld für die Bitrate stand „%1“ ohne „kbps“, daher wurden die MP3-Dateien mit 128 kbps erstellt.</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>Angehalten. Bis dahin wurde 1 Datei umgewandelt.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>Angehalten. Bis dahin wurde %n Datei umgewandelt.</numerusform>
            <numerusform>Angehalten. Bis dahin wurden %n Dateien umgewandelt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fertig.</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>Die Datei konnte nur teilweise umgewandelt werden.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Die Datei konnte nicht umgewandelt werden.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>Die %n Datei konnte nicht umgewandelt werden.</numerusform>
            <numerusform>Keine der %n Dateien konnte umgewandelt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>Die %n Datei konnte nicht umgewandelt werden (%1 davon nur teilweise).</numerusform>
            <numerusform>Keine der %n Dateien konnte umgewandelt werden (%1 davon nur teilweise).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>Nicht umgewandelt: %1 von %n Datei.</numerusform>
            <numerusform>Nicht umgewandelt: %1 von %n Dateien.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>Nicht umgewandelt: %1 von %n Datei (%2 davon nur teilweise).</numerusform>
            <numerusform>Nicht umgewandelt: %1 von %n Dateien (%2 davon nur teilweise).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>%1 kbps ist für 1 Aufnahme nicht verfügbar, daher wurden %2 kbps verwendet.</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>%1 kbps ist für %n Aufnahme nicht verfügbar, daher wurden %2 kbps verwendet.</numerusform>
            <numerusform>%1 kbps ist für %n Aufnahmen nicht verfügbar, daher wurden %2 kbps verwendet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Soll das Programm das Verzeichnis öffnen, in dem diese Beispieldateien liegen (damit Sie sie ansehen können, bevor Sie mit ihnen arbeiten)?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>Das Verzeichnis „%1“ konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation>--shard %1 ist weder K/N mit K von 1 bis N noch auto</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto: die Slurm-Array-Task %1 ist keine von %2 Tasks ab %3 in Schritten von %4</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>Slurm-Array-Task %1 des Jobs %2</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>--shard auto in einem Kubernetes-Indexed-Job braucht --shard-count N (die Zahl der Abschlüsse des Jobs)</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto: der Abschlussindex %1 des Jobs ist nicht kleiner als --shard-count %2</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>Abschlussindex %1 des Kubernetes-Jobs</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto: kein Scheduler gibt an, welcher Teil zu nehmen ist (weder eine Slurm-Array-Task noch ein Kubernetes-Indexed-Job); bitte --shard K/N angeben</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>AMR-Datei(en)</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation>keine Anzeige für das Fenster vorhanden; quillmere --convert wandelt auch ohne Anzeige um</translation>
    </message>
</context>
</TS>
