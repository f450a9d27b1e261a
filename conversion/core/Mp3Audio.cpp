#include "Mp3Audio.h"

#include <optional>
#include <QByteArray>
#include <QFile>

namespace Mp3Audio {

namespace {

struct Frame
{
    qsizetype length = 0;
    qsizetype infoTagAt = 0; // where an information frame keeps its tag
    int kbps = 0;
};

// The layer III frame header at `at`, if a valid one is there.
std::optional<Frame> frameAt(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at + 4 > data.size())
        return std::nullopt;
    const auto byte = [&](qsizetype i) { return static_cast<uchar>(data[at + i]); };
    if (byte(0) != 0xff || (byte(1) & 0xe0) != 0xe0)
        return std::nullopt;
    const int version = (byte(1) >> 3) & 3; // 0 MPEG 2.5, 1 reserved, 2 MPEG 2, 3 MPEG 1
    const int layer = (byte(1) >> 1) & 3;   // 1 is layer III
    const int bitrateIndex = byte(2) >> 4;
    const int rateIndex = (byte(2) >> 2) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static constexpr int mpeg1Kbps[] = {0,   32,  40,  48,  56,  64,  80, 96,
                                        112, 128, 160, 192, 224, 256, 320};
    static constexpr int lowRateKbps[] = {0,  8,  16, 24,  32,  40,  48, 56,
                                          64, 80, 96, 112, 128, 144, 160};
    static constexpr int mpeg1Rates[] = {44100, 48000, 32000};
    const bool mpeg1 = version == 3;
    const int sampleRate = mpeg1Rates[rateIndex] / (mpeg1 ? 1 : version == 2 ? 2 : 4);
    const int kbps = mpeg1 ? mpeg1Kbps[bitrateIndex] : lowRateKbps[bitrateIndex];
    const bool mono = (byte(3) >> 6) == 3;
    const int sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    Frame frame;
    frame.length = qsizetype(mpeg1 ? 144000 : 72000) * kbps / sampleRate + ((byte(2) >> 1) & 1);
    frame.infoTagAt = at + 4 + sideInfo;
    frame.kbps = kbps;
    return frame;
}

bool isInformationFrame(const QByteArray& data, const Frame& frame)
{
    const QByteArray tag = data.mid(frame.infoTagAt, 4);
    return tag == "Xing" || tag == "Info";
}

} // namespace

bool holdsAudio(const QString& path)
{
    return audioKbps(path).has_value();
}

std::optional<int> audioKbps(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    qint64 start = 0;
    const QByteArray head = file.read(10);
    if (head.size() == 10 && head.startsWith("ID3")) {
        qint64 size = 0;
        for (int i = 6; i < 10; ++i)
            size = (size << 7) | (static_cast<uchar>(head[i]) & 0x7f);
        start = 10 + size + ((static_cast<uchar>(head[5]) & 0x10) ? 10 : 0);
    }
    // Two frames of the largest kind fit in this.
    if (!file.seek(start))
        return std::nullopt;
    const QByteArray data = file.read(4096);
    const auto first = frameAt(data, 0);
    if (!first)
        return std::nullopt;
    if (!isInformationFrame(data, *first))
        return first->kbps;
    const auto second = frameAt(data, first->length);
    if (!second)
        return std::nullopt;
    return second->kbps;
}

} // namespace Mp3Audio
