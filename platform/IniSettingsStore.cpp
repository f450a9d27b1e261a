#include "IniSettingsStore.h"

#include "PlatformError.h"
#include <QSettings>
#include <QStandardPaths>

// Each call works with QSettings objects of its own: an object keeps the first trouble it met
// for good, so a long-lived one would report every write after a single failure as failed.

IniSettingsStore::IniSettingsStore(const QString& filePath, const QString& section)
    : m_filePath(filePath), m_section(section)
{}

QString IniSettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Pellwick.ini");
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
    throw PlatformError(QStringLiteral("Permission denied"), PlatformError::PermissionDenied);
}
