#include "AudioInspection.h"

#include "AmrFrames.h"
#include "Mp3FrameHeader.h"
#include <QFile>
#include <QTest>

namespace AudioInspection {

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    const QByteArray data = readAll(path);
    AmrFacts facts;
    const auto band = AmrFrames::bandOf(data);
    if (!band)
        return facts;
    facts.wideband = *band == AmrFrames::Band::Wide;
    qsizetype at = AmrFrames::magic(*band).size();
    while (at < data.size()) {
        const int type = AmrFrames::frameType(data[at]);
        const int bytes = AmrFrames::frameBytes(*band, type);
        if (bytes == 0 || at + bytes > data.size())
            break; // a frame of a reserved type, or one cut short, is no frame
        at += bytes;
        ++facts.frames;
        const AmrFrames::Kind kind = AmrFrames::kind(*band, type);
        if (kind == AmrFrames::Kind::ComfortNoise || kind == AmrFrames::Kind::NoData) {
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
    qsizetype at = Mp3FrameHeader::afterId3v2Tag(data);
    bool first = true;
    int samplesPerFrame = 0;
    while (at < data.size()) {
        if (data.size() - at == 128 && data.mid(at, 3) == "TAG")
            break; // an ID3v1 tag at the very end
        const auto header = Mp3FrameHeader::read(data, at);
        if (!header) {
            facts.problem =
                QStringLiteral("no frame header at byte %1 of %2").arg(at).arg(data.size());
            return facts;
        }
        if (at + header->length() > data.size()) {
            facts.problem = QStringLiteral("the frame at byte %1 is cut short").arg(at);
            return facts;
        }
        if (facts.sampleRate != 0 && header->sampleRate() != facts.sampleRate) {
            facts.problem = QStringLiteral("the sample rate changes at byte %1").arg(at);
            return facts;
        }
        facts.sampleRate = header->sampleRate();
        facts.versions.insert(header->version());
        samplesPerFrame = header->samples();
        if (first && header->isInformationFrame(data, at)) {
            const qsizetype tagAt = at + header->informationTagOffset();
            facts.hasInformationFrame = true;
            const quint32 flags = bigEndian(data, tagAt + 4, 4);
            qsizetype lame = tagAt + 8;
            lame += (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) +
                    (flags & 8 ? 4 : 0);
            // The encoder's tag keeps the delay and the padding in 12 bits each.
            if (lame + 24 <= at + header->length()) {
                const quint32 delayAndPadding = bigEndian(data, lame + 21, 3);
                facts.encoderDelay = int(delayAndPadding >> 12);
                facts.padding = int(delayAndPadding & 0xfff);
            }
        } else {
            ++facts.audioFrames;
            facts.audioKbps.insert(header->kbps());
        }
        first = false;
        at += header->length();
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

void checkSpeechMp3(const QString& mp3, const QString& recording, int kbps)
{
    const AmrFacts amr = inspectAmr(recording);
    QVERIFY2(amr.valid && amr.frames > 0, qPrintable(recording));
    const Mp3Facts facts = inspectMp3(mp3);
    QVERIFY2(facts.problem.isEmpty(), qPrintable(mp3 + ": " + facts.problem));
    const bool mpeg1 = kbps > 160;
    QCOMPARE(facts.versions, QSet<Mp3FrameHeader::Version>{mpeg1 ? Mp3FrameHeader::Version::Mpeg1
                                                                 : Mp3FrameHeader::Version::Mpeg2});
    QCOMPARE(facts.sampleRate, mpeg1 ? 32000 : 16000);
    QCOMPARE(facts.audioKbps, QSet<int>{kbps});
    QVERIFY2(qAbs(facts.seconds - amr.seconds()) <= 0.2,
             qPrintable(QStringLiteral("%1 s of MP3 for %2 s of recording")
                            .arg(facts.seconds)
                            .arg(amr.seconds())));
}

} // namespace AudioInspection
