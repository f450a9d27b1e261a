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
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Coba &apos;quillmere --help&apos;.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opsi tidak dikenal %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 memerlukan nilai</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 bukan angka kilobit per detik</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 bukan folder</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>--files-from memerlukan berkas daftar, atau - untuk masukan standar</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1 bukan angka 1 atau lebih</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>--extension memerlukan ekstensi, atau * untuk semua berkas</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1 bukan angka 1 atau lebih</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>tidak ada berkas atau folder untuk dikonversi</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>--keep-folders memerlukan --output-folder</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null memerlukan --files-from</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>--shard bersama --output-folder memerlukan --keep-folders; jika tidak, dua rekaman bernama sama di bagian yang berbeda akan mendapat nama MP3 yang sama</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count hanya dipakai bersama --shard auto</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 tidak ada</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>mengambil bagian %1 dari %2 (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>folder keluaran %1 tidak dapat dibuat: %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>folder keluaran %1 telah dibuat</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>%1 dilewati: %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>tidak ditemukan rekaman di %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>folder %1 tidak dapat ditulisi: %2. Tidak ada yang dikonversi.</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>keluaran ditutup</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>keluaran gagal</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>diinterupsi</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1; %2 berkas telah dikonversi sebelum berhenti</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>keluaran standar tidak dapat ditulisi: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 harus menjadi argumen pertama</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opsi tidak dikenal &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>Coba &apos;quillmere --help&apos; untuk informasi lebih lanjut.</translation>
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
        <translation>Penggunaan: quillmere [FILE|FOLDER]...
            quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                      [--extension EXT] [--jobs N] [--keep-folders]
                      [--files-from LIST [--null]] [--shard K/N|auto]
                      [--skip-done] [--even-loudness] [--json] [--language CODE] PATH...

Mengonversi rekaman suara (AMR, AAC, Opus, Vorbis, WAV) ke MP3.

Tanpa --convert, membuka jendela Quillmere. Berkas dan folder yang diberikan
masuk ke daftarnya seolah-olah dijatuhkan ke jendela itu: berkas apa adanya,
folder beserta semua berkas di dalamnya dan di bawahnya.

Dengan --convert, mengonversi berkas yang diberikan tanpa jendela, dan di
setiap folder yang diberikan, semua berkas di bawahnya yang berakhiran .EXT,
sambil mencetak satu baris per berkas:
  --bitrate KBPS       bitrate MP3, angka kilobit per detik seperti 64
                       (bawaan 128); angka yang tidak dimiliki MP3
                       diganti dengan angka terdekat yang dimilikinya;
                       pada 32 ke bawah setiap MP3 mono
  --output-folder DIR  taruh setiap MP3 di DIR (bawaan: di samping
                       sumbernya); DIR yang belum ada akan dibuat
  --keep-folders       bersama --output-folder, taruh setiap MP3 di bawah
                       DIR sedalam letak rekamannya di bawah folder yang
                       diberikan
  --extension EXT      ekstensi berkas yang diambil dari folder
                       (bawaan: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4, qta,
                       opus, oga, ogg, dan wav; * untuk semua berkas)
  --jobs N             konversi N berkas sekaligus (bawaan: satu per inti)
  --files-from LIST    konversi juga berkas yang disebut dalam LIST, satu
                       jalur per baris (- untuk masukan standar; jalur
                       relatif diambil dari folder saat ini); entri yang
                       tidak ada atau tidak dapat dibaca dianggap berkas
                       yang gagal
  -0, --null           jalur dalam LIST diakhiri byte NUL, seperti yang
                       ditulis oleh find -print0
  --shard K/N          konversi hanya bagian ke-K dari N bagian berkas;
                       bagian setiap berkas ditentukan oleh hash jalurnya
                       di bawah folder yang diberikan (untuk berkas dari
                       daftar atau yang diberikan langsung: jalurnya
                       sebagaimana ditulis), sama di setiap mesin; bersama
                       --output-folder memerlukan --keep-folders
  --shard auto         ambil K dan N dari tugas array Slurm, atau dari
                       JOB_COMPLETION_INDEX milik Indexed Job Kubernetes
                       dengan
  --shard-count N      jumlah penyelesaian (completions) pekerjaan itu
  --skip-done          lewati berkas jika MP3-nya sudah dibuat utuh oleh
                       program ini dari rekaman yang sama (ukuran dan
                       waktunya) dengan bitrate yang sama, sambil mencetak
                       &quot;skipped&quot;; pekerjaan yang dijalankan lagi setelah
                       dihentikan paksa hanya mengonversi yang belum ada
  --even-loudness      samakan setiap MP3 ke kenyaringan ucapan (-19 LUFS
                       mono, -16 LUFS stereo), diukur dulu atas
                       seluruh rekaman
  --json               cetak satu objek JSON per berkas alih-alih baris
                       (source, result, status, kode alasan yang tidak
                       pernah berubah beserta teksnya, seconds, bitrate,
                       kbps, sample_rate, bytes) dan satu objek terakhir
                       berisi jumlahnya
  --language CODE      gunakan bahasa CODE (de, fr, pt_BR...) alih-alih
                       bahasa sistem; baris dan JSON yang dibaca skrip
                       tetap sama dalam setiap bahasa

Setiap MP3 adalah audio MPEG-1 atau MPEG-2 dengan bitrate yang diminta (yang
terdekat yang dimiliki MP3), bertanggal sama dengan rekamannya, dengan
tanggal dan judul rekaman (dari kontainernya, atau nama berkasnya) dalam
tagnya. Satu jam ucapan memakan sekitar 14 MB pada 32 kbps, 29 MB pada 64,
dan 58 MB pada 128. Hasil dengan nama yang sama diberi nomor sesuai urutan
daftar (memo.mp3, memo (2).mp3, ...), sama pada setiap kali dijalankan.

  -h, --help           cetak bantuan ini lalu keluar
      --version        cetak versi lalu keluar
  --                   yang berikutnya adalah berkas atau folder, meskipun
                       diawali dengan -

Status keluar:
  0  semua terkonversi (atau bantuan atau versi telah dicetak)
  1  ada berkas yang tidak dapat dikonversi
     (atau dilewati: pipa, perangkat, tautan yang tidak mengarah ke mana
     pun...), atau keluaran standar tidak lagi menerima data
  2  galat penggunaan: opsi tidak dikenal, nilai yang salah, jalur yang
     tidak ada, atau folder keluaran yang tidak dapat dibuat
  130  diinterupsi (Ctrl-C)
  141  keluaran standar ditutup (pipa yang pembacanya sudah berakhir)
</translation>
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
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>angka setelah &quot;Harap tunggu..&quot; menghitung persepuluhan detik yang dipakai berkas ini melewati lima detik pertamanya</translation>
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
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>Dikonversi menjadi %1</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>Tidak dikonversi: %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>Tidak dikonversi: konversi berakhir sebelumnya</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>daftar %1 tidak dapat dibaca: %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>pada masukan standar</translation>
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
    <message>
        <source>Remove Converted Files</source>
        <translation>Hapus Berkas yang Sudah Dikonversi</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>Ratakan kekerasan suara</translation>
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
    <name>OutcomeWords</name>
    <message>
        <source>a named pipe</source>
        <translation>pipa bernama</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>perangkat</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>soket</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>sudah tidak ada</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>tidak ada</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>sudah tidak ada (tautan yang tidak mengarah ke mana pun)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>ini tautan yang tidak mengarah ke mana pun</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>ini folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ini bukan berkas biasa</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>ini %1, bukan berkas</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>ini tautan ke %1, bukan ke berkas</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>tidak dapat dibaca: %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>namanya bukan teks yang valid, sehingga tidak dapat dibuka dengan nama itu</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>namanya mengandung karakter yang tidak dapat dipakai sistem</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>nama salah satu folder di atasnya bukan teks yang valid, sehingga tidak dapat dibuka dengan nama itu</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>jalurnya lebih panjang daripada yang diterima sistem (%1 byte)</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>informasinya tidak dapat diperiksa</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>nama yang diawali &quot;~&quot; adalah nama berkas sementara atau berkas kunci; dilewati seperti yang dilakukan tombol &quot;Tambah Semua Berkas AMR dalam Folder&quot;</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>berkas kosong</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>ini pesan suara SILK, bukan AMR; program ini tidak dapat mengonversinya</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>ini bukan rekaman suara: %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>ini bukan rekaman suara: pengonversi tidak mengenali jenisnya</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>suaranya disimpan dalam format yang tidak dapat dibaca program ini (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>tidak berisi suara</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>berkas rusak</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>hanya %1 dari %2 yang dapat dibaca; sisanya hilang: berkas terpotong</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>hanya %1 dari %2 yang dapat dibaca; sisanya rusak</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>pengonversi tidak dapat dijalankan</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>pengonversi tidak dapat dijalankan: %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>pengonversi berhenti sebelum selesai</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>pengonversi berhenti: %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>pengonversi tidak berjalan</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>Tidak dapat menulis pengonversi ke folder pribadi %1: %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>hasil pengonversi tidak dapat diperiksa</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>tidak ada folder pribadi untuk mengonversinya</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>Tidak dapat membuat folder pribadi di %1: %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>Tidak ada folder sementara untuk bekerja</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>Jalur folder sementara %1 mengandung tanda petik ganda</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>program tidak boleh dijalankan dari sana</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>pengguna lain dapat mengganti isinya</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>folder yang dibuat di sana telah diganti: %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>folder pribadi tidak dapat ditulisi: %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>Tidak dapat menulis di folder pribadi %1: %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>berkas tidak dapat disalin ke folder pribadi</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>berkas tidak dapat disalin ke folder pribadi: %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>pengonversi tidak dapat membaca salinan rekaman di folder pribadi: %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>pengonversi tidak dapat menulis MP3-nya di folder pribadi: %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>pengguna lain dapat mengganti isi %1, jadi folder pribadi ditempatkan di %2 sebagai gantinya</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>tidak ada folder untuk menyimpan MP3-nya</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>MP3-nya akan menimpa berkas itu sendiri</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>MP3-nya akan menimpa %1, yang juga ada dalam daftar</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>folder %1 tidak dapat dibuat: %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>berkas hasil konversi tidak ditemukan: %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>MP3 tidak dapat ditulis: %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>MP3 tidak dapat ditempatkan di lokasinya</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>MP3 tidak dapat ditempatkan di lokasinya: %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>sudah ada folder dengan nama itu</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>sudah ada berkas lain dengan nama itu</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1; berkas tersembunyi %2 tidak dapat dihapus</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1; bagian yang terbaca disimpan sebagai %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1; MP3 sebelumnya dipertahankan, dan bagian yang terbaca tidak disimpan</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1; bagian yang terbaca tidak disimpan: %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1; MP3 sebelumnya dipertahankan</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>MP3-nya sudah dibuat utuh dari berkas ini oleh proses sebelumnya</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1. Tidak ada yang dikonversi.</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>Tidak dapat menghapus folder pribadi %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 dtk</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 mnt %2 dtk</translation>
    </message>
    <message>
        <source>it is damaged: its start, which says how its sound is stored, cannot be read</source>
        <translation>berkas rusak: awalnya, yang menyatakan cara suaranya disimpan, tidak dapat dibaca</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>berkas rusak: indeks suaranya hilang, seperti saat rekaman tidak selesai</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>berkas rusak: suaranya tidak dapat didekode</translation>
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
    <name>RecordingKind</name>
    <message>
        <source>a JPEG picture</source>
        <translation>gambar JPEG</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>gambar PNG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>gambar GIF</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>dokumen PDF</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>arsip ZIP (atau dokumen Office)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>arsip RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>arsip 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>arsip gzip</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>berkas MP3</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>berkas FLAC</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>video Matroska atau WebM</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>berkas Windows Media</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>program</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>program Windows</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>dokumen RTF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>gambar WebP</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>video AVI</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>halaman web</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>berkas teks</translation>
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
    <message>
        <source>Convert Failed Files Again</source>
        <translation>Konversi Ulang Berkas yang Gagal</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>Kotak bitrate berisi &quot;%1&quot; tanpa &quot;kbps&quot;, jadi MP3 dibuat dengan 128 kbps.</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>Dihentikan. 1 berkas telah dikonversi sebelum dihentikan.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>Dihentikan. %n berkas telah dikonversi sebelum dihentikan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Selesai.</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>Berkas hanya dapat dikonversi sebagian.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Berkas tidak dapat dikonversi.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>Tidak satu pun dari %n berkas dapat dikonversi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>Tidak satu pun dari %n berkas dapat dikonversi (%1 di antaranya hanya sebagian).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>%1 dari %n berkas gagal dikonversi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>%1 dari %n berkas gagal dikonversi (%2 di antaranya hanya sebagian).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>%1 kbps tidak tersedia untuk 1 rekaman, jadi %2 kbps yang digunakan.</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>%1 kbps tidak tersedia untuk %n rekaman, jadi %2 kbps yang digunakan.</numerusform>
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
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation>--shard %1 bukan K/N dengan K dari 1 sampai N, dan bukan auto</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto: tugas array Slurm %1 bukan salah satu dari %2 tugas yang dimulai dari %3 dengan langkah %4</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>tugas array Slurm %1 dari pekerjaan %2</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>--shard auto dalam Indexed Job Kubernetes memerlukan --shard-count N (jumlah penyelesaian pekerjaan itu, completions)</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto: indeks penyelesaian pekerjaan %1 tidak lebih kecil dari --shard-count %2</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>indeks penyelesaian pekerjaan Kubernetes %1</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto: tidak ada penjadwal yang menyebutkan bagian mana yang diambil (bukan tugas array Slurm maupun Indexed Job Kubernetes); berikan --shard K/N</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>Berkas AMR</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation>tidak ada layar untuk menampilkan jendela; quillmere --convert mengonversi tanpa layar</translation>
    </message>
</context>
</TS>
