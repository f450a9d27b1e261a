<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Dodaj plik(i) – przytrzymaj Ctrl, aby zaznaczyć wiele plików</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Zaznaczono zbyt wiele plików do dodania.<byte value="xd"/><byte value="xd"/>Spróbuj dodać je przyciskiem „Dodaj wszystkie pliki AMR z katalogu”.</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Pliki AMR</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>Nagrania głosowe</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Podaj rozszerzenie plików do wczytania:<byte value="xd"/><byte value="xd"/>(* – wszystkie pliki, txt – wszystkie pliki txt, doc – wszystkie pliki doc itd.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Wybierz katalog:</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Użyj „quillmere --help”.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 nie jest liczbą kilobitów na sekundę</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>--files-from wymaga pliku z listą albo - dla standardowego wejścia</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1 nie jest liczbą równą 1 lub większą</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>--extension wymaga rozszerzenia albo * dla wszystkich plików</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1 nie jest liczbą równą 1 lub większą</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>brak plików lub katalogów do konwersji</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>--keep-folders wymaga opcji --output-folder</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null wymaga opcji --files-from</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>--shard z --output-folder wymaga opcji --keep-folders, inaczej dwa nagrania o tej samej nazwie w różnych częściach dostałyby tę samą nazwę pliku MP3</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count stosuje się razem z --shard auto</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 nie istnieje</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>przetwarzanie części %1 z %2 (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>nie można utworzyć katalogu wyjściowego %1: %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>utworzono katalog wyjściowy %1</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>pominięto %1: %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>nie znaleziono nagrań w %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>nie można zapisywać w katalogu %1: %2. Niczego nie przekonwertowano.</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>wyjście zamknięte</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>błąd zapisu na wyjście</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>przerwano</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1; przekonwertowane przed zatrzymaniem: %2</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>nie można pisać na standardowe wyjście: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 musi być pierwszym argumentem</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja „%1”</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>Użyj „quillmere --help”, aby uzyskać więcej informacji.</translation>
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
        <translation>Użycie: quillmere [PLIK|KATALOG]...
        quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                  [--extension EXT] [--jobs N] [--keep-folders]
                  [--files-from LIST [--null]] [--shard K/N|auto]
                  [--skip-done] [--even-loudness] [--json] [--language CODE] ŚCIEŻKA...

Konwertuje nagrania głosowe (AMR, AAC, Opus, Vorbis, WAV) do formatu MP3.

Bez --convert otwiera okno programu Quillmere. Podane pliki i katalogi
trafiają na jego listę, tak jakby zostały na nie upuszczone: plik taki, jaki
jest, a katalog ze wszystkimi plikami w nim i w jego podkatalogach.

Z opcją --convert konwertuje bez okna podane pliki, a w każdym podanym
katalogu wszystkie pliki w nim i w jego podkatalogach, których nazwy kończą
się na .EXT, wypisując po jednym wierszu na plik:
  --bitrate KBPS       przepływność MP3 w kilobitach na sekundę, np. 64
                       (domyślnie 128); wartość, jakiej nie ma żaden MP3,
                       zostaje zastąpiona najbliższą dostępną;
                       przy 32 i mniej każdy MP3 jest mono
  --output-folder DIR  zapisuje każdy plik MP3 w DIR (domyślnie: obok pliku
                       źródłowego); brakujący katalog DIR zostaje utworzony
  --keep-folders       z --output-folder umieszcza każdy plik MP3 w DIR
                       w tym samym podkatalogu, w którym leży jego nagranie
                       w podanym katalogu
  --extension EXT      rozszerzenie plików pobieranych z katalogów
                       (domyślnie: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4, qta,
                       opus, oga, ogg i wav; * – wszystkie pliki)
  --jobs N             konwertuje N plików naraz (domyślnie: jeden na rdzeń)
  --files-from LIST    konwertuje także pliki wymienione w LIST, po jednej
                       ścieżce w wierszu (- – standardowe wejście; ścieżki
                       względne liczą się od bieżącego katalogu); brakujący
                       lub nieczytelny wpis liczy się jako plik, którego nie
                       udało się przekonwertować
  -0, --null           ścieżki w LIST kończą się bajtami NUL, tak jak
                       zapisuje je find -print0
  --shard K/N          konwertuje tylko K-tą z N części plików; o części
                       każdego pliku decyduje skrót (hash) jego ścieżki
                       w podanym katalogu (dla pliku z listy lub podanego
                       wprost: ścieżki w zapisanej postaci), taki sam na
                       każdej maszynie; z --output-folder wymaga
                       --keep-folders
  --shard auto         pobiera K i N z podzadania tablicy zadań Slurm albo z
                       JOB_COMPLETION_INDEX zadania Kubernetes Indexed Job przy
  --shard-count N      równym liczbie ukończeń zadania
  --skip-done          pomija plik, gdy jego MP3 został w całości utworzony
                       przez ten program z tego samego nagrania (ten sam
                       rozmiar i czas) z tą samą przepływnością, wypisując
                       „skipped”; zadanie uruchomione ponownie po przerwaniu
                       konwertuje tylko to, czego brakuje
  --even-loudness      doprowadzić każdy MP3 do głośności mowy (-19 LUFS
                       mono, -16 LUFS stereo), zmierzonej najpierw
                       w całym nagraniu
  --json               wypisuje jeden obiekt JSON na plik zamiast wierszy
                       (source, result, status, kod przyczyny, który nigdy
                       się nie zmienia, i jego tekst, seconds, bitrate, kbps,
                       sample_rate, bytes) oraz ostatni obiekt z licznikami
  --language CODE      używa języka CODE (de, fr, pt_BR...) zamiast języka
                       systemu; wiersze i JSON czytane przez skrypty są
                       takie same w każdym języku

Każdy plik MP3 zawiera dźwięk MPEG-1 lub MPEG-2 w żądanej przepływności
(najbliższej, jaką ma MP3), ma datę swojego nagrania, a w tagu datę i tytuł
nagrania (z kontenera, a jeśli go brak – nazwę pliku). Godzina mowy zajmuje
około 14 MB przy 32 kbps, 29 MB przy 64 i 58 MB przy 128. Wyniki o tej samej
nazwie są numerowane w kolejności listy (memo.mp3, memo (2).mp3, ...), tak
samo przy każdym uruchomieniu.

  -h, --help           wypisuje tę pomoc i kończy działanie
      --version        wypisuje wersję i kończy działanie
  --                   to, co następuje, jest plikiem lub katalogiem, nawet
                       jeśli zaczyna się od -

Kod wyjścia:
  0  wszystko przekonwertowano (lub wypisano pomoc albo wersję)
  1  nie udało się przekonwertować któregoś pliku
     (lub go pominięto: potok, urządzenie, dowiązanie prowadzące donikąd...),
     albo standardowe wyjście przestało przyjmować dane
  2  błąd użycia: nieznana opcja, zła wartość, brakująca ścieżka lub
     katalog wyjściowy, którego nie można utworzyć
  130  przerwano (Ctrl-C)
  141  standardowe wyjście zamknięte (potok, którego czytelnik zakończył pracę)
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>Nie dodano żadnych plików.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Katalog nie istnieje. Wybierz inny katalog.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>Nie wybrano sposobu zapisu. Wybierz „Zapisz wyniki w tym katalogu:” lub „Zapisz wyniki w katalogu pliku źródłowego”.</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Rozpocznij konwersję</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>Nie można przekonwertować pliku %1.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>Zmień jego nazwę, używając znaków obsługiwanych przez ustawienia regionu i języka, lub użyj prostych znaków, np. „abc”.</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>Proszę czekać.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>Katalog %1 nie istnieje. Utworzyć go?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>Nie można zapisywać w katalogu %1: %2. Wybierz inny katalog.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 nie jest katalogiem. Wybierz inny katalog.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Nie udało się utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>Przetwarzanie: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Pasek postępu</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Nie udało się otworzyć katalogu %1.</translation>
    </message>
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>liczba po „Proszę czekać..” liczy dziesiąte części sekundy, które ten plik zajął ponad pierwsze pięć sekund</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>w wierszu %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Wyślij zrzut ekranu tego komunikatu e-mailem na adres %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Błąd aplikacji</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>Przekonwertowano do %1</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>Nie przekonwertowano: %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>Nie przekonwertowano: konwersja zakończyła się wcześniej</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>nie można odczytać listy %1: %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>ze standardowego wejścia</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: naciśnij Tab, aby przejść do listy nagrań</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Pasek postępu</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>Dodaj plik(i) AMR</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>Dodaj wszystkie pliki AMR z katalogu</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Wczytaj pliki przykładowe</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>Kilobity na sekundę</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Sposób zapisu</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Zapisz wyniki w katalogu pliku źródłowego</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Zapisz wyniki w tym katalogu:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>Nagrania do konwersji</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>Katalog na pliki MP3</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>Używane z opcją „%1”</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>Wybierz katalog na pliki MP3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Remove Converted Files</source>
        <translation>Usuń przekonwertowane pliki</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>Wyrównaj głośność</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>w %1</translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>a named pipe</source>
        <translation>potok nazwany</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>urządzenie</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdo</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>już nie istnieje</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>nie istnieje</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>już nie istnieje (dowiązanie prowadzące donikąd)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>to dowiązanie prowadzące donikąd</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to katalog</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>to %1, a nie plik</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>to dowiązanie, którego celem jest %1, a nie plik</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>nie można go odczytać: %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>jego nazwa nie jest poprawnym tekstem, więc nie można go otworzyć pod tą nazwą</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>jego nazwa zawiera znaki, których system nie może użyć</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>nazwa jednego z katalogów nadrzędnych nie jest poprawnym tekstem, więc nie można go otworzyć pod tą nazwą</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>jego ścieżka jest dłuższa, niż dopuszcza system (limit: %1 B)</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>nie można go sprawdzić</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>nazwa zaczynająca się od „~” oznacza plik tymczasowy lub plik blokady; pominięto go, tak jak robi to polecenie okna dodające katalog</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>to wiadomość głosowa SILK, a nie AMR; ten program nie potrafi jej przekonwertować</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>to nie jest nagranie głosowe: %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>to nie jest nagranie głosowe: konwerter nie rozpoznaje jego rodzaju</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>jego dźwięk jest zapisany w formacie, którego ten program nie potrafi odczytać (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>nie zawiera dźwięku</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>jest uszkodzony</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>udało się odczytać tylko %1 z %2; reszty brakuje: plik jest ucięty</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>udało się odczytać tylko %1 z %2; reszta jest uszkodzona</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>nie udało się uruchomić konwertera</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>nie udało się uruchomić konwertera: %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>konwerter zatrzymał się przed końcem</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>konwerter zatrzymał się: %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>konwerter nie został uruchomiony</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>Nie można zapisać konwertera w katalogu prywatnym %1: %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>nie udało się sprawdzić tego, co utworzył konwerter</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>brak katalogu prywatnego, w którym można by go przekonwertować</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>Nie można utworzyć katalogu prywatnego w %1: %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>Brak katalogu tymczasowego do pracy</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>Ścieżka katalogu tymczasowego %1 zawiera znak cudzysłowu</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>uruchamianie stamtąd programów może być zabronione</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>inni użytkownicy mogą podmienić jego zawartość</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>utworzony tam katalog został podmieniony: %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>nie można zapisywać w katalogu prywatnym: %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>Nie można zapisywać w katalogu prywatnym %1: %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>nie udało się go skopiować do katalogu prywatnego</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>nie udało się go skopiować do katalogu prywatnego: %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>konwerter nie mógł odczytać kopii nagrania w katalogu prywatnym: %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>konwerter nie mógł zapisać pliku MP3 w katalogu prywatnym: %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>inni użytkownicy mogą podmienić zawartość %1, więc katalog prywatny znajduje się zamiast tego w %2</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>brak katalogu, w którym można by zapisać jego plik MP3</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>jego plik MP3 zastąpiłby sam plik źródłowy</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>jego plik MP3 zastąpiłby %1, który sam jest na liście</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>nie można utworzyć katalogu %1: %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>brak przekonwertowanego pliku: %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>nie można zapisać pliku MP3: %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>nie udało się umieścić pliku MP3 na miejscu</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>nie udało się umieścić pliku MP3 na miejscu: %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>istnieje katalog o tej nazwie</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>istnieje inny plik o tej nazwie</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1; nie udało się usunąć ukrytego pliku %2</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1; to, co udało się odczytać, zapisano jako %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1; zachowano wcześniejszy plik MP3, a tego, co udało się odczytać, nie zapisano</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1; tego, co udało się odczytać, nie zapisano: %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1; zachowano wcześniejszy plik MP3</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>jego plik MP3 został już w całości utworzony przy wcześniejszym uruchomieniu</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1. Niczego nie przekonwertowano.</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>Nie można usunąć katalogu prywatnego %1</translation>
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
        <translation>jest uszkodzony: jego początku, który mówi, jak zapisano dźwięk, nie da się odczytać</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>jest uszkodzony: brak indeksu jego dźwięku, jak wtedy, gdy nagranie nie zostało ukończone</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>jest uszkodzony: jego dźwięku nie da się zdekodować</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>Wybierz katalog:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Otwórz menu pola wyboru</translation>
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
        <translation>obraz JPEG</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>obraz PNG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>obraz GIF</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>dokument PDF</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>archiwum ZIP (lub dokument pakietu Office)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>archiwum RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>archiwum 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>archiwum gzip</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>plik MP3</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>plik FLAC</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>film Matroska lub WebM</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>plik Windows Media</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>program dla systemu Windows</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>dokument RTF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>obraz WebP</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>film AVI</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>strona internetowa</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>plik tekstowy</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Pokaż szczegóły...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ukryj szczegóły...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Przyczyna</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz katalog</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>zapisano jako </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Nie przekonwertowano:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>Nie przekonwertowano (%n):</numerusform>
            <numerusform>Nie przekonwertowano (%n):</numerusform>
            <numerusform>Nie przekonwertowano (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... i jeszcze %n (Pokaż szczegóły... wyświetla wszystkie).</numerusform>
            <numerusform>... i jeszcze %n (Pokaż szczegóły... wyświetla wszystkie).</numerusform>
            <numerusform>... i jeszcze %n (Pokaż szczegóły... wyświetla wszystkie).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>Zapisano pod inną nazwą, ponieważ wcześniejszy plik tej konwersji zajął już tę nazwę:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... i jeszcze %n.</numerusform>
            <numerusform>... i jeszcze %n.</numerusform>
            <numerusform>... i jeszcze %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert Failed Files Again</source>
        <translation>Konwertuj ponownie nieudane pliki</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>Pole przepływności zawierało „%1” bez „kbps”, więc pliki MP3 utworzono z przepływnością 128 kbps.</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>Zatrzymano. Do tego momentu przekonwertowano 1 plik.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>Zatrzymano. Do tego momentu przekonwertowano %n plik.</numerusform>
            <numerusform>Zatrzymano. Do tego momentu przekonwertowano %n pliki.</numerusform>
            <numerusform>Zatrzymano. Do tego momentu przekonwertowano %n plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Gotowe.</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>Plik udało się przekonwertować tylko częściowo.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Nie udało się przekonwertować pliku.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>Nie udało się przekonwertować %n pliku.</numerusform>
            <numerusform>Nie udało się przekonwertować żadnego z %n plików.</numerusform>
            <numerusform>Nie udało się przekonwertować żadnego z %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>Nie udało się w pełni przekonwertować %n pliku (%1 tylko częściowo).</numerusform>
            <numerusform>Nie udało się w pełni przekonwertować żadnego z %n plików (%1 z nich tylko częściowo).</numerusform>
            <numerusform>Nie udało się w pełni przekonwertować żadnego z %n plików (%1 z nich tylko częściowo).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>Nie udało się przekonwertować %1 z %n pliku.</numerusform>
            <numerusform>Nie udało się przekonwertować %1 z %n plików.</numerusform>
            <numerusform>Nie udało się przekonwertować %1 z %n plików.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>Nie udało się przekonwertować %1 z %n pliku (%2 z nich tylko częściowo).</numerusform>
            <numerusform>Nie udało się przekonwertować %1 z %n plików (%2 z nich tylko częściowo).</numerusform>
            <numerusform>Nie udało się przekonwertować %1 z %n plików (%2 z nich tylko częściowo).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>Przepływność %1 kbps jest niedostępna dla 1 nagrania, więc użyto %2 kbps.</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>Przepływność %1 kbps jest niedostępna dla %n nagrania, więc użyto %2 kbps.</numerusform>
            <numerusform>Przepływność %1 kbps jest niedostępna dla %n nagrań, więc użyto %2 kbps.</numerusform>
            <numerusform>Przepływność %1 kbps jest niedostępna dla %n nagrań, więc użyto %2 kbps.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Czy program ma otworzyć katalog, w którym są zapisane te pliki przykładowe (aby można je było obejrzeć przed pracą z nimi)?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>Nie udało się otworzyć katalogu „%1”.</translation>
    </message>
</context>
<context>
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation>--shard %1: oczekiwano K/N z K od 1 do N albo auto</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto: podzadanie %1 tablicy zadań Slurm nie jest jednym z %2 podzadań od %3 z krokiem %4</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>podzadanie %1 tablicy zadań Slurm, zadanie %2</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>--shard auto w zadaniu Kubernetes typu Indexed Job wymaga --shard-count N (liczby wymaganych ukończeń zadania)</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto: indeks ukończenia zadania %1 nie jest mniejszy niż --shard-count %2</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>indeks ukończenia %1 zadania Kubernetes</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto: żaden system kolejkowy nie wskazuje, którą część wziąć (nie jest to ani podzadanie tablicy zadań Slurm, ani zadanie Kubernetes typu Indexed Job); podaj --shard K/N</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>Plik(i) AMR</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation>brak ekranu, na którym można by pokazać okno; quillmere --convert konwertuje bez niego</translation>
    </message>
</context>
</TS>
