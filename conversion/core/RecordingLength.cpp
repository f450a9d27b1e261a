#include "RecordingLength.h"

#include "AmrFrames.h"
#include "AmrLength.h"
#include "Mp4Boxes.h"
#include "RecordingKind.h"
#include <QFile>
#include <QtEndian>

namespace {

quint16 le16(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 le32(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

double oggSeconds(QFile& file)
{
    // The first page holds the codec's identification header: the sample rate the granule
    // positions count in (Opus: always 48 kHz, less the samples its decoder skips at the start).
    const QByteArray first = file.read(27 + 255 + 32);
    if (first.size() < 28)
        return 0;
    const quint32 serial = le32(first, 14);
    const qsizetype packet = 27 + uchar(first[26]);
    double rate = 0;
    quint64 skipped = 0;
    if (first.mid(packet, 8) == "OpusHead" && first.size() >= packet + 12) {
        rate = 48000;
        skipped = le16(first, packet + 10);
    } else if (first.mid(packet, 7) == "\x01vorbis" && first.size() >= packet + 16) {
        rate = le32(first, packet + 12);
    }
    if (rate <= 0)
        return 0;
    // The last page of that stream ends the sound; a page is at most 65,307 bytes.
    const qint64 tail = qMin<qint64>(file.size(), 65307 * 2);
    if (!file.seek(file.size() - tail))
        return 0;
    const QByteArray end = file.read(tail);
    for (qsizetype at = end.lastIndexOf("OggS"); at >= 0; at = end.lastIndexOf("OggS", at - 1)) {
        if (at + 27 <= end.size() && end[at + 4] == 0 && le32(end, at + 14) == serial) {
            const auto granule = qFromLittleEndian<qint64>(end.constData() + at + 6);
            if (granule < 0) // a page on which no packet ends
                continue;
            return quint64(granule) > skipped ? double(quint64(granule) - skipped) / rate : 0;
        }
        if (at == 0)
            break;
    }
    return 0;
}

double wavSeconds(QFile& file)
{
    quint32 byteRate = 0;
    for (qint64 at = 12; at + 8 <= file.size();) {
        if (!file.seek(at))
            return 0;
        const QByteArray header = file.read(8 + 16);
        if (header.size() < 8)
            return 0;
        const quint32 size = le32(header, 4);
        if (header.left(4) == "fmt " && header.size() >= 8 + 12) {
            byteRate = le32(header, 8 + 8);
        } else if (header.left(4) == "data") {
            // Recorders cut off while writing leave the size unset or too large (and RF64
            // keeps it elsewhere): then the sound runs to the end of the file.
            const qint64 left = file.size() - (at + 8);
            const qint64 bytes = size == 0xFFFFFFFFu || size > left ? left : size;
            return byteRate ? double(bytes) / byteRate : 0;
        }
        at += 8 + size + (size & 1);
    }
    return 0;
}

// From the file's size and the type of its first frame, as if every frame were alike.
double amrEstimate(QFile& file)
{
    const QByteArray head = file.read(16);
    const auto band = AmrFrames::bandOf(head);
    if (!band)
        return 0;
    const qsizetype magic = AmrFrames::magic(*band).size();
    if (head.size() <= magic)
        return 0;
    const int bytes = AmrFrames::frameBytes(*band, AmrFrames::frameType(head[magic]));
    return bytes ? double(file.size() - magic) / bytes * AmrFrames::secondsPerFrame : 0;
}

double containerSeconds(const QString& path, bool estimateAmr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    switch (RecordingKind::of(file.peek(RecordingKind::headBytes)).kind()) {
    case RecordingKind::Kind::Amr:
        return estimateAmr ? amrEstimate(file) : AmrLength::seconds(path);
    case RecordingKind::Kind::Mp4:
        return Mp4Boxes(file).movieSeconds();
    case RecordingKind::Kind::Ogg:
        return oggSeconds(file);
    case RecordingKind::Kind::Wav:
        return wavSeconds(file);
    default:
        return 0;
    }
}

} // namespace

namespace RecordingLength {

double seconds(const QString& path)
{
    return containerSeconds(path, false);
}

double estimate(const QString& path)
{
    return containerSeconds(path, true);
}

} // namespace RecordingLength
