#include "RegistrySettingsStore.h"

#include "PlatformError.h"
#include <QSettings>

// Registry value names match in any letter case by themselves, as the store promises. Each call
// uses a QSettings object of its own, whose status then tells about that call alone.

RegistrySettingsStore::RegistrySettingsStore(const QString& application, const QString& section)
    : m_root(QStringLiteral("HKEY_CURRENT_USER\\Software\\") + application), m_section(section)
{}

QString RegistrySettingsStore::location() const
{
    return m_root + QLatin1Char('\\') + m_section;
}

std::optional<QString> RegistrySettingsStore::value(const QString& key) const
{
    QSettings settings(m_root, QSettings::NativeFormat);
    settings.beginGroup(m_section);
    if (!settings.contains(key))
        return std::nullopt;
    return settings.value(key).toString();
}

void RegistrySettingsStore::setValue(const QString& key, const QString& text)
{
    QSettings settings(m_root, QSettings::NativeFormat);
    settings.beginGroup(m_section);
    settings.setValue(key, text);
    // The registry writes at once; sync only collects the status of that write.
    settings.sync();
    if (settings.status() == QSettings::AccessError)
        throw PlatformError(QStringLiteral("Cannot write the setting %1 in the registry at %2")
                                .arg(key, location()),
                            PlatformError::PermissionDenied);
}
