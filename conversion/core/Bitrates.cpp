/*
 * Builds the offered bitrate list from the MPEG-1 and MPEG-2 layer III tables. It reads and writes
 * bitrate numbers through the C locale, so neither depends on the user's decimal separator.
 */
#include "Bitrates.h"

#include "Mp3FrameHeader.h"
#include <algorithm>
#include <functional>
#include <QLocale>

QStringList Bitrates::entries()
{
    // Every bitrate an MP3 can have at some sample rate.
    QList<int> kbps = Mp3FrameHeader::bitrates(Mp3FrameHeader::Version::Mpeg1) +
                      Mp3FrameHeader::bitrates(Mp3FrameHeader::Version::Mpeg2);
    // Sorting highest first puts equal values side by side, so std::unique, which drops only
    // adjacent repeats, removes each bitrate the two versions share.
    std::sort(kbps.begin(), kbps.end(), std::greater<int>());
    kbps.erase(std::unique(kbps.begin(), kbps.end()), kbps.end());
    QStringList result;
    for (const int value : kbps)
        result << QString::number(value) + QLatin1Char(' ') + unit;
    return result;
}

double Bitrates::leadingNumber(const QString& text)
{
    QString digits;
    bool point = false;
    // "12 8.5kbps" collects "128.5" and gives 128.5; "abc", "" and "." give an unreadable number
    // and so 0.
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

QString Bitrates::asArgument(double kbps)
{
    // The 'f' format with shortest precision writes 128.0 as "128" and 0.1 as "0.1", with no
    // exponent.
    return QLocale::c().toString(kbps, 'f', QLocale::FloatingPointShortest);
}
