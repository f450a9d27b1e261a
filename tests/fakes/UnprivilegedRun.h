#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
// Windows keeps rights in access lists rather than modes, and wine, which runs the Windows tests
// here, does not enforce them: a test function that needs another user's rights starts with
// QUILLMERE_NEEDS_UNPRIVILEGED_RUN(), and what follows it only has to compile.
#define QUILLMERE_NEEDS_UNPRIVILEGED_RUN()                                                         \
    QSKIP("needs a user without rights; the Windows tests run under wine, which grants them all")

class UnprivilegedRun
{
public:
    struct Result
    {
        int exitCode = -1;
        QString output;
    };
    static bool inChild() { return false; }
    static QString childFolder() { return {}; }
    static bool asRoot() { return false; }
    static bool giveAway(const QString&) { return false; }
    static bool setMode(const QString&, int) { return false; }
    static Result runInFreshFolder(const QString&) { return {}; }
    static Result run(const QString&, const QString&) { return {}; }
};
#else
#define QUILLMERE_NEEDS_UNPRIVILEGED_RUN()                                                         \
    do {                                                                                           \
    } while (false)

// Runs one test function of the running test program again as the unprivileged user "nobody",
// so that permission failures show although the suite runs as root. The parent prepares a folder
// and hands it over through an environment variable; the child sees that variable and does the
// restricted half of the function. Run by an ordinary user, the child simply runs as that user.
class UnprivilegedRun
{
public:
    struct Result
    {
        int exitCode = -1;
        QString output;
    };

    static constexpr const char* FolderVariable = "QUILLMERE_UNPRIVILEGED_FOLDER";

    static bool inChild() { return qEnvironmentVariableIsSet(FolderVariable); }
    static QString childFolder() { return qEnvironmentVariable(FolderVariable); }
    static bool asRoot() { return ::geteuid() == 0; }

    // The user that a root run hands the work to (65534 where "nobody" is not in the user list).
    static uid_t userId()
    {
        if (!asRoot())
            return ::geteuid();
        const passwd* entry = ::getpwnam("nobody");
        return entry ? entry->pw_uid : 65534;
    }
    static gid_t groupId()
    {
        if (!asRoot())
            return ::getegid();
        const passwd* entry = ::getpwnam("nobody");
        return entry ? entry->pw_gid : 65534;
    }

    // Makes a path the unprivileged user's own (only root can give it away).
    static bool giveAway(const QString& path)
    {
        if (!asRoot())
            return true;
        return ::chown(QFile::encodeName(path).constData(), userId(), groupId()) == 0;
    }

    static bool setMode(const QString& path, mode_t mode)
    {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    }

    // Runs `function` again in the child, with a fresh folder of its own to hand over.
    static Result runInFreshFolder(const QString& function)
    {
        QTemporaryDir handOver;
        if (!handOver.isValid() || !setMode(handOver.path(), 0755))
            return {-1, QStringLiteral("could not prepare a folder for the unprivileged user")};
        return run(function, handOver.path());
    }

    // Runs `function` of this program in the child. The program is copied into `folder` first,
    // since the build tree may lie where the unprivileged user cannot reach it; `folder` itself
    // must be reachable (mode 0755 or so).
    static Result run(const QString& function, const QString& folder)
    {
        Result result;
        const QString program = QDir(folder).filePath(QStringLiteral("unprivileged-test"));
        QFile::remove(program);
        if (!QFile::copy(QCoreApplication::applicationFilePath(), program) ||
            !setMode(program, 0755)) {
            result.output = QStringLiteral("could not copy the test program to ") + program;
            return result;
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(FolderVariable), folder);
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(folder);
        child.setProcessChannelMode(QProcess::MergedChannels);
        if (asRoot()) {
            child.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=%1").arg(userId()),
                                                    QStringLiteral("--regid=%1").arg(groupId()),
                                                    QStringLiteral("--clear-groups"),
                                                    QStringLiteral("--"), program, function});
        } else {
            child.start(program, {function});
        }
        if (!child.waitForFinished(120000)) {
            child.kill();
            child.waitForFinished();
            result.output = QStringLiteral("the child did not end: ") + child.errorString();
        } else {
            result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        }
        result.output += QString::fromLocal8Bit(child.readAll());
        QFile::remove(program);
        return result;
    }
};
#endif
