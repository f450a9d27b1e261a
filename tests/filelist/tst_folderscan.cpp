#include "ErrorReport.h"
#include "FakeDisk.h"
#include "FakeMessageBoxes.h"
#include "FolderScan.h"
#include "NativeDiskAccess.h"
#include "ProcedurePaths.h"
#include "RealTree.h"
#include "ReportedFailures.h"
#include "SystemFileSystems.h"
#include <QSet>
#include <QTest>
#include <QTimer>
#ifndef Q_OS_WIN
#include "UnprivilegedRun.h"
#include <sys/sysmacros.h>
#endif

namespace {

const PathRoutines Windows(PathStyle::Windows);

QSet<QString> asSet(const QStringList& list)
{
    return {list.begin(), list.end()};
}

// The scan over the real disk as the program runs it.
QStringList scanReal(const QString& seed, FakeMessageBoxes& messages)
{
    NativeDiskAccess disk;
    ErrorReport report(messages);
    QStringList folders{seed + QDir::separator()};
    FolderScan(disk, report).GetSubDirectories2016(folders, true);
    return folders;
}

// The scan's entries for folders of a tree, named relative to its root ("" for the root).
QSet<QString> entries(const RealTree& tree, const QStringList& relatives)
{
    QSet<QString> result;
    for (const QString& relative : relatives)
        result << (relative.isEmpty() ? tree.root() : tree.path(relative)) + QDir::separator();
    return result;
}

// How deep below `seed` each entry lies; a level-by-level result never goes back up.
QList<int> depths(const QStringList& folders, const QString& seed)
{
    QList<int> result;
    for (const QString& folder : folders)
        result << int(folder.mid(seed.size()).count(QDir::separator()));
    return result;
}

} // namespace

