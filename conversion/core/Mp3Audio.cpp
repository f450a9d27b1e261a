/*
 * Reads an MP3 frame by frame into an Mp3Audio, skipping a leading ID3v2 tag and stopping at a
 * trailing ID3v1 tag or at the first problem. A first information frame is not counted as sound;
 * its encoder tag supplies the delay and padding that `seconds` subtracts from the frames'
 * samples.
 */
#include "Mp3Audio.h"

#include "ByteFields.h"
#include <algorithm>
#include <QByteArray>
#include <QFile>

namespace {

// The largest layer III frame: 320 kbps at 32 kHz, padded.
constexpr qsizetype largestFrame = 1441;
// Read at a time; far more than a frame.
constexpr qint64 blockBytes = 1 << 16;
constexpr qint64 id3v1Bytes = 128;

// The encoder's tag after an information frame's own fields keeps the delay and the padding
// in 12 bits each.
void readEncoderTag(const QByteArray& data, qsizetype at, const Mp3FrameHeader& header,
                    Mp3Audio& audio)
{
    const qsizetype tagAt = at + header.informationTagOffset();
    if (tagAt + 8 > data.size())
        return;
    const auto flags = ByteFields::bigEndian(data, tagAt + 4, 4);
    qsizetype lame = tagAt + 8;
    // Each flag bit set adds its optional field before the encoder's tag: 4, 4, 100 and 4 bytes,
    // so flags 0xF put it 112 bytes further on.
    lame += (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
    if (lame + 24 > at + header.length())
        return;
    // Bytes 0x24 0x00 0x0C give a delay of 0x240 = 576 and padding of 0x00C = 12.
    const auto delayAndPadding = ByteFields::bigEndian(data, lame + 21, 3);
    audio.encoderDelay = int(delayAndPadding >> 12);
    audio.padding = int(delayAndPadding & 0xfff);
}

} // namespace

Mp3Audio Mp3Audio::read(const QString& path)
{
    Mp3Audio audio;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) {
        audio.problem = QStringLiteral("no file or an empty one");
        return audio;
    }
    const qint64 size = file.size();
    qint64 position = Mp3FrameHeader::afterId3v2Tag(file.read(10));
    if (!file.seek(position)) {
        audio.problem = QStringLiteral("it ends inside its tag");
        return audio;
    }
    // `data` holds the file from `position` on, a block at a time.
    QByteArray data;
    qsizetype at = 0;
    bool first = true;
    int samplesPerFrame = 0;
    while (position + at < size) {
        // Refilling whenever less than a largest frame is left keeps each whole frame in `data`,
        // except at the end of the file.
        if (data.size() - at < largestFrame) {
            data = data.mid(at) + file.read(blockBytes);
            // `position` stays the file offset of data[0], so position + at is always the frame's
            // byte in the file.
            position += at;
            at = 0;
        }
        // Only exactly 128 bytes before the end starting with "TAG" count as that tag.
        if (size - (position + at) == id3v1Bytes && data.mid(at, 3) == "TAG")
            break; // an ID3v1 tag at the very end
        const auto header = Mp3FrameHeader::read(data, at);
        if (!header) {
            audio.problem =
                QStringLiteral("no frame header at byte %1 of %2").arg(position + at).arg(size);
            break;
        }
        if (at + header->length() > data.size()) {
            audio.problem = QStringLiteral("the frame at byte %1 is cut short").arg(position + at);
            break;
        }
        // One rate is required because `seconds` divides all samples by a single rate.
        if (audio.sampleRate != 0 && header->sampleRate() != audio.sampleRate) {
            audio.problem = QStringLiteral("the sample rate changes at byte %1").arg(position + at);
            break;
        }
        audio.sampleRate = header->sampleRate();
        audio.versions.insert(header->version());
        samplesPerFrame = header->samples();
        // Only the very first frame can be the information frame.
        if (first && header->isInformationFrame(data, at)) {
            audio.hasInformationFrame = true;
            readEncoderTag(data, at, *header, audio);
        } else {
            if (audio.audioFrames == 0)
                audio.firstKbps = header->kbps();
            ++audio.audioFrames;
            audio.audioKbps.insert(header->kbps());
        }
        first = false;
        at += header->length();
    }
    if (audio.audioFrames == 0) {
        if (audio.problem.isEmpty())
            audio.problem = QStringLiteral("no frames with sound");
        return audio;
    }
    // 100 frames of 1152 samples, less 576 and 12, give 114612 samples: about 2.6 seconds at 44100
    // Hz.
    const qint64 samples =
        qint64(audio.audioFrames) * samplesPerFrame - audio.encoderDelay - audio.padding;
    audio.seconds = double(std::max<qint64>(samples, 0)) / audio.sampleRate;
    return audio;
}
