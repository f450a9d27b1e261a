// The sound a listener hears, read back from the decoded MP3 by Debian's ffmpeg: speech in the
// channels it needs and at its level, nothing over full scale, samples that are no number made
// silence, an even loudness when asked for, and the tags of Ogg and WAV recordings. One table of
// recordings, each made in the test from speech that espeak-ng says.
#include "AudioInspection.h"
#include "BatchConversion.h"
#include "FakeEnvironment.h"
#include "Mp3Audio.h"
#include "QtProcessStarter.h"
#include "RunFixture.h"
#include "SoundPlan.h"
#include <cmath>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QTest>

namespace {

// What "keeps its level" allows, and how near an evened-out MP3 comes to its target.
constexpr double levelTolerance = 0.5;
constexpr double loudnessTolerance = 1.0;

struct Ran
{
    bool ok = false;
    QByteArray out;
    QByteArray err;
};

// Runs a program to its end with stdin on the null device, so a tool that would read input gets
// end-of-file instead of waiting; it waits up to 300000 ms, five minutes, for it to finish, and
// reads stdout and stderr whether or not the run went well, so a failure's stderr can go into a
// message.
Ran runProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    Ran ran;
    // The && chain stops at the first failure: a program that never starts is not waited for, and
    // one still running after the wait, killed by a signal or ending with a nonzero code leaves ok
    // false.
    ran.ok = process.waitForStarted() && process.waitForFinished(300000) &&
             process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    ran.out = process.readAllStandardOutput();
    ran.err = process.readAllStandardError();
    return ran;
}

// Runs ffmpeg as found on PATH, with -y so that a rerun overwrites its outputs; the log level
// stays at the default, so hear() still gets the filters' summaries and the input's Duration and
// Audio lines on stderr.
Ran debianFfmpeg(const QStringList& arguments)
{
    return runProgram(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                      QStringList{"-nostdin", "-y", "-hide_banner"} + arguments);
}

// What Debian's decoder makes of a file: its loudness (LUFS), its highest sample (dBFS, over
// 0 when it goes over full scale: the decoder works in float), its channels and length.
struct Heard
{
    // A run that fails keeps these defaults: the loudness of silence, a peak far below any real
    // one, no channels and no length, so the checks that follow compare against a silent,
    // channel-less, empty file instead of reading garbage.
    double loudness = SoundPlan::silence;
    double peak = -1000;
    int channels = 0;
    double seconds = 0;
};

// Decodes the file into the null muxer through two measuring filters and reads their results from
// stderr: ebur128's integrated loudness and astats' peak (measure_perchannel=0 leaves only the
// overall figures), plus the length and layout that ffmpeg prints for the input.
Heard hear(const QString& path)
{
    Heard heard;
    const Ran ran =
        debianFfmpeg({"-i", path, "-af", "ebur128=framelog=verbose,astats=measure_perchannel=0",
                      "-f", "null", "-"});
    if (!ran.ok)
        return heard;
    const QString log = QString::fromUtf8(ran.err);
    // Takes group 1 of the first match as a double, or NaN when the pattern is absent; a NaN
    // loudness makes each loudness comparison below false, so the check fails rather than passes.
    const auto number = [&log](const QString& pattern) {
        const auto match = QRegularExpression(pattern).match(log);
        return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
    };
    heard.loudness = number(QStringLiteral("\\bI:\\s*(-?[\\d.]+) LUFS"));
    const double peak = number(QStringLiteral("Peak level dB: (-?[\\d.]+|-inf)"));
    // NaN here means that no peak line was found; that case, and only that one, becomes -1000.
    heard.peak = std::isnan(peak) ? -1000 : peak;
    const auto duration =
        QRegularExpression(QStringLiteral("Duration: (\\d+):(\\d+):([\\d.]+)")).match(log);
    // Duration is printed as hh:mm:ss.xx, so 00:01:00.02 gives 0*3600 + 1*60 + 0.02 = 60.02 s;
    // with no Duration line every capture is empty and the sum is 0.
    heard.seconds = duration.captured(1).toInt() * 3600 + duration.captured(2).toInt() * 60 +
                    duration.captured(3).toDouble();
    // The first Audio: line is the input stream's, and its layout word follows the sample rate, as
    // in "pcm_s16le, 16000 Hz, mono, s16".
    const auto layout =
        QRegularExpression(QStringLiteral("Audio: [^,]+, \\d+ Hz, (mono|stereo|[^,]+),"))
            .match(log);
    // Only mono and stereo are counted: a 5.1 file, or a log without that line, gives 0 channels.
    heard.channels = layout.captured(1) == "mono" ? 1 : layout.captured(1) == "stereo" ? 2 : 0;
    return heard;
}

