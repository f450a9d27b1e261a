#pragma once

#include <QString>
#include <QStringList>

class ErrorReport;
class QComboBox;
class Settings;

// The bitrate box: its entries, remembering the choice, and turning its text into the number
// of kilobits per second that the converter gets.
class BitrateChoice
{
public:
    BitrateChoice(QComboBox& combo, Settings& settings, ErrorReport& report);

    // Stores the box's text as shown; a store that cannot be written leaves the box as it is.
    void saveChoice();

    // The number in a text that names "kbps" (letter case ignored), as shortest decimal text;
    // "128" for a text without the unit. Reports its own unexpected failures.
    QString GetBitrate(const QString& text) const;
    // GetBitrate of the box's current text.
    QString currentBitrate() const;

private:
    QComboBox& m_combo;
    Settings& m_settings;
    ErrorReport& m_report;
};
