<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>أضف ملفّات - اضغط مطوّلًا على Ctrl لتحديد عدّة ملفّات</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>حدّدت ملفّات أكثر من اللازم لإضافتها.<byte value="xd"/><byte value="xd"/>جرّب إضافتها بالزّرّ «أضف كلّ ملفّات AMR في المجلّد».</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>ملفّات AMR</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>تسجيلات صوتيّة</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كلّ الملفّات</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>أدخل امتداد الملفّات المراد تحميلها:<byte value="xd"/><byte value="xd"/>(* لكلّ الملفّات، txt لكلّ ملفّات txt، doc لكلّ ملفّات doc، وهكذا)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>اختر مجلّدًا:</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>لم تُضف أيّ ملفّات.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>المجلّد غير موجود. اختر مجلّدًا آخر.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>لم يُحدَّد خيار للحفظ. اختر «احفظ النّتائج في هذا المجلّد:» أو «احفظ النّتائج في مجلّد الملفّ الأصليّ».</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>ابدأ التّحويل</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>أوقِف</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>تعذّر تحويل الملفّ %1.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>أعد تسميته بأحرف تدعمها إعدادات المنطقة واللغة لديك، أو استخدم أحرفًا بسيطة مثل &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>انتظر رجاءً.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>المجلّد %1 غير موجود. أتريد إنشاءه؟</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>تعذّرت الكتابة في المجلّد %1: %2. اختر مجلّدًا آخر.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 ليس مجلّدًا. اختر مجلّدًا آخر.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>تعذّر إنشاء المجلّد %1: %2</translation>
    </message>
    <message>
        <source>. Nothing was converted.</source>
        <extracomment>Follows the reason the run could not start.</extracomment>
        <translation>. لم يُحوَّل أيّ شيء.</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>تجري المعالجة: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>شريط التّقدّم</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>تعذّر فتح المجلّد %1.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>في السّطر %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>رجاءً أرسل لقطة شاشة لهذه الرّسالة بالبريد الإلكترونيّ إلى %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>خطأ في التّطبيق</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: اضغط Tab للوصول إلى قائمة التّسجيلات</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>شريط التّقدّم</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>أضف ملفّات AMR</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>أضف كلّ ملفّات AMR في المجلّد</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>امسح القائمة</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>حمّل ملفّات الأمثلة</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>كيلوبت في الثّانية</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>خيار الحفظ</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>احفظ النّتائج في مجلّد الملفّ الأصليّ</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>احفظ النّتائج في هذا المجلّد:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>التّسجيلات المراد تحويلها</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>مجلّد ملفّات MP3</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>يُستخدم مع «%1»</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>اختر مجلّد ملفّات MP3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>التّقدّم</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>في %1</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>اختر مجلّدًا:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>افتح منبثقة اختيار المربّع المنسدل</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>Show Details...</source>
        <translation>أظهر التّفاصيل...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>أخفِ التّفاصيل...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>التّفاصيل</translation>
    </message>
    <message>
        <source>File</source>
        <translation>الملفّ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلّد</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>السّبب</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>انسخ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>حدّد الكلّ</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>افتح المجلّد</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>حُفظ باسم </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>لم يُحوَّل:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>لم يُحوَّل (%n):</numerusform>
            <numerusform>لم يُحوَّل (%n):</numerusform>
            <numerusform>لم يُحوَّل (%n):</numerusform>
            <numerusform>لم يُحوَّل (%n):</numerusform>
            <numerusform>لم يُحوَّل (%n):</numerusform>
            <numerusform>لم يُحوَّل (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
            <numerusform>... و%n غيرها (يسردها كلّها «أظهر التّفاصيل...»).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>حُفظ باسم آخر، إذ أخذ ملفّ سابق في هذا التّشغيل الاسم:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... و%n غيرها.</numerusform>
            <numerusform>... و%n غيرها.</numerusform>
            <numerusform>... و%n غيرها.</numerusform>
            <numerusform>... و%n غيرها.</numerusform>
            <numerusform>... و%n غيرها.</numerusform>
            <numerusform>... و%n غيرها.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>أتريد أن يفتح هذا البرنامج المجلّد الذي تُخزَّن فيه ملفّات الأمثلة هذه (لتتمكّن من عرضها قبل العمل عليها)؟</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>تعذّر فتح المجلّد «%1».</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>ملفّات AMR</translation>
    </message>
</context>
</TS>
