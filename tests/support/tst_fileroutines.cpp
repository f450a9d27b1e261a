/*
 * Runs the FileRoutines functions against files that FileFixture builds in one QTemporaryDir:
 * FolderExists, FileExists, FileExistsOpen, ListFolderFiles and WriteBytesIfAbsent. initTestCase
 * must run first, since the data functions name the paths it makes. The FIFO and links are made,
 * and the rows that use them added, only where FileFixture::HasPosixSpecials holds. Around each
 * call that could touch a FIFO, a FifoGuard is made on it, and finish() returning true means the
 * call blocked. refusedAccess runs twice: once as the test, to build folders with restrictive
 * modes, and once in a child run by UnprivilegedRun that makes the checks.
 */
#include "FifoGuard.h"
#include "FileFixture.h"
#include "FileRoutines.h"
#include "PlatformError.h"
#include "UnprivilegedRun.h"
#include <functional>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace FileRoutines;

// The file routines against a real temporary folder: the tests of existence, the silent delete
// and copy, the write of a new file, and what an unprivileged user runs into.
class TestFileRoutines : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // m_fx is declared after m_dir, so it is built from a folder that already exists; swapping the
    // two would hand it an empty path.
    FileFixture m_fx{m_dir.path()};

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // file creates "in" on the way, through mkpath.
        m_fx.file("in/memo.amr");
        m_fx.folder("in/sub");
#ifndef Q_OS_WIN
        m_fx.fifo("in/pipe.amr");
        m_fx.link("in/link.amr", m_fx.path("in/memo.amr"));
        m_fx.link("in/subLink", m_fx.path("in/sub"));
        // "in/gone.amr" is never created, so this link dangles.
        m_fx.link("in/dangling.amr", m_fx.path("in/gone.amr"));
#endif
    }

    void folderExists_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        QTest::newRow("folder") << m_fx.path("in") << true;
        QTest::newRow("folder with separator") << m_fx.path("in/") << true;
        QTest::newRow("file") << m_fx.path("in/memo.amr") << false;
        if (FileFixture::HasPosixSpecials) {
            QTest::newRow("link to a folder") << m_fx.path("in/subLink") << true;
            QTest::newRow("FIFO") << m_fx.path("in/pipe.amr") << false;
        }
        QTest::newRow("missing") << m_fx.path("in/none") << false;
        // A path that runs through a file gives false rather than an error.
        QTest::newRow("below a file") << m_fx.path("in/memo.amr/x") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void folderExists()
    {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        QCOMPARE(FolderExists(path), expected);
    }

    void existenceTests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("opens");
        QTest::newRow("file") << m_fx.path("in/memo.amr") << true << true;
        QTest::newRow("folder") << m_fx.path("in/sub") << true << false;
        if (FileFixture::HasPosixSpecials) {
            QTest::newRow("link to a file") << m_fx.path("in/link.amr") << true << true;
            // A FIFO both exists and opens, and neither routine waits for a writer at its other
            // end.
            QTest::newRow("FIFO") << m_fx.path("in/pipe.amr") << true << true;
            // A dangling link counts as absent, so FileExists looks through the link to its
            // target.
            QTest::newRow("dangling link") << m_fx.path("in/dangling.amr") << false << false;
        }
        QTest::newRow("missing") << m_fx.path("in/none.amr") << false << false;
        QTest::newRow("empty") << QString() << false << false;
    }
    // FileExists asks for the last-change time, FileExistsOpen opens without any access right;
    // neither may wait for a FIFO's other end.
    void existenceTests()
    {
        QFETCH(QString, path);
        QFETCH(bool, exists);
        QFETCH(bool, opens);
        // The guard is made for every row, so a routine that touched the FIFO by mistake would
        // also be caught.
        FifoGuard guard(m_fx.path("in/pipe.amr"));
        QCOMPARE(FileExists(path), exists);
        QCOMPARE(FileExistsOpen(path), opens);
        QVERIFY2(!guard.finish(), "blocked on the FIFO");
    }

    void nameThatIsNotUtf8()
    {
#ifdef Q_OS_WIN
        QSKIP("a Windows name is UTF-16 text, never a byte string that fails to decode");
#else
        QTemporaryDir dir;
        FileFixture fx(dir.path());
        const QString decoded = fx.fileWithRawName("bad\xff\xfe.amr");
        // The decoded name holds replacement characters, so it names no file on disk, and every
        // routine treats it as absent.
        QVERIFY(decoded.contains(QChar::ReplacementCharacter));
        QVERIFY(!FileExistsOpen(decoded));
        QVERIFY(!FileExists(decoded));
        QFile file(decoded);
        QVERIFY(!file.open(QIODevice::ReadOnly));
        // The file is really there, but the listing leaves out the name it cannot give back.
        QVERIFY(ListFolderFiles(dir.path(), QStringLiteral("*.*")).isEmpty());
#endif
    }

    void writeBytesIfAbsentLetsWaitingEventsRun()
    {
        QTemporaryDir dir;
        bool ran = false;
        // The zero-delay timer can only fire if WriteBytesIfAbsent runs waiting events before it
        // returns.
        QTimer::singleShot(0, this, [&] { ran = true; });
        WriteBytesIfAbsent("x", dir.filePath(QStringLiteral("x.bin")));
        QVERIFY(ran);
    }

    void writeBytesIfAbsent()
    {
        QTemporaryDir dir;
        FileFixture fx(dir.path());
        // The explicit length keeps the embedded NUL and the bytes after it, which the literal
        // alone would cut off.
        const QByteArray bytes("\x7f"
                               "ELF\0\x01\x02 binary\r\n",
                               15);
        WriteBytesIfAbsent(bytes, fx.path("conv"));
        QCOMPARE(FileFixture::read(fx.path("conv")), bytes);

        const QString existing = fx.file("existing", "old");
        // An existing file is left as it is: the call does nothing and does not fail.
        WriteBytesIfAbsent(bytes, existing);
        QCOMPARE(FileFixture::read(existing), QByteArray("old"));

        // Empty content still creates the file, with size 0.
        WriteBytesIfAbsent(QByteArray(), fx.path("empty"));
        QVERIFY(QFileInfo(fx.path("empty")).isFile());
        QCOMPARE(QFileInfo(fx.path("empty")).size(), 0);

#ifndef Q_OS_WIN
        const QString fifo = fx.fifo("pipe");
        FifoGuard guard(fifo);
        WriteBytesIfAbsent(bytes, fifo);
        QVERIFY2(!guard.finish(), "blocked on the FIFO");
        // The FIFO is not replaced by a regular file.
        QVERIFY(FileFixture::isFifo(fifo));
#endif

        try {
            WriteBytesIfAbsent(bytes, fx.path("missing/conv"));
            QFAIL("writing into a missing folder must fail");
        } catch (const PlatformError& e) {
            // A missing folder on the way fails with PathNotFound and a description, rather than
            // being created.
            QCOMPARE(e.number(), int(PlatformError::PathNotFound));
            QVERIFY(!e.description().isEmpty());
        }
    }

    // What an unprivileged user meets: files without read right, folders without search, read
    // or write right. The quiet routines stay quiet; the others fail with "permission denied".
    void refusedAccess()
    {
        QUILLMERE_NEEDS_UNPRIVILEGED_RUN();
        // In the child, the same slot runs again and takes this branch, on the folder the parent
        // built.
        if (UnprivilegedRun::inChild())
            return refusedAccessAsUnprivilegedUser(FileFixture(UnprivilegedRun::childFolder()));

        QTemporaryDir dir;
        FileFixture fx(dir.path());
        // The temporary folder is opened to 0755 so the unprivileged child can reach inside it.
        QVERIFY(FileFixture::setMode(dir.path(), 0755));
        // The file is made before "shared" becomes 0555, since no file could be created in it
        // afterwards; "locked" and "searchOnly" are filled before their modes are set for the same
        // reason.
        QVERIFY(FileFixture::setMode(fx.file("shared/unreadable.amr"), 0000));
        // Modes that refuse their owner too, so that a run by an ordinary user means the same.
        QVERIFY(FileFixture::setMode(fx.folder("shared"), 0555));
        fx.file("locked/secret.amr");
        QVERIFY(FileFixture::setMode(fx.path("locked"), 0000));
        fx.file("searchOnly/known.amr");
        // 0111 allows search only, so known names can be reached but the folder cannot be listed.
        QVERIFY(FileFixture::setMode(fx.path("searchOnly"), 0111));

        const auto result = UnprivilegedRun::run(QStringLiteral("refusedAccess"), dir.path());
        // The modes are restored before any check, so the temporary folder can still be removed
        // when a check fails.
        for (const char* folder : {"shared", "locked", "searchOnly"})
            QVERIFY(FileFixture::setMode(fx.path(folder), 0755));
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        // The child's refused write left no new file in "shared".
        QCOMPARE(QDir(fx.path("shared")).entryList(QDir::Files), QStringList{"unreadable.amr"});
        QVERIFY(QFileInfo::exists(fx.path("locked/secret.amr")));
    }

