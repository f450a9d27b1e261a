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
        <source>. Nothing was converted.</source>
        <extracomment>Follows the reason the run could not start.</extracomment>
        <translation>. Nic nie zostało przekonwertowane.</translation>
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
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>Plik(i) AMR</translation>
    </message>
</context>
</TS>
