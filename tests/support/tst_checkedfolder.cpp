// The private folder as the program opens and checks it once made, and the places it may be made
// in: nothing another user could swap or write reaches the converter.
#include "CheckedFolder.h"
#include "FileFixture.h"
#include "SafeFiles.h"
#include "UnprivilegedRun.h"
#include <cerrno>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class CheckedFolderTest : public QObject
{
    Q_OBJECT

private slots:
    // Only a folder of the user's own that no one else may write in, reached without a link.
    void onlyTheUsersOwnFolderIsTaken_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal"); // empty: taken
        // "own" takes the last branch below and gets mode 0700. It is the only shape for which
        // open must succeed.
        QTest::newRow("the folder just made") << "own"
                                              << "";
        // The modes are parsed as octal at setMode. Group write (0770) gives the same refusal text
        // as write by everyone (0777), so the text does not tell the two apart.
        QTest::newRow("others may write in it") << "0777"
                                                << "other users may write in it";
        QTest::newRow("its group may write in it") << "0770"
                                                   << "other users may write in it";
        // The link points at "elsewhere", which is the user's own and 0700. Any refusal here must
        // therefore come from the link itself, not from its target.
        QTest::newRow("swapped for a link to a folder of the user's")
            << "link"
            << "a link stands in its place";
        QTest::newRow("another user's") << "nobody's"
                                        << "it belongs to another user";
        // These refusals are whatever SafeFiles::reasonText gives for the errno, so the expected
        // wording follows the system's text, not a fixed string.
        QTest::newRow("a file") << "file" << SafeFiles::reasonText(ENOTDIR);
        QTest::newRow("gone") << "missing" << SafeFiles::reasonText(ENOENT);
    }
    void onlyTheUsersOwnFolderIsTaken()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        if (kind == "nobody's" && !UnprivilegedRun::asRoot())
            QSKIP("only root can give a folder to another user");
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("quillmere-1-Ab3xYz"));
        const QString elsewhere = root.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        // Making "elsewhere" private means it would pass on its own if it were opened directly.
        QVERIFY(FileFixture::setMode(elsewhere, 0700));
        if (kind == "link") {
            QVERIFY(QFile::link(elsewhere, path));
        } else if (kind == "file") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind != "missing") {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(
                FileFixture::setMode(path, kind.startsWith('0') ? kind.toInt(nullptr, 8) : 0700));
            if (kind == "nobody's")
                QVERIFY(UnprivilegedRun::giveAway(path));
        }

        CheckedFolder folder;
        QString reason;
        // The four checks must agree. Success means a true return, an empty reason and a
        // non-negative descriptor; a refusal means false, the exact text and no descriptor.
        QCOMPARE(folder.open(path, &reason), refusal.isEmpty());
        QCOMPARE(reason, refusal);
        QCOMPARE(folder.isOpen(), refusal.isEmpty());
        QCOMPARE(folder.descriptor() >= 0, refusal.isEmpty());
    }

    // Written through the folder as it was checked: a folder that took its place since, by its
    // path, gets nothing.
    void theProgramIsWrittenIntoTheCheckedFolder()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("quillmere-1-Ab3xYz"));
        const QString moved = root.filePath(QStringLiteral("moved away"));
        const QString theirs = root.filePath(QStringLiteral("theirs"));
        QVERIFY(QDir().mkpath(path));
        QVERIFY(FileFixture::setMode(path, 0700));
        QVERIFY(QDir().mkpath(theirs));
        CheckedFolder folder;
        QVERIFY(folder.open(path));
        // The folder is renamed away and a link to "theirs" (made with default mode) now takes its
        // name. Only the descriptor held since open still reaches the checked folder.
        QVERIFY(QDir().rename(path, moved));
        QVERIFY(QFile::link(theirs, path));

        // An empty string from writeProgram means the write succeeded.
        QCOMPARE(folder.writeProgram(QStringLiteral("ffmpeg"), "the converter"), QString());

        QCOMPARE(FileFixture::read(moved + "/ffmpeg"), QByteArray("the converter"));
        // The link now at the old path was never followed, so "theirs" stays empty.
        QCOMPARE(QDir(theirs).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(moved + "/ffmpeg").constData(), &st), 0);
        // The converter is written as owner-only, runnable by its owner alone.
        QCOMPARE(int(st.st_mode & 07777), 0700);
    }

    // An existing file is never written over, nor a link followed.
    void noExistingNameIsWrittenOver_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("a file") << false;
        QTest::newRow("a link") << true;
    }
    void noExistingNameIsWrittenOver()
    {
        QFETCH(bool, link);
        QTemporaryDir root;
        FileFixture fx(root.path());
        const QString target = fx.file(QStringLiteral("target"), "the user's");
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("folder"))));
        // The folder must be private, or open would refuse it before writeProgram is reached.
        QVERIFY(FileFixture::setMode(root.filePath(QStringLiteral("folder")), 0700));
        const QString name = root.filePath(QStringLiteral("folder/ffmpeg"));
        if (link)
            QVERIFY(QFile::link(target, name));
        else
            QVERIFY(QFile::copy(target, name));
        CheckedFolder folder;
        QVERIFY(folder.open(root.filePath(QStringLiteral("folder"))));
        // Both rows fail with EEXIST. A link at the name counts as an existing name rather than
        // being followed to its target.
        QCOMPARE(folder.writeProgram(QStringLiteral("ffmpeg"), "the converter"),
                 SafeFiles::reasonText(EEXIST));
        // In the link row, both reads reach the same file, and both must still hold the user's
        // bytes.
        QCOMPARE(FileFixture::read(target), QByteArray("the user's"));
        QCOMPARE(FileFixture::read(name), QByteArray("the user's"));
    }

    // A place another user may replace what it holds in: written by others without the sticky
    // bit, or someone else's, there or on the way to it.
    void placesOthersMayChange_data()
    {
        QTest::addColumn<int>("parentMode");
        QTest::addColumn<int>("placeMode");
        QTest::addColumn<bool>("nobodys");
        QTest::addColumn<bool>("othersMay");
        QTest::newRow("the user's own") << 0755 << 0755 << false << false;
        QTest::newRow("written by all") << 0755 << 0777 << false << true;
        // With the sticky bit, only an entry's owner may remove or rename it, so a folder written
        // by all is not counted as replaceable.
        QTest::newRow("written by all, sticky") << 0755 << 01777 << false << false;
        QTest::newRow("written by its group") << 0755 << 0775 << false << true;
        // The check looks at the place's parent too: a private folder inside one written by all is
        // still exposed, unless that parent is sticky.
        QTest::newRow("inside one written by all") << 0777 << 0755 << false << true;
        QTest::newRow("inside one written by all, sticky") << 01777 << 0755 << false << false;
        QTest::newRow("another user's") << 0755 << 0755 << true << true;
    }
    void placesOthersMayChange()
    {
        QFETCH(int, parentMode);
        QFETCH(int, placeMode);
        QFETCH(bool, nobodys);
        QFETCH(bool, othersMay);
        if (nobodys && !UnprivilegedRun::asRoot())
            QSKIP("only root can give a folder to another user");
        QTemporaryDir root;
        const QString parent = root.filePath(QStringLiteral("parent"));
        const QString place = parent + QStringLiteral("/temp");
        QVERIFY(QDir().mkpath(place));
        QVERIFY(FileFixture::setMode(parent, parentMode));
        // The parent's mode is set before the place's; every parent mode in the table keeps the
        // search bit, so the place stays reachable.
        QVERIFY(FileFixture::setMode(place, placeMode));
        if (nobodys)
            QVERIFY(UnprivilegedRun::giveAway(place));
        QCOMPARE(SafeFiles::othersMayReplaceIn(place), othersMay);
    }
};

QTEST_GUILESS_MAIN(CheckedFolderTest)
#include "tst_checkedfolder.moc"
