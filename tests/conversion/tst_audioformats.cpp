/*
 * Checks that the program's AMR frame table and MP3 header reader match what the Python script
 * prints, compared line by line. It also checks that each header Mp3FrameHeader::make builds reads
 * back with the same fields. Finally it checks that AmrLength gives the same seconds for a whole
 * file and for the same bytes fed in pieces.
 */
#include "AmrFrameBytes.h"
#include "AmrFrames.h"
#include "AmrLength.h"
#include "Mp3FrameHeader.h"
#include <algorithm>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// The program's reading of AMR recordings and MP3 headers, and the scripts' own copy of it
// (scripts/audioformats.py), which the test scripts and the sample maker use.
class AudioFormatsTest : public QObject
{
    Q_OBJECT

    static QString kindName(AmrFrames::Kind kind)
    {
        // Reserved breaks out to the return after the switch, so the function returns a name on
        // every path.
        switch (kind) {
        case AmrFrames::Kind::Speech:
            return QStringLiteral("speech");
        case AmrFrames::Kind::ComfortNoise:
            return QStringLiteral("comfort-noise");
        case AmrFrames::Kind::SpeechLost:
            return QStringLiteral("speech-lost");
        case AmrFrames::Kind::NoData:
            return QStringLiteral("no-data");
        case AmrFrames::Kind::Reserved:
            break;
        }
        return QStringLiteral("reserved");
    }

    // As in kindName, Mpeg25 falls through to the final return.
    static QString versionName(Mp3FrameHeader::Version version)
    {
        switch (version) {
        case Mp3FrameHeader::Version::Mpeg1:
            return QStringLiteral("mpeg1");
        case Mp3FrameHeader::Version::Mpeg2:
            return QStringLiteral("mpeg2");
        case Mp3FrameHeader::Version::Mpeg25:
            break;
        }
        return QStringLiteral("mpeg2.5");
    }

    // The lines `python3 scripts/audioformats.py` prints, made from the program's reading.
    static QStringList programLines()
    {
        // The order matters: all narrow-band types, then all wide-band types, then the MP3
        // headers. The test compares this list with the script's lines by index.
        QStringList lines;
        for (const auto band : {AmrFrames::Band::Narrow, AmrFrames::Band::Wide}) {
            for (int type = 0; type < AmrFrames::frameTypes; ++type) {
                lines << QStringLiteral("amr %1 %2 %3 %4")
                             .arg(band == AmrFrames::Band::Wide ? "wide" : "narrow")
                             .arg(type)
                             .arg(AmrFrames::frameBytes(band, type))
                             .arg(kindName(AmrFrames::kind(band, type)));
            }
        }
        // 0xff followed by a byte from 0xe0 up gives the eleven set sync bits; the remaining
        // header bits all vary through b1 and b2.
        for (int b1 = 0xe0; b1 < 0x100; ++b1) {
            for (int b2 = 0; b2 < 0x100; ++b2) {
                for (int mode = 0; mode < 4; ++mode) {
                    // Only the top two bits of the fourth byte, the channel mode, vary. For
                    // example b1 0xfb, b2 0x90 and mode 3 give ff fb 90 c0, printed as "fb90c0".
                    QByteArray bytes(4, '\0');
                    bytes[0] = char(0xff);
                    bytes[1] = char(b1);
                    bytes[2] = char(b2);
                    bytes[3] = char(mode << 6);
                    const auto header = Mp3FrameHeader::read(bytes, 0);
                    // Combinations the reader rejects give no line; the script must leave out the
                    // same ones.
                    if (!header)
                        continue;
                    lines << QStringLiteral("mp3 %1 %2 %3 %4 %5 %6 %7 %8")
                                 .arg(QString::fromLatin1(bytes.mid(1).toHex()))
                                 .arg(versionName(header->version()))
                                 .arg(header->kbps())
                                 .arg(header->sampleRate())
                                 .arg(int(header->padded()))
                                 .arg(int(header->mono()))
                                 .arg(header->length())
                                 .arg(header->samples());
                }
            }
        }
        return lines;
    }

private slots:
    void theScriptsReadAsTheProgramDoes()
    {
#ifdef Q_OS_WIN
        // QSKIP ends the test here, so the code after it never runs on Windows.
        QSKIP("The scripts run on Linux, with Debian's python3.");
#endif
        QProcess python;
        // The interpreter and source folder come from compile-time macros.
        python.start(QStringLiteral(QUILLMERE_PYTHON3),
                     {QStringLiteral(QUILLMERE_SOURCE_DIR "/scripts/audioformats.py")});
        // Waits up to 60 s; a timeout fails with the process's error text.
        QVERIFY2(python.waitForFinished(60000), qPrintable(python.errorString()));
        QVERIFY2(python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0,
                 python.readAllStandardError().constData());
        const QStringList scripts =
            QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        const QStringList program = programLines();
        // Every valid header of each version has 14 bitrates, 3 rates, padding or none, a
        // private bit, 4 channel modes and a checksum or none.
        QCOMPARE(program.filter(QRegularExpression("^mp3 ")).size(), 3 * 14 * 3 * 2 * 2 * 4 * 2);
        // Compares the shared prefix first, so a mismatch reports the first differing line rather
        // than just a size difference.
        for (qsizetype i = 0; i < std::min(scripts.size(), program.size()); ++i)
            QCOMPARE(scripts[i], program[i]);
        QCOMPARE(scripts.size(), program.size());
    }

