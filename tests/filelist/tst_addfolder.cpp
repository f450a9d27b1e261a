/*
 * Tests the "Add All ... In Folder" command. The Fixture holds the fakes, settings, error report,
 * pointer state and list, and command() builds an AddFolderCommand over whichever DiskAccess a
 * test passes in. The real disk is reached through NativeDiskAccess over a RealTree, or through a
 * subclass that overrides attributes. The in-memory FakeDisk stands in for drive letters, network
 * paths and chosen listing failures. Each test queues the extension answer and the folder answer,
 * clicks once, then checks the questions asked, the "LastFolder" setting, the pointer kind, the
 * boxes shown and the order of the list.
 */
#include "AddFolderCommand.h"
#include "ErrorReport.h"
#include "FakeDisk.h"
#include "FileListModel.h"
#include "FolderBrowser.h"
#include "NativeDiskAccess.h"
#include "PointerState.h"
#include "ProcedurePaths.h"
#include "RealTree.h"
#include "ReportedFailures.h"
#include "Settings.h"
#include "TestServices.h"
#include <QHash>
#include <QTest>

namespace {

// The real disk, with files that carry the system attribute as a Windows disk could have them.
class DiskWithSystemFiles : public NativeDiskAccess
{
public:
    // Keyed by bare file name, not by full path, so a name gets the same value in every folder of
    // the tree.
    QHash<QString, int> attributeOverrides;

    bool hasSystemAttribute() const override { return true; }
    // For example, "sys.dat" answers 4 wherever it lies; every other name falls back to the real
    // disk's attributes.
    int attributes(const QString& path) const override
    {
        const auto found = attributeOverrides.constFind(QFileInfo(path).fileName());
        return found != attributeOverrides.constEnd() ? *found : NativeDiskAccess::attributes(path);
    }
};

// Field order matters: settings and report are built from parts of fakes, so fakes must come
// first.
struct Fixture
{
    TestServices fakes;
    Settings settings{fakes.settings};
    ErrorReport report{fakes.messages};
    PointerState pointer;
    FileListModel list;

    // Each call returns a new command over the same list, pointer, settings and report, so
    // repeated clicks accumulate in one list.
    AddFolderCommand command(const DiskAccess& disk, PathStyle style = PathRoutines::nativeStyle())
    {
        return AddFolderCommand(list, pointer, fakes.services, settings, report, disk,
                                PathRoutines(style));
    }
    // A null folder queues no picker answer, for runs that stop at the extension question; an
    // empty, non-null string queues a cancelled pick.
    void answer(const QString& extension, const QString& folder = QString())
    {
        fakes.input.answers << extension;
        if (!folder.isNull())
            fakes.folderPicker.answers << folder;
    }
};

} // namespace

// "Add All AMR File(s) In Folder": the two questions, the remembered folder, the hourglass, and
// the walk over the scanned tree.
class TestAddFolder : public QObject
{
    Q_OBJECT

private slots:
    void questions()
    {
        Fixture fx;
        // The stored folder must become the picker's start folder, as checked below.
        fx.fakes.settings.set("LastFolder", "/home/ann/Old");
        NativeDiskAccess disk;
        RealTree tree;
        fx.answer("amr", tree.root());
        fx.command(disk).PushButton_Click();

        QCOMPARE(fx.fakes.input.asked.size(), 1);
        QCOMPARE(fx.fakes.input.asked[0].title, "Quillmere");
        QCOMPARE(fx.fakes.input.asked[0].prompt,
                 "Enter file extension to load:\r\r"
                 "(* for all files, txt for all txt files, doc for all doc files, etc.)");
        QCOMPARE(fx.fakes.input.asked[0].proposed, "amr");
        QCOMPARE(fx.fakes.folderPicker.prompts, QStringList{"Please select folder:"});
        QCOMPARE(fx.fakes.folderPicker.startFolders, QStringList{"/home/ann/Old"});
        // After a successful pick, the chosen folder replaces the stored one, and it is the only
        // key written.
        QCOMPARE(fx.settings.Read("LastFolder", {}), tree.root());
        QCOMPARE(fx.fakes.settings.writtenKeys(), QStringList{"LastFolder"});
    }

