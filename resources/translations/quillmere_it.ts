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
        <source>. Nothing was converted.</source>
        <extracomment>Follows the reason the run could not start.</extracomment>
        <translation>. Non è stato convertito nulla.</translation>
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
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>File AMR</translation>
    </message>
</context>
</TS>
