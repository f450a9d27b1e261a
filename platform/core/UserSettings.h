#pragma once

#include "SettingsStore.h"
#include <memory>

// Where the operating system keeps a user's program settings: the registry on Windows, an INI
// file in the configuration folder elsewhere.
namespace UserSettings {

std::unique_ptr<SettingsStore> open(const QString& application, const QString& section);

} // namespace UserSettings