    // Either question cancelled: nothing changes, the hourglass never shows.
    void cancelled_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("pickerCalls");
        // A null answer (cancel) and an empty one both stop before the folder picker is opened.
        QTest::newRow("extension cancelled") << QString() << QString() << 0;
        QTest::newRow("extension emptied") << "" << QString() << 0;
        // The picker is asked once and cancelled with an empty answer.
        QTest::newRow("folder cancelled") << "amr"
                                          << "" << 1;
    }
    void cancelled()
    {
        QFETCH(QString, extension);
        QFETCH(QString, folder);
        QFETCH(int, pickerCalls);
        Fixture fx;
        fx.fakes.settings.set("LastFolder", "/kept");
        fx.list.AddSourceFile("listed");
        fx.answer(extension, folder);
        int hourglassShown = 0;
        // Counts each switch to the hourglass; every row expects zero, since the scan never
        // starts.
        QObject::connect(&fx.pointer, &PointerState::kindChanged,
                         [&](int kind) { hourglassShown += kind == PointerState::Hourglass; });
        NativeDiskAccess disk;
        fx.command(disk).PushButton_Click();

        QCOMPARE(fx.fakes.folderPicker.startFolders.size(), pickerCalls);
        QCOMPARE(fx.list.items(), QStringList{"listed"});
        // A cancelled run must write no setting, so "/kept" survives.
        QVERIFY(fx.fakes.settings.writes.isEmpty());
        QCOMPARE(fx.settings.Read("LastFolder", {}), "/kept");
        QCOMPARE(hourglassShown, 0);
        QVERIFY(fx.fakes.messages.shown.isEmpty());
    }

    // A voice-memo folder with a subfolder, as a real tree; twice lists everything twice.
    void voiceExample()
    {
        RealTree tree;
        const QString voice = tree.folder("Voice");
        tree.file("Voice/b.AMR");
        tree.file("Voice/a.amr");
        tree.file("Voice/~tmp.amr");
        tree.file("Voice/c.txt");
        tree.file("Voice/Old/d.amr");
        Fixture fx;
        NativeDiskAccess disk;
        fx.answer("amr", voice);
        fx.answer("amr", voice);
        // The same command is clicked twice, and the second pass appends everything again with no
        // duplicate check.
        AddFolderCommand command = fx.command(disk);

        command.PushButton_Click();
        // The extension matches regardless of case ("b.AMR"), "~tmp.amr" and "c.txt" are left out,
        // and the chosen folder's files come before those of "Old".
        const QStringList once{tree.path("Voice/a.amr"), tree.path("Voice/b.AMR"),
                               tree.path("Voice/Old/d.amr")};
        QCOMPARE(fx.list.items(), once);
        command.PushButton_Click();
        QCOMPARE(fx.list.items(), once + once);
        QVERIFY(fx.fakes.messages.shown.isEmpty());
    }

    // "*" takes every file, hidden ones too, but no "~" names and no files that are "system"
    // and nothing else.
    void allFiles()
    {
        RealTree tree;
        tree.file("notes.txt");
        tree.file(".hidden.amr");
        tree.file("README");
        tree.file("~lock.tmp");
        tree.file("sys.dat");
        tree.file("sysHidden.dat");
        tree.file("sysArchived.dat");
        tree.file("Sub/deeper.wav");
#ifdef Q_OS_WIN
        // Linux hides the name with a dot; Windows hides by the attribute.
        QVERIFY(tree.addAttributes(".hidden.amr", FileSystem::Hidden));
#endif
        DiskWithSystemFiles disk;
        // Of these three overrides, the expected list leaves out only "sys.dat".
        disk.attributeOverrides = {{"sys.dat", 4}, {"sysHidden.dat", 6}, {"sysArchived.dat", 36}};
        Fixture fx;
        fx.answer("*", tree.root());
        fx.command(disk).PushButton_Click();

        // The chosen folder's own files come first, then those of "Sub"; ".hidden.amr" is kept.
        QCOMPARE(fx.list.items(),
                 QStringList({tree.path(".hidden.amr"), tree.path("notes.txt"), tree.path("README"),
                              tree.path("sysArchived.dat"), tree.path("sysHidden.dat"),
                              tree.path("Sub/deeper.wav")}));
    }

    // Every file ("*") of a tree that links to the kernel's tables and the device nodes: the
    // tree's own files go in, nothing of /proc, /sys or /dev. Chosen itself, /proc adds nothing.
    void kernelTablesLeftOut_data()
    {
        QTest::addColumn<bool>("chooseProc");
        QTest::newRow("a tree with links to them") << false;
        QTest::newRow("/proc itself") << true;
    }
    void kernelTablesLeftOut()
    {
        QFETCH(bool, chooseProc);
#ifdef Q_OS_WIN
        QSKIP("The kernel's tables in /proc, /sys and /dev have no Windows counterpart");
#endif
        RealTree tree;
        const QString own = tree.file("Voice/memo.amr");
        // link() answers false when no link was made, so a platform without symbolic links fails
        // here rather than passing vacuously.
        QVERIFY(tree.link("Voice/kernel", "/proc"));
        QVERIFY(tree.link("system", "/sys"));
        QVERIFY(tree.link("devices", "/dev"));
        NativeDiskAccess disk;
        Fixture fx;
        // One row picks "/proc" itself and expects an empty list with no boxes; the other picks
        // the tree, whose links must not be followed into the kernel's tables.
        fx.answer("*", chooseProc ? QStringLiteral("/proc") : tree.root());
        fx.command(disk).PushButton_Click();

        QCOMPARE(fx.list.items(), chooseProc ? QStringList() : QStringList{own});
        QVERIFY(fx.fakes.messages.shown.isEmpty());
    }

    // Paths the running program never forms on Linux, through a disk held in memory.
    void windowsFolders_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("drive root") << "D:\\" << QStringList{"D:\\x.amr", "D:\\Sub\\y.amr"};
        QTest::newRow("network folder")
            << "\\\\server\\voice"
            << QStringList{"\\\\server\\voice\\x.amr", "\\\\server\\voice\\Sub\\y.amr"};
        QTest::newRow("folder") << "C:\\Voice"
                                << QStringList{"C:\\Voice\\x.amr", "C:\\Voice\\Sub\\y.amr"};
    }
    void windowsFolders()
    {
        QFETCH(QString, chosen);
        QFETCH(QStringList, added);
        FakeDisk disk;
        // Only the drive-root row marks its folder as a root; FakeDisk answers isRootFolder from
        // this flag.
        disk.folder(chosen).root = chosen == "D:\\";
        // file() also creates the missing parent folders and links them, so "Sub" becomes a
        // subfolder of the chosen folder.
        disk.file(chosen + "\\x.amr");
        // Present only to be filtered out by the "amr" extension.
        disk.file(chosen + "\\x.txt");
        disk.file(chosen + "\\Sub\\y.amr");
        Fixture fx;
        fx.answer("amr", chosen);
        // Windows style is forced, so the paths join with backslashes even on a Linux build.
        fx.command(disk, PathStyle::Windows).PushButton_Click();

        QCOMPARE(fx.list.items(), added);
        // The choice is stored exactly as picked, so "D:\\" keeps its separator.
        QCOMPARE(fx.settings.Read("LastFolder", {}), chosen);
        QVERIFY(fx.fakes.messages.shown.isEmpty());
    }

    // The hourglass shows from before the scan to after the walk.
    void hourglass()
    {
        FakeDisk disk;
        disk.file("C:\\Voice\\A\\a.amr");
        Fixture fx;
        fx.answer("amr", "C:\\Voice");
        QList<int> kindsWhileListing;
        // Records the pointer kind at each subfolder listing; here "C:\\Voice" and "C:\\Voice\\A"
        // are listed, giving two entries.
        disk.onListing = [&](const QString&) { kindsWhileListing << fx.pointer.kind(); };
        fx.command(disk, PathStyle::Windows).PushButton_Click();

        QCOMPARE(kindsWhileListing, QList<int>({PointerState::Hourglass, PointerState::Hourglass}));
        // The pointer must be back to the arrow once the command returns.
        QCOMPARE(fx.pointer.kind(), int(PointerState::Arrow));
        QCOMPARE(fx.list.items(), QStringList{"C:\\Voice\\A\\a.amr"});
    }

    // A failing step is reported under its line, and the command goes on.
    void failures()
    {
        FakeDisk disk;
        disk.file("C:\\Voice\\a.amr");
        disk.file("C:\\Voice\\Bad\\b.amr");
        disk.file("C:\\Voice\\Good\\c.amr");
        // Listing files in "Bad" throws, so "b.amr" is lost, but the walk must still reach "Good".
        disk.failFileListing << "C:\\Voice\\Bad";
        Fixture fx;
        // Saving "LastFolder" fails as well, so two separate reports are expected, in the order
        // the steps ran.
        fx.fakes.settings.failWrites = true;
        fx.answer("amr", "C:\\Voice");
        fx.command(disk, PathStyle::Windows).PushButton_Click();

        QCOMPARE(fx.list.items(), QStringList({"C:\\Voice\\a.amr", "C:\\Voice\\Good\\c.amr"}));
        QCOMPARE(reportedLines(fx.fakes.messages, ProcedurePaths::AddFolder),
                 QList<int>({110, 122}));
        // The arrow is restored even after both failures.
        QCOMPARE(fx.pointer.kind(), int(PointerState::Arrow));
    }

    void browserAnswers_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("result");
        const int windows = int(PathStyle::Windows);
        const int posix = int(PathStyle::Posix);
        QTest::newRow("cancel") << windows << ""
                                << "";
        QTest::newRow("drive root keeps its separator") << windows << "D:\\"
                                                        << "D:\\";
        QTest::newRow("folder") << windows << "D:\\Voice"
                                << "D:\\Voice";
        QTest::newRow("folder with separator") << windows << "D:\\Voice\\"
                                               << "D:\\Voice";
        QTest::newRow("network folder") << windows << "\\\\server\\voice\\"
                                        << "\\\\server\\voice";
        // Everything from the first NUL on is dropped.
        QTest::newRow("cut at NUL") << windows << QString("C:\\Voice") + QChar(0) + "rest"
                                    << "C:\\Voice";
        // An answer that starts with NUL counts as no path, the same as a cancel.
        QTest::newRow("no path") << windows << QString(QChar(0)) << "";
        QTest::newRow("linux root") << posix << "/"
                                    << "/";
        QTest::newRow("linux folder") << posix << "/home/ann/Voice/"
                                      << "/home/ann/Voice";
    }
    void browserAnswers()
    {
        QFETCH(int, style);
        QFETCH(QString, answer);
        QFETCH(QString, result);
        FakeFolderPicker picker;
        picker.answers << answer;
        // Tests FolderBrowser alone over a fake picker, with no command around it.
        FolderBrowser browser(picker, PathRoutines(PathStyle(style)));
        QCOMPARE(browser.BrowseForFolder("Please select folder:", "C:\\Voice"), result);
        // The start folder must reach the picker unchanged.
        QCOMPARE(picker.startFolders, QStringList{"C:\\Voice"});
    }
};

QTEST_GUILESS_MAIN(TestAddFolder)
#include "tst_addfolder.moc"