class TestFolderScan : public QObject
{
    Q_OBJECT

private slots:
    void unsafeCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unsafe");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("plain") << "Voice memos" << false;
        QTest::newRow("space and tilde") << " ~" << false;
        QTest::newRow("Café") << "Café" << false;
        QTest::newRow("euro") << "€ 2024" << false;
        QTest::newRow("Cyrillic") << "Запись" << false;
        QTest::newRow("CJK") << "録音" << false;
        QTest::newRow("outside the BMP") << "memo 😀" << false;
        QTest::newRow("no-break space (160)") << QString(QChar(160)) << false;
        QTest::newRow("question mark") << "what?" << true;
        QTest::newRow("tab") << "a\tb" << true;
        QTest::newRow("code 1") << QString(QChar(1)) << true;
        QTest::newRow("code 31") << QString(QChar(31)) << true;
        QTest::newRow("delete (127)") << "x" + QString(QChar(127)) << true;
        QTest::newRow("code 128") << QString(QChar(128)) << true;
        QTest::newRow("code 159") << "ok" + QString(QChar(159)) + "ok" << true;
        QTest::newRow("replacement character")
            << QStringLiteral("bad") + QChar(QChar::ReplacementCharacter) << true;
#ifndef Q_OS_WIN
        // Windows names are UTF-16: every one of them decodes.
        QTest::newRow("unreadable bytes") << QFile::decodeName("bad\xff") << true;
#endif
    }
    void unsafeCharacters()
    {
        QFETCH(QString, name);
        QFETCH(bool, unsafe);
        QCOMPARE(FolderScan::HasUnsafeCharacters(name), unsafe);
    }

    // Level by level, parents in order, one level deeper on both sides.
    void levelByLevel()
    {
        FakeDisk disk;
        disk.folder("C:\\Voice\\A\\A1\\A11");
        disk.folder("C:\\Voice\\B\\B1");
        disk.folder("C:\\Voice\\B\\B2");
        disk.folder("C:\\Other");
        FakeMessageBoxes messages;
        ErrorReport report(messages);

        QStringList folders{"C:\\Voice\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(folders, true);
        QCOMPARE(folders, QStringList({"C:\\Voice\\", "C:\\Voice\\A\\", "C:\\Voice\\B\\",
                                       "C:\\Voice\\A\\A1\\", "C:\\Voice\\B\\B1\\",
                                       "C:\\Voice\\B\\B2\\", "C:\\Voice\\A\\A1\\A11\\"}));

        QStringList oneLevel{"C:\\Voice\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(oneLevel, false);
        QCOMPARE(oneLevel, QStringList({"C:\\Voice\\", "C:\\Voice\\A\\", "C:\\Voice\\B\\"}));

        QStringList leaf{"C:\\Voice\\B\\B1\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(leaf, true);
        QCOMPARE(leaf, QStringList{"C:\\Voice\\B\\B1\\"});
        QVERIFY(messages.shown.isEmpty());
    }

    // The whole attribute value decides, not single bits.
    void systemFolders_data()
    {
        QTest::addColumn<int>("attributes");
        QTest::addColumn<bool>("kept");
        QTest::newRow("hidden system (22)") << 22 << false;
        QTest::newRow("hidden system junction (1046)") << 1046 << false;
        QTest::newRow("hidden (18)") << 18 << true;
        QTest::newRow("hidden system archived (54)") << 54 << true;
        QTest::newRow("system (20)") << 20 << true;
        QTest::newRow("link (1040)") << 1040 << true;
    }
    void systemFolders()
    {
        QFETCH(int, attributes);
        QFETCH(bool, kept);
        FakeDisk disk;
        disk.folder("C:\\Voice\\Inner");
        disk.folder("C:\\Voice\\Special\\Inner");
        disk.folder("C:\\Voice\\Special").attributes = attributes;
        FakeMessageBoxes messages;
        ErrorReport report(messages);

        QStringList folders{"C:\\Voice\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(folders, true);
        QStringList expected{"C:\\Voice\\", "C:\\Voice\\Inner\\"};
        if (kept)
            expected = QStringList{"C:\\Voice\\", "C:\\Voice\\Inner\\", "C:\\Voice\\Special\\",
                                   "C:\\Voice\\Special\\Inner\\"};
        QCOMPARE(asSet(folders), asSet(expected));
        QCOMPARE(disk.listedFolders.contains("C:\\Voice\\Special\\"), kept);
    }

    // A drive root is entered whatever its attributes; another seed of that kind stays but is
    // not entered.
    void rootsAndSystemSeeds()
    {
        FakeDisk disk;
        disk.folder("D:").root = true;
        disk.folder("D:").attributes = 22;
        disk.folder("D:\\Sub");
        disk.folder("E:\\System Volume Information\\Inner");
        disk.folder("E:\\System Volume Information").attributes = 22;
        FakeMessageBoxes messages;
        ErrorReport report(messages);

        QStringList drive{"D:\\\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(drive, true);
        QCOMPARE(drive, QStringList({"D:\\\\", "D:\\\\Sub\\"}));

        QStringList seed{"E:\\System Volume Information\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(seed, true);
        QCOMPARE(seed, QStringList{"E:\\System Volume Information\\"});
    }

    // Permission denied and path not found drop the folder; other failures keep it, unentered.
    // Nothing of it is reported.
    void listingFailures_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("kept");
        QTest::newRow("permission denied (70)") << 70 << false;
        QTest::newRow("path not found (76)") << 76 << false;
        QTest::newRow("device I/O error (57)") << 57 << true;
    }
    void listingFailures()
    {
        QFETCH(int, error);
        QFETCH(bool, kept);
        FakeDisk disk;
        disk.folder("C:\\Voice\\A\\A1");
        disk.folder("C:\\Voice\\Locked\\Inner");
        disk.folder("C:\\Voice\\Locked").listError = error;
        disk.folder("C:\\Voice\\Z\\Z1");
        FakeMessageBoxes messages;
        ErrorReport report(messages);

        QStringList folders{"C:\\Voice\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(folders, true);
        QStringList expected{"C:\\Voice\\", "C:\\Voice\\A\\", "C:\\Voice\\Z\\",
                             "C:\\Voice\\A\\A1\\", "C:\\Voice\\Z\\Z1\\"};
        if (kept)
            expected.insert(2, "C:\\Voice\\Locked\\");
        QCOMPARE(folders, expected);
        QVERIFY(messages.shown.isEmpty());

        // An unreadable seed leaves the caller's collection.
        QStringList seed{"C:\\Voice\\Locked\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(seed, true);
        QCOMPARE(seed, kept ? QStringList{"C:\\Voice\\Locked\\"} : QStringList());
    }

    // Other failures name the walk's own procedure and line; the failed condition lets the folder
    // be entered and returned.
    void ownReport()
    {
        FakeDisk disk;
        disk.folder("C:\\Voice\\Odd\\Inner");
        disk.folder("C:\\Voice\\Odd").rootQuestionFails = true;
        FakeMessageBoxes messages;
        ErrorReport report(messages);

        QStringList folders{"C:\\Voice\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(folders, true);
        QCOMPARE(folders,
                 QStringList({"C:\\Voice\\", "C:\\Voice\\Odd\\", "C:\\Voice\\Odd\\Inner\\"}));
        QCOMPARE(reportedLines(messages, ProcedurePaths::FolderWalk), QList<int>({116, 158}));
        QVERIFY(messages.shown.first().text.startsWith("Device unavailable\r\n"
                                                       "in Dunmarrow2021/08/31.AddFolder."
                                                       "GetSubDirectories2016 at line 116"));
    }

    // Pending window events run while the scan goes on, not only after it.
    void windowStaysResponsive()
    {
        FakeDisk disk;
        disk.folder("C:\\Voice\\A\\A1");
        bool timerRan = false;
        QStringList ranBefore;
        QTimer::singleShot(0, this, [&] { timerRan = true; });
        disk.onListing = [&](const QString& folder) {
            if (timerRan)
                ranBefore << folder;
        };
        FakeMessageBoxes messages;
        ErrorReport report(messages);
        QStringList folders{"C:\\Voice\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(folders, true);
        QCOMPARE(ranBefore, QStringList({"C:\\Voice\\", "C:\\Voice\\A\\", "C:\\Voice\\A\\A1\\"}));
    }

    // Events run before each folder looked at, each subfolder and each folder returned; paced,
    // at most once per interval, but always at the first of those points.
    void eventTurns_data()
    {
        QTest::addColumn<qint64>("intervalMs");
        QTest::addColumn<int>("turns");
        // C:\Voice\, A\ and A1\ entered, A\ and A1\ listed as subfolders, both returned.
        QTest::newRow("every point") << qint64(0) << 7;
        QTest::newRow("paced") << qint64(3600 * 1000) << 1;
    }
    void eventTurns()
    {
        QFETCH(qint64, intervalMs);
        QFETCH(int, turns);
        FakeDisk disk;
        disk.folder("C:\\Voice\\A\\A1");
        FakeMessageBoxes messages;
        ErrorReport report(messages);
        int ticks = 0;
        QTimer everyTurn;
        connect(&everyTurn, &QTimer::timeout, this, [&] { ++ticks; });
        everyTurn.start(0);
        QStringList folders{"C:\\Voice\\"};
        FolderScan(disk, report, Windows, std::chrono::milliseconds(intervalMs))
            .GetSubDirectories2016(folders, true);
        everyTurn.stop();
        QCOMPARE(folders.size(), 3);
        QCOMPARE(ticks, turns);
    }

    // A folder on one of the system's virtual file systems is neither returned nor entered; one
    // chosen itself leaves the collection, so the walk finds nothing there either.
    void virtualFileSystems()
    {
        FakeDisk disk;
        disk.folder("C:\\Voice\\A\\A1");
        disk.folder("C:\\Voice\\Kernel\\Tables");
        disk.folder("C:\\Voice\\Kernel").systemFileSystem = true;
        disk.folder("C:\\Voice\\Z");
        disk.folder("C:\\Devices\\Inner");
        disk.folder("C:\\Devices").systemFileSystem = true;
        disk.folder("C:\\Devices\\Inner").systemFileSystem = true;
        FakeMessageBoxes messages;
        ErrorReport report(messages);

        QStringList folders{"C:\\Voice\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(folders, true);
        QCOMPARE(folders, QStringList({"C:\\Voice\\", "C:\\Voice\\A\\", "C:\\Voice\\Z\\",
                                       "C:\\Voice\\A\\A1\\"}));
        QVERIFY(!disk.listedFolders.contains("C:\\Voice\\Kernel\\"));

        QStringList seeds{"C:\\Devices\\", "C:\\Voice\\Z\\"};
        FolderScan(disk, report, Windows).GetSubDirectories2016(seeds, true);
        QCOMPARE(seeds, QStringList{"C:\\Voice\\Z\\"});
        QVERIFY(!disk.listedFolders.contains("C:\\Devices\\"));
        QVERIFY(messages.shown.isEmpty());
    }

    // The real kernel tables, device nodes and control files, against ordinary folders. Asked
    // both straight away and after the look a scan takes at each folder. Windows keeps no such
    // tables among its folders: there every folder is an ordinary one.
    void realVirtualFileSystems_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("virtualFileSystem");
#ifdef Q_OS_WIN
        QTest::newRow("the drive's root") << QDir::toNativeSeparators(QDir::rootPath()) << false;
        QTest::newRow("the Windows folder")
            << QDir::toNativeSeparators(qEnvironmentVariable("SystemRoot")) << false;
        QTest::newRow("the temporary folder")
            << QDir::toNativeSeparators(QDir::tempPath()) << false;
#else
        QTest::newRow("/proc") << "/proc" << true;
        QTest::newRow("/proc/self") << "/proc/self" << true;
        QTest::newRow("/sys") << "/sys" << true;
        QTest::newRow("/sys/kernel") << "/sys/kernel" << true;
        QTest::newRow("/dev") << "/dev" << true;
        QTest::newRow("/dev/pts") << "/dev/pts" << true;
        QTest::newRow("/dev/shm") << "/dev/shm" << true;
        QTest::newRow("/") << "/" << false;
        QTest::newRow("/usr") << "/usr" << false;
        QTest::newRow("the temporary folder") << QDir::tempPath() << false;
#endif
    }
    void realVirtualFileSystems()
    {
        QFETCH(QString, folder);
        QFETCH(bool, virtualFileSystem);
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
        NativeDiskAccess disk;
        disk.beginScan();
        QCOMPARE(disk.onSystemFileSystem(folder), virtualFileSystem);
        NativeDiskAccess scanning;
        scanning.beginScan();
        QVERIFY(scanning.folderIdentity(folder).has_value());
        QCOMPARE(scanning.onSystemFileSystem(folder), virtualFileSystem);
    }

    // Links out of a tree to /proc, /sys and /dev are not followed; the tree's own folders are.
    // /proc or /dev chosen as the folder give nothing.
    void realLinksToVirtualFileSystems()
    {
#ifdef Q_OS_WIN
        QSKIP("The kernel's tables in /proc, /sys and /dev have no Windows counterpart");
#endif
        RealTree tree;
        tree.folder("A/A1");
        QVERIFY(tree.link("kernel", "/proc"));
        QVERIFY(tree.link("devices", "/sys"));
        QVERIFY(tree.link("A/nodes", "/dev"));
        QVERIFY(tree.link("A/A1/terminals", "/dev/pts"));
        FakeMessageBoxes messages;

        QCOMPARE(asSet(scanReal(tree.root(), messages)), entries(tree, {"", "A", "A/A1"}));
        QCOMPARE(scanReal("/proc", messages), QStringList());
        QCOMPARE(scanReal("/dev", messages), QStringList());
        QVERIFY(messages.shown.isEmpty());
    }

    // The two kinds that statfs cannot tell from a tmpfs of the users' own: the device folder
    // (devtmpfs, or a tmpfs on /dev in a container) and a tmpfs inside a virtual file system.
    void mountTable_data()
    {
        QTest::addColumn<int>("minor"); // of the device 0:minor
        QTest::addColumn<bool>("system");
        QTest::newRow("devtmpfs on /dev") << 6 << true;
        QTest::newRow("tmpfs on /dev (a container)") << 7 << true;
        QTest::newRow("tmpfs on /dev/shm, inside /dev") << 8 << true;
        QTest::newRow("tmpfs on /sys/fs/cgroup, inside /sys") << 9 << true;
        QTest::newRow("tmpfs on /tmp") << 10 << false;
        QTest::newRow("tmpfs on /run/user/1000, inside /run") << 11 << false;
        QTest::newRow("tmpfs on /developer, a name like /dev") << 12 << false;
        QTest::newRow("sysfs") << 21 << true;
        QTest::newRow("ext4") << 30 << false;
        QTest::newRow("not in the table") << 99 << false;
        QTest::newRow("a line cut short") << 40 << false;
    }
    void mountTable()
    {
#ifdef Q_OS_WIN
        QSKIP("The mount table and its device numbers are Linux's; Windows has no counterpart");
#else
        QFETCH(int, minor);
        QFETCH(bool, system);
        const QByteArray table =
            "1 0 254:0 / / rw,relatime shared:1 - ext4 /dev/vda rw\n"
            "21 1 0:21 / /sys rw,nosuid shared:2 - sysfs sysfs rw\n"
            "22 1 0:6 / /dev rw,nosuid shared:3 - devtmpfs devtmpfs rw,size=100k\n"
            "23 1 0:7 / /dev rw,nosuid - tmpfs tmpfs rw,mode=755\n"
            "24 23 0:8 / /dev/shm rw,nosuid,nodev shared:4 - tmpfs shm rw\n"
            "25 21 0:9 / /sys/fs/cgroup ro - tmpfs tmpfs ro,mode=755\n"
            "26 1 0:10 / /tmp rw - tmpfs tmpfs rw\n"
            "27 1 0:13 / /run rw - tmpfs tmpfs rw\n"
            "28 27 0:11 / /run/user/1000 rw - tmpfs tmpfs rw,uid=1000\n"
            "29 1 0:12 / /developer rw - tmpfs tmpfs rw\n"
            "30 1 0:30 / /home rw - ext4 /dev/vdb rw\n"
            "31 1 0:40 / /dev/cut rw\n";
        QCOMPARE(SystemFileSystems::systemMount(table, makedev(0, minor)), system);
#endif
    }

    // Every folder of the tree, level by level; hidden ones too. On Windows a folder that is
    // hidden and system together, as the system keeps its own, stays out with all below it.
    void realTree()
    {
        RealTree tree;
        QVERIFY(tree.isValid());
        tree.folder("A/A1/A11");
        tree.folder("B");
        tree.folder(".hidden/inside");
        tree.file("A/file.amr");
        tree.file("not a folder.amr");
        QStringList expected{"", "A", "B", ".hidden", "A/A1", ".hidden/inside", "A/A1/A11"};
#ifdef Q_OS_WIN
        // Linux hides the name with a dot; Windows hides by the attribute.
        QVERIFY(tree.addAttributes(".hidden", FileSystem::Hidden));
        tree.folder("System Volume Information/inside");
        QVERIFY(tree.addAttributes("System Volume Information",
                                   FileSystem::Hidden | FileSystem::System));
        tree.folder("system alone/inside");
        QVERIFY(tree.addAttributes("system alone", FileSystem::System));
        expected << "system alone"
                 << "system alone/inside";
#endif
        FakeMessageBoxes messages;

        const QString seed = tree.root() + QDir::separator();
        const QStringList folders = scanReal(tree.root(), messages);
        QCOMPARE(asSet(folders), entries(tree, expected));
        QCOMPARE(folders.first(), seed);
        const QList<int> levels = depths(folders, seed);
        QVERIFY2(std::is_sorted(levels.begin(), levels.end()), qPrintable(folders.join(", ")));
        QVERIFY(messages.shown.isEmpty());
    }

    // Subfolders come alphabetically, letter case ignored, as the files in them do, whatever
    // order the file system keeps (hashed, or newest first): a copy of the tree lists alike.
    void realTreeInOrder()
    {
        RealTree tree;
        QVERIFY(tree.isValid());
        // Made neither in alphabetical nor in reverse order, with capitals, which an order of
        // bytes puts first, and with two names only letter case tells apart where it can.
        QStringList made{"b", "D", "a/y", "c", "a/X", "E", "a/z"};
        QStringList expected{"", "a", "b", "c", "D", "E", "a/X", "a/y", "a/z"};
#ifndef Q_OS_WIN
        made << "d";
        expected.insert(expected.indexOf("D") + 1, "d");
#endif
        for (const QString& folder : std::as_const(made))
            tree.folder(folder);
        FakeMessageBoxes messages;

        QStringList inOrder;
        for (const QString& relative : std::as_const(expected))
            inOrder << (relative.isEmpty() ? tree.root() : tree.path(relative)) + QDir::separator();
        QCOMPARE(scanReal(tree.root(), messages), inOrder);
    }

    // A name that is unsafe (or unreadable in the locale's encoding) is skipped with everything
    // below it; names in any script are kept. Windows names hold no undecodable bytes, no "?"
    // and no character below 32: there the unsafe names are those it allows.
    void realNames()
    {
        RealTree tree;
#ifdef Q_OS_WIN
        const QStringList unsafe{QStringLiteral("del\x7f"), QStringLiteral("c1 ") + QChar(0x85),
                                 QStringLiteral("c1 ") + QChar(0x9f) + QStringLiteral(" end")};
        for (const QString& name : unsafe)
            QVERIFY(QFileInfo(tree.folder(name + "/below")).isDir());
#else
        const QList<QByteArray> unsafe{"bad\xff\xfe", "what?",       "tab\tname",
                                       "del\x7f",     "c1 \xc2\x85", "ctl\x01"};
        for (const QByteArray& name : unsafe) {
            QVERIFY(tree.rawFolder(name));
            QVERIFY(tree.rawFolder(name + "/below"));
        }
#endif
        const QStringList safe{"Café", "€uro", "Запись", "録音"};
        QStringList expected{""};
        for (const QString& name : safe) {
            tree.folder(name + "/below");
            expected << name << name + "/below";
        }
        FakeMessageBoxes messages;

        QCOMPARE(asSet(scanReal(tree.root(), messages)), entries(tree, expected));
    }

    // Links back up the tree, to the folder itself and to a sibling never make the scan go
    // round or list a folder twice; a link out of the tree is followed once.
    void linkLoops()
    {
        RealTree tree;
        RealTree elsewhere;
        elsewhere.folder("Outside/Deeper");
        tree.folder("A/A1");
        tree.folder("B");
#ifdef Q_OS_WIN
        // Folder links take a privilege on Windows (or its developer mode); wine makes none.
        if (!tree.link("A/up", tree.root()))
            QSKIP("This system makes no folder links here");
#else
        QVERIFY(tree.link("A/up", tree.root()));
#endif
        QVERIFY(tree.link("A/A1/upTwo", "../.."));
        QVERIFY(tree.link("A/self", "."));
        QVERIFY(tree.link("B/toSibling", tree.path("A")));
        QVERIFY(tree.link("B/out", elsewhere.path("Outside")));
        QVERIFY(tree.link("A/A1/outAgain", elsewhere.path("Outside")));
        FakeMessageBoxes messages;

        const QStringList folders = scanReal(tree.root(), messages);
        QCOMPARE(folders.size(), asSet(folders).size());
        QCOMPARE(asSet(folders), entries(tree, {"", "A", "B", "A/A1", "B/out", "B/out/Deeper"}));
    }

    // Run as an ordinary user, a folder without rights drops out while its siblings stay.
    void unreadableFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("POSIX modes and a run as another user (setpriv) have no Windows counterpart here");
#else
        if (UnprivilegedRun::inChild()) {
            QVERIFY(!UnprivilegedRun::asRoot());
            const QString root = UnprivilegedRun::childFolder();
            const QString seed = root + QLatin1Char('/');
            FakeMessageBoxes messages;
            QCOMPARE(asSet(scanReal(root, messages)),
                     asSet({seed, seed + "Open/", seed + "Other/", seed + "Open/Deep/"}));
            QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join('\n')));
            return;
        }
        RealTree tree;
        QVERIFY(tree.openToAll());
        tree.folder("Open/Deep");
        tree.folder("Locked/Inner");
        tree.folder("Other");
        QVERIFY(RealTree::setMode(tree.path("Locked"), UnprivilegedRun::asRoot() ? 0700 : 0));

        const auto result = UnprivilegedRun::run(QStringLiteral("unreadableFolder"), tree.root());
        RealTree::setMode(tree.path("Locked"), 0755);
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
#endif
    }
};

QTEST_MAIN(TestFolderScan)
#include "tst_folderscan.moc"
