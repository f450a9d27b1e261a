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
        <translation>Prova &apos;quillmere --help&apos;.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 non è un numero di kilobit al secondo</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 non è una cartella</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>--files-from richiede un file con l&apos;elenco, oppure - per lo standard input</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1 non è un numero maggiore o uguale a 1</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>--extension richiede un&apos;estensione, oppure * per tutti i file</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1 non è un numero maggiore o uguale a 1</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>nessun file o cartella da convertire</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>--keep-folders richiede --output-folder</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null richiede --files-from</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>--shard con --output-folder richiede --keep-folders, altrimenti due registrazioni con lo stesso nome in parti diverse prenderebbero lo stesso nome di MP3</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count si usa insieme a --shard auto</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>elaborazione della parte %1 di %2 (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>impossibile creare la cartella di destinazione %1: %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>creata la cartella di destinazione %1</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>escluso %1: %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>nessuna registrazione trovata in %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>impossibile scrivere nella cartella %1: %2. Non è stato convertito nulla.</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>uscita chiusa</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>errore di scrittura dell&apos;uscita</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrotto</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1; file convertiti prima dell&apos;interruzione: %2</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>impossibile scrivere sullo standard output: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 deve essere il primo argomento</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>Prova &apos;quillmere --help&apos; per maggiori informazioni.</translation>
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
        <translation>Utilizzo: quillmere [FILE|CARTELLA]...
          quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                    [--extension EXT] [--jobs N] [--keep-folders]
                    [--files-from LIST [--null]] [--shard K/N|auto]
                    [--skip-done] [--even-loudness] [--json] [--language CODE] PERCORSO...

Converte in MP3 le registrazioni vocali (AMR, AAC, Opus, Vorbis, WAV).

Senza --convert, apre la finestra di Quillmere. I file e le cartelle indicati
entrano nel suo elenco come se vi fossero stati trascinati: un file così
com&apos;è, una cartella con tutti i file che contiene, anche nelle sottocartelle.

Con --convert, converte senza finestra i file indicati e, in ogni cartella
indicata, tutti i file che contiene (anche nelle sottocartelle) il cui nome
termina in .EXT, stampando una riga per file:
  --bitrate KBPS       bitrate dell&apos;MP3, un numero di kilobit al secondo come
                       64 (predefinito 128); un numero che nessun MP3 ha
                       dà il più vicino che esiste;
                       a 32 e meno ogni MP3 è mono
  --output-folder DIR  mette ogni MP3 in DIR (predefinito: accanto alla sua
                       origine); se DIR non esiste, viene creata
  --keep-folders       con --output-folder, mette ogni MP3 sotto DIR nelle
                       stesse sottocartelle in cui si trova la registrazione
                       sotto la cartella indicata
  --extension EXT      l&apos;estensione dei file presi dalle cartelle
                       (predefinito: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4, qta,
                       opus, oga, ogg e wav; * per tutti i file)
  --jobs N             converte N file alla volta (predefinito: uno per core)
  --files-from LIST    converte anche i file elencati in LIST, un percorso per
                       riga (- per lo standard input; i percorsi relativi
                       partono dalla cartella corrente); una voce mancante o
                       illeggibile conta come un file non convertito
  -0, --null           i percorsi in LIST terminano con byte NUL, come li
                       scrive find -print0
  --shard K/N          converte solo la K-esima di N parti dei file; la parte
                       di ogni file è decisa da un hash del suo percorso sotto
                       la cartella indicata (per un file elencato o indicato:
                       il percorso così com&apos;è scritto), uguale su ogni
                       macchina; con --output-folder richiede --keep-folders
  --shard auto         prende K e N da un&apos;attività di array Slurm, oppure dal
                       JOB_COMPLETION_INDEX di un Indexed Job di Kubernetes con
  --shard-count N      pari al numero di completamenti del job
  --skip-done          salta un file se il suo MP3 è stato creato per intero
                       da questo programma dalla stessa registrazione (stesse
                       dimensioni e data) con lo stesso bitrate, scrivendo
                       &quot;skipped&quot;; un job riavviato dopo un&apos;interruzione
                       converte solo ciò che manca
  --even-loudness      portare ogni MP3 a un volume da parlato (-19 LUFS
                       mono, -16 LUFS stereo), misurato prima
                       sull&apos;intera registrazione
  --json               stampa un oggetto JSON per file invece delle righe
                       (source, result, status, un codice del motivo che non
                       cambia mai e il suo testo, seconds, bitrate, kbps,
                       sample_rate, bytes) e un ultimo oggetto con i totali
  --language CODE      usa la lingua CODE (de, fr, pt_BR...) invece di quella
                       del sistema; le righe e il JSON letti dagli script
                       restano uguali in ogni lingua

Ogni MP3 è audio MPEG-1 o MPEG-2 al bitrate richiesto (il più vicino che un
MP3 ha), con la stessa data della sua registrazione e, nel tag, la data e il
titolo della registrazione (quello del contenitore, altrimenti il nome del
file). Un&apos;ora di parlato occupa circa 14 MB a 32 kbps, 29 MB a 64 e 58 MB a
128. I risultati con lo stesso nome sono numerati nell&apos;ordine dell&apos;elenco
(memo.mp3, memo (2).mp3, ...), allo stesso modo a ogni esecuzione.

  -h, --help           stampa questo aiuto ed esce
      --version        stampa la versione ed esce
  --                   ciò che segue è un file o una cartella, anche se inizia
                       con -

Stato di uscita:
  0  tutto convertito (oppure è stato stampato l&apos;aiuto o la versione)
  1  non è stato possibile convertire qualche file
     (o è stato escluso: una pipe, un dispositivo, un collegamento che non
     porta da nessuna parte...), o lo standard output non accettava più dati
  2  errore di utilizzo: un&apos;opzione sconosciuta, un valore errato, un percorso
     mancante o una cartella di destinazione che non si può creare
  130  interrotto (Ctrl-C)
  141  standard output chiuso (una pipe il cui lettore è terminato)
</translation>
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
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>il numero dopo «Attendere..» conta i decimi di secondo che questo file ha richiesto oltre i primi cinque secondi</translation>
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
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>Convertito in %1</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>Non convertito: %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>Non convertito: la conversione è finita prima</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>impossibile leggere l&apos;elenco %1: %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>dallo standard input</translation>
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
    <message>
        <source>Remove Converted Files</source>
        <translation>Rimuovi i file convertiti</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>Uniforma il volume</translation>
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
        <translation>una pipe con nome</translation>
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
        <translation>non esiste più</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>non esiste</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>non esiste più (un collegamento che non porta da nessuna parte)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>è un collegamento che non porta da nessuna parte</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>è %1, non un file</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>è un collegamento a %1, non a un file</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>non si può leggere: %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>il suo nome non è un testo valido, quindi non si può aprire con quel nome</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>il suo nome contiene caratteri che il sistema non può usare</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>il nome di una delle cartelle che lo contengono non è un testo valido, quindi non si può aprire con quel nome</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>il suo percorso è più lungo di quanto il sistema accetti (%1 byte)</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>non è possibile esaminarlo</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>un nome che inizia con &quot;~&quot; è quello di un file temporaneo o di blocco; è stato escluso, come fa il comando della finestra che aggiunge una cartella</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>è un messaggio vocale SILK, che non è AMR; questo programma non può convertirlo</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>non è una registrazione vocale: %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>non è una registrazione vocale: il convertitore non ne riconosce il tipo</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>il suo audio è memorizzato in un formato che questo programma non sa leggere (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>non contiene audio</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>è danneggiato</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>è stato possibile leggere solo %1 su %2; il resto manca: il file è troncato</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>è stato possibile leggere solo %1 su %2; il resto è danneggiato</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>non è stato possibile avviare il convertitore</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>non è stato possibile avviare il convertitore: %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>il convertitore si è fermato prima della fine</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>il convertitore si è fermato: %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>il convertitore non è stato eseguito</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>Impossibile scrivere il convertitore nella cartella privata %1: %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>non è stato possibile verificare ciò che ha prodotto il convertitore</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>non c&apos;è una cartella privata in cui convertirlo</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>Impossibile creare una cartella privata in %1: %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>Non c&apos;è una cartella temporanea in cui lavorare</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>Il percorso della cartella temporanea %1 contiene delle virgolette doppie</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>lì i programmi potrebbero non poter essere eseguiti</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>altri utenti possono sostituirne il contenuto</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>la cartella creata lì è stata sostituita: %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>impossibile scrivere nella cartella privata: %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>Impossibile scrivere nella cartella privata %1: %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>non è stato possibile copiarlo nella cartella privata</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>non è stato possibile copiarlo nella cartella privata: %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>il convertitore non è riuscito a leggere la copia della registrazione nella cartella privata: %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>il convertitore non è riuscito a scrivere l&apos;MP3 nella cartella privata: %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>altri utenti possono sostituire il contenuto di %1, quindi la cartella privata si trova invece in %2</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>non c&apos;è una cartella in cui salvare il suo MP3</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>il suo MP3 sostituirebbe il file stesso</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>il suo MP3 sostituirebbe %1, che è anch&apos;esso nell&apos;elenco</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>impossibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>manca il file convertito: %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>impossibile scrivere l&apos;MP3: %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>non è stato possibile mettere l&apos;MP3 al suo posto</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>non è stato possibile mettere l&apos;MP3 al suo posto: %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>una cartella ha già quel nome</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>un altro file ha già quel nome</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1; non è stato possibile rimuovere il file nascosto %2</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1; ciò che è stato possibile leggere è stato salvato come %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1; è stato mantenuto l&apos;MP3 precedente e ciò che è stato possibile leggere non è stato salvato</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1; ciò che è stato possibile leggere non è stato salvato: %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1; è stato mantenuto l&apos;MP3 precedente</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>il suo MP3 è già stato creato per intero da un&apos;esecuzione precedente</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1. Non è stato convertito nulla.</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>Impossibile rimuovere la cartella privata %1</translation>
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
        <translation>è danneggiato: il suo inizio, che dice come è memorizzato il suono, non è leggibile</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>è danneggiato: manca l&apos;indice del suo suono, come quando una registrazione non è stata terminata</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>è danneggiato: il suo suono non può essere decodificato</translation>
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
        <translation>un&apos;immagine JPEG</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>un&apos;immagine PNG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>un&apos;immagine GIF</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>un documento PDF</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>un archivio ZIP (o un documento di Office)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>un archivio RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>un archivio 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>un archivio gzip</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>un file MP3</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>un file FLAC</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>un video Matroska o WebM</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>un file Windows Media</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>un programma</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>un programma per Windows</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>un documento RTF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>un&apos;immagine WebP</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>un video AVI</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>una pagina web</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>un file di testo</translation>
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
    <message>
        <source>Convert Failed Files Again</source>
        <translation>Converti di nuovo i file non riusciti</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>La casella del bitrate conteneva &quot;%1&quot; senza &quot;kbps&quot;, quindi gli MP3 sono stati creati a 128 kbps.</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>Conversione interrotta. Prima dell&apos;interruzione è stato convertito 1 file.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>Conversione interrotta. Prima dell&apos;interruzione è stato convertito %n file.</numerusform>
            <numerusform>Conversione interrotta. Prima dell&apos;interruzione sono stati convertiti %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Fatto.</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>È stato possibile convertire il file solo in parte.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Non è stato possibile convertire il file.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>Non è stato possibile convertire %n file.</numerusform>
            <numerusform>Non è stato possibile convertire nessuno dei %n file.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>Non è stato possibile convertire %n file (%1 solo in parte).</numerusform>
            <numerusform>Non è stato possibile convertire nessuno dei %n file (di cui %1 solo in parte).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>Conversione non riuscita per %1 file su %n.</numerusform>
            <numerusform>Conversione non riuscita per %1 file su %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>Conversione non riuscita per %1 file su %n (di cui %2 solo in parte).</numerusform>
            <numerusform>Conversione non riuscita per %1 file su %n (di cui %2 solo in parte).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>Il valore di %1 kbps non è disponibile per 1 registrazione, quindi è stato usato quello di %2 kbps.</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>Il valore di %1 kbps non è disponibile per %n registrazione, quindi è stato usato quello di %2 kbps.</numerusform>
            <numerusform>Il valore di %1 kbps non è disponibile per %n registrazioni, quindi è stato usato quello di %2 kbps.</numerusform>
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
        <translation>--shard %1 non è né K/N con K da 1 a N, né auto</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto: l&apos;attività %1 dell&apos;array Slurm non è una delle %2 attività a partire da %3 con passo %4</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>attività %1 dell&apos;array Slurm del job %2</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>--shard auto in un Indexed Job di Kubernetes richiede --shard-count N (il numero di completamenti del job)</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto: l&apos;indice di completamento del job %1 non è inferiore a --shard-count %2</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>indice di completamento %1 del job Kubernetes</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto: nessun gestore dei job indica quale parte prendere (né un&apos;attività di array Slurm né un Indexed Job di Kubernetes); specifica --shard K/N</translation>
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
        <translation>nessuno schermo su cui mostrare la finestra; quillmere --convert converte senza</translation>
    </message>
</context>
</TS>
