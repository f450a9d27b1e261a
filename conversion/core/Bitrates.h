#pragma once

#include <QString>
#include <QStringList>

// The bitrates the box offers and the lenient reading of a typed one, shared by the window and
// the command line.
class Bitrates
{
public:
    static inline const QString unit = QStringLiteral("kbps");

    // The MPEG audio layer III bitrates, highest first, each with the unit.
    static QStringList entries();

    // Reads a number the lenient way: leading digits with one optional ".", blanks between
    // them skipped, stopping at anything else; no digits at all give 0.
    static double leadingNumber(const QString& text);
    // A number of kilobits per second as the converter is given it: the shortest decimal text.
    static QString asArgument(double kbps);
};
