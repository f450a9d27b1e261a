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
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>&apos;quillmere --help&apos; komutunu deneyin.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>bilinmeyen seçenek %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 bir değer gerektirir</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 saniyede kilobit cinsinden bir sayı değil</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 bir klasör değil</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>--files-from bir liste dosyası ya da standart girdi için - gerektirir</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1, 1 ya da daha büyük bir sayı değil</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>--extension bir uzantı ya da tüm dosyalar için * gerektirir</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1, 1 ya da daha büyük bir sayı değil</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>dönüştürülecek dosya ya da klasör yok</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>--keep-folders, --output-folder gerektirir</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null, --files-from gerektirir</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>--output-folder ile birlikte --shard, --keep-folders gerektirir; yoksa farklı parçalardaki aynı adlı iki kayıt aynı MP3 adını alır</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count yalnızca --shard auto ile birlikte kullanılır</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 mevcut değil</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>%2 parçadan %1. parça alınıyor (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>%1 çıktı klasörü oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>%1 çıktı klasörü oluşturuldu</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>%1 atlandı: %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>%1 içinde kayıt bulunamadı</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>%1 klasörüne yazılamıyor: %2. Hiçbir şey dönüştürülmedi.</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>çıktı kapandı</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>çıktı hatası</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>kesildi</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1; durmadan önce dönüştürülen dosya sayısı: %2</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>standart çıktıya yazılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 ilk argüman olmalıdır</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>bilinmeyen seçenek &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>Daha fazla bilgi için &apos;quillmere --help&apos; komutunu deneyin.</translation>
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
        <translation>Kullanım: quillmere [FILE|FOLDER]...
          quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                    [--extension EXT] [--jobs N] [--keep-folders]
                    [--files-from LIST [--null]] [--shard K/N|auto]
                    [--skip-done] [--even-loudness] [--json] [--language CODE] PATH...

Ses kayıtlarını (AMR, AAC, Opus, Vorbis, WAV) MP3&apos;e dönüştürür.

--convert olmadan Quillmere penceresini açar. Verilen dosyalar ve klasörler
pencereye sürükleyip bırakılmış gibi listesine eklenir: dosya olduğu gibi,
klasör ise içindeki ve altındaki tüm dosyalarla.

--convert ile verilen dosyaları ve verilen her klasörün altında .EXT ile
biten tüm dosyaları pencere açmadan dönüştürür ve her dosya için bir satır
yazdırır:
  --bitrate KBPS       MP3 bit hızı, saniyede kilobit cinsinden bir sayı,
                       örneğin 64 (varsayılan 128); MP3&apos;te bulunmayan bir
                       sayı verilirse en yakın geçerli değer kullanılır;
                       32 ve altında her MP3 monodur
  --output-folder DIR  tüm MP3 dosyalarını DIR içine koy (varsayılan:
                       kaynağının yanına); DIR yoksa oluşturulur
  --keep-folders       --output-folder ile birlikte, her MP3 dosyasını
                       DIR altında, kaydın verilen klasörün altında
                       bulunduğu derinliğe koy
  --extension EXT      klasörlerden alınacak dosyaların uzantısı
                       (varsayılan: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4, qta,
                       opus, oga, ogg ve wav; tüm dosyalar için *)
  --jobs N             aynı anda N dosya dönüştür (varsayılan: çekirdek
                       başına bir)
  --files-from LIST    LIST içinde adı geçen dosyaları da dönüştür, her
                       satıra bir yol (standart girdi için -; göreli yollar
                       geçerli klasöre göre alınır); bulunmayan ya da
                       okunamayan bir girdi başarısız bir dosya sayılır
  -0, --null           LIST içindeki yollar, find -print0 komutunun
                       yazdığı gibi NUL baytlarıyla biter
  --shard K/N          dosyaların N parçasından yalnızca K. parçayı
                       dönüştür; her dosyanın parçası, yolunun verilen
                       klasörün altındaki kısmının karmasıyla belirlenir
                       (listelenen ya da doğrudan verilen dosyada: yolun
                       yazıldığı hâli) ve her makinede aynıdır;
                       --output-folder ile --keep-folders gerektirir
  --shard auto         K ve N değerlerini bir Slurm dizi görevinden ya da
                       bir Kubernetes dizinli işinin (Indexed Job)
                       JOB_COMPLETION_INDEX değerinden ve
  --shard-count N      işin tamamlanma sayısından (completions) al
  --skip-done          MP3 dosyası bu program tarafından aynı kayıttan
                       (aynı boyut ve zaman) aynı bit hızıyla eksiksiz
                       oluşturulmuşsa dosyayı atla ve &quot;skipped&quot; yaz;
                       sonlandırıldıktan sonra yeniden başlatılan bir iş
                       yalnızca eksik olanları dönüştürür
  --even-loudness      her MP3&apos;ü konuşma ses düzeyine getirir (-19 LUFS
                       mono, -16 LUFS stereo); önce tüm kayıt
                       üzerinden ölçülür
  --json               satırlar yerine her dosya için bir JSON nesnesi
                       (source, result, status, hiç değişmeyen bir neden
                       kodu ve metni, seconds, bitrate, kbps, sample_rate,
                       bytes) ve sayıları içeren son bir nesne yazdır
  --language CODE      sistemin dili yerine CODE dilini (de, fr, pt_BR...)
                       kullan; betiklerin okuduğu satırlar ve JSON her
                       dilde aynı kalır

Her MP3, istenen bit hızında (MP3&apos;te bulunan en yakın değerde) MPEG-1 ya da
MPEG-2 sesidir; tarihi kaydınkiyle aynıdır ve etiketinde kaydın tarihi ile
başlığı (kapsayıcısındaki başlık, yoksa dosya adı) bulunur. Bir saatlik
konuşma 32 kbps&apos;de yaklaşık 14 MB, 64&apos;te 29 MB ve 128&apos;de 58 MB yer kaplar.
Aynı adlı sonuçlar liste sırasına göre numaralandırılır (memo.mp3,
memo (2).mp3, ...); her çalıştırmada aynı biçimde.

  -h, --help           bu yardımı yazdır ve çık
      --version        sürümü yazdır ve çık
  --                   ardından gelen, - ile başlasa bile bir dosya ya da
                       klasördür

Çıkış durumu:
  0  her şey dönüştürüldü (ya da yardım veya sürüm yazdırıldı)
  1  bazı dosyalar dönüştürülemedi
     (ya da atlandı: bir kanal, bir aygıt, hiçbir yeri göstermeyen bir
     bağlantı...) ya da standart çıktı artık veri kabul etmedi
  2  kullanım hatası: bilinmeyen bir seçenek, hatalı bir değer, eksik bir
     yol ya da oluşturulamayan bir çıktı klasörü
  130  kesildi (Ctrl-C)
  141  standart çıktı kapandı (okuyan tarafı sonlanmış bir kanal)
</translation>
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
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>&quot;Lütfen bekleyin..&quot; sonrasındaki sayı, bu dosyanın ilk beş saniyesinden sonra geçen saniyenin onda birlerini sayar</translation>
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
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>%1 olarak dönüştürüldü</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>Dönüştürülmedi: %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>Dönüştürülmedi: dönüştürme ondan önce bitti</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>liste okunamıyor (%1): %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>standart girdi</translation>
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
    <message>
        <source>Remove Converted Files</source>
        <translation>Dönüştürülen Dosyaları Kaldır</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>Ses düzeyini eşitle</translation>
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
    <name>OutcomeWords</name>
    <message>
        <source>a named pipe</source>
        <translation>adlandırılmış bir kanal</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>bir aygıt</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>bir soket</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>artık mevcut değil</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>mevcut değil</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>artık mevcut değil (hiçbir yeri göstermeyen bir bağlantı)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>hiçbir yeri göstermeyen bir bağlantı</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>bir klasör</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>normal bir dosya değil</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>dosya değil, %1</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>bir bağlantı ve hedefi bir dosya değil, %1</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>okunamıyor: %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>adı geçerli bir metin değil, bu yüzden bu adla açılamıyor</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>adında sistemin kullanamadığı karakterler var</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>üstündeki klasörlerden birinin adı geçerli bir metin değil, bu yüzden bu adla açılamıyor</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>yolu, sistemin kabul ettiğinden daha uzun (%1 bayt)</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>bilgileri alınamıyor</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>&quot;~&quot; ile başlayan ad geçici dosyalara ya da kilit dosyalarına özgüdür; &quot;Klasördeki Tüm AMR Dosyalarını Ekle&quot; düğmesinin yaptığı gibi atlandı</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>AMR olmayan bir SILK sesli mesajı; bu program onu dönüştüremez</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>ses kaydı değil: %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>ses kaydı değil: dönüştürücü türünü tanımıyor</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>sesi, bu programın okuyamadığı bir biçimde saklanmış (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>ses içermiyor</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>bozuk</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>%2 içinden yalnızca %1 okunabildi; kalanı eksik: dosya yarıda kesilmiş</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>%2 içinden yalnızca %1 okunabildi; kalanı bozuk</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>dönüştürücü başlatılamadı</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>dönüştürücü başlatılamadı: %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>dönüştürücü işini bitirmeden durdu</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>dönüştürücü durdu: %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>dönüştürücü çalışmadı</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>Dönüştürücü %1 özel klasörüne yazılamıyor: %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>dönüştürücünün ürettiği denetlenemedi</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>dönüştürmenin yapılacağı özel klasör yok</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>%1 içinde özel klasör oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>Çalışmak için geçici klasör yok</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>%1 geçici klasörünün yolunda çift tırnak var</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>orada programların çalıştırılmasına izin verilmiyor</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>içindekileri başka kullanıcılar değiştirebilir</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>orada oluşturulan klasör değiştirilmiş: %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>özel klasöre yazılamıyor: %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>%1 özel klasörüne yazılamıyor: %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>özel klasöre kopyalanamadı</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>özel klasöre kopyalanamadı: %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>dönüştürücü, kaydın özel klasördeki kopyasını okuyamadı: %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>dönüştürücü, MP3 dosyasını özel klasöre yazamadı: %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>%1 içindekileri başka kullanıcılar değiştirebilir, bu yüzden özel klasör onun yerine %2 içinde</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>MP3 dosyasının kaydedileceği klasör yok</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>MP3 dosyası kaynak dosyanın kendi üzerine yazardı</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>MP3 dosyası, kendisi de listede olan %1 dosyasının üzerine yazardı</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>%1 klasörü oluşturulamıyor: %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>dönüştürülen dosya bulunamıyor: %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>MP3 dosyası yazılamıyor: %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>MP3 dosyası hedef konumuna taşınamadı</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>MP3 dosyası hedef konumuna taşınamadı: %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>bu adda bir klasör var</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>bu adda başka bir dosya var</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1; %2 gizli dosyası kaldırılamadı</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1; okunabilen kısım %2 olarak kaydedildi</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1; önceki MP3 korundu ve okunabilen kısım kaydedilmedi</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1; okunabilen kısım kaydedilmedi: %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1; önceki MP3 korundu</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>MP3 dosyası daha önceki bir çalıştırmada bu dosyadan eksiksiz oluşturulmuş</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1. Hiçbir şey dönüştürülmedi.</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>%1 özel klasörü kaldırılamıyor</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>it is damaged: its start, which says how its sound is stored, cannot be read</source>
        <translation>bozuk: sesinin nasıl saklandığını söyleyen başlangıcı okunamıyor</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>bozuk: sesinin dizini eksik, bir kayıt bitirilmediğinde olduğu gibi</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>bozuk: sesi çözülemiyor</translation>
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
    <name>RecordingKind</name>
    <message>
        <source>a JPEG picture</source>
        <translation>bir JPEG resmi</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>bir PNG resmi</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>bir GIF resmi</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>bir PDF belgesi</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>bir ZIP arşivi (ya da bir Office belgesi)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>bir RAR arşivi</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>bir 7-Zip arşivi</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>bir gzip arşivi</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>bir MP3 dosyası</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>bir FLAC dosyası</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>bir Matroska ya da WebM videosu</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>bir Windows Media dosyası</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>bir program</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>bir Windows programı</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>bir RTF belgesi</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>bir WebP resmi</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>bir AVI videosu</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>bir web sayfası</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>bir metin dosyası</translation>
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
    <message>
        <source>Convert Failed Files Again</source>
        <translation>Başarısız Dosyaları Yeniden Dönüştür</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>Bit hızı kutusunda &quot;kbps&quot; olmadan &quot;%1&quot; yazıyordu, bu yüzden MP3 dosyaları 128 kbps ile oluşturuldu.</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>Durduruldu. Durdurmadan önce 1 dosya dönüştürüldü.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>Durduruldu. Durdurmadan önce %n dosya dönüştürüldü.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Tamamlandı.</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>Dosya yalnızca kısmen dönüştürülebildi.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Dosya dönüştürülemedi.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>%n dosyanın hiçbiri dönüştürülemedi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>%n dosyanın hiçbiri dönüştürülemedi (%1 tanesi yalnızca kısmen dönüştürüldü).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>%n dosyadan %1 tanesi dönüştürülemedi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>%n dosyadan %1 tanesi dönüştürülemedi (bunların %2 tanesi yalnızca kısmen dönüştürüldü).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>1 kayıt için %1 kbps kullanılamıyor, bu yüzden %2 kbps kullanıldı.</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>%n kayıt için %1 kbps kullanılamıyor, bu yüzden %2 kbps kullanıldı.</numerusform>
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
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation>--shard %1, K değeri 1 ile N arasında olan bir K/N ya da auto değil</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto: %1 numaralı Slurm dizi görevi, %3 numarasından başlayıp %4 adımla ilerleyen %2 görevden biri değil</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>Slurm işi %2, dizi görevi %1</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>Kubernetes dizinli işinde (Indexed Job) --shard auto, --shard-count N gerektirir (işin tamamlanma sayısı, completions)</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto: iş tamamlanma dizini %1, --shard-count %2 değerinden küçük değil</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>Kubernetes iş tamamlanma dizini %1</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto: hangi parçanın alınacağını bildiren bir zamanlayıcı yok (ne bir Slurm dizi görevi ne de bir Kubernetes dizinli işi var); --shard K/N verin</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>AMR Dosyaları</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation>pencerenin gösterileceği bir ekran yok; quillmere --convert ekran olmadan dönüştürür</translation>
    </message>
</context>
</TS>
