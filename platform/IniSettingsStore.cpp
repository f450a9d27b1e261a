#include "IniSettingsStore.h"

#include "PlatformError.h"
#include <QStandardPaths>

IniSettingsStore::IniSettingsStore(const QString& filePath, const QString& section)
    : m_settings(filePath, QSettings::IniFormat), m_section(section)
{}

QString IniSettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Pellwick.ini");
}

// Keys keep the spelling they were first written with and match in any letter case.
QString IniSettingsStore::storedKey(const QString& key) const
{
    m_settings.beginGroup(m_section);
    const QStringList keys = m_settings.childKeys();
    m_settings.endGroup();
    for (const QString& existing : keys) {
        if (existing.compare(key, Qt::CaseInsensitive) == 0)
            return existing;
    }
    return key;
}

std::optional<QString> IniSettingsStore::value(const QString& key) const
{
    // Another copy of the program may have written since: read what is on disk.
    m_settings.sync();
    const QString name = m_section + QLatin1Char('/') + storedKey(key);
    if (!m_settings.contains(name))
        return std::nullopt;
    return m_settings.value(name).toString();
}

void IniSettingsStore::setValue(const QString& key, const QString& text)
{
    m_settings.sync();
    m_settings.setValue(m_section + QLatin1Char('/') + storedKey(key), text);
    m_settings.sync();
    if (m_settings.status() != QSettings::NoError)
        throw PlatformError(QStringLiteral("Permission denied"), PlatformError::PermissionDenied);
}