// The MP3's tags as Debian's ffprobe reads them.
QJsonObject probedTags(const QString& mp3)
{
    // Asks ffprobe for the container's tags only, as JSON on stdout, with nothing but errors on
    // stderr.
    const Ran ran = runProgram(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                               {"-v", "error", "-show_entries", "format_tags", "-of", "json", mp3});
    // A failed run or bad JSON gives a null document and so an empty object; its lookups then
    // return empty strings, which the tag comparison reports.
    return QJsonDocument::fromJson(ran.out)
        .object()
        .value("format")
        .toObject()
        .value("tags")
        .toObject();
}

// A WAV of 32-bit float samples: a tone at 0.5 with a NaN, an infinity and a huge value in it.
QByteArray floatWavWithNonNumbers()
{
    // Two seconds at 16000 Hz make 32000 samples, with the bad values at samples 4000, 8000, 12000
    // and 16000, that is at 0.25, 0.5, 0.75 and 1 s.
    const int rate = 16000;
    QByteArray samples;
    for (int i = 0; i < rate * 2; ++i) {
        // A 300 Hz sine at half scale, about -6 dBFS.
        float value = 0.5f * float(std::sin(2 * M_PI * 300 * i / rate));
        if (i == 4000)
            value = std::nanf("");
        else if (i == 8000)
            value = INFINITY;
        else if (i == 12000)
            value = -INFINITY;
        else if (i == 16000)
            value = 1e30f;
        samples.append(reinterpret_cast<const char*>(&value), 4);
    }
    // Writes a value as bytes, lowest byte first: le(16, 4) gives 10 00 00 00.
    const auto le = [](quint32 value, int bytes) {
        QByteArray out(bytes, '\0');
        for (int i = 0; i < bytes; ++i)
            out[i] = char((value >> (8 * i)) & 0xff);
        return out;
    };
    // A 44-byte header: the RIFF size is 36 plus the data, that is the whole file less its first
    // eight bytes; the fmt chunk is 16 bytes long and holds format 3 (IEEE float), one channel,
    // 16000 Hz, 64000 bytes a second, 4 bytes a frame and 32 bits. The data holds 32000 × 4 =
    // 128000 bytes.
    return "RIFF" + le(quint32(36 + samples.size()), 4) + "WAVEfmt " + le(16, 4) + le(3, 2) +
           le(1, 2) + le(rate, 4) + le(rate * 4, 4) + le(4, 2) + le(32, 2) + "data" +
           le(quint32(samples.size()), 4) + samples;
}

// Appends an "id3 " chunk with an ID3v2.3 tag of these text frames to a WAV file, as some
// recorders and editors write one, and makes the RIFF size say so.
bool appendId3Chunk(const QString& wav, const QList<std::pair<QByteArray, QByteArray>>& frames)
{
    // Each ID3v2.3 frame is a four-letter id, the content size big-endian (not synchsafe in
    // version 2.3), two flag bytes, then the content.
    QByteArray tag;
    for (const auto& [id, text] : frames) {
        // The content starts with text encoding byte 0, Latin-1, so "Di" makes 3 bytes of content.
        const QByteArray content = '\0' + text;
        QByteArray size(4, '\0');
        qToBigEndian(quint32(content.size()), size.data());
        tag += id + size + QByteArray(2, '\0') + content;
    }
    // The tag header's size is synchsafe, seven bits to a byte with the top bit clear, and counts
    // only the frames: 300 bytes become 00 00 02 2C.
    QByteArray synchsafe(4, '\0');
    for (int i = 0; i < 4; ++i)
        synchsafe[3 - i] = char((tag.size() >> (7 * i)) & 0x7f);
    // The header proper: ID3, version 3, revision 0 and no flags, then that size.
    tag = QByteArray("ID3\x03\x00\x00", 6) + synchsafe + tag;
    // RIFF chunks keep even sizes, so an odd tag gets a pad byte, which here is counted in the
    // chunk size.
    if (tag.size() % 2)
        tag += '\0';
    // Reads the whole WAV, appends the chunk and writes everything back from the start; the file
    // only grows, so none of the old bytes are left past the new end.
    QFile file(wav);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    QByteArray chunkSize(4, '\0');
    qToLittleEndian(quint32(tag.size()), chunkSize.data());
    bytes += "id3 " + chunkSize + tag;
    // The RIFF size at offset 4 is the file's length less eight bytes, the "RIFF" id and this
    // field, so that a reader goes on as far as the new chunk.
    qToLittleEndian(quint32(bytes.size() - 8), bytes.data() + 4);
    return file.seek(0) && file.write(bytes) == bytes.size();
}

} // namespace