    void madeHeadersReadBack()
    {
        // Every listed bitrate and sample rate of every version must build a header that reads
        // back with the same values, mono and unpadded.
        for (const auto version : {Mp3FrameHeader::Version::Mpeg1, Mp3FrameHeader::Version::Mpeg2,
                                   Mp3FrameHeader::Version::Mpeg25}) {
            for (const int kbps : Mp3FrameHeader::bitrates(version)) {
                for (const int rate : Mp3FrameHeader::sampleRates(version)) {
                    const auto bytes = Mp3FrameHeader::make(version, kbps, rate);
                    QVERIFY(bytes.has_value());
                    const auto header = Mp3FrameHeader::read(*bytes, 0);
                    QVERIFY(header.has_value());
                    QCOMPARE(header->version(), version);
                    QCOMPARE(header->kbps(), kbps);
                    QCOMPARE(header->sampleRate(), rate);
                    QVERIFY(header->mono());
                    QVERIFY(!header->padded());
                }
            }
        }
        // Pairs outside a version's tables must build nothing.
        QVERIFY(!Mp3FrameHeader::make(Mp3FrameHeader::Version::Mpeg1, 8, 44100));
        QVERIFY(!Mp3FrameHeader::make(Mp3FrameHeader::Version::Mpeg2, 128, 44100));
    }

    // The length the progress bar measures a recording by: its frames up to the first of a
    // reserved type, whose length nobody knows.
    void recordingLength_data()
    {
        // Each counted frame adds 0.02 s. For example, the three frames of "speech, SID, no data"
        // give 0.06.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<double>("seconds");
        const QByteArray nb = AmrFrames::magic(AmrFrames::Band::Narrow);
        const QByteArray wb = AmrFrames::magic(AmrFrames::Band::Wide);
        const auto frame = amrFrameBytes;
        using B = AmrFrames::Band;
        QTest::newRow("no AMR") << QByteArray("ID3") << 0.0;
        QTest::newRow("magic only") << nb << 0.0;
        QTest::newRow("speech, SID, no data")
            << nb + frame(B::Narrow, 7) + frame(B::Narrow, 8) + frame(B::Narrow, 15) << 0.06;
        QTest::newRow("the other codecs' SID") << nb + frame(B::Narrow, 9) + frame(B::Narrow, 10) +
                                                      frame(B::Narrow, 11) + frame(B::Narrow, 0)
                                               << 0.08;
        QTest::newRow("wide band, lost speech")
            << wb + frame(B::Wide, 8) + frame(B::Wide, 9) + frame(B::Wide, 14) << 0.06;
        // The lone byte 12 << 3 carries type 12, which this row treats as reserved. Counting stops
        // there, so only the first frame counts: 0.02.
        QTest::newRow("up to a reserved type")
            << nb + frame(B::Narrow, 1) + QByteArray(1, char(12 << 3)) + frame(B::Narrow, 1)
            << 0.02;
        // Two frames count even though the second has only 5 bytes: 0.04.
        QTest::newRow("a last frame cut short counts")
            << wb + frame(B::Wide, 2) + frame(B::Wide, 2).left(5) << 0.04;
    }

    void recordingLength()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(double, seconds);
        // The bytes go to a temporary file because AmrLength::seconds reads from a path.
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile file(dir.filePath(QStringLiteral("memo.amr")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
        file.close();
        QCOMPARE(AmrLength::seconds(file.fileName()), seconds);
        // Fed in pieces that end anywhere: inside the magic line, a frame or its header.
        for (const int piece : {1, 2, 3, 7, 10}) {
            AmrLength length;
            for (qsizetype at = 0; at < bytes.size(); at += piece)
                length.feed(bytes.constData() + at, std::min<qsizetype>(piece, bytes.size() - at));
            QCOMPARE(length.seconds(), seconds);
        }
    }
};

// GUILESS: no widgets are needed, only QProcess and files.
QTEST_GUILESS_MAIN(AudioFormatsTest)
#include "tst_audioformats.moc"
