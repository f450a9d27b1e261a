/*
 * Answers environment questions from the running system, giving folders in native separators.
 */
#include "SystemEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString SystemEnvironment::variable(const QString& name) const
{
    return qEnvironmentVariable(name.toLocal8Bit().constData());
}

QString SystemEnvironment::programFolder() const
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString SystemEnvironment::desktopFolder() const
{
    // The desktop when it exists as a folder, else the home folder, else empty.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return QDir::toNativeSeparators(desktop);
    const QString home = QDir::homePath();
    return QFileInfo(home).isDir() ? QDir::toNativeSeparators(home) : QString();
}

QString SystemEnvironment::systemTempFolder() const
{
    // TMPDIR when it is set and not empty, else /tmp, returned without separator conversion.
    const QString tmpdir = qEnvironmentVariable("TMPDIR");
    return tmpdir.isEmpty() ? QStringLiteral("/tmp") : tmpdir;
}
