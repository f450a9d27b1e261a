#pragma once

#include "SettingsStore.h"
#include <QSettings>

// The per-user settings store: an INI file whose group is the program's section.
class IniSettingsStore : public SettingsStore
{
public:
    IniSettingsStore(const QString& filePath, const QString& section);

    // $XDG_CONFIG_HOME/Pellwick.ini (by default ~/.config/Pellwick.ini).
    static QString defaultFilePath();

    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& text) override;

private:
    QString storedKey(const QString& key) const;

    mutable QSettings m_settings;
    QString m_section;
};
