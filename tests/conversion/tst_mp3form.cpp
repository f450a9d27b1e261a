// What the MP3 carries: the bitrate asked for, in a form every player plays, and the recording's
// date and title.
#include "AudioInspection.h"
#include "Bitrates.h"
#include "Mp3Encoding.h"
#include "Mp3Origin.h"
#include "Mp3Tags.h"
#include "RecordingFacts.h"
#include "RunFixture.h"
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QTimeZone>

using namespace AudioInspection;

namespace {

// Checks the MP3s a run makes: the bitrate picked from the box, the MPEG version and sample rate
// chosen for it, the length, and the ID3v2.4 tag with its date, title, kept container tags and
// origin frame. Pure rows test the rounding, rate and date-plausibility rules directly. The others
// build a RunFixture, add recordings, set the box text to "N kbps", start the run, and expect the
// box to say only "Done." before inspecting the output. Test inputs are made, and tags read back,
// with the system's ffmpeg and ffprobe at fixed paths, so those tests skip on Windows.
const QString debianFfmpeg = QStringLiteral("/usr/bin/ffmpeg");
const QString debianFfprobe = QStringLiteral("/usr/bin/ffprobe");

// Builds a UTC time on the hour, at midday unless an hour is given, so rows can name instants
// without a zone.
QDateTime utc(int year, int month, int day, int hour = 12)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), QTimeZone::utc());
}

