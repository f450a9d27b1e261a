#pragma once

#include <pwd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <unistd.h>

// Runs a part of the running test program again as the unprivileged user "nobody", so that a
// folder the user may not read shows as such although the suite runs as root. The program is
// copied into a folder everybody can reach first; the child finds its task in an environment
// variable. Started by an ordinary user, the child simply runs as that user.
class AsNobody
{
public:
    static constexpr const char* TaskVariable = "QUILLMERE_FILELIST_TASK";

    static bool inChild() { return qEnvironmentVariableIsSet(TaskVariable); }
    static QString task() { return qEnvironmentVariable(TaskVariable); }

    struct Result
    {
        int exitCode = -1;
        QByteArray output;
        QByteArray errors;
    };

    static Result run(const QString& task, const QString& reachableFolder)
    {
        Result result;
        const QString program = QDir(reachableFolder).filePath(QStringLiteral("filelist-child"));
        QFile::remove(program);
        if (!QFile::copy(QCoreApplication::applicationFilePath(), program) ||
            !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther |
                                                QFile::ReadGroup | QFile::ExeGroup)) {
            result.errors = "could not copy the test program";
            return result;
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QLatin1String(TaskVariable), task);
        child.setProcessEnvironment(environment);
        child.setWorkingDirectory(reachableFolder);
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            const uid_t uid = nobody ? nobody->pw_uid : 65534;
            const gid_t gid = nobody ? nobody->pw_gid : 65534;
            child.start(QStringLiteral("setpriv"),
                        {QStringLiteral("--reuid=%1").arg(uid),
                         QStringLiteral("--regid=%1").arg(gid), QStringLiteral("--clear-groups"),
                         QStringLiteral("--"), program});
        } else {
            child.start(program, {});
        }
        if (!child.waitForFinished(60000)) {
            child.kill();
            child.waitForFinished();
            result.errors = "the child did not end";
        } else if (child.exitStatus() == QProcess::NormalExit) {
            result.exitCode = child.exitCode();
        }
        result.output = child.readAllStandardOutput();
        result.errors += child.readAllStandardError();
        QFile::remove(program);
        return result;
    }
};
