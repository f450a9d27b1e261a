#pragma once

#include "SettingsStore.h"

// The per-user settings store on Windows: the values of one key below HKEY_CURRENT_USER.
class RegistrySettingsStore : public SettingsStore
{
public:
    // `application` is the key below HKEY_CURRENT_USER\Software; `section` the key below it.
    RegistrySettingsStore(const QString& application, const QString& section);

    // The whole key path, for messages and the README.
    QString location() const;

    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& text) override;

private:
    QString m_root;
    QString m_section;
};
