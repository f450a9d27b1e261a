#include "IniSettingsStore.h"

#include "FileSystem.h"
#include "PlatformError.h"
#include "SystemEnvironment.h"
#include <filesystem>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <system_error>

// Each call works with QSettings objects of its own: an object keeps the first trouble it met
// for good, so a long-lived one would report every write after a single failure as failed.

namespace {

// QSettings only says that it could not: the system's reason comes from taking its steps again.
// A write makes the folder, opens the file for reading and writing, and writes the new content
// beside it before renaming it over the file.
QString writeRefusal(const QString& filePath)
{
    const QFileInfo info(filePath);
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        std::error_code error;
        std::filesystem::create_directories(FileSystem::nativePath(folder), error);
        if (error)
            return QString::fromLocal8Bit(error.message().c_str());
    }
    if (info.exists()) {
        QFile file(filePath);
        if (!file.open(QIODevice::ReadWrite))
            return file.errorString();
    }
    QTemporaryFile beside(QDir(folder).filePath(info.fileName() + QStringLiteral(".XXXXXX")));
    if (!beside.open())
        return beside.errorString();
    return QString();
}

// Why the settings file cannot be read, in the system's words; empty when it can.
QString readRefusal(const QString& filePath)
{
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) ? QString() : file.errorString();
}

PlatformError settingsFileError(const QString& what, const QString& filePath, const QString& reason)
{
    QString description = what + QDir::toNativeSeparators(filePath);
    if (!reason.isEmpty())
        description += QStringLiteral(": ") + reason;
    return PlatformError(description, PlatformError::PermissionDenied);
}

} // namespace

IniSettingsStore::IniSettingsStore(const QString& filePath, const QString& section)
    : m_filePath(filePath), m_section(section)
{}

QString IniSettingsStore::defaultFilePath(const QString& application)
{
    const QString name = QLatin1Char('/') + application + QStringLiteral(".ini");
#ifndef Q_OS_WIN
    // Without HOME, Qt would put the file below "/"; the user's home stands in.
    if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME")) {
        const QString home = SystemEnvironment::homeFolder();
        if (!home.isEmpty())
            return home + QStringLiteral("/.config") + name;
    }
#endif
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + name;
}

// Keys keep the spelling they were first written with and match in any letter case.
QString IniSettingsStore::storedName(QSettings& settings, const QString& key) const
{
    settings.beginGroup(m_section);
    const QStringList keys = settings.childKeys();
    settings.endGroup();
    for (const QString& existing : keys) {
        if (existing.compare(key, Qt::CaseInsensitive) == 0)
            return m_section + QLatin1Char('/') + existing;
    }
    return m_section + QLatin1Char('/') + key;
}

std::optional<QString> IniSettingsStore::value(const QString& key) const
{
    QSettings settings(m_filePath, QSettings::IniFormat);
    // Another copy of the program may have written since: read what is on disk.
    settings.sync();
    // A file that is there but cannot be read is no empty store. (QSettings also says so when an
    // earlier write it could not make is still pending; the file itself then reads well.)
    if (settings.status() == QSettings::AccessError && QFileInfo::exists(m_filePath)) {
        const QString reason = readRefusal(m_filePath);
        if (!reason.isEmpty())
            throw settingsFileError(QStringLiteral("Cannot read the settings file "), m_filePath,
                                    reason);
    }
    const QString name = storedName(settings, key);
    if (!settings.contains(name))
        return std::nullopt;
    return settings.value(name).toString();
}

void IniSettingsStore::setValue(const QString& key, const QString& text)
{
    QSettings reader(m_filePath, QSettings::IniFormat);
    reader.sync();
    const QString name = storedName(reader, key);
    const std::optional<QVariant> before =
        reader.contains(name) ? std::optional<QVariant>(reader.value(name)) : std::nullopt;

    // A fresh object, so that its status tells about this write alone and not about a
    // hand-edited file that the reader could only partly parse.
    QSettings writer(m_filePath, QSettings::IniFormat);
    writer.setValue(name, text);
    writer.sync();
    if (writer.status() != QSettings::AccessError)
        return;
    // Not written: reads go on answering what the file holds.
    if (before)
        writer.setValue(name, *before);
    else
        writer.remove(name);
    throw settingsFileError(QStringLiteral("Cannot write the settings file "), m_filePath,
                            writeRefusal(m_filePath));
}
