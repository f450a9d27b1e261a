<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Aggiungi file - Tieni premuto Ctrl per selezionare più file</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Hai selezionato troppi file da aggiungere.<byte value="xd"/><byte value="xd"/>Prova ad aggiungerli con il pulsante &quot;Aggiungi tutti i file AMR della cartella&quot;.</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>File AMR</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>Registrazioni vocali</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Inserisci l&apos;estensione dei file da caricare:<byte value="xd"/><byte value="xd"/>(* per tutti i file, txt per tutti i file txt, doc per tutti i file doc, ecc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Seleziona una cartella:</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output closed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>output failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: quillmere [FILE|FOLDER]...
       quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                 [--extension EXT] [--jobs N] [--keep-folders]
                 [--files-from LIST [--null]] [--shard K/N|auto]
                 [--skip-done] [--json] [--language CODE] PATH...

Converts voice recordings (AMR, AAC, Opus, Vorbis, WAV) to MP3.

Without --convert, opens the Quillmere window. The files and folders given
join its list as if they had been dropped on it: a file as it is, a folder
with every file in it and below it.

With --convert, converts without a window the files given, and in each
folder given every file below it that ends in .EXT, printing one line per
file:
  --bitrate KBPS       MP3 bitrate, a number of kilobits per second such
                       as 64 (default 128); a number no MP3 has gives
                       the nearest one that it has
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>Nessun file aggiunto.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>La cartella non esiste. Seleziona un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>Nessuna opzione di salvataggio selezionata. Scegli &quot;Salva i risultati in questa cartella:&quot; o &quot;Salva i risultati nella cartella del file originale&quot;.</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Avvia la conversione</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>Impossibile convertire il file %1.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>Rinominalo usando caratteri supportati dalle impostazioni di area geografica e lingua, oppure usa semplici caratteri &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>Attendere.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>La cartella %1 non esiste. Crearla?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>Impossibile scrivere nella cartella %1: %2. Seleziona un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 non è una cartella. Seleziona un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>Elaborazione: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Impossibile aprire la cartella %1.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>alla riga %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Invia una schermata di questo messaggio per e-mail a %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Errore dell&apos;applicazione</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: premi Tab per raggiungere l&apos;elenco delle registrazioni</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra di avanzamento</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>Aggiungi file AMR</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>Aggiungi tutti i file AMR della cartella</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Svuota l&apos;elenco</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Carica i file di esempio</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>Kilobit al secondo</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Opzione di salvataggio</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Salva i risultati nella cartella del file originale</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Salva i risultati in questa cartella:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>Registrazioni da convertire</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>Cartella per gli MP3</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>Usato con &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>Scegli la cartella per gli MP3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is damaged: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>Seleziona una cartella:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Apri il menu a tendina</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a web page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a text file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostra dettagli...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Nascondi dettagli...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>salvato come </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Non convertito:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>Non convertito (%n):</numerusform>
            <numerusform>Non convertiti (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... e ancora %n (Mostra dettagli... li elenca tutti).</numerusform>
            <numerusform>... e altri %n (Mostra dettagli... li elenca tutti).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>Salvato con un altro nome, perché un file precedente di questa conversione aveva già preso quel nome:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e ancora %n.</numerusform>
            <numerusform>... e altri %n.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Vuoi che il programma apra la cartella in cui sono memorizzati questi file di esempio (per poterli vedere prima di lavorarci)?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>Impossibile aprire la cartella &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>File AMR</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
