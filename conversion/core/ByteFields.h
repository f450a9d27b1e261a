#pragma once

#include <QByteArray>
#include <QtGlobal>

// The whole numbers that recordings' and MP3s' headers keep in their bytes, read the one way for
// every format the program looks into.
namespace ByteFields {

// `bytes` bytes from `at`, the most significant first (ISO media boxes, MP3 and ID3 fields).
inline quint64 bigEndian(const QByteArray& data, qsizetype at, int bytes)
{
    quint64 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<uchar>(data.at(at + i));
    return value;
}

// `bytes` bytes from `at`, the least significant first (Ogg pages, WAV chunks).
inline quint64 littleEndian(const QByteArray& data, qsizetype at, int bytes)
{
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | static_cast<uchar>(data.at(at + i));
    return value;
}

// Four bytes of seven bits each, as ID3v2 keeps its sizes (so that no run of bytes in a size
// looks like the start of an MP3 frame).
inline quint32 synchsafe(const QByteArray& data, qsizetype at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 7) | (static_cast<uchar>(data.at(at + i)) & 0x7f);
    return value;
}

} // namespace ByteFields
