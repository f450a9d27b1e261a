/*
 * Stores and reads the bitrate box's text. GetBitrate turns a text into the converter's
 * kilobits-per-second argument, with each check and step numbered for failure reports.
 */
#include "BitrateChoice.h"

#include "Bitrates.h"
#include "NumberedSteps.h"
#include "ProcedurePaths.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include <QComboBox>

BitrateChoice::BitrateChoice(QComboBox& combo, Settings& settings, ErrorReport& report)
    : m_combo(combo), m_settings(settings), m_report(report)
{}

void BitrateChoice::saveChoice()
{
    m_settings.writeQuietly(SettingsKeys::kbps, m_combo.currentText());
}

QString BitrateChoice::GetBitrate(const QString& text) const
{
    NumberedSteps steps(m_report, ProcedurePaths::GetBitrate);
    QString result;
    // Letter case aside, each "kbps" in the text is dropped and the number leading what is left is
    // read, so "192 kbps" leaves "192".
    if (steps.test(100, [&] { return text.contains(Bitrates::unit, Qt::CaseInsensitive); })) {
        steps.step(102, [&] {
            QString rest = text;
            rest.remove(Bitrates::unit, Qt::CaseInsensitive);
            // Fixed notation: the converter reads "100000", not "1e+05".
            result = Bitrates::asArgument(Bitrates::leadingNumber(rest.trimmed()));
        });
    } else {
        // Any text without the unit falls back here, even a bare number such as "160".
        steps.step(104, [&] { result = QStringLiteral("128"); });
    }
    return result;
}

QString BitrateChoice::currentBitrate() const
{
    return GetBitrate(m_combo.currentText());
}