private:
    void refusedAccessAsUnprivilegedUser(const FileFixture& fx)
    {
        // Root ignores these modes, so the checks only mean something for an ordinary user.
        QVERIFY(!UnprivilegedRun::asRoot());

        // No right to read is needed to see that a file is there.
        QVERIFY(FileExistsOpen(fx.path("shared/unreadable.amr")));
        // FileExists reads only metadata, so a file with mode 0000 still counts as present.
        QVERIFY(FileExists(fx.path("shared/unreadable.amr")));
        QVERIFY(FileExistsOpen(fx.path("searchOnly/known.amr")));
        // What cannot be reached is not there.
        QVERIFY(!FileExistsOpen(fx.path("locked/secret.amr")));
        // Behind a folder with mode 0000, the file cannot be reached and counts as absent, not as
        // an error.
        QVERIFY(!FileExists(fx.path("locked/secret.amr")));
        QVERIFY(!FolderExists(fx.path("locked/inner")));

        // true only for a PlatformError with PermissionDenied and a non-empty description; a call
        // that does not throw gives false.
        const auto failsWithPermissionDenied = [](const std::function<void()>& action) {
            try {
                action();
            } catch (const PlatformError& e) {
                return e.number() == PlatformError::PermissionDenied && !e.description().isEmpty();
            }
            return false;
        };
        QVERIFY(
            failsWithPermissionDenied([&] { WriteBytesIfAbsent("x", fx.path("shared/conv")); }));
        QVERIFY(failsWithPermissionDenied(
            [&] { ListFolderFiles(fx.path("locked"), QStringLiteral("*.amr")); }));
        // Search right alone is not enough to list a folder, so this fails just as the 0000 folder
        // does.
        QVERIFY(failsWithPermissionDenied(
            [&] { ListFolderFiles(fx.path("searchOnly"), QStringLiteral("*.amr")); }));
    }
};

QTEST_GUILESS_MAIN(TestFileRoutines)
#include "tst_fileroutines.moc"
