#pragma once

#include "SettingsStore.h"

class QSettings;

// The per-user settings store: an INI file whose group is the program's section.
class IniSettingsStore : public SettingsStore
{
public:
    IniSettingsStore(const QString& filePath, const QString& section);

    // $XDG_CONFIG_HOME/<application>.ini (by default ~/.config/Pellwick.ini).
    static QString defaultFilePath(const QString& application = QStringLiteral("Pellwick"));

    std::optional<QString> value(const QString& key) const override;
    void setValue(const QString& key, const QString& text) override;

private:
    QString storedName(QSettings& settings, const QString& key) const;

    QString m_filePath;
    QString m_section;
};
