// The converter's own start on Linux: from the descriptor of a checked folder, by the program's
// fork and exec. What the child gets (its descriptors, its signals), how its end is heard of and
// named, and why a start fails, in the system's words.
#include "CheckedFolder.h"
#include "FileFixture.h"
#include "PlatformError.h"
#include "PosixChildProcess.h"
#include "QtProcessStarter.h"
#include "SafeFiles.h"
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace {

// A folder of the test's own, opened and checked as the private folder is, with a shell in it
// under the converter's name: each case says in shell what the "converter" does.
class ShellFolder
{
public:
    ShellFolder()
    {
        QFile shell(QStringLiteral("/bin/sh"));
        if (m_dir.isValid() && m_folder.open(m_dir.path()) && shell.open(QIODevice::ReadOnly))
            m_written = m_folder.writeProgram(QStringLiteral("converter"), shell.readAll());
    }
    bool ready() const { return m_folder.isOpen() && m_written.isEmpty(); }
    QString path(const QString& name = QStringLiteral("converter")) const
    {
        return m_dir.filePath(name);
    }
    int descriptor() const { return m_folder.descriptor(); }

    // Starts the converter with `script` from the folder; the end of its error output goes to
    // `errorFile` when given.
    std::unique_ptr<PosixChildProcess> start(const QString& script, const QString& errorFile = {},
                                             const QStringList& more = {}) const
    {
        auto child = std::make_unique<PosixChildProcess>();
        child->start(path(), QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")} + more,
                     errorFile, descriptor());
        return child;
    }

private:
    QTemporaryDir m_dir;
    CheckedFolder m_folder;
    QString m_written = QStringLiteral("not written");
};

// Waits for the child's end; false when it does not come, or is told other than once.
bool waitForTheEnd(ChildProcess& child, QSignalSpy& ended)
{
    if (ended.isEmpty() && !ended.wait(20000))
        return false;
    QCoreApplication::processEvents();
    return ended.size() == 1 && !child.isRunning();
}

} // namespace

class ChildProcessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As the program runs: a write past the file size limit fails rather than kills it.
        SafeFiles::ignoreFileSizeSignal();
    }

    // How it ended: its exit code, or the signal, named as the end box names it.
    void theEndIsTold_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("told");
        QTest::newRow("exit 0") << "exit 0" << 0 << 0 << "";
        QTest::newRow("exit 3") << "exit 3" << 3 << 0 << "";
        QTest::newRow("killed") << "kill -KILL $$" << -1 << SIGKILL
                                << QString::fromLocal8Bit(::strsignal(SIGKILL));
        QTest::newRow("terminated")
            << "kill -TERM $$" << -1 << SIGTERM << QString::fromLocal8Bit(::strsignal(SIGTERM));
        // The program ignores SIGXFSZ; its converter gets the signal back, and ends by it.
        QTest::newRow("past the file size limit")
            << "ulimit -c 0; ulimit -f 1; exec head -c 100000 /dev/zero > \"$1\"" << -1 << SIGXFSZ
            << SafeFiles::reasonText(EFBIG);
    }
    void theEndIsTold()
    {
        QFETCH(QString, script);
        QFETCH(int, exitCode);
        QFETCH(int, signal);
        QFETCH(QString, told);
        ShellFolder folder;
        QVERIFY(folder.ready());
        QTemporaryDir scratch;
        const auto child = folder.start(script, {}, {scratch.filePath(QStringLiteral("big"))});
        QSignalSpy ended(child.get(), &ChildProcess::ended);
        // Heard of from the event loop, never in the middle of the start.
        QCOMPARE(ended.size(), 0);
        QVERIFY(child->isRunning());
        QVERIFY(waitForTheEnd(*child, ended));
        QCOMPARE(child->exitCode(), exitCode);
        QCOMPARE(child->endSignal(), signal);
        QCOMPARE(SafeFiles::signalText(child->endSignal()), told);
    }

    // Only the end of a long error output is kept, in the file asked for, once the child ended.
    void theErrorOutputsEndIsKept()
    {
        ShellFolder folder;
        QVERIFY(folder.ready());
        QTemporaryDir scratch;
        const QString errorFile = scratch.filePath(QStringLiteral("errors.txt"));
        QByteArray said;
        for (int i = 0; i < 300; ++i)
            said += QStringLiteral("line %1 of what the converter says\n")
                        .arg(i, 3, 10, QLatin1Char('0'))
                        .toLatin1();
        said += "last words";
        const auto child = folder.start(
            "i=0; while [ $i -lt 300 ]; do printf 'line %03d of what the converter says\\n' $i >&2;"
            " i=$((i+1)); done; printf 'last words' >&2; exit 1",
            errorFile);
        QSignalSpy ended(child.get(), &ChildProcess::ended);
        QVERIFY(waitForTheEnd(*child, ended));
        QCOMPARE(child->exitCode(), 1);
        QVERIFY(said.size() > 2 * ChildProcess::errorTailBytes);
        QCOMPARE(FileFixture::read(errorFile), said.right(ChildProcess::errorTailBytes));
    }

    // Without a file asked for, nothing is written, and the end comes all the same.
    void withoutAnErrorFileNothingIsWritten()
    {
        ShellFolder folder;
        QVERIFY(folder.ready());
        const QStringList before = QDir(QFileInfo(folder.path()).path()).entryList(QDir::Files);
        const auto child = folder.start(QStringLiteral("echo said >&2; exit 2"));
        QSignalSpy ended(child.get(), &ChildProcess::ended);
        QVERIFY(waitForTheEnd(*child, ended));
        QCOMPARE(child->exitCode(), 2);
        QCOMPARE(QDir(QFileInfo(folder.path()).path()).entryList(QDir::Files), before);
    }

    // The child has its three standard descriptors and nothing else of the program's: not the
    // files it holds open, not the private folder.
    void nothingOfTheProgramsIsInherited()
    {
        ShellFolder folder;
        QVERIFY(folder.ready());
        QTemporaryDir scratch;
        const QString marker = scratch.filePath(QStringLiteral("held-open-by-the-program"));
        // Opened without close-on-exec, as a library might.
        const int held = ::open(QFile::encodeName(marker).constData(), O_RDWR | O_CREAT, 0600);
        QVERIFY(held >= 0);
        const QString errorFile = scratch.filePath(QStringLiteral("errors.txt"));
        const auto child = folder.start(QStringLiteral("exec ls -ln /proc/self/fd >&2"), errorFile);
        QSignalSpy ended(child.get(), &ChildProcess::ended);
        QVERIFY(waitForTheEnd(*child, ended));
        ::close(held);
        QCOMPARE(child->exitCode(), 0);

        const QString listing = QString::fromLocal8Bit(FileFixture::read(errorFile));
        QMap<int, QString> open;
        const QRegularExpression entry(QStringLiteral(" (\\d+) -> (.*)$"),
                                       QRegularExpression::MultilineOption);
        for (auto match = entry.globalMatch(listing); match.hasNext();) {
            const auto found = match.next();
            open.insert(found.captured(1).toInt(), found.captured(2));
        }
        // The fourth is the listing's own look at the folder it lists.
        QCOMPARE(open.keys(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(open[0], QStringLiteral("/dev/null"));
        QVERIFY2(open[1].startsWith(QLatin1String("pipe:")), qPrintable(listing));
        QCOMPARE(open[2], open[1]);
        QVERIFY2(open[3].startsWith(QLatin1String("/proc/")), qPrintable(listing));
    }

    // A start that fails says why in the system's words, as a failure of the start itself.
    void aStartThatFailsSaysWhy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("error");
        QTest::newRow("no such program in the folder") << "missing" << ENOENT;
        QTest::newRow("a program without its run bit") << "not-runnable" << EACCES;
        QTest::newRow("a link in the folder") << "a-link" << ELOOP;
    }
    void aStartThatFailsSaysWhy()
    {
        QFETCH(QString, name);
        QFETCH(int, error);
        ShellFolder folder;
        QVERIFY(folder.ready());
        QVERIFY(
            QFile::copy(QStringLiteral("/bin/sh"), folder.path(QStringLiteral("not-runnable"))));
        QVERIFY(FileFixture::setMode(folder.path(QStringLiteral("not-runnable")), 0600));
        QVERIFY(QFile::link(folder.path(), folder.path(QStringLiteral("a-link"))));
        QtProcessStarter starter;
        try {
            starter.start(folder.path(name), {QStringLiteral("-c"), QStringLiteral("exit 0")}, {},
                          folder.descriptor());
            QFAIL("the start must fail");
        } catch (const PlatformError& e) {
            QCOMPARE(e.description(), SafeFiles::reasonText(error));
        }
    }

    // Kill ends it at once: it is told as ended by SIGKILL, once.
    void killEndsItAtOnce()
    {
        ShellFolder folder;
        QVERIFY(folder.ready());
        const auto child = folder.start(QStringLiteral("exec sleep 60"));
        QSignalSpy ended(child.get(), &ChildProcess::ended);
        QVERIFY(child->isRunning());
        child->kill();
        QVERIFY(!child->isRunning());
        QCOMPARE(child->exitCode(), -1);
        QCOMPARE(child->endSignal(), SIGKILL);
        QTRY_COMPARE(ended.size(), 1);
        QTest::qWait(50);
        QCOMPARE(ended.size(), 1);
    }
};

QTEST_GUILESS_MAIN(ChildProcessTest)
#include "tst_childprocess.moc"
