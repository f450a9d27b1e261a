#include "AudioInspection.h"

#include <optional>
#include <QFile>

namespace AudioInspection {

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Header
{
    int sampleRate = 0;
    int kbps = 0;
    int length = 0;
    int samples = 0;
    int sideInfo = 0;
};

std::optional<Header> headerAt(const QByteArray& data, qsizetype at)
{
    if (at + 4 > data.size())
        return std::nullopt;
    const auto b = [&](int i) { return static_cast<uchar>(data[at + i]); };
    if (b(0) != 0xff || (b(1) & 0xe0) != 0xe0)
        return std::nullopt;
    const int version = (b(1) >> 3) & 3;
    const int layer = (b(1) >> 1) & 3;
    const int bitrateIndex = b(2) >> 4;
    const int rateIndex = (b(2) >> 2) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static constexpr int v1[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    static constexpr int v2[] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    static constexpr int rates[] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    Header h;
    h.sampleRate = rates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    h.kbps = mpeg1 ? v1[bitrateIndex] : v2[bitrateIndex];
    h.length = (mpeg1 ? 144000 : 72000) * h.kbps / h.sampleRate + ((b(2) >> 1) & 1);
    h.samples = mpeg1 ? 1152 : 576;
    const bool mono = (b(3) >> 6) == 3;
    h.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return h;
}

quint32 bigEndian(const QByteArray& data, qsizetype at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<uchar>(data.at(at + i));
    return value;
}

} // namespace

AmrFacts inspectAmr(const QString& path)
{
    static constexpr int narrow[] = {12, 13, 15, 17, 19, 20, 26, 31, 5, 0, 0, 0, 0, 0, 0, 0};
    static constexpr int wide[] = {17, 23, 32, 36, 40, 46, 50, 58, 60, 5, 0, 0, 0, 0, 0, 0};
    const QByteArray data = readAll(path);
    AmrFacts facts;
    qsizetype at = 0;
    if (data.startsWith("#!AMR-WB\n")) {
        facts.wideband = true;
        at = 9;
    } else if (data.startsWith("#!AMR\n")) {
        at = 6;
    } else {
        return facts;
    }
    const int* sizes = facts.wideband ? wide : narrow;
    const int comfortNoise = facts.wideband ? 9 : 8;
    constexpr int noData = 15;
    while (at < data.size()) {
        const int type = (static_cast<uchar>(data[at]) >> 3) & 15;
        if (at + 1 + sizes[type] > data.size())
            break; // a frame cut short is no frame
        at += 1 + sizes[type];
        ++facts.frames;
        if (type == comfortNoise || type == noData) {
            ++facts.silenceFrames;
            ++facts.trailingSilence;
        } else {
            facts.trailingSilence = 0;
        }
    }
    facts.valid = true;
    return facts;
}

Mp3Facts inspectMp3(const QString& path)
{
    const QByteArray data = readAll(path);
    Mp3Facts facts;
    if (data.isEmpty()) {
        facts.problem = QStringLiteral("no file or an empty one");
        return facts;
    }
    qsizetype at = 0;
    if (data.startsWith("ID3") && data.size() >= 10) {
        qsizetype size = 0;
        for (int i = 6; i < 10; ++i)
            size = (size << 7) | (static_cast<uchar>(data[i]) & 0x7f);
        at = 10 + size + ((static_cast<uchar>(data[5]) & 0x10) ? 10 : 0);
    }
    bool first = true;
    int samplesPerFrame = 0;
    while (at < data.size()) {
        if (data.size() - at == 128 && data.mid(at, 3) == "TAG")
            break; // an ID3v1 tag at the very end
        const auto header = headerAt(data, at);
        if (!header) {
            facts.problem =
                QStringLiteral("no frame header at byte %1 of %2").arg(at).arg(data.size());
            return facts;
        }
        if (at + header->length > data.size()) {
            facts.problem = QStringLiteral("the frame at byte %1 is cut short").arg(at);
            return facts;
        }
        if (facts.sampleRate != 0 && header->sampleRate != facts.sampleRate) {
            facts.problem = QStringLiteral("the sample rate changes at byte %1").arg(at);
            return facts;
        }
        facts.sampleRate = header->sampleRate;
        samplesPerFrame = header->samples;
        const qsizetype tagAt = at + 4 + header->sideInfo;
        const QByteArray tag = data.mid(tagAt, 4);
        if (first && (tag == "Info" || tag == "Xing")) {
            facts.hasInformationFrame = true;
            const quint32 flags = bigEndian(data, tagAt + 4, 4);
            qsizetype lame = tagAt + 8;
            lame += (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) +
                    (flags & 8 ? 4 : 0);
            // The encoder's tag keeps the delay and the padding in 12 bits each.
            if (lame + 24 <= at + header->length) {
                const quint32 delayAndPadding = bigEndian(data, lame + 21, 3);
                facts.encoderDelay = int(delayAndPadding >> 12);
                facts.padding = int(delayAndPadding & 0xfff);
            }
        } else {
            ++facts.audioFrames;
            facts.audioKbps.insert(header->kbps);
        }
        first = false;
        at += header->length;
    }
    if (facts.sampleRate == 0) {
        facts.problem = QStringLiteral("no frames");
        return facts;
    }
    facts.seconds =
        double(facts.audioFrames * samplesPerFrame - facts.encoderDelay - facts.padding) /
        facts.sampleRate;
    return facts;
}

} // namespace AudioInspection
