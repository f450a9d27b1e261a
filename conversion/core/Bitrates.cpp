#include "Bitrates.h"

#include <QLocale>

QStringList Bitrates::entries()
{
    static const int kbps[] = {320, 256, 224, 192, 160, 144, 128, 112, 96,
                               80,  64,  56,  48,  40,  32,  24,  16,  8};
    QStringList result;
    for (const int value : kbps)
        result << QString::number(value) + QLatin1Char(' ') + unit;
    return result;
}

double Bitrates::leadingNumber(const QString& text)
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

QString Bitrates::asArgument(double kbps)
{
    return QLocale::c().toString(kbps, 'f', QLocale::FloatingPointShortest);
}