// Each row makes a recording, converts it through BatchConversion the way the program does, and
// checks the MP3 by decoding it again; initTestCase makes the speech that most rows start from.
class SpeechSoundTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void whatTheListenerHears_data();
    void whatTheListenerHears();

private:
    // Holds the speech files for the whole run; each row makes its own recordings in a directory
    // of its own.
    QTemporaryDir m_dir;
    QString m_speech; // 16 kHz mono speech, its peak at -6 dBFS
    QString m_long;   // the same, a minute of it
    double m_speechLoudness = 0;
};

// Makes the speech once for every row: espeak-ng's WAV, scaled so that its peak is -6 dBFS,
// resampled to 16 kHz and kept as float, then a minute of it looped.
void SpeechSoundTest::initTestCase()
{
#ifdef Q_OS_WIN
    QSKIP("the recordings are made, and the MP3s read, by Debian's espeak-ng and ffmpeg");
#endif
    QVERIFY(m_dir.isValid());
    const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    QVERIFY2(!espeak.isEmpty(), "Debian's espeak-ng is missing (scripts/setup-deps test)");
    const QString said = m_dir.filePath("said.wav");
    const Ran spoken =
        runProgram(espeak, {"-w", said,
                            "Remember to buy milk, eggs and bread on the way home, and call "
                            "the dentist about Tuesday at ten."});
    QVERIFY2(spoken.ok, spoken.err.constData());
    const Heard raw = hear(said);
    m_speech = m_dir.filePath("speech.wav");
    // The gain is the distance from the measured peak to -6 dBFS: a raw peak of -1.5 gives
    // volume=-4.5dB. Float samples mean that the source itself never clips when later rows add 12
    // or 18 dB.
    Ran made = debianFfmpeg({"-i", said, "-af", QStringLiteral("volume=%1dB").arg(-6 - raw.peak),
                             "-ar", "16000", "-c:a", "pcm_f32le", m_speech});
    QVERIFY2(made.ok, made.err.constData());
    m_long = m_dir.filePath("long.wav");
    // -stream_loop -1 repeats the input without end, and -t 60 stops the output at 60 s.
    made = debianFfmpeg(
        {"-stream_loop", "-1", "-i", m_speech, "-t", "60", "-c:a", "pcm_f32le", m_long});
    QVERIFY2(made.ok, made.err.constData());
    m_speechLoudness = hear(m_speech).loudness;
    // A loudness in this range shows that the speech was spoken and its measurement read; a failed
    // hear() gives silence or NaN and stops the run here.
    QVERIFY2(m_speechLoudness > -40 && m_speechLoudness < -10,
             qPrintable(QString::number(m_speechLoudness)));
}

