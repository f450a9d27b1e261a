/*
 * Shifts bytes by a repeating key and back, and carries texts through their UTF-8 bytes held one
 * Latin-1 character per byte.
 */
#include "SampleScrambler.h"

QByteArray SampleScrambler::scrambleBytes(const QByteArray& bytes, const QByteArray& key)
{
    QByteArray result(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        int code = quint8(bytes[i]) + quint8(key[i % key.size()]);
        // Wrapping by 255 rather than 256 keeps results in 1 to 255: byte 200 plus key code 100
        // gives 300, stored as 45.
        if (code > 255)
            code -= 255;
        result[i] = char(code);
    }
    return result;
}

QByteArray SampleScrambler::unscrambleBytes(const QByteArray& bytes, const QByteArray& key)
{
    QByteArray result(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        int code = quint8(bytes[i]) - quint8(key[i % key.size()]);
        // Undoes that wrap: 45 minus 100 is -55, plus 255 gives 200 back.
        if (code < 1)
            code += 255;
        result[i] = char(code);
    }
    return result;
}

QString SampleScrambler::scramble(const QString& text)
{
    return QString::fromLatin1(scrambleBytes(text.toUtf8()));
}

QString SampleScrambler::unscramble(const QString& stored)
{
    return QString::fromUtf8(unscrambleBytes(stored.toLatin1()));
}
