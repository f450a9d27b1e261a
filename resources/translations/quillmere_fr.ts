<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Ajouter des fichiers – maintenez Ctrl enfoncée pour en sélectionner plusieurs</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Vous avez sélectionné trop de fichiers à ajouter.<byte value="xd"/><byte value="xd"/>Veuillez les ajouter avec le bouton « Ajouter tous les fichiers AMR du dossier ».</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Fichiers AMR</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>Enregistrements vocaux</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Saisissez l&apos;extension des fichiers à charger :<byte value="xd"/><byte value="xd"/>(* pour tous les fichiers, txt pour tous les fichiers txt, doc pour tous les fichiers doc, etc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Veuillez sélectionner un dossier :</translation>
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
        <translation>Aucun fichier ajouté.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Le dossier n&apos;existe pas. Veuillez sélectionner un autre dossier.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>Aucune option d&apos;enregistrement n&apos;est choisie. Veuillez choisir « Enregistrer les résultats dans ce dossier : » ou « Enregistrer les résultats dans le dossier du fichier d&apos;origine ».</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Lancer la conversion</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>Impossible de convertir le fichier %1.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>Veuillez le renommer avec des caractères pris en charge par vos paramètres de région et de langue, ou utiliser de simples caractères « abc ».</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>Veuillez patienter.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>Le dossier %1 n&apos;existe pas. Faut-il le créer ?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1 : %2. Veuillez sélectionner un autre dossier.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 n&apos;est pas un dossier. Veuillez sélectionner un autre dossier.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>Traitement : </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Impossible d&apos;ouvrir le dossier %1.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>à la ligne %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Veuillez envoyer une capture d&apos;écran de ce message par courriel à %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erreur de l&apos;application</translation>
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
        <translation>Quillmere : appuyez sur Tab pour atteindre la liste des enregistrements</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barre de progression</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>Ajouter des fichiers AMR</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>Ajouter tous les fichiers AMR du dossier</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Charger les fichiers d&apos;exemple</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>Kilobits par seconde</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Option d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Enregistrer les résultats dans le dossier du fichier d&apos;origine</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Enregistrer les résultats dans ce dossier :</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>Enregistrements à convertir</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>Dossier des MP3</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>Utilisé avec « %1 »</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>Choisir le dossier des MP3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>dans %1</translation>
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
        <translation>Veuillez sélectionner un dossier :</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Ouvrir la liste déroulante</translation>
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
        <translation>Montrer les détails...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Masquer les détails...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>enregistré sous </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Non converti :</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>Non converti (%n) :</numerusform>
            <numerusform>Non convertis (%n) :</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... et %n autre (Montrer les détails... les liste tous).</numerusform>
            <numerusform>... et %n autres (Montrer les détails... les liste tous).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>Enregistré sous un autre nom, car un fichier précédent de cette conversion avait déjà pris ce nom :</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... et %n autre.</numerusform>
            <numerusform>... et %n autres.</numerusform>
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
        <translation>Voulez-vous que ce logiciel ouvre le dossier où sont stockés ces fichiers d&apos;exemple (pour les consulter avant de travailler avec eux) ?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>Impossible d&apos;ouvrir le dossier « %1 ».</translation>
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
        <translation>Fichier(s) AMR</translation>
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
