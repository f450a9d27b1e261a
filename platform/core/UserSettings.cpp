/*
 * Picks the platform's settings store when the program is built (the registry on Windows, an INI
 * file elsewhere) and hands it to the caller to own.
 */
#include "UserSettings.h"

#ifdef Q_OS_WIN
#include "RegistrySettingsStore.h"
#else
#include "IniSettingsStore.h"
#endif

namespace UserSettings {

std::unique_ptr<SettingsStore> open(const QString& application, const QString& section)
{
#ifdef Q_OS_WIN
    return std::make_unique<RegistrySettingsStore>(application, section);
#else
    return std::make_unique<IniSettingsStore>(IniSettingsStore::defaultFilePath(application),
                                              section);
#endif
}

} // namespace UserSettings
