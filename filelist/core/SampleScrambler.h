#pragma once

#include <QByteArray>
#include <QString>

// The scrambled form in which the sample list is stored. Each byte is shifted by the code of the
// key letter at its position (the key repeating), wrapping within 1 to 255; texts are scrambled
// as their UTF-8 bytes and stored one character per byte, so any path survives the round trip.
class SampleScrambler
{
public:
    static inline const QByteArray Key = QByteArrayLiteral("marigold");

    // For bytes 1 to 255; the result is again in 1 to 255.
    static QByteArray scrambleBytes(const QByteArray& bytes, const QByteArray& key = Key);
    static QByteArray unscrambleBytes(const QByteArray& bytes, const QByteArray& key = Key);

    static QString scramble(const QString& text);
    static QString unscramble(const QString& stored);
};
