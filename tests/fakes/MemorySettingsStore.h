/*
 * Keeps settings in a map keyed by the lower-cased key; each entry holds the first spelling
 * written and the text. setValue is the path the code under test uses: it records writes and can
 * be refused. set and contains let a test seed and inspect entries without touching writes or
 * failWrites.
 */
#pragma once

#include "PlatformError.h"
#include "SettingsStore.h"
#include <QList>
#include <QMap>
#include <QPair>

// An in-memory store with case-blind keys that records the order of writes and can refuse them.
class MemorySettingsStore : public SettingsStore
{
public:
    std::optional<QString> value(const QString& key) const override
    {
        const auto it = m_values.constFind(key.toLower());
        if (it == m_values.constEnd())
            return std::nullopt;
        return it->second;
    }

    void setValue(const QString& key, const QString& text) override
    {
        // A refused write throws before it is recorded or stored.
        if (failWrites)
            throw PlatformError(QStringLiteral("Permission denied"),
                                PlatformError::PermissionDenied);
        writes << qMakePair(key, text);
        const QString lower = key.toLower();
        // Keeps an existing entry's spelling: setValue("Path", "a") then setValue("PATH", "b")
        // stores ("Path", "b") under "path", while writes lists both spellings.
        const QString spelling = m_values.contains(lower) ? m_values[lower].first : key;
        m_values[lower] = qMakePair(spelling, text);
    }

    // Unlike setValue, replaces the stored spelling with this one.
    void set(const QString& key, const QString& text) { m_values[key.toLower()] = {key, text}; }
    bool contains(const QString& key) const { return m_values.contains(key.toLower()); }
    QStringList writtenKeys() const
    {
        QStringList keys;
        for (const auto& write : writes)
            keys << write.first;
        return keys;
    }

    QList<QPair<QString, QString>> writes;
    bool failWrites = false;

private:
    QMap<QString, QPair<QString, QString>> m_values;
};
