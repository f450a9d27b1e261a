/*
 * Reads AMR recordings and MP3 files directly, so tests can check a conversion's output against
 * its source. inspectAmr walks the frames after the band's magic, counting all frames and the
 * silent ones. inspectMp3 hands the file to the program's own MP3 reader. checkSpeechMp3 uses
 * both: it checks the MP3's version, rate and bitrate against the requested kbps, and its length
 * against the recording's.
 */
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

} // namespace

AmrFacts inspectAmr(const QString& path)
{
    const QByteArray data = readAll(path);
    AmrFacts facts;
    const auto band = AmrFrames::bandOf(data);
    // Without a recognised band the facts stay invalid, with every count at zero.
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
            // A speech frame restarts the trailing count. For speech, SID, NO_DATA, speech, SID,
            // it ends at 1.
            facts.trailingSilence = 0;
        }
    }
    // Valid once the band is known, even when the walk stopped at a bad frame. Only the whole
    // frames before that frame are counted.
    facts.valid = true;
    return facts;
}

Mp3Facts inspectMp3(const QString& path)
{
    return Mp3Audio::read(path);
}

void checkSpeechMp3(const QString& mp3, const QString& recording, int kbps)
{
    const AmrFacts amr = inspectAmr(recording);
    QVERIFY2(amr.valid && amr.frames > 0, qPrintable(recording));
    const Mp3Facts facts = inspectMp3(mp3);
    QVERIFY2(facts.problem.isEmpty(), qPrintable(mp3 + ": " + facts.problem));
    // 192 kbps expects MPEG-1 at 32 kHz; 128 kbps expects MPEG-2 at 16 kHz.
    const bool mpeg1 = kbps > 160;
    QCOMPARE(facts.versions, QSet<Mp3FrameHeader::Version>{mpeg1 ? Mp3FrameHeader::Version::Mpeg1
                                                                 : Mp3FrameHeader::Version::Mpeg2});
    QCOMPARE(facts.sampleRate, mpeg1 ? 32000 : 16000);
    QCOMPARE(facts.audioKbps, QSet<int>{kbps});
    // For 1000 frames of 20 ms, the recording lasts 20 s, so the MP3 must last between 19.8 and
    // 20.2 s.
    QVERIFY2(qAbs(facts.seconds - amr.seconds()) <= 0.2,
             qPrintable(QStringLiteral("%1 s of MP3 for %2 s of recording")
                            .arg(facts.seconds)
                            .arg(amr.seconds())));
}

} // namespace AudioInspection