// The tag's date as the MP3 carries it: the local time, to the second.
QString tagDate(const QDateTime& when)
{
    // Follows the machine's zone, so the expected text changes with the zone the tests run in
    // while the instant stays fixed.
    return when.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

// Copies an AMR recording's stream into a 3GP file with Debian's converter, with the container
// tags given as "key=value".
bool make3gp(const QString& amr, const QString& target, const QStringList& tags)
{
    // "-c:a copy" keeps the AMR stream as it is, so only the container changes; "-y" overwrites a
    // target left from before.
    QStringList arguments{"-hide_banner", "-loglevel", "error", "-y", "-i", amr, "-c:a", "copy"};
    for (const QString& tag : tags)
        arguments << "-metadata" << tag;
    // "-f 3gp" names the container outright rather than leaving it to the target's extension.
    arguments << "-f"
              << "3gp" << target;
    QProcess process;
    process.start(debianFfmpeg, arguments);
    // False on a converter that does not start, does not finish within 60 s, or exits with a
    // non-zero code.
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

// The tags of an MP3's ID3v2 tag as Debian's ffprobe reads them.
QJsonObject probedTags(const QString& mp3)
{
    QProcess process;
    process.start(debianFfprobe,
                  {"-v", "error", "-show_entries", "format_tags", "-of", "json", mp3});
    // An empty object on failure, so each later tag comparison fails on its value instead of the
    // test stopping here.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    // ffprobe's JSON puts the tags under "format" and then "tags"; a missing level gives an empty
    // object.
    return QJsonDocument::fromJson(process.readAllStandardOutput())
        .object()
        .value("format")
        .toObject()
        .value("tags")
        .toObject();
}

} // namespace

class Mp3FormTest : public QObject
{
    Q_OBJECT

private slots:
    // A tie goes to the lower rate: 104 is 8 from both 96 and 112, and 96 is expected.
    // Out-of-range requests clamp: 0 gives 8 and 1000 gives 320.
    void nearestBitrates_data()
    {
        QTest::addColumn<double>("asked");
        QTest::addColumn<int>("kbps");
        QTest::newRow("an MP3's own") << 128.0 << 128;
        QTest::newRow("100") << 100.0 << 96;
        QTest::newRow("200") << 200.0 << 192;
        QTest::newRow("150: 144 is nearer than 160") << 150.0 << 144;
        QTest::newRow("104: as near 96 as 112, the lower") << 104.0 << 96;
        // 12.5 is 4.5 from 8 but 3.5 from 16, so 16.
        QTest::newRow("12.5") << 12.5 << 16;
        QTest::newRow("0") << 0.0 << 8;
        QTest::newRow("1000") << 1000.0 << 320;
    }
    void nearestBitrates()
    {
        QFETCH(double, asked);
        QFETCH(int, kbps);
        QCOMPARE(Mp3Encoding::nearestKbps(asked), kbps);
    }

    // Never an MPEG-2.5 rate; the source's rate kept where the bitrate allows it.
    void sampleRates_data()
    {
        QTest::addColumn<int>("kbps");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("rate");
        // 8000 Hz is an MPEG-2.5 rate, so it is raised to 16000, the lowest MPEG-2 rate, even at 8
        // kbps.
        QTest::newRow("narrow-band at 128") << 128 << 8000 << 16000;
        QTest::newRow("narrow-band at 8") << 8 << 8000 << 16000;
        QTest::newRow("wide-band at 160") << 160 << 16000 << 16000;
        QTest::newRow("wide-band at 144") << 144 << 16000 << 16000;
        // 192 kbps is only an MPEG-1 layer III bitrate, so an MPEG-1 rate is needed, and 32000 is
        // the lowest one.
        QTest::newRow("narrow-band at 192") << 192 << 8000 << 32000;
        QTest::newRow("wide-band at 320") << 320 << 16000 << 32000;
        QTest::newRow("11.025 kHz at 32") << 32 << 11025 << 16000;
        QTest::newRow("22.05 kHz at 112") << 112 << 22050 << 22050;
        QTest::newRow("22.05 kHz at 192") << 192 << 22050 << 32000;
        QTest::newRow("44.1 kHz at 128") << 128 << 44100 << 44100;
        QTest::newRow("48 kHz at 64") << 64 << 48000 << 48000;
        QTest::newRow("48 kHz at 320") << 320 << 48000 << 48000;
        // 144 kbps exists only in MPEG-2, so 48000 falls to 24000, MPEG-2's highest rate.
        QTest::newRow("48 kHz at 144: MPEG-2's highest") << 144 << 48000 << 24000;
        // 24 kbps is below MPEG-1's lowest bitrate of 32, so 44100 drops to 24000.
        QTest::newRow("44.1 kHz at 24") << 24 << 44100 << 24000;
        // A source rate of 0 stands for an unknown rate and gives the same result as narrow-band.
        QTest::newRow("unknown at 96") << 96 << 0 << 16000;
    }
    void sampleRates()
    {
        QFETCH(int, kbps);
        QFETCH(int, source);
        QFETCH(int, rate);
        QCOMPARE(Mp3Encoding::sampleRate(kbps, source), rate);
    }

    // Every entry of the box, for narrow-band and wide-band recordings, gives that bitrate.
    void everyBoxBitrate_data()
    {
        QTest::addColumn<int>("kbps");
        QTest::addColumn<QStringList>("recordings");
        const QStringList narrow{"nb_test.amr", "nb_female.amr", "nb_se_t630.amr"};
        const QStringList wide{"wb_test.amr",         "wb_sample_6600.amr",  "wb_sample_8850.amr",
                               "wb_sample_12650.amr", "wb_sample_14250.amr", "wb_sample_15850.amr",
                               "wb_sample_19850.amr", "wb_sample_23050.amr", "wb_sample_23850.amr"};
        // The row number picks which recording of each list is used, cycling: row 4 takes
        // narrow[1] and wide[4].
        int row = 0;
        for (const QString& entry : Bitrates::entries()) {
            // The entry's leading number, truncated to an int, is the bitrate that is set back as
            // "N kbps" in the test.
            const int kbps = int(Bitrates::leadingNumber(entry));
            // The samples every time; the other recordings take turns.
            QTest::addRow("%d kbps", kbps)
                << kbps
                << QStringList{RunFixture::sample("Voice memo - shopping list.amr"),
                               RunFixture::sample("Meeting notes (wideband).amr"),
                               RunFixture::realAmr(narrow[row % narrow.size()]),
                               RunFixture::realAmr(wide[row % wide.size()])};
            ++row;
        }
        // Eighteen entries are expected in the box; a change to Bitrates::entries() shows up here
        // first.
        QCOMPARE(row, 18);
    }
    void everyBoxBitrate()
    {
        QFETCH(int, kbps);
        QFETCH(QStringList, recordings);
        RunFixture run;
        for (const QString& recording : recordings)
            run.addPath(recording);
        // The box is set by text, so this only selects an entry if "N kbps" matches an entry's
        // text exactly.
        run.combo->setCurrentText(QString::number(kbps) + " kbps");

        run.start();

        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        // Each MP3 is named after its recording's complete base name in the output folder.
        for (const QString& recording : recordings)
            checkSpeechMp3(
                QDir(run.outFolder()).filePath(QFileInfo(recording).completeBaseName() + ".mp3"),
                recording, kbps);
    }

    void plausibleCreationTimes_data()
    {
        const QDateTime now = utc(2024, 6, 1);
        QTest::addColumn<QDateTime>("created");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("plausible");
        QTest::newRow("none") << QDateTime() << now << false;
        // 1904 and 1970 are the MP4 and Unix epochs, where a zeroed creation time lands.
        QTest::newRow("1904: a zero") << utc(1904, 1, 1, 0) << now << false;
        QTest::newRow("1970: a zero") << utc(1970, 1, 1, 0) << now << false;
        QTest::newRow("1995") << utc(1995, 12, 31) << now << false;
        QTest::newRow("1996") << utc(1996, 1, 1) << now << true;
        QTest::newRow("last year") << utc(2023, 6, 1) << now << true;
        QTest::newRow("this moment") << now << now << true;
        // Anything after the given now is rejected, even a single day ahead.
        QTest::newRow("tomorrow") << now.addDays(1) << now << false;
    }
    void plausibleCreationTimes()
    {
        QFETCH(QDateTime, created);
        QFETCH(QDateTime, now);
        QFETCH(bool, plausible);
        QCOMPARE(Mp3Tags::plausible(created, now), plausible);
    }

    // The date and title in the MP3's tag, read back by Debian's ffprobe; the container's
    // bookkeeping is not carried over, its artist, album and comment are. The MP3 is dated like
    // the recording.
    void tagsOfTheRecording_data()
    {
        QTest::addColumn<QString>("recording");
        // For "3gp", make3gp() wraps the same AMR stream and writes the containerTags into the
        // container.
        QTest::addColumn<QString>("kind"); // "amr", or "3gp" with the container tags below
        QTest::addColumn<QStringList>("containerTags");
        QTest::addColumn<int>("kbps");
        QTest::addColumn<QString>("title");
        // True only where the row's creation_time is expected to be accepted by
        // Mp3Tags::plausible(); 1970 and 2090 rows fall back to the modification time.
        QTest::addColumn<bool>("containerDate");   // else the file's modification time
        QTest::addColumn<QStringList>("keptTags"); // "key=value" read back
        const QString nb = RunFixture::realAmr("nb_test.amr");
        const QString wb = RunFixture::realAmr("wb_test.amr");
        // The file name holds an apostrophe, double quotes and a trailing "-y", and with no title
        // tag the title must come out as exactly that name.
        QTest::newRow("AMR: its name and its time")
            << nb << "amr" << QStringList{} << 128 << "Doctor's \"visit\" -y" << false
            << QStringList{};
        QTest::newRow("3GP with a creation time and tags")
            << nb << "3gp"
            << QStringList{"creation_time=2019-05-04T10:11:12Z", "title=Shopping, \"urgent\"",
                           "artist=Ann", "album=Memos", "comment=call back"}
            << 64 << "Shopping, \"urgent\"" << true
            << QStringList{"artist=Ann", "album=Memos", "comment=call back"};
        QTest::newRow("wide-band 3GP at 256 with only a creation time")
            << wb << "3gp" << QStringList{"creation_time=2021-11-30T23:59:58Z"} << 256
            << "Doctor's \"visit\" -y" << true << QStringList{};
        QTest::newRow("3GP with a creation time of 1970")
            << nb << "3gp" << QStringList{"creation_time=1970-01-01T00:00:00Z", "title=Old"} << 32
            << "Old" << false << QStringList{};
        QTest::newRow("3GP with a creation time to come")
            << wb << "3gp" << QStringList{"creation_time=2090-01-01T00:00:00Z"} << 160
            << "Doctor's \"visit\" -y" << false << QStringList{};
    }
    void tagsOfTheRecording()
    {
#ifdef Q_OS_WIN
        QSKIP("the recordings are made, and the tags read, by Debian's ffmpeg and ffprobe");
#endif
        QFETCH(QString, recording);
        QFETCH(QString, kind);
        QFETCH(QStringList, containerTags);
        QFETCH(int, kbps);
        QFETCH(QString, title);
        QFETCH(bool, containerDate);
        QFETCH(QStringList, keptTags);
        RunFixture run;
        QVERIFY(QDir().mkpath(run.inFolder()));
        // Every row writes its source under this one name, with the row's kind as the extension.
        const QString source =
            RunFixture::native(QDir(run.inFolder()).filePath("Doctor's \"visit\" -y." + kind));
        if (kind == "amr")
            QVERIFY(QFile::copy(recording, source));
        else
            QVERIFY2(make3gp(recording, source, containerTags), qPrintable(source));
        // 2017-03-14 09:00 UTC plus 1234 s is 09:20:34 UTC.
        const QDateTime modified = utc(2017, 3, 14, 9).addSecs(1234);
        {
            // QFile::setFileTime needs an open file; the block closes it before the run reads the
            // source.
            QFile file(source);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
        if (kind == "3gp") {
            const RecordingFacts facts = RecordingFacts::read(source);
            // The sample rate must come out as the AMR's own, 16000 wide-band or 8000 narrow-band,
            // which shows the stream was copied without being resampled.
            QCOMPARE(facts.sampleRate, inspectAmr(recording).wideband ? 16000 : 8000);
        }
        run.addPath(source);
        run.combo->setCurrentText(QString::number(kbps) + " kbps");

        run.start();

        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        const QString mp3 = QDir(run.outFolder()).filePath("Doctor's \"visit\" -y.mp3");
        checkSpeechMp3(mp3, recording, kbps);
        // The MP3 takes the recording's modification time to the millisecond that QDateTime
        // compares.
        QCOMPARE(QFileInfo(mp3).lastModified(), modified);
        const QJsonObject tags = probedTags(mp3);
        QCOMPARE(tags.value("title").toString(), title);
        QDateTime date = modified;
        for (const QString& tag : containerTags) {
            // Skipping the "creation_time=" prefix, which is 14 characters, leaves the ISO time.
            if (containerDate && tag.startsWith("creation_time="))
                date = QDateTime::fromString(tag.mid(14), Qt::ISODate);
        }
        QCOMPARE(tags.value("date").toString(), tagDate(date));
        // How it was made, for a later run that skips what is done: the recording's size and
        // time, the bitrate and rate, and the mark of a whole MP3.
        const QString origin = tags.value(Mp3Origin::frameName).toString();
        // Only the start and end of the origin frame are checked; the part between them is left
        // free.
        QVERIFY2(origin.startsWith(QStringLiteral("v1 bytes=%1 modified=%2 kbps=%3 ")
                                       .arg(QFileInfo(source).size())
                                       .arg(modified.toMSecsSinceEpoch())
                                       .arg(kbps)),
                 qPrintable(origin));
        QVERIFY2(origin.endsWith(" whole=1"), qPrintable(origin));
        QStringList expectedKeys{"title", "date", "encoder", Mp3Origin::frameName};
        for (const QString& tag : keptTags) {
            const QString key = tag.section('=', 0, 0);
            QCOMPARE(tags.value(key).toString(), tag.section('=', 1));
            expectedKeys << key;
        }
        // Nothing else: no brands, versions or creation times of the container.
        QStringList keys = tags.keys();
        keys.sort();
        expectedKeys.sort();
        QCOMPARE(keys, expectedKeys);
        // Version 2.4 of the tag, whose date frame is TDRC.
        const QByteArray start = RunFixture::readFile(mp3).left(4096);
        // An ID3v2 header begins with "ID3" and the major version byte, here 4; the frame name is
        // looked for only within the first 4096 bytes.
        QVERIFY(start.startsWith(QByteArray("ID3\x04", 4)));
        QVERIFY(start.contains("TDRC"));
    }

    // The other kinds through the run: the asked bitrate, the source's rate where the bitrate
    // allows it, the whole length, and an M4A's own creation time and title.
    void otherKindsOfRecording_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("making"); // Debian's ffmpeg's arguments after the sound
        QTest::addColumn<int>("kbps");
        QTest::addColumn<int>("rate");
        QTest::addColumn<QString>("title");
        // The M4A is resampled to 48 kHz and given a creation time and title, which the run must
        // carry over.
        const QStringList m4a{"-ar",       "48000",          "-c:a",
                              "aac",       "-metadata",      "creation_time=2022-08-09T07:06:05Z",
                              "-metadata", "title=Interview"};
        QTest::newRow("M4A at 48 kHz, 320 kbps")
            << "memo.m4a" << m4a << 320 << 48000 << "Interview";
        QTest::newRow("M4A at 48 kHz, 128 kbps")
            << "memo.m4a" << m4a << 128 << 48000 << "Interview";
        QTest::newRow("M4A at 48 kHz, 144 kbps: MPEG-2")
            << "memo.m4a" << m4a << 144 << 24000 << "Interview";
        QTest::newRow("Opus voice note at 64 kbps")
            << "note.opus" << QStringList{"-c:a", "libopus", "-b:a", "16k"} << 64 << 48000
            << "note";
        // 8000 Hz is an MPEG-2.5 rate, so it must come out at 16000.
        QTest::newRow("8 kHz WAV at 128 kbps")
            << "dictation.wav" << QStringList{"-ar", "8000", "-c:a", "pcm_s16le"} << 128 << 16000
            << "dictation";
    }
    void otherKindsOfRecording()
    {
#ifdef Q_OS_WIN
        QSKIP("the recordings are made, and the tags read, by Debian's ffmpeg and ffprobe");
#endif
        QFETCH(QString, name);
        QFETCH(QStringList, making);
        QFETCH(int, kbps);
        QFETCH(int, rate);
        QFETCH(QString, title);
        RunFixture run;
        QVERIFY(QDir().mkpath(run.inFolder()));
        const QString source = RunFixture::native(QDir(run.inFolder()).filePath(name));
        QProcess maker;
        // A 250 Hz sine lasting 6.3 s from lavfi is the sound; "+" binds tighter than "<<", so the
        // row's arguments come before the output path.
        maker.start(debianFfmpeg,
                    QStringList{"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                "sine=frequency=250:beep_factor=2:duration=6.3"} +
                            making
                        << source);
        QVERIFY(maker.waitForFinished(60000) && maker.exitCode() == 0);
        run.addPath(source);
        run.combo->setCurrentText(QString::number(kbps) + " kbps");

        run.start();

        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        const QString mp3 =
            QDir(run.outFolder()).filePath(QFileInfo(name).completeBaseName() + ".mp3");
        const Mp3Facts facts = inspectMp3(mp3);
        QVERIFY2(facts.problem.isEmpty(), qPrintable(facts.problem));
        QCOMPARE(facts.versions, QSet<Mp3FrameHeader::Version>{
                                     kbps > 160 || rate > 24000 ? Mp3FrameHeader::Version::Mpeg1
                                                                : Mp3FrameHeader::Version::Mpeg2});
        QCOMPARE(facts.sampleRate, rate);
        // Every audio frame must carry the asked bitrate: a set of one value means a constant
        // bitrate.
        QCOMPARE(facts.audioKbps, QSet<int>{kbps});
        // A tolerance of 0.1 s allows for frame padding around the 6.3 s source.
        QVERIFY2(qAbs(facts.seconds - 6.3) <= 0.1, qPrintable(QString::number(facts.seconds)));
        const QJsonObject tags = probedTags(mp3);
        QCOMPARE(tags.value("title").toString(), title);
        if (name.endsWith(".m4a"))
            QCOMPARE(tags.value("date").toString(),
                     tagDate(utc(2022, 8, 9, 7).addSecs(6 * 60 + 5)));
    }
};

QTEST_MAIN(Mp3FormTest)
#include "tst_mp3form.moc"
