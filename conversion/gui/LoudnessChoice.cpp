#include "LoudnessChoice.h"

#include "PlatformError.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include <QCheckBox>

LoudnessChoice::LoudnessChoice(QCheckBox& box, Settings& settings)
    : m_box(box), m_settings(settings)
{}

QString LoudnessChoice::caption()
{
    return tr("Even out loudness");
}

void LoudnessChoice::restore()
{
    m_box.setChecked(false);
    // A store that cannot be read (the start-up has said so already) or a value that is neither
    // a truth nor a number leaves the box off: the next click stores one that is.
    try {
        const QString stored = m_settings.Read(SettingsKeys::EvenLoudness, QString()).trimmed();
        if (stored.isEmpty())
            m_settings.writeQuietly(SettingsKeys::EvenLoudness, Settings::truthText(false));
        else
            m_box.setChecked(Settings::toTruth(stored));
    } catch (const PlatformError&) {
    }
}

void LoudnessChoice::saveChoice()
{
    m_settings.writeQuietly(SettingsKeys::EvenLoudness, Settings::truthText(m_box.isChecked()));
}
