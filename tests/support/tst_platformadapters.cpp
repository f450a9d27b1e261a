/*
 * Runs the real platform adapters against the live system. It checks how
 * QtFileOpenDialog::classicAnswer lays out chosen paths and enforces a buffer size. It checks how
 * QtProcessStarter and ChildProcess start programs, pass arguments, report exit codes, fail to
 * start and end when killed. It also checks what SystemEnvironment reads from environment
 * variables and the password database. runToEnd turns a started child into a single exit code, and
 * ScopedVariable puts each changed variable back when a test ends. desktopFolderWithoutHome, when
 * run as root, runs itself again as an unprivileged user through UnprivilegedRun.
 */
#include "ChildProcess.h"
#include "FileFixture.h"
#include "PlatformError.h"
#include "QtFileOpenDialog.h"
#include "QtProcessStarter.h"
#include "SystemEnvironment.h"
#include "SystemPath.h"
#include "UnprivilegedRun.h"
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#ifndef Q_OS_WIN
#include <pwd.h>
#endif

// The real adapters against the real system: the file dialog's classic answer, processes, and
// the environment.
class TestPlatformAdapters : public QObject
{
    Q_OBJECT

private:
    // Starts the program and waits up to 20 seconds for ended. It gives -1000 if the child did not
    // end or still runs, and -2000 if ended fired other than once, values kept apart from the real
    // exit codes these tests expect.
    static int runToEnd(const QString& program, const QStringList& arguments)
    {
        QtProcessStarter starter;
        std::unique_ptr<ChildProcess> child = starter.start(program, arguments);
        QSignalSpy ended(child.get(), &ChildProcess::ended);
        if (!ended.wait(20000) || child->isRunning())
            return -1000;
        // Lets any second ended that was queued arrive before the count is checked.
        QCoreApplication::processEvents();
        return ended.size() == 1 ? child->exitCode() : -2000;
    }

    // Sets or clears an environment variable for the length of a test.
    class ScopedVariable
    {
    public:
        // Records the old value and whether the variable was set before changing it. A null
        // QByteArray unsets the variable, while an empty but non-null one would set it to empty.
        ScopedVariable(const char* name, const QByteArray& value)
            : m_name(name), m_old(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
        {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
        // Puts back the old value, or unsets the variable if it was not set before.
        ~ScopedVariable()
        {
            if (m_wasSet)
                qputenv(m_name, m_old);
            else
                qunsetenv(m_name);
        }

    private:
        // Only the pointer is kept, so the name must outlive the object; every use here passes a
        // string literal.
        const char* m_name;
        QByteArray m_old;
        bool m_wasSet;
    };

    // A path as Qt's own dialog hands it over: "/" on every system, on Windows after a drive.
    static QString qtPath(const QString& posix)
    {
        return QDir::fromNativeSeparators(systemPath(posix));
    }

private slots:
    // An empty selection gives an empty answer and one file gives its full path. Several files
    // give the folder followed by each name, with a NUL before each name. At the root the folder
    // is "/" in the system's spelling.
    void classicAnswer_data()
    {
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QString>("expected");
        const QChar nul(0);
        QTest::newRow("nothing") << QStringList() << QString();
        QTest::newRow("one file") << QStringList{qtPath("/in/memo.amr")}
                                  << systemPath("/in/memo.amr");
        QTest::newRow("three files")
            << QStringList{qtPath("/in/a.amr"), qtPath("/in/b b.amr"), qtPath("/in/c.amr")}
            << systemPath("/in") + nul + "a.amr" + nul + "b b.amr" + nul + "c.amr";
        QTest::newRow("three files at the root")
            << QStringList{qtPath("/a.amr"), qtPath("/b.amr"), qtPath("/c.amr")}
            << systemPath("/") + nul + "a.amr" + nul + "b.amr" + nul + "c.amr";
    }
    void classicAnswer()
    {
        QFETCH(QStringList, selected);
        QFETCH(QString, expected);
        QCOMPARE(QtFileOpenDialog::classicAnswer(selected, QtFileOpenDialog::BufferCapacity),
                 expected);
    }

    // The answer and its closing NUL must fit; one character more is a buffer too small.
    void classicAnswerThatDoesNotFit()
    {
        const QStringList selected{qtPath("/in/a.amr"), qtPath("/in/b.amr"), qtPath("/in/c.amr")};
        // Each "|" stands for one NUL, and the final +1 is the closing NUL. On POSIX: "/in" is 3
        // characters and "|a.amr|b.amr|c.amr" is 18, so needed is 22, the answer is 21 long, and a
        // capacity of 21 must throw.
        const qsizetype needed = QString(systemPath("/in") + "|a.amr|b.amr|c.amr").size() + 1;
        QCOMPARE(QtFileOpenDialog::classicAnswer(selected, needed).size(), needed - 1);
        try {
            QtFileOpenDialog::classicAnswer(selected, needed - 1);
            QFAIL("an answer that does not fit must fail");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), 20476);
        }
        // One path longer than a capacity of 10 fails in the same way.
        QVERIFY_THROWS_EXCEPTION(
            PlatformError, QtFileOpenDialog::classicAnswer({qtPath("/in/long-name.amr")}, 10));
    }

