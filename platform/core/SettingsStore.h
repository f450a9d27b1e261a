#pragma once

#include <optional>
#include <QString>

// Text values of the program's own section. Keys are compared without regard to case; an absent
// key is not the same as an empty value; a write is on disk when it returns or throws.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<QString> value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QString& text) = 0;
};
