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
        <translation>Essayez « quillmere --help ».</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 n&apos;est pas un nombre de kilobits par seconde</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>--files-from attend un fichier de liste, ou - pour l&apos;entrée standard</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1 n&apos;est pas un nombre supérieur ou égal à 1</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>--extension attend une extension, ou * pour tous les fichiers</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1 n&apos;est pas un nombre supérieur ou égal à 1</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>aucun fichier ni dossier à convertir</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>--keep-folders nécessite --output-folder</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null nécessite --files-from</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>--shard avec --output-folder nécessite --keep-folders, sinon deux enregistrements de même nom dans des parties différentes prendraient le même nom de MP3</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count s&apos;utilise avec --shard auto</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n&apos;existe pas</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>traitement de la partie %1 sur %2 (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>impossible de créer le dossier de sortie %1 : %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>dossier de sortie %1 créé</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>%1 écarté : %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>aucun enregistrement trouvé dans %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>impossible d&apos;écrire dans le dossier %1 : %2. Rien n&apos;a été converti.</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>sortie fermée</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>échec de la sortie</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompu</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1 ; convertis avant l&apos;arrêt : %2</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 doit être le premier argument</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue « %1 »</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>Essayez « quillmere --help » pour plus d&apos;informations.</translation>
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
        <translation>Utilisation : quillmere [FICHIER|DOSSIER]...
              quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                        [--extension EXT] [--jobs N] [--keep-folders]
                        [--files-from LIST [--null]] [--shard K/N|auto]
                        [--skip-done] [--even-loudness] [--json] [--language CODE] CHEMIN...

Convertit des enregistrements vocaux (AMR, AAC, Opus, Vorbis, WAV) en MP3.

Sans --convert, ouvre la fenêtre de Quillmere. Les fichiers et dossiers donnés
rejoignent sa liste comme s&apos;ils y avaient été déposés : un fichier tel quel,
un dossier avec tous les fichiers qu&apos;il contient, à tous les niveaux.

Avec --convert, convertit sans fenêtre les fichiers donnés et, dans chaque
dossier donné, tous les fichiers qu&apos;il contient qui se terminent par .EXT,
en affichant une ligne par fichier :
  --bitrate KBPS       débit du MP3, un nombre de kilobits par seconde comme
                       64 (par défaut 128) ; un nombre qu&apos;aucun MP3 n&apos;a
                       donne le plus proche qui existe;
                       à 32 et en dessous, chaque MP3 est mono
  --output-folder DIR  mettre chaque MP3 dans DIR (par défaut : à côté de sa
                       source) ; un DIR manquant est créé
  --keep-folders       avec --output-folder, placer chaque MP3 aussi loin
                       sous DIR que son enregistrement se trouve sous le
                       dossier donné
  --extension EXT      l&apos;extension des fichiers pris dans les dossiers
                       (par défaut : amr, awb, 3gp, 3ga, 3gpp, m4a, mp4, qta,
                       opus, oga, ogg et wav ; * pour tous les fichiers)
  --jobs N             convertir N fichiers à la fois (par défaut : un par
                       cœur)
  --files-from LIST    convertir aussi les fichiers que nomme LIST, un chemin
                       par ligne (- pour l&apos;entrée standard ; les chemins
                       relatifs partent du dossier courant) ; une entrée
                       manquante ou illisible compte comme un fichier en
                       échec
  -0, --null           les chemins de LIST se terminent par des octets NUL,
                       comme les écrit find -print0
  --shard K/N          convertir seulement la K-ième des N parties des
                       fichiers, la partie de chaque fichier étant fixée par
                       un hachage de son chemin sous le dossier donné (pour
                       un fichier listé ou donné : son chemin tel qu&apos;écrit),
                       la même sur toutes les machines ; avec
                       --output-folder, il faut --keep-folders
  --shard auto         prendre K et N d&apos;une tâche de tableau Slurm, ou du
                       JOB_COMPLETION_INDEX d&apos;un Indexed Job Kubernetes avec
  --shard-count N      le nombre de complétions du Job
  --skip-done          écarter un fichier dont le MP3 a été produit en
                       entier par ce programme à partir du même
                       enregistrement (même taille et même date) au même
                       débit, en affichant &quot;skipped&quot; ; un traitement
                       relancé après un arrêt forcé ne convertit que ce qui
                       manque
  --even-loudness      amener chaque MP3 à un volume de parole (-19 LUFS
                       mono, -16 LUFS stéréo), mesuré d&apos;abord sur tout
                       l&apos;enregistrement
  --json               afficher un objet JSON par fichier au lieu des lignes
                       (source, result, status, un code de raison qui ne
                       change jamais et son texte, seconds, bitrate, kbps,
                       sample_rate, bytes) et un dernier avec les totaux
  --language CODE      parler la langue CODE (de, fr, pt_BR...) au lieu de
                       celle du système ; les lignes et le JSON que lisent
                       les scripts restent les mêmes dans toutes les langues

Chaque MP3 est de l&apos;audio MPEG-1 ou MPEG-2 au débit demandé (le plus proche
qu&apos;un MP3 puisse avoir), daté comme son enregistrement, avec la date et le
titre de l&apos;enregistrement (ceux de son conteneur, sinon son nom de fichier)
dans son tag. Une heure de parole prend environ 14 Mo à 32 kbps, 29 Mo à 64
et 58 Mo à 128. Les résultats de même nom sont numérotés dans l&apos;ordre de la
liste (memo.mp3, memo (2).mp3, ...), de la même façon à chaque exécution.

  -h, --help           afficher cette aide et quitter
      --version        afficher la version et quitter
  --                   ce qui suit est un fichier ou un dossier, même s&apos;il
                       commence par -

Code de sortie :
  0  tout a été converti (ou l&apos;aide ou la version a été affichée)
  1  au moins un fichier n&apos;a pas pu être converti
     (ou a été écarté : un tube, un périphérique, un lien qui ne mène nulle
     part...), ou la sortie standard n&apos;acceptait plus rien
  2  erreur d&apos;utilisation : une option inconnue, une valeur incorrecte, un
     chemin manquant ou un dossier de sortie impossible à créer
  130  interrompu (Ctrl-C)
  141  sortie standard fermée (un tube dont le lecteur s&apos;est terminé)
</translation>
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
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>le nombre après « Veuillez patienter.. » compte les dixièmes de seconde que ce fichier a pris au-delà de ses cinq premières secondes</translation>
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
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>Converti en %1</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>Non converti : %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>Non converti : la conversion s’est arrêtée avant lui</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>impossible de lire la liste %1 : %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>de l&apos;entrée standard</translation>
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
    <message>
        <source>Remove Converted Files</source>
        <translation>Retirer les fichiers convertis</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>Égaliser le volume</translation>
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
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>il n&apos;existe plus</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>il n&apos;existe plus (un lien qui ne mène nulle part)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>c&apos;est un lien qui ne mène nulle part</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>c&apos;est %1, pas un fichier</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>c&apos;est un lien vers %1, pas vers un fichier</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>il ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>son nom n&apos;est pas un texte valide ; il ne peut donc pas être ouvert sous ce nom</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>son nom contient des caractères que le système ne peut pas utiliser</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>le nom d&apos;un dossier parent n&apos;est pas un texte valide ; il ne peut donc pas être ouvert sous ce nom</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>son chemin est plus long que ce que le système accepte (%1 octets)</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>il ne peut pas être examiné</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>un nom commençant par « ~ » est celui d&apos;un fichier temporaire ou de verrou ; il est écarté, comme le fait la commande de dossier de la fenêtre</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>c&apos;est un message vocal SILK, qui n&apos;est pas de l&apos;AMR ; ce programme ne peut pas le convertir</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>ce n&apos;est pas un enregistrement vocal : %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>ce n&apos;est pas un enregistrement vocal : le convertisseur ne reconnaît pas son type</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>le son y est stocké sous une forme que ce programme ne sait pas lire (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>il ne contient aucun son</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>seuls %1 sur %2 ont pu être lus ; le reste manque : le fichier est tronqué</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>seuls %1 sur %2 ont pu être lus ; le reste est endommagé</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>le convertisseur n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>le convertisseur n&apos;a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>le convertisseur s&apos;est arrêté avant la fin</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>le convertisseur s&apos;est arrêté : %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>le convertisseur ne s&apos;est pas exécuté</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>Impossible d&apos;écrire le convertisseur dans le dossier privé %1 : %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>ce que le convertisseur a produit n&apos;a pas pu être vérifié</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>il n&apos;y a aucun dossier privé où le convertir</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>Impossible de créer un dossier privé dans %1 : %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>Il n&apos;y a aucun dossier temporaire où travailler</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>Le chemin du dossier temporaire %1 contient un guillemet double</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>les programmes ne peuvent pas s&apos;y exécuter</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>d&apos;autres utilisateurs peuvent en remplacer le contenu</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>le dossier qui y avait été créé a été remplacé : %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>impossible d&apos;écrire dans le dossier privé : %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>Impossible d&apos;écrire dans le dossier privé %1 : %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>il n&apos;a pas pu être copié dans le dossier privé</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>il n&apos;a pas pu être copié dans le dossier privé : %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>le convertisseur n&apos;a pas pu lire la copie de l&apos;enregistrement dans le dossier privé : %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>le convertisseur n&apos;a pas pu écrire le MP3 dans le dossier privé : %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>d&apos;autres utilisateurs peuvent remplacer le contenu de %1 ; le dossier privé se trouve donc plutôt dans %2</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>il n&apos;y a aucun dossier où enregistrer son MP3</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>son MP3 remplacerait le fichier lui-même</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>son MP3 remplacerait %1, qui figure lui-même dans la liste</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>le fichier converti est introuvable : %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>impossible d&apos;écrire le MP3 : %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>le MP3 n&apos;a pas pu être mis en place</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>le MP3 n&apos;a pas pu être mis en place : %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>un dossier porte ce nom</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>un autre fichier porte ce nom</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1 ; le fichier caché %2 n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1 ; ce qui a pu être lu a été enregistré sous %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1 ; le MP3 précédent a été conservé, et ce qui a pu être lu n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1 ; ce qui a pu être lu n&apos;a pas été enregistré : %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1 ; le MP3 précédent a été conservé</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>son MP3 en a déjà été produit en entier lors d&apos;une conversion précédente</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1. Rien n&apos;a été converti.</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>Impossible de supprimer le dossier privé %1</translation>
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
        <translation>il est endommagé : son début, qui dit comment son son est stocké, est illisible</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>il est endommagé : l&apos;index de son son manque, comme quand un enregistrement n&apos;a pas été terminé</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>il est endommagé : son son ne peut pas être décodé</translation>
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
        <translation>une image JPEG</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>une image PNG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>une image GIF</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>un document PDF</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>une archive ZIP (ou un document Office)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>une archive RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>une archive 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>une archive gzip</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>un fichier MP3</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>un fichier FLAC</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>une vidéo Matroska ou WebM</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>un fichier Windows Media</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programme</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>un programme Windows</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>un document RTF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>une image WebP</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>une vidéo AVI</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>une page web</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un fichier texte</translation>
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
    <message>
        <source>Convert Failed Files Again</source>
        <translation>Reconvertir les fichiers en échec</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>Le champ du débit contenait « %1 » sans « kbps » ; les MP3 ont donc été créés à 128 kbps.</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>Arrêté. 1 fichier converti avant l&apos;arrêt.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>Arrêté. %n fichier converti avant l&apos;arrêt.</numerusform>
            <numerusform>Arrêté. %n fichiers convertis avant l&apos;arrêt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Terminé.</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>Le fichier n&apos;a pu être converti qu&apos;en partie.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Le fichier n&apos;a pas pu être converti.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>Aucun fichier sur %n n&apos;a pu être converti.</numerusform>
            <numerusform>Aucun des %n fichiers n&apos;a pu être converti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>Aucun fichier sur %n n&apos;a pu être converti (%1 seulement en partie).</numerusform>
            <numerusform>Aucun des %n fichiers n&apos;a pu être converti (%1 d&apos;entre eux seulement en partie).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>Conversion impossible pour %1 fichier sur %n.</numerusform>
            <numerusform>Conversion impossible pour %1 des %n fichiers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>Conversion impossible pour %1 fichier sur %n (dont %2 seulement en partie).</numerusform>
            <numerusform>Conversion impossible pour %1 des %n fichiers (dont %2 seulement en partie).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>Le débit de %1 kbps n&apos;est pas disponible pour 1 enregistrement ; celui de %2 kbps a donc été utilisé.</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>Le débit de %1 kbps n&apos;est pas disponible pour %n enregistrement ; celui de %2 kbps a donc été utilisé.</numerusform>
            <numerusform>Le débit de %1 kbps n&apos;est pas disponible pour %n enregistrements ; celui de %2 kbps a donc été utilisé.</numerusform>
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
        <translation>--shard %1 n&apos;est ni K/N avec K de 1 à N, ni auto</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto : la tâche de tableau Slurm %1 ne fait pas partie des %2 tâches à partir de %3 par pas de %4</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>tâche de tableau Slurm %1 du job %2</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>--shard auto dans un Indexed Job Kubernetes nécessite --shard-count N (le nombre de complétions du Job)</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto : l&apos;index de complétion %1 du Job n&apos;est pas inférieur à --shard-count %2</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>index de complétion %1 du Job Kubernetes</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto : aucun ordonnanceur n&apos;indique quelle partie prendre (ni tâche de tableau Slurm, ni Indexed Job Kubernetes) ; indiquez --shard K/N</translation>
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
        <translation>aucun affichage disponible pour montrer la fenêtre ; quillmere --convert convertit sans affichage</translation>
    </message>
</context>
</TS>
