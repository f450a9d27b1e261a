#include "ErrorReport.h"
#include "FakeDisk.h"
#include "FakeMessageBoxes.h"
#include "FileDrop.h"
#include "FileListModel.h"
#include "NativeDiskAccess.h"
#include "RealTree.h"
#include <memory>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#ifndef Q_OS_WIN
#include "UnprivilegedRun.h"
#endif

namespace {

std::unique_ptr<QMimeData> filesData(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    return data;
}

} // namespace

// Files and folders dropped on the list, as a file manager hands them over.
class TestFileDrop : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        FakeMessageBoxes messages;
        ErrorReport report{messages};
        FileListModel list;
        NativeDiskAccess disk;
        FileDrop drop{list, report, disk};
    };

private slots:
    void acceptance_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("nothing") << "none" << false;
        QTest::newRow("plain text") << "text" << false;
        QTest::newRow("web link") << "web" << false;
        QTest::newRow("text naming a file") << "path as text" << false;
        QTest::newRow("a local file") << "file" << true;
        QTest::newRow("a local folder") << "folder" << true;
        QTest::newRow("a web link and a local file") << "web and file" << true;
    }
    void acceptance()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        RealTree tree;
        const QString file = tree.file("a.amr");
        QMimeData data;
        if (kind == "text")
            data.setText("some words");
        if (kind == "path as text")
            data.setText(file);
        if (kind == "web")
            data.setUrls({QUrl("https://example.org/a.amr")});
        if (kind == "file")
            data.setUrls({QUrl::fromLocalFile(file)});
        if (kind == "folder")
            data.setUrls({QUrl::fromLocalFile(tree.root())});
        if (kind == "web and file")
            data.setUrls({QUrl("https://example.org/a.amr"), QUrl::fromLocalFile(file)});
        QCOMPARE(FileDrop::accepts(kind == "none" ? nullptr : &data), accepted);

        // Released anyway, what was refused adds nothing.
        Fixture fx;
        fx.drop.drop(&data);
        QCOMPARE(fx.list.count() > 0, accepted);
    }

    // Files go in as given: any extension, "~" names, even one that has gone meanwhile.
    void files()
    {
        RealTree tree;
        const QStringList paths{tree.file("notes.txt"), tree.file("b.amr"), tree.file("~lock.amr"),
                                tree.file("shortcut.desktop"), tree.path("gone.amr")};
        Fixture fx;
        fx.drop.drop(filesData(paths).get());
        QCOMPARE(fx.list.items(), paths);
    }

    // A folder: every file of its tree but "~" names, its own files first; two folders one after
    // the other; the same folder dropped again lists its files again.
    void folders()
    {
        RealTree tree;
        const QString first = tree.folder("First");
        tree.file("First/a.amr");
        tree.file("First/notes.txt");
        tree.file("First/~lock.tmp");
        tree.file("First/Sub/b.wav");
        const QString second = tree.folder("Second");
        tree.file("Second/c.amr");
        const QString single = tree.file("single.amr");
        Fixture fx;

        fx.drop.drop(filesData({first, single, second + QDir::separator()}).get());
        const QStringList firstFiles{tree.path("First/a.amr"), tree.path("First/notes.txt"),
                                     tree.path("First/Sub/b.wav")};
        const QStringList expected = firstFiles + QStringList{single, tree.path("Second/c.amr")};
        QCOMPARE(fx.list.items(), expected);

        fx.drop.drop(filesData({first}).get());
        QCOMPARE(fx.list.items(), expected + firstFiles);
        QVERIFY(fx.messages.shown.isEmpty());
    }

    // A dropped folder brings its hidden files and folders too. On Windows a folder that is hidden
    // and system together, as the system keeps its own, stays out with everything in it.
    void hiddenAndSystem()
    {
        RealTree tree;
        const QString dropped = tree.folder("Dropped");
        QStringList expected{tree.file("Dropped/.hidden.amr"), tree.file("Dropped/a.amr"),
                             tree.file("Dropped/.Hidden folder/b.amr")};
#ifdef Q_OS_WIN
        // Linux hides the name with a dot; Windows hides by the attribute.
        QVERIFY(tree.addAttributes("Dropped/.hidden.amr", FileSystem::Hidden));
        QVERIFY(tree.addAttributes("Dropped/.Hidden folder", FileSystem::Hidden));
        tree.file("Dropped/$RECYCLE.BIN/c.amr");
        QVERIFY(
            tree.addAttributes("Dropped/$RECYCLE.BIN", FileSystem::Hidden | FileSystem::System));
        expected << tree.file("Dropped/system alone/d.amr");
        QVERIFY(tree.addAttributes("Dropped/system alone", FileSystem::System));
#endif
        Fixture fx;
        fx.drop.drop(filesData({dropped}).get());

        // The folder's own files come first, sorted; its subfolders in the listing's order.
        const QStringList items = fx.list.items();
        QCOMPARE(items.mid(0, 2), expected.mid(0, 2));
        QCOMPARE(QSet<QString>(items.begin(), items.end()),
                 QSet<QString>(expected.begin(), expected.end()));
        QCOMPARE(items.size(), expected.size());
        QVERIFY(fx.messages.shown.isEmpty());
    }

    // A dropped drive root on Windows: the whole drive, single separators.
    void driveRoot()
    {
        FakeDisk disk;
        disk.folder("D:").root = true;
        disk.file("D:\\x.amr");
        disk.file("D:\\Sub\\y.txt");
        disk.file("\\\\server\\voice\\z.amr");
        FakeMessageBoxes messages;
        ErrorReport report(messages);
        FileListModel list;
        FileDrop drop(list, report, disk, PathRoutines(PathStyle::Windows));

        drop.dropPaths({"D:\\", "\\\\server\\voice"});
        QCOMPARE(list.items(),
                 QStringList({"D:\\x.amr", "D:\\Sub\\y.txt", "\\\\server\\voice\\z.amr"}));
    }

    // A dropped folder that cannot be read is left out with a line in the log that names it;
    // what else was dropped goes in, and no box interrupts the drop.
    void folderThatCannotBeRead()
    {
#ifdef Q_OS_WIN
        QSKIP("POSIX modes and a run as another user (setpriv) have no Windows counterpart here");
#else
        if (UnprivilegedRun::inChild())
            return folderThatCannotBeReadAsUnprivilegedUser(UnprivilegedRun::childFolder());

        QTemporaryDir dir;
        QVERIFY(UnprivilegedRun::setMode(dir.path(), 0755));
        const QString locked = dir.filePath("Locked");
        QVERIFY(QDir().mkpath(locked + "/Inner"));
        QVERIFY(QFile(locked + "/b.amr").open(QIODevice::WriteOnly));
        QVERIFY(QFile(dir.filePath("single.amr")).open(QIODevice::WriteOnly));
        QVERIFY(QDir().mkpath(dir.filePath("Open")));
        QVERIFY(QFile(dir.filePath("Open/a.amr")).open(QIODevice::WriteOnly));
        QVERIFY(UnprivilegedRun::setMode(locked, 0000));
        const auto result = UnprivilegedRun::run("folderThatCannotBeRead", dir.path());
        QVERIFY(UnprivilegedRun::setMode(locked, 0755));
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
#endif
    }

    // The same on a disk that fails where a Linux disk cannot be made to: a folder whose
    // subfolders cannot be listed, or whose files cannot.
    void folderThatCannotBeListed_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("subfolders") << "subfolders";
        QTest::newRow("files") << "files";
    }
    void folderThatCannotBeListed()
    {
        QFETCH(QString, failing);
        FakeDisk disk;
        disk.file("D:\\Voice\\a.amr");
        disk.file("D:\\Broken\\b.amr");
        disk.file("D:\\single.amr");
        if (failing == "subfolders")
            disk.folder("D:\\Broken").listError = PlatformError::PermissionDenied;
        else
            disk.failFileListing << "D:\\Broken";
        FakeMessageBoxes messages;
        ErrorReport report(messages);
        FileListModel list;
        FileDrop drop(list, report, disk, PathRoutines(PathStyle::Windows));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(
                                               QStringLiteral("D:\\Broken"))));
        drop.dropPaths({"D:\\Voice", "D:\\Broken", "D:\\single.amr"});
        QCOMPARE(list.items(), QStringList({"D:\\Voice\\a.amr", "D:\\single.amr"}));
        QVERIFY(messages.shown.isEmpty());
    }

private:
#ifndef Q_OS_WIN
    void folderThatCannotBeReadAsUnprivilegedUser(const QString& folder)
    {
        QVERIFY(!UnprivilegedRun::asRoot());
        Fixture fx;
        const QString locked = folder + "/Locked";
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(locked)));
        fx.drop.drop(filesData({folder + "/Open", locked, folder + "/single.amr"}).get());
        QCOMPARE(fx.list.items(), QStringList({folder + "/Open/a.amr", folder + "/single.amr"}));
        QVERIFY(fx.messages.shown.isEmpty());
    }
#endif
};

QTEST_GUILESS_MAIN(TestFileDrop)
#include "tst_filedrop.moc"
