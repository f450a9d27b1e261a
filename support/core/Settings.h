#pragma once

#include <QString>

class SettingsStore;

// Read and Write over the settings store, and the readers' text conventions.
class Settings
{
public:
    explicit Settings(SettingsStore& store);

    QString Read(const QString& key, const QString& defaultValue) const;
    bool contains(const QString& key) const;
    // Throws PlatformError when the store cannot be written.
    void Write(const QString& key, const QString& text);
    // For handlers without an error report: a failed write is logged, and the window keeps its
    // state. Returns whether the value reached the store.
    bool writeQuietly(const QString& key, const QString& text) noexcept;

    static QString truthText(bool value);
    // "True"/"False" in any case, or a number (0 false); anything else throws a type mismatch.
    static bool toTruth(const QString& text);
    static double toNumber(const QString& text);

private:
    SettingsStore& m_store;
};
