/*
 * Passes reads and writes through to the settings store, adds a write that logs instead of
 * throwing, and reads stored texts as truths and numbers.
 */
#include "Settings.h"

#include "PlatformError.h"
#include "SettingsStore.h"
#include <cmath>
#include <QLoggingCategory>

Settings::Settings(SettingsStore& store) : m_store(store) {}

QString Settings::Read(const QString& key, const QString& defaultValue) const
{
    // Only an absent key gives the default; a stored empty text comes back as it is.
    return m_store.value(key).value_or(defaultValue);
}

bool Settings::contains(const QString& key) const
{
    return m_store.value(key).has_value();
}

void Settings::Write(const QString& key, const QString& text)
{
    m_store.setValue(key, text);
}

bool Settings::writeQuietly(const QString& key, const QString& text) noexcept
{
    try {
        m_store.setValue(key, text);
        return true;
    } catch (const std::exception& e) {
        qWarning("Could not store setting %s: %s", qPrintable(key), e.what());
        return false;
    }
}

QString Settings::truthText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool Settings::toTruth(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Any other text must be a number, so "2" is true, "0.0" false and "yes" throws.
    return toNumber(trimmed) != 0.0;
}

double Settings::toNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // "nan" and "inf" read as numbers here but are not numbers written as text.
    if (!ok || !std::isfinite(value))
        throw PlatformError(QStringLiteral("Type mismatch"), PlatformError::TypeMismatch);
    return value;
}
