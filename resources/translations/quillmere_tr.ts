<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Dosya Ekle - Birden çok dosya seçmek için Ctrl tuşunu basılı tutun</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Eklemek için çok fazla dosya seçtiniz.<byte value="xd"/><byte value="xd"/>Lütfen &quot;Klasördeki Tüm AMR Dosyalarını Ekle&quot; düğmesiyle eklemeyi deneyin.</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>AMR Dosyaları</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>Ses kayıtları</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Yüklenecek dosya uzantısını girin:<byte value="xd"/><byte value="xd"/>(tüm dosyalar için *, tüm txt dosyaları için txt, tüm doc dosyaları için doc vb.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Lütfen klasör seçin:</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>Dosya eklenmedi.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Klasör yok. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>Kaydetme seçeneği seçilmedi. Lütfen &quot;Sonuçları bu klasöre kaydet:&quot; ya da &quot;Sonuçları özgün dosyanın klasörüne kaydet&quot; seçeneğini seçin.</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Dönüştürmeyi Başlat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>%1 dosyası dönüştürülemiyor.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>Lütfen dosyayı Bölge ve Dil ayarlarınızın desteklediği karakterlerle yeniden adlandırın ya da &apos;abc&apos; gibi basit karakterler kullanın.</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>Lütfen bekleyin.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>%1 klasörü yok. Oluşturulsun mu?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>%1 klasörüne yazılamıyor: %2. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 bir klasör değil. Lütfen başka bir klasör seçin.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>%1 klasörü oluşturulamadı: %2</translation>
    </message>
    <message>
        <source>. Nothing was converted.</source>
        <extracomment>Follows the reason the run could not start.</extracomment>
        <translation>. Hiçbir şey dönüştürülmedi.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>İşleniyor: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>İlerleme Çubuğu</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>%1 klasörü açılamadı.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>satır %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Lütfen bu iletinin ekran görüntüsünü %1 adresine e-postayla gönderin</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Uygulama Hatası</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: kayıt listesine ulaşmak için Tab tuşuna basın</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>İlerleme Çubuğu</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>AMR Dosyası Ekle</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>Klasördeki Tüm AMR Dosyalarını Ekle</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Listeyi Temizle</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Örnek Dosyaları Yükle</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>Saniyede Kilobit</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Kaydetme Seçeneği</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Sonuçları özgün dosyanın klasörüne kaydet</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Sonuçları bu klasöre kaydet:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>Dönüştürülecek kayıtlar</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>MP3 dosyalarının klasörü</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>&quot;%1&quot; ile kullanılır</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>MP3 dosyalarının klasörünü seç</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>İlerleme</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>konum: %1</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>Lütfen klasör seçin:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Açılır kutu seçim penceresini aç</translation>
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
        <translation>Ayrıntıları Göster...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ayrıntıları Gizle...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Neden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>Klasörü Aç</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>şu adla kaydedildi: </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Dönüştürülmedi:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>Dönüştürülmedi (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... ve %n tane daha (Ayrıntıları Göster... hepsini listeler).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>Bu çalıştırmadaki daha önceki bir dosya bu adı aldığı için başka bir adla kaydedildi:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... ve %n tane daha.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Bu yazılımın, örnek dosyaların saklandığı klasörü açmasını ister misiniz (böylece onlarla çalışmadan önce onları görebilirsiniz)?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>&quot;%1&quot; klasörü açılamadı.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>AMR Dosyaları</translation>
    </message>
</context>
</TS>