void SpeechSoundTest::whatTheListenerHears_data()
{
    // "speech", "long", "silence", "non-numbers", or "real NAME": a real recording, read where
    // it lies
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("graph");    // Debian's ffmpeg's filters from it to the recording
    QTest::addColumn<QStringList>("form"); // its encoding and tags
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kbps");
    QTest::addColumn<bool>("even");
    QTest::addColumn<int>("channels");
    // "kept": at the recording's level; "target": the even loudness; "any": only never over
    // full scale.
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("tags"); // "key=value" read back from the MP3

    const QStringList wav16{"-c:a", "pcm_s16le"};
    const QStringList wavFloat{"-c:a", "pcm_f32le"};
    const QStringList none;
    // newRow returns the row's QTestData for the << chain; the lambda only shortens the name.
    const auto row = [](const char* tag) -> QTestData& { return QTest::newRow(tag); };
    row("mono with room to spare")
        << "speech"
        << "anull" << wav16 << "a.wav" << 64 << false << 1 << "kept" << none;
    // c1=0*c0 makes a silent right channel: only one channel holds speech, so the MP3 is expected
    // to be mono at the recording's level.
    row("stereo, speech on the left only")
        << "speech"
        << "pan=stereo|c0=c0|c1=0*c0" << wav16 << "a.wav" << 128 << false << 1 << "kept" << none;
    row("stereo, speech on the right only, quieter")
        << "speech"
        << "volume=-12dB,pan=stereo|c0=0*c0|c1=c0" << wav16 << "a.wav" << 64 << false << 1 << "kept"
        << none;
    // amerge joins the speech with the same speech reversed, so the two channels differ throughout
    // and count as true stereo.
    row("true stereo stays stereo above 32 kbps")
        << "speech"
        << "asplit[a][b];[b]areverse[r];[a][r]amerge=inputs=2" << wav16 << "a.wav" << 128 << false
        << 2 << "any" << none;
    row("true stereo is mono at 32 kbps") << "speech"
                                          << "asplit[a][b];[b]areverse[r];[a][r]amerge=inputs=2"
                                          << wav16 << "a.wav" << 32 << false << 1 << "any" << none;
    row("5.1, speech in the centre")
        << "speech"
        << "pan=5.1|FC=c0" << wav16 << "a.wav" << 64 << false << 1 << "kept" << none;
    row("5.1, speech in the front left")
        << "speech"
        << "pan=5.1(side)|FL=c0" << wavFloat << "a.wav" << 128 << false << 1 << "kept" << none;
    row("5.1 AAC, speech in the centre, at 16 kbps")
        << "speech"
        << "pan=5.1|FC=c0" << QStringList{"-c:a", "aac"} << "a.m4a" << 16 << false << 1 << "any"
        << none;
    // From a peak of -6 dBFS, 12 dB takes the float samples to +6 dBFS.
    row("float 6 dB over full scale, 128 kbps")
        << "speech"
        << "volume=12dB" << wavFloat << "a.wav" << 128 << false << 1 << "any" << none;
    row("float 6 dB over full scale, 16 kbps")
        << "speech"
        << "volume=12dB" << wavFloat << "a.wav" << 16 << false << 1 << "any" << none;
    // 18 dB into 16-bit samples clips them at full scale.
    row("clipped at full scale, 8 kbps")
        << "speech"
        << "volume=18dB" << wav16 << "a.wav" << 8 << false << 1 << "any" << none;
    row("samples that are no number") << "non-numbers"
                                      << "" << none << "a.wav" << 32 << false << 1 << "any" << none;
    // Rows with even loudness that expect "target" are held to SoundPlan's target for their
    // channel count, within loudnessTolerance.
    row("quiet speech evened out, mono")
        << "speech"
        << "volume=-24dB" << wav16 << "a.wav" << 32 << true << 1 << "target" << none;
    row("loud stereo speech evened out")
        << "speech"
        << "volume=6dB,asplit[a][b];[b]areverse[r];[a][r]amerge=inputs=2" << wavFloat << "a.wav"
        << 128 << true << 2 << "target" << none;
    row("a minute of quiet speech evened out")
        << "long"
        << "volume=-20dB" << wav16 << "a.wav" << 64 << true << 1 << "target" << none;
    row("a memo of 1.2 s evened out")
        << "speech"
        << "atrim=0:1.2,volume=-15dB" << wav16 << "a.wav" << 48 << true << 1 << "target" << none;
    // At 0.6 s this is under a second, like SoundPlan's 0.9 s row that gets no gain, so the level
    // stays as it is.
    row("a memo of 0.6 s keeps its level")
        << "speech"
        << "atrim=0.3:0.9,volume=-15dB" << wav16 << "a.wav" << 48 << true << 1 << "kept" << none;
    row("silence stays silence") << "silence"
                                 << "" << wav16 << "a.wav" << 32 << true << 1 << "any" << none;
    // Real AMR rows have no graph and no form: the file is read where it lies, and the name column
    // only gives the MP3's name.
    row("a real narrow-band memo evened out")
        << "real nb_se_t630.amr"
        << "" << none << "nb_se_t630.amr" << 32 << true << 1 << "target" << none;
    row("a real wide-band memo evened out")
        << "real wb_sample_23850.amr"
        << "" << none << "wb_sample_23850.amr" << 128 << true << 1 << "target" << none;
    row("a real memo keeps its level")
        << "real nb_female.amr"
        << "" << none << "nb_female.amr" << 64 << false << 1 << "kept" << none;
    // Dates come back in the form that ContainerTags::dateOf gives, so a day gains T00:00:00 and a
    // bare year such as 2021 becomes its first of January.
    row("Vorbis with comments") << "speech"
                                << "anull" << QStringList{"-c:a",      "libvorbis",
                                                          "-metadata", "title=Shopping",
                                                          "-metadata", "artist=Ann",
                                                          "-metadata", "album=Memos",
                                                          "-metadata", "comment=call back",
                                                          "-metadata", "date=2019-05-04"}
                                << "a.ogg" << 64 << false << 1 << "kept"
                                << QStringList{"title=Shopping", "artist=Ann", "album=Memos",
                                               "comment=call back", "date=2019-05-04T00:00:00"};
    row("Opus with comments") << "speech"
                              << "anull"
                              << QStringList{"-c:a",      "libopus",   "-metadata", "title=Dentist",
                                             "-metadata", "artist=Bo", "-metadata", "date=2021"}
                              << "a.opus" << 64 << false << 1 << "any"
                              << QStringList{"title=Dentist", "artist=Bo",
                                             "date=2021-01-01T00:00:00"};
    row("WAV with a LIST INFO chunk")
        << "speech"
        << "anull"
        << QStringList{"-c:a",      "pcm_s16le", "-metadata",   "title=Silence", "-metadata",
                       "artist=Cy", "-metadata", "album=Tests", "-metadata",     "comment=kept"}
        << "a.wav" << 64 << false << 1 << "kept"
        << QStringList{"title=Silence", "artist=Cy", "album=Tests", "comment=kept"};
    // speech+id3 is made like speech and then gets the ID3 chunk; its TYER of 2004 must come back
    // as 2004-01-01T00:00:00.
    row("WAV with an ID3 chunk") << "speech+id3"
                                 << "anull" << wav16 << "a.wav" << 64 << false << 1 << "kept"
                                 << QStringList{"title=Silence", "artist=Di", "album=Old",
                                                "date=2004-01-01T00:00:00"};
}

