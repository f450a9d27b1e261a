/*
 * Turns the bitrate box's text into the number handed to the converter, and keeps the box's choice
 * in the settings. entries() builds the box's list from every bitrate of both MPEG versions,
 * highest first. GetBitrate() strips the unit and reads the leading number, or falls back to 128
 * when there is no unit; each branch is recorded through NumberedSteps under its procedure path.
 * currentBitrate() applies GetBitrate() to the combo's current text.
 */
#include "BitrateChoice.h"

#include "Mp3FrameHeader.h"
#include "NumberedSteps.h"
#include "ProcedurePaths.h"
#include "Settings.h"
#include "SettingsKeys.h"
#include <algorithm>
#include <functional>
#include <QComboBox>
#include <QLocale>

namespace {
const QString unit = QStringLiteral("kbps");
}

BitrateChoice::BitrateChoice(QComboBox& combo, Settings& settings, ErrorReport& report)
    : m_combo(combo), m_settings(settings), m_report(report)
{}

QStringList BitrateChoice::entries()
{
    // Every bitrate an MP3 can have at some sample rate.
    QList<int> kbps = Mp3FrameHeader::bitrates(Mp3FrameHeader::Version::Mpeg1) +
                      Mp3FrameHeader::bitrates(Mp3FrameHeader::Version::Mpeg2);
    std::sort(kbps.begin(), kbps.end(), std::greater<int>());
    // std::unique only drops neighbouring duplicates, so the sort must come first; this removes
    // the bitrates both versions share, leaving each value once.
    kbps.erase(std::unique(kbps.begin(), kbps.end()), kbps.end());
    QStringList result;
    for (const int value : kbps)
        result << QString::number(value) + QLatin1Char(' ') + unit;
    return result;
}

void BitrateChoice::saveChoice()
{
    m_settings.writeQuietly(SettingsKeys::kbps, m_combo.currentText());
}

// Skips whitespace anywhere in the text, collects digits and only the first point, and stops at
// any other character. For example, "12 8.5.3x" gives "128.5", which reads as 128.5; "abc" gives
// an empty string, which fails to parse and returns 0.
double BitrateChoice::leadingNumber(const QString& text)
{
    QString digits;
    bool point = false;
    for (const QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
            c == QLatin1Char('\r'))
            continue;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits += c;
        } else if (c == QLatin1Char('.') && !point) {
            digits += c;
            point = true;
        } else {
            break;
        }
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(digits, &ok);
    return ok ? value : 0.0;
}

QString BitrateChoice::GetBitrate(const QString& text) const
{
    NumberedSteps steps(m_report, ProcedurePaths::GetBitrate);
    QString result;
    if (steps.test(100, [&] { return text.contains(unit, Qt::CaseInsensitive); })) {
        steps.step(102, [&] {
            QString rest = text;
            rest.remove(unit, Qt::CaseInsensitive);
            const double value = leadingNumber(rest.trimmed());
            // Fixed notation: the converter reads "100000", not "1e+05".
            result = QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest);
        });
    } else {
        // Any text without the unit gets 128, whatever number it holds: "96" alone gives "128".
        steps.step(104, [&] { result = QStringLiteral("128"); });
    }
    return result;
}

QString BitrateChoice::currentBitrate() const
{
    return GetBitrate(m_combo.currentText());
}
