<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Tambah Berkas - Tahan Ctrl untuk memilih beberapa berkas</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Anda memilih terlalu banyak berkas untuk ditambahkan.<byte value="xd"/><byte value="xd"/>Silakan coba tambahkan melalui tombol &quot;Tambah Semua Berkas AMR dalam Folder&quot;.</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Berkas AMR</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>Rekaman suara</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Semua berkas</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Masukkan ekstensi berkas yang akan dimuat:<byte value="xd"/><byte value="xd"/>(* untuk semua berkas, txt untuk semua berkas txt, doc untuk semua berkas doc, dll.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Silakan pilih folder:</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>Belum ada berkas yang ditambahkan.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>Folder tidak ada. Silakan pilih folder lain.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>Belum ada opsi penyimpanan yang dipilih. Silakan pilih &quot;Simpan hasil ke folder ini:&quot; atau &quot;Simpan hasil di folder berkas asli&quot;.</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Mulai Konversi</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Berhenti</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>Tidak dapat mengonversi berkas %1.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>Silakan ganti namanya dengan karakter yang didukung oleh pengaturan Wilayah dan Bahasa Anda, atau gunakan karakter sederhana &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>Harap tunggu.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>Folder %1 tidak ada. Buat sekarang?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>Folder %1 tidak dapat ditulisi: %2. Silakan pilih folder lain.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 bukan folder. Silakan pilih folder lain.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Folder %1 tidak dapat dibuat: %2</translation>
    </message>
    <message>
        <source>. Nothing was converted.</source>
        <extracomment>Follows the reason the run could not start.</extracomment>
        <translation>. Tidak ada yang dikonversi.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>Memproses: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Bilah Kemajuan</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Folder %1 tidak dapat dibuka.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>pada baris %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Silakan kirim tangkapan layar pesan ini melalui surel ke %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Galat Aplikasi</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: tekan Tab untuk menuju daftar rekaman</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Bilah Kemajuan</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>Tambah Berkas AMR</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>Tambah Semua Berkas AMR dalam Folder</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Kosongkan Daftar</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Muat Berkas Contoh</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>Kilobit per Detik</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Opsi Penyimpanan</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Simpan hasil di folder berkas asli</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Simpan hasil ke folder ini:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>Rekaman yang akan dikonversi</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>Folder untuk MP3</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>Digunakan dengan &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>Pilih folder untuk MP3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Kemajuan</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>di %1</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>Silakan pilih folder:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Buka jendela pilihan kotak kombo</translation>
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
        <translation>Tampilkan Detail...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Sembunyikan Detail...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Alasan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>Buka Folder</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>disimpan sebagai </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Tidak dikonversi:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>Tidak dikonversi (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... dan %n lainnya (Tampilkan Detail... menampilkan semuanya).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>Disimpan dengan nama lain, karena berkas sebelumnya dalam proses ini sudah memakai nama itu:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... dan %n lainnya.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Apakah Anda ingin perangkat lunak ini membuka folder tempat berkas contoh ini disimpan (agar Anda dapat melihatnya sebelum menggunakannya)?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>Folder &quot;%1&quot; tidak dapat dibuka.</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>Berkas AMR</translation>
    </message>
</context>
</TS>