void SpeechSoundTest::whatTheListenerHears()
{
    QFETCH(QString, from);
    QFETCH(QString, graph);
    QFETCH(QStringList, form);
    QFETCH(QString, name);
    QFETCH(int, kbps);
    QFETCH(bool, even);
    QFETCH(int, channels);
    QFETCH(QString, level);
    QFETCH(QStringList, tags);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // in and out lie in a fresh directory for each row, so the MP3 read back can only come from
    // this row.
    const QString in = dir.filePath("in");
    const QString out = dir.filePath("out");
    QVERIFY(QDir().mkpath(in) && QDir().mkpath(out));
    const bool real = from.startsWith("real ");
    // mid(5) drops the "real " prefix and leaves the file name for RunFixture.
    const QString recording = real ? RunFixture::realAmr(from.mid(5)) : QDir(in).filePath(name);
    if (real) {
        QVERIFY2(QFileInfo::exists(recording), qPrintable(recording));
    } else if (from == "non-numbers") {
        QFile file(recording);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The bytes are written as they stand, so ffmpeg never touches the non-numbers before the
        // converter does.
        file.write(floatWavWithNonNumbers());
    } else {
        const QStringList input =
            from == "silence"
                ? QStringList{"-f", "lavfi", "-i", "anullsrc=r=16000:cl=mono", "-t", "3"}
                : QStringList{"-i", from == "long" ? m_long : m_speech};
        // [0:a] labels the input's sound for the graph; an empty graph adds no filter at all.
        const QStringList filters =
            graph.isEmpty() ? QStringList{} : QStringList{"-filter_complex", "[0:a]" + graph};
        const Ran made = debianFfmpeg(input + filters + form + QStringList{recording});
        // The end of ffmpeg's log, where its error is.
        QVERIFY2(made.ok, made.err.right(2000).constData());
        if (from == "speech+id3")
            QVERIFY(appendId3Chunk(
                recording,
                {{"TIT2", "Silence"}, {"TPE1", "Di"}, {"TALB", "Old"}, {"TYER", "2004"}}));
    }
    Heard source = hear(recording);
    // An AMR file's length is its frames': the decoder's header only estimates it.
    if (real)
        source.seconds = AudioInspection::inspectAmr(recording).seconds();

    QtProcessStarter starter;
    FakeEnvironment environment;
    // BatchConversion reads TEMP from the fake environment; TEMP and tempPath both point at the
    // system's temp folder.
    environment.variables.insert("TEMP", QDir::tempPath());
    environment.tempPath = QDir::tempPath();
    BatchConversion::Options options;
    options.outputFolder = out;
    options.paths = QStringList{recording};
    options.bitrate = QString::number(kbps);
    options.evenLoudness = even;
    QString printed;
    QString said;
    QTextStream outStream(&printed);
    QTextStream errStream(&said);
    BatchConversion batch(starter, environment, outStream, errStream, false);
    // run() must return 0 for every row, silence and the non-numbers included.
    QCOMPARE(batch.run(options), 0);

    // The MP3 takes the recording's name up to its last dot plus .mp3: a.wav gives a.mp3,
    // nb_female.amr gives nb_female.mp3.
    const QString mp3 = QDir(out).filePath(QFileInfo(name).completeBaseName() + ".mp3");
    Heard heard = hear(mp3);
    // What a player plays: the MP3's frames less the encoder's delay and padding.
    heard.seconds = Mp3Audio::read(mp3).seconds;
    const QString facts = QStringLiteral("MP3: %1 LUFS, peak %2 dBFS, %3 channels, %4 s; "
                                         "recording: %5 LUFS, %6 s")
                              .arg(heard.loudness)
                              .arg(heard.peak)
                              .arg(heard.channels)
                              .arg(heard.seconds)
                              .arg(source.loudness)
                              .arg(source.seconds);
    // The decoder works in float, so a sample over full scale shows up here as a peak above 0
    // instead of being clipped away.
    QVERIFY2(heard.peak <= 0, qPrintable(facts));
    QVERIFY2(heard.channels == channels, qPrintable(facts));
    // The lengths may differ by 0.1 s; the recording's comes from ffmpeg's Duration line or, for
    // real AMR, from its frames.
    QVERIFY2(std::abs(heard.seconds - source.seconds) <= 0.1, qPrintable(facts));
    // Rows marked "any" check only the peak, the channels and the length.
    if (level == "kept") {
        QVERIFY2(std::abs(heard.loudness - source.loudness) <= levelTolerance, qPrintable(facts));
    } else if (level == "target") {
        // A two-channel MP3 is held to stereoTarget and a one-channel MP3 to monoTarget.
        const double target = channels == 2 ? SoundPlan::stereoTarget : SoundPlan::monoTarget;
        QVERIFY2(std::abs(heard.loudness - target) <= loudnessTolerance, qPrintable(facts));
    }
    if (from == "silence")
        QVERIFY2(heard.loudness <= -60, qPrintable(facts));
    const QJsonObject read = probedTags(mp3);
    // section('=', 1) takes everything after the first =, so "comment=call back" gives the key
    // comment and the value "call back".
    for (const QString& tag : tags) {
        const QString key = tag.section('=', 0, 0);
        QCOMPARE(read.value(key).toString(), tag.section('=', 1));
    }
}

QTEST_GUILESS_MAIN(SpeechSoundTest)
#include "tst_speechsound.moc"
