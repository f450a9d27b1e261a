#include "OggWavHeaders.h"

#include "ByteFields.h"
#include "ContainerTags.h"
#include "RecordingFacts.h"
#include <QFile>

namespace {

using ByteFields::littleEndian;

// A tag chunk of a WAV, an Ogg comment packet larger than this (a picture in it) is not read.
constexpr qint64 largestTags = 1 << 20;

// The packet `index` (from 0) of the stream `serial`, put together from the pages in `data`;
// empty when it does not end there.
QByteArray oggPacket(const QByteArray& data, quint64 serial, int index)
{
    QByteArray packet;
    int packets = 0;
    for (qsizetype at = 0; at + 27 <= data.size();) {
        if (data.mid(at, 4) != "OggS")
            return {};
        const int segments = uchar(data[at + 26]);
        qsizetype body = at + 27 + segments;
        if (body > data.size())
            return {};
        const bool ours = littleEndian(data, at + 14, 4) == serial;
        for (int segment = 0; segment < segments; ++segment) {
            const int lacing = uchar(data[at + 27 + segment]);
            if (ours && packets == index)
                packet += data.mid(body, lacing);
            body += lacing;
            // A lacing value below 255 ends a packet.
            if (ours && lacing < 255 && packets++ == index)
                return packet;
        }
        at = body;
    }
    return {};
}

} // namespace

namespace OggWavHeaders {

// The granule positions count in the codec's sample rate (Opus: always 48 kHz, less the samples
// its decoder skips at the start).
void readOgg(QFile& file, RecordingFacts& facts)
{
    const QByteArray first = file.read(27 + 255 + 32);
    if (first.size() < 28)
        return;
    const quint64 serial = littleEndian(first, 14, 4);
    const qsizetype packet = 27 + uchar(first[26]);
    quint64 skipped = 0;
    if (first.mid(packet, 8) == "OpusHead" && first.size() >= packet + 12) {
        facts.sampleRate = 48000;
        facts.channels = uchar(first[packet + 9]);
        skipped = littleEndian(first, packet + 10, 2);
    } else if (first.mid(packet, 7) == "\x01vorbis" && first.size() >= packet + 16) {
        facts.channels = uchar(first[packet + 11]);
        facts.sampleRate = int(littleEndian(first, packet + 12, 4));
    }
    if (file.seek(0))
        ContainerTags::readCodecComments(oggPacket(file.read(largestTags), serial, 1), facts);
    if (facts.sampleRate <= 0)
        return;
    // A page is at most 65,307 bytes.
    const qint64 tail = std::min<qint64>(file.size(), 65307 * 2);
    if (!file.seek(file.size() - tail))
        return;
    const QByteArray end = file.read(tail);
    for (qsizetype at = end.lastIndexOf("OggS"); at >= 0;
         at = at > 0 ? end.lastIndexOf("OggS", at - 1) : -1) {
        if (at + 27 > end.size() || end[at + 4] != 0 || littleEndian(end, at + 14, 4) != serial)
            continue;
        const auto granule = qint64(littleEndian(end, at + 6, 8));
        if (granule < 0) // a page on which no packet ends
            continue;
        if (quint64(granule) > skipped)
            facts.seconds = double(quint64(granule) - skipped) / facts.sampleRate;
        // A stream damaged in the middle still ends with the page that tells its length.
        facts.promisedSeconds = facts.seconds;
        return;
    }
}

void readWav(QFile& file, RecordingFacts& facts)
{
    quint64 byteRate = 0;
    for (qint64 at = 12; at + 8 <= file.size();) {
        if (!file.seek(at))
            return;
        const QByteArray header = file.read(8 + 26);
        if (header.size() < 8)
            return;
        const quint64 size = littleEndian(header, 4, 4);
        const QByteArray id = header.left(4);
        if (id == "fmt " && header.size() >= 8 + 12) {
            const quint64 format = littleEndian(header, 8, 2);
            facts.channels = int(littleEndian(header, 8 + 2, 2));
            facts.sampleRate = int(littleEndian(header, 8 + 4, 4));
            byteRate = littleEndian(header, 8 + 8, 4);
            // IEEE float, plainly or as the sub-format of an extensible one.
            facts.floatSamples = format == 3 || (format == 0xfffe && header.size() >= 8 + 26 &&
                                                 littleEndian(header, 8 + 24, 2) == 3);
        } else if (id == "data") {
            // Recorders cut off while writing leave the size unset or too large (and RF64
            // keeps it elsewhere): then the sound runs to the end of the file.
            const qint64 left = file.size() - (at + 8);
            const bool unset = size == 0 || size == 0xFFFFFFFFu;
            const qint64 bytes = unset || qint64(size) > left ? left : qint64(size);
            facts.seconds = byteRate ? double(bytes) / double(byteRate) : 0;
            // A size that was set is what was recorded, also when the file lost its end since.
            if (!unset && byteRate) {
                facts.promisedSeconds = double(size) / double(byteRate);
                facts.cutShort = qint64(size) > left;
            }
            if (unset || qint64(size) >= left)
                return;
        } else if ((id == "LIST" || id == "id3 " || id == "ID3 ") && size <= quint64(largestTags) &&
                   file.seek(at + 8)) {
            const QByteArray content = file.read(qint64(size));
            if (id == "LIST")
                ContainerTags::readRiffInfo(content, facts);
            else
                ContainerTags::readId3(content, facts);
        }
        at += 8 + qint64(size) + qint64(size & 1);
    }
}

} // namespace OggWavHeaders
