#include "SystemEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

QString SystemEnvironment::variable(const QString& name) const
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

QString SystemEnvironment::programFolder() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

namespace {

#ifndef Q_OS_WIN
// HOME, else the home the password database names for the user. Qt answers "/" for a missing
// HOME; a service or a cron job often starts without one, and the user still has a home.
QString homeOfUser()
{
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) {
        if (const passwd* entry = ::getpwuid(::geteuid()); entry && entry->pw_dir)
            home = QFile::decodeName(entry->pw_dir);
    }
    return home;
}
#endif

} // namespace

QString SystemEnvironment::homeFolder()
{
#ifdef Q_OS_WIN
    const QString home = QDir::homePath();
#else
    const QString home = homeOfUser();
#endif
    if (home.isEmpty() || !QFileInfo(home).isDir())
        return QString();
    return QDir::toNativeSeparators(QDir::cleanPath(home));
}

QString SystemEnvironment::tildeFolder()
{
#ifdef Q_OS_WIN
    const QString profile = qEnvironmentVariable("USERPROFILE");
    if (!profile.isEmpty() && QFileInfo(profile).isDir())
        return QDir::toNativeSeparators(QDir::cleanPath(profile));
#endif
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QDir::homePath());
#else
    const QString home = homeOfUser();
    return home.isEmpty() ? QDir::rootPath() : QDir::cleanPath(home);
#endif
}

QString SystemEnvironment::desktopFolder() const
{
#ifndef Q_OS_WIN
    // Qt's desktop location hangs off HOME too; without HOME, look below the home found above.
    if (qEnvironmentVariableIsEmpty("HOME")) {
        const QString home = homeFolder();
        if (home.isEmpty())
            return QString();
        const QString desktop = QDir(home).filePath(QStringLiteral("Desktop"));
        return QFileInfo(desktop).isDir() ? desktop : home;
    }
#endif
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return QDir::toNativeSeparators(desktop);
    return homeFolder();
}

QString SystemEnvironment::systemTempFolder() const
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QDir::tempPath());
#endif
    const QString tmpdir = qEnvironmentVariable("TMPDIR");
    return tmpdir.isEmpty() ? QStringLiteral("/tmp") : tmpdir;
}