    void bufferAdmitsThousandsOfPaths()
    {
        QStringList selected;
        // 5,000 long paths must fit within BufferCapacity; only the leading folder is checked.
        for (int i = 0; i < 5000; ++i)
            selected << qtPath("/home/user/Recordings/2021/voice memo number %1.amr").arg(i);
        QVERIFY(QtFileOpenDialog::classicAnswer(selected, QtFileOpenDialog::BufferCapacity)
                    .startsWith(systemPath("/home/user/Recordings/2021")));
    }

    void processExitCode_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
#ifdef Q_OS_WIN
        QTest::newRow("exit 0") << "cmd" << QStringList{"/c", "exit 0"} << 0;
        QTest::newRow("exit 3") << "cmd" << QStringList{"/c", "exit 3"} << 3;
#else
        QTest::newRow("exit 0") << "/bin/sh" << QStringList{"-c", "exit 0"} << 0;
        QTest::newRow("exit 3") << "/bin/sh" << QStringList{"-c", "exit 3"} << 3;
        // A shell in between would run "exit 9" after the first command.
        QTest::newRow("no shell between")
            << "/bin/sh" << QStringList{"-c", "exit 4", ";", "exit", "9"} << 4;
#endif
    }
    void processExitCode()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QCOMPARE(runToEnd(program, arguments), exitCode);
    }

    // Both the folder and the script name contain a space. The script writes its two arguments,
    // one per line, into args.txt beside itself and exits with 5, so both the exit code and the
    // arguments are checked.
    void quotedProgramPathWithSpaces()
    {
        QTemporaryDir dir;
        FileFixture fx(dir.path());
#ifdef Q_OS_WIN
        const QString script =
            fx.file(QStringLiteral("my tools/report args.cmd"), "@echo off\r\n"
                                                                "echo %~1> \"%~dp0args.txt\"\r\n"
                                                                "echo %~2>> \"%~dp0args.txt\"\r\n"
                                                                "exit /b 5\r\n");
        const QByteArray lineEnd("\r\n");
#else
        const QString script = fx.file(QStringLiteral("my tools/report args.sh"),
                                       "#!/bin/sh\n"
                                       "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n"
                                       "exit 5\n");
        // Mode 0755 makes the script executable, so it can be started directly.
        QVERIFY(FileFixture::setMode(script, 0755));
        const QByteArray lineEnd("\n");
#endif
        QCOMPARE(runToEnd(script, {QStringLiteral("first arg"), QStringLiteral("second")}), 5);
        QCOMPARE(FileFixture::read(fx.path(QStringLiteral("my tools/args.txt"))),
                 "first arg" + lineEnd + "second" + lineEnd);
    }

    void argumentsArriveAsGiven()
    {
#ifdef Q_OS_WIN
        QSKIP("the batch file that would echo them reads quotes by rules of its own");
#else
        // A recording's name or title becomes an argument of the converter: quotes, blanks and
        // option-like words in it must reach the program as one argument, unchanged.
        QTemporaryDir dir;
        FileFixture fx(dir.path());
        const QString script = fx.file(QStringLiteral("report args.sh"),
                                       "#!/bin/sh\n"
                                       "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
        QVERIFY(FileFixture::setMode(script, 0755));
        // Quotes, a backslash before a quote, option-like words and "$(true)" would all change if
        // a shell read them on the way.
        const QStringList arguments{QStringLiteral("title=Say \"hi\" -y \"/tmp/x.mp3"),
                                    QStringLiteral("a \\\" b"), QStringLiteral("$(true)")};
        QCOMPARE(runToEnd(script, arguments), 0);
        // The file must hold each argument on its own line, byte for byte as given.
        QCOMPARE(QString::fromUtf8(FileFixture::read(fx.path(QStringLiteral("args.txt")))),
                 arguments.join(QLatin1Char('\n')) + QLatin1Char('\n'));
#endif
    }

    void programThatCannotStartFails_data()
    {
        QTest::addColumn<QString>("program");
        // Each case must throw PlatformError with a non-empty description, whether the program is
        // missing, absent from PATH, empty or a folder.
        QTest::newRow("missing program") << systemPath("/nonexistent/quillmere-converter");
        QTest::newRow("missing in PATH") << "quillmere-no-such-program";
        QTest::newRow("empty") << "";
        QTest::newRow("a folder") << QDir::toNativeSeparators(QDir::tempPath());
    }
    void programThatCannotStartFails()
    {
        QFETCH(QString, program);
        QtProcessStarter starter;
        try {
            starter.start(program, {QStringLiteral("-i"), QStringLiteral("x")});
            QFAIL("starting must fail");
        } catch (const PlatformError& e) {
            QVERIFY(!e.description().isEmpty());
        }
    }

    void killedProcessEnds()
    {
        QtProcessStarter starter;
#ifdef Q_OS_WIN
        // A command prompt waits on its input, which stays open.
        std::unique_ptr<ChildProcess> child = starter.start(QStringLiteral("cmd"), {});
#else
        std::unique_ptr<ChildProcess> child =
            starter.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
#endif
        // The spy is attached before kill so that the ended signal from the kill is counted.
        QSignalSpy ended(child.get(), &ChildProcess::ended);
        QVERIFY(child->isRunning());
        child->kill();
        // isRunning must turn false as soon as kill returns, while ended may come later through
        // the event loop, hence QTRY_COMPARE.
        QVERIFY(!child->isRunning());
        QTRY_COMPARE(ended.size(), 1);
    }

    void environmentVariables()
    {
        const ScopedVariable temp("TEMP", "/var/tmp/quillmere test");
        SystemEnvironment environment;
        QCOMPARE(environment.variable(QStringLiteral("TEMP")),
                 QStringLiteral("/var/tmp/quillmere test"));
        // An unset variable reads as an empty string.
        const ScopedVariable unset("QUILLMERE_UNSET_VARIABLE", QByteArray());
        QCOMPARE(environment.variable(QStringLiteral("QUILLMERE_UNSET_VARIABLE")), QString());
    }

    void systemTempFolder_data()
    {
        QTest::addColumn<QByteArray>("tmpdir");
        QTest::addColumn<QString>("expected");
#ifdef Q_OS_WIN
        // Windows asks TMP first; the Linux spelling for "/" would not do here.
        QTest::newRow("TMP set") << QByteArray("C:\\own temp") << "C:\\own temp";
#else
        QTest::newRow("TMPDIR set") << QByteArray("/var/tmp/own") << "/var/tmp/own";
        // With TMPDIR unset, the answer falls back to "/tmp".
        QTest::newRow("TMPDIR unset") << QByteArray() << "/tmp";
#endif
    }
    void systemTempFolder()
    {
        QFETCH(QByteArray, tmpdir);
        QFETCH(QString, expected);
#ifdef Q_OS_WIN
        const ScopedVariable variable("TMP", tmpdir);
#else
        const ScopedVariable variable("TMPDIR", tmpdir);
#endif
        QCOMPARE(SystemEnvironment().systemTempFolder(), expected);
    }

    void programFolder()
    {
        const QString folder = SystemEnvironment().programFolder();
        QCOMPARE(folder, QDir::toNativeSeparators(QCoreApplication::applicationDirPath()));
        // The program folder comes in native separators with no trailing separator.
        QVERIFY(!folder.endsWith(QDir::separator()));
    }

    // The desktop folder, or home when there is none.
    void desktopFolder()
    {
#ifdef Q_OS_WIN
        QSKIP("HOME and the XDG folders are Linux's; Windows names the desktop a known folder");
#endif
        QTemporaryDir home;
        // HOME points to a fresh empty folder. A new SystemEnvironment answers home while there is
        // no Desktop folder, then the Desktop folder once it exists.
        const ScopedVariable homeVariable("HOME", QFile::encodeName(home.path()));
        const ScopedVariable config("XDG_CONFIG_HOME",
                                    QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        QCOMPARE(SystemEnvironment().desktopFolder(), home.path());
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Desktop")));
        QCOMPARE(SystemEnvironment().desktopFolder(), home.filePath(QStringLiteral("Desktop")));
    }

    // Without HOME the home is the one the password database names for the user (its desktop
    // when it has one), never "/"; a user whose entry names no folder that is there gets none,
    // and the output folder box starts empty. Root runs the second half as "nobody", whose home
    // is "/nonexistent".
    void desktopFolderWithoutHome()
    {
#ifdef Q_OS_WIN
        QSKIP("the password list and its home folders are Linux's");
#else
        const ScopedVariable homeVariable("HOME", QByteArray());
        // The expected home comes from the password entry of the effective user; it is empty when
        // there is no entry, no folder name, or no such folder.
        const passwd* entry = ::getpwuid(::geteuid());
        QString home = entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
        if (!QFileInfo(home).isDir())
            home.clear();
        const QString desktop = QDir(home).filePath(QStringLiteral("Desktop"));
        // The expected answer is empty when there is no home, then Desktop if that folder exists,
        // otherwise the cleaned home.
        const QString expected = home.isEmpty()               ? QString()
                                 : QFileInfo(desktop).isDir() ? desktop
                                                              : QDir::cleanPath(home);
        QCOMPARE(SystemEnvironment::homeFolder(),
                 home.isEmpty() ? QString() : QDir::cleanPath(home));
        QCOMPARE(SystemEnvironment().desktopFolder(), expected);
        QVERIFY(SystemEnvironment().desktopFolder() != QLatin1String("/"));
        // Only a root run that is not already the child goes on to the second half; the child and
        // ordinary users stop here.
        if (UnprivilegedRun::inChild() || !UnprivilegedRun::asRoot())
            return;

        QVERIFY2(!home.isEmpty(), "root has a home");
        QTemporaryDir dir;
        // Mode 0755 lets the unprivileged user enter the folder the child runs in.
        QVERIFY(UnprivilegedRun::setMode(dir.path(), 0755));
        // Runs this same test function again as the unprivileged user. A non-zero exit means the
        // first half failed there, and its output becomes the failure message.
        const auto result =
            UnprivilegedRun::run(QStringLiteral("desktopFolderWithoutHome"), dir.path());
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        const passwd* nobody = ::getpwuid(UnprivilegedRun::userId());
        // The premise is checked: the unprivileged user must have no entry or no home folder, so
        // the child really took the no-home path.
        QVERIFY2(!nobody || !QFileInfo(QFile::decodeName(nobody->pw_dir)).isDir(),
                 "the unprivileged user was meant to have no home");
#endif
    }
};

QTEST_GUILESS_MAIN(TestPlatformAdapters)
#include "tst_platformadapters.moc"
