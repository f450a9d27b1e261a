// What the embedded converter reads and how long the MP3 it writes lasts: recordings in every mode
// of both bands, with silence compression and without, bare and inside 3GP files, the other kinds
// phones and messengers write (AAC, Opus, Vorbis, WAV), and the files it must refuse.
#include "AudioInspection.h"
#include "EmbeddedConverter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace AudioInspection;

namespace {

// One MP3 frame and the encoder's padding.
constexpr double kLengthTolerance = 0.2;
// Two minutes for any one program; a run that goes past that is killed and counts as failed.
constexpr int kTimeoutMs = 120000;

// Paths from build-time macros: the real AMR recordings, and the samples kept with the sources.
const QString kRealDir = QStringLiteral(QUILLMERE_SHARED_DIR "/testdata/amr-real");
const QString kSamplesDir = QStringLiteral(QUILLMERE_SOURCE_DIR "/resources/Samples");

// exitCode stays -1 when the program did not start, ran past the wait or crashed, so only a normal
// exit gives a code to compare with 0.
struct Finished
{
    int exitCode = -1;
    QByteArray output;
    QByteArray log;
};

// A program that fails to start or runs past kTimeoutMs is killed and waited for; its log is then
// Qt's error text, not the program's own.
Finished run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    Finished finished;
    if (!process.waitForStarted() || !process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        finished.log = process.errorString().toUtf8();
        return finished;
    }
    finished.output = process.readAllStandardOutput();
    // The end of the log says what went wrong; the start is the banner.
    finished.log = process.readAllStandardError().right(1500);
    if (process.exitStatus() == QProcess::NormalExit)
        finished.exitCode = process.exitCode();
    return finished;
}

// Gives the full paths of the files in folder that match pattern, sorted by name so that the data
// rows keep a fixed order; a missing folder gives an empty list.
QStringList filesIn(const QString& folder, const QString& pattern)
{
    QStringList paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({pattern}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// The whole file, or an empty array when it cannot be opened.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// How alike two signals are, from -1 to 1, over the length they share; sample for sample, so
// a shift shows as a low figure too.
double likeness(const QByteArray& a, const QByteArray& b)
{
    // Both arrays are read as 16-bit mono samples; count is the number of samples in the shorter
    // one, so a longer tail on either side is left out.
    const qsizetype count = std::min(a.size(), b.size()) / 2;
    const auto* x = reinterpret_cast<const qint16*>(a.constData());
    const auto* y = reinterpret_cast<const qint16*>(b.constData());
    double xy = 0, xx = 0, yy = 0;
    for (qsizetype i = 0; i < count; ++i) {
        xy += double(x[i]) * y[i];
        xx += double(x[i]) * x[i];
        yy += double(y[i]) * y[i];
    }
    // The cosine of the two sample vectors, with the mean not removed: identical signals give 1,
    // and a signal against its own negation gives -1; if either is all zeros the result is 0.
    return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0;
}

} // namespace

// initTestCase writes out the embedded converter and makes the test set; each test then makes or
// picks recordings, runs the converter on them as the program would, and checks the MP3 with
// AudioInspection or against Debian's ffmpeg.
class ConverterInputsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsTheWholeLength_data();
    void keepsTheWholeLength();
    void soundIsTheRecordings_data();
    void soundIsTheRecordings();
    void readsAmrInsideThreeGp_data();
    void readsAmrInsideThreeGp();
    void readsEveryKindOfRecording_data();
    void readsEveryKindOfRecording();
    void refusesThreeGpWithoutSound();

private:
    // The converter with the options the program gives it.
    Finished convert(const QString& input, const QString& output, int kbps = 32) const;
    // Runs Debian's ffmpeg, which makes and reads the files the converter is checked against.
    Finished debianFfmpeg(const QStringList& arguments) const;
    QString testSetFile(const QString& name) const { return m_testSet + QLatin1Char('/') + name; }

    // Holds the converter, the test set, the .awb copy, the cut recordings and the MP3s for the
    // whole run.
    QTemporaryDir m_dir;
    QString m_converter;
    QString m_testSet;
    QString m_debianFfmpeg;
};

void ConverterInputsTest::initTestCase()
{
    QVERIFY2(m_dir.isValid(), qPrintable(m_dir.errorString()));
    // The converter is written out from the bytes built into the program, under the platform's
    // file name, and made executable for its owner.
    m_converter = m_dir.filePath(embeddedConverterFileName());
    QFile file(m_converter);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    const QByteArray bytes = embeddedConverterBytes();
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));

    m_debianFfmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QVERIFY2(!m_debianFfmpeg.isEmpty(), "Debian's ffmpeg is missing (scripts/setup-deps test)");

    // The recordings with pauses come from the project's own sample script, made afresh.
    m_testSet = m_dir.filePath(QStringLiteral("test-set"));
    // make-samples is run through bash into test-set; its exit code must be 0, and the end of its
    // log becomes the message.
    const Finished made =
        run(QStringLiteral("bash"), {QStringLiteral(QUILLMERE_SOURCE_DIR "/scripts/make-samples"),
                                     QStringLiteral("--test-set"), m_testSet});
    QVERIFY2(made.exitCode == 0, made.log.constData());
    // AMR-NB has 8 modes and AMR-WB has 9, so a full set holds 17 -dtx.amr recordings.
    QVERIFY2(filesIn(m_testSet, QStringLiteral("*-dtx.amr")).size() == 8 + 9,
             "the test set lacks recordings of some modes");

    // AMR-WB files of phones often carry the name .awb; the format is the same.
    QVERIFY(QFile::copy(testSetFile(QStringLiteral("wb-mode2-dtx.amr")),
                        m_dir.filePath(QStringLiteral("memo.awb"))));

    QVERIFY2(!filesIn(kRealDir, QStringLiteral("*.amr")).isEmpty(), qPrintable(kRealDir));

    // A recording whose last frame was cut short (a full card, a crash while recording).
    for (const QString& name : {QStringLiteral("nb_test.amr"), QStringLiteral("wb_test.amr")}) {
        QFile cut(m_dir.filePath(QStringLiteral("cut-") + name));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        // chopped(7) drops the last seven bytes, so the final frame is shorter than its mode calls
        // for.
        QVERIFY(cut.write(readFile(kRealDir + QLatin1Char('/') + name).chopped(7)) > 0);
    }
}

Finished ConverterInputsTest::convert(const QString& input, const QString& output, int kbps) const
{
    // kbps 64 gives -ab 64k; -vn leaves any video track out of the MP3.
    return run(m_converter, {QStringLiteral("-i"), input, QStringLiteral("-f"),
                             QStringLiteral("mp3"), QStringLiteral("-ab"),
                             QStringLiteral("%1k").arg(kbps), QStringLiteral("-vn"), output});
}

Finished ConverterInputsTest::debianFfmpeg(const QStringList& arguments) const
{
    // -v error keeps only errors in the log, and -y lets rows write over a file of the same name.
    return run(m_debianFfmpeg, QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                           QStringLiteral("error"), QStringLiteral("-y")} +
                                   arguments);
}

// Data functions run after initTestCase, so the test set and the cut copies exist by now; only
// recordings whose names end in -dtx.amr are expected to end in a pause.
void ConverterInputsTest::keepsTheWholeLength_data()
{
    QTest::addColumn<QString>("recording");
    QTest::addColumn<bool>("endsInPause"); // made with DTX: SID / NO_DATA frames at its end

    for (const QString& path : filesIn(m_testSet, QStringLiteral("*.amr"))) {
        const QString name = QFileInfo(path).fileName();
        QTest::addRow("made %s", qPrintable(name)) << path << name.endsWith("-dtx.amr");
    }
    QTest::newRow("made, named .awb") << m_dir.filePath(QStringLiteral("memo.awb")) << true;
    QTest::newRow("real NB, last frame cut short")
        << m_dir.filePath(QStringLiteral("cut-nb_test.amr")) << false;
    QTest::newRow("real WB, last frame cut short")
        << m_dir.filePath(QStringLiteral("cut-wb_test.amr")) << false;
    for (const QString& path : filesIn(kRealDir, QStringLiteral("*.amr")))
        QTest::addRow("real %s", qPrintable(QFileInfo(path).fileName())) << path << false;
    for (const QString& path : filesIn(kSamplesDir, QStringLiteral("*.amr")))
        QTest::addRow("sample %s", qPrintable(QFileInfo(path).fileName())) << path << false;
}

void ConverterInputsTest::keepsTheWholeLength()
{
    QFETCH(QString, recording);
    QFETCH(bool, endsInPause);
    const AmrFacts amr = inspectAmr(recording);
    QVERIFY2(amr.valid && amr.frames > 0, qPrintable(recording));
    // A -dtx recording must end in at least 50 silence frames, a second at AMR's 20 ms a frame, so
    // that the length check below also covers a pause at the end.
    if (endsInPause) {
        QVERIFY2(amr.trailingSilence >= 50,
                 qPrintable(
                     QStringLiteral("only %1 silence frames at the end").arg(amr.trailingSilence)));
    }

    const QString output = m_dir.filePath(QStringLiteral("whole.mp3"));
    // Removed first, so that an MP3 left by an earlier row cannot pass for this row's.
    QFile::remove(output);
    const Finished converted = convert(recording, output);
    QVERIFY2(converted.exitCode == 0, converted.log.constData());

    const Mp3Facts mp3 = inspectMp3(output);
    QVERIFY2(mp3.problem.isEmpty(), qPrintable(mp3.problem));
    // The MP3 keeps the recording's band: 16000 Hz for wideband, 8000 Hz for narrowband.
    QCOMPARE(mp3.sampleRate, amr.wideband ? 16000 : 8000);
    // The message gives the frame count and the silence frames among them beside the MP3's length.
    QVERIFY2(std::abs(mp3.seconds - amr.seconds()) <= kLengthTolerance,
             qPrintable(QStringLiteral("%1 s of MP3 for %2 frames (%3 of them silence)")
                            .arg(mp3.seconds)
                            .arg(amr.frames)
                            .arg(amr.silenceFrames)));
}

void ConverterInputsTest::soundIsTheRecordings_data()
{
    // Recordings without silence frames, which Debian's own decoders read in full too.
    QTest::addColumn<QString>("recording");
    for (const QString& path : filesIn(kRealDir, QStringLiteral("*.amr")))
        QTest::addRow("real %s", qPrintable(QFileInfo(path).fileName())) << path;
    QTest::newRow("made NB") << testSetFile(QStringLiteral("nb-mode7.amr"));
    QTest::newRow("made WB") << testSetFile(QStringLiteral("wb-mode8.amr"));
}

void ConverterInputsTest::soundIsTheRecordings()
{
    QFETCH(QString, recording);
    // A row whose recording has any silence frame fails here, before anything is converted.
    QCOMPARE(inspectAmr(recording).silenceFrames, 0);
    const QString output = m_dir.filePath(QStringLiteral("sound.mp3"));
    QFile::remove(output);
    const Finished converted = convert(recording, output, 64);
    QVERIFY2(converted.exitCode == 0, converted.log.constData());

    // Both files are decoded to raw mono 16-bit little-endian on stdout, the form that likeness()
    // reads.
    const QStringList toPcm = {QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-ac"),
                               QStringLiteral("1"), QStringLiteral("-")};
    const Finished ours = debianFfmpeg(QStringList{QStringLiteral("-i"), output} + toPcm);
    QVERIFY2(ours.exitCode == 0, ours.log.constData());
    const Finished theirs = debianFfmpeg(QStringList{QStringLiteral("-i"), recording} + toPcm);
    QVERIFY2(theirs.exitCode == 0, theirs.log.constData());
    QVERIFY(!theirs.output.isEmpty());

    // Both decoders follow the same standard; the MP3 encoding takes a little off.
    const double alike = likeness(ours.output, theirs.output);
    // Sample for sample, the MP3 must come within 0.95 of Debian's own decoding.
    QVERIFY2(alike >= 0.95, qPrintable(QStringLiteral("likeness %1").arg(alike)));
}

void ConverterInputsTest::readsAmrInsideThreeGp_data()
{
    QTest::addColumn<QString>("recording");
    QTest::addColumn<QString>("name");     // what the 3GP file is called
    QTest::addColumn<bool>("withPicture"); // a video track beside the sound
    QTest::addColumn<QByteArray>("entry"); // the sample entry that names the codec inside

    const QString real = kRealDir + QLatin1Char('/');
    QTest::newRow("NB with pauses, .3gp") << testSetFile(QStringLiteral("nb-mode5-dtx.amr"))
                                          << "memo.3gp" << false << QByteArray("samr");
    QTest::newRow("WB with pauses, .3ga") << testSetFile(QStringLiteral("wb-mode2-dtx.amr"))
                                          << "memo.3ga" << false << QByteArray("sawb");
    QTest::newRow("NB real, .3gpp") << real + "nb_test.amr"
                                    << "memo.3gpp" << false << QByteArray("samr");
    QTest::newRow("WB real, .3gp") << real + "wb_test.amr"
                                   << "memo.3gp" << false << QByteArray("sawb");
    // The program hands the converter a copy under a fixed .amr name.
    QTest::newRow("NB with pauses, staged as .amr")
        << testSetFile(QStringLiteral("nb-mode0-dtx.amr")) << "tempAMR.amr" << false
        << QByteArray("samr");
    QTest::newRow("WB with pauses, beside a video track")
        << testSetFile(QStringLiteral("wb-mode8-dtx.amr")) << "clip.3gp" << true
        << QByteArray("sawb");
}

void ConverterInputsTest::readsAmrInsideThreeGp()
{
    QFETCH(QString, recording);
    QFETCH(QString, name);
    QFETCH(bool, withPicture);
    QFETCH(QByteArray, entry);
    const AmrFacts amr = inspectAmr(recording);
    QVERIFY2(amr.valid, qPrintable(recording));

    const QString container = m_dir.filePath(name);
    QStringList making;
    // A gray 176x144 picture at 15 frames a second, as long as the recording, in h263; -map takes
    // the picture from the first input and the sound from the second.
    if (withPicture) {
        making << "-f"
               << "lavfi"
               << "-i" << QStringLiteral("color=c=gray:s=176x144:r=15:d=%1").arg(amr.seconds())
               << "-i" << recording << "-map"
               << "0:v"
               << "-map"
               << "1:a"
               << "-c:v"
               << "h263";
    } else {
        making << "-i" << recording;
    }
    // -c:a copy puts the AMR frames into the 3GP unchanged, so the converter reads the same frames
    // that inspectAmr counted.
    making << "-c:a"
           << "copy"
           << "-f"
           << "3gp" << container;
    const Finished made = debianFfmpeg(making);
    QVERIFY2(made.exitCode == 0, made.log.constData());
    // The sample entry's four letters in the file show that an AMR track of that band was written.
    QVERIFY2(readFile(container).contains(entry), "the 3GP file holds no AMR track");

    const QString output = m_dir.filePath(QStringLiteral("from3gp.mp3"));
    QFile::remove(output);
    const Finished converted = convert(container, output);
    QVERIFY2(converted.exitCode == 0, converted.log.constData());
    const Mp3Facts mp3 = inspectMp3(output);
    QVERIFY2(mp3.problem.isEmpty(), qPrintable(mp3.problem));
    QCOMPARE(mp3.sampleRate, amr.wideband ? 16000 : 8000);
    QVERIFY2(std::abs(mp3.seconds - amr.seconds()) <= kLengthTolerance,
             qPrintable(QStringLiteral("%1 s of MP3 for %2 s of recording")
                            .arg(mp3.seconds)
                            .arg(amr.seconds())));
    // Removed so that memo.3gp, which two rows use, is made afresh each time.
    QFile::remove(container);
}

void ConverterInputsTest::readsEveryKindOfRecording_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("making"); // Debian's ffmpeg's arguments after the sound

    // 16 kHz mono for the rows that use it; the other rows keep the source's 48 kHz unless they
    // set their own rate.
    const QStringList speech16k{"-ar", "16000", "-ac", "1"};
    QTest::newRow("AAC in .m4a") << "memo.m4a" << speech16k + QStringList{"-c:a", "aac"};
    QTest::newRow("AAC in .3gp") << "memo.3gp"
                                 << speech16k + QStringList{"-c:a", "aac", "-b:a", "24k"};
    QTest::newRow("AAC at 48 kHz, stereo, in .mp4")
        << "memo.mp4" << QStringList{"-ar", "48000", "-ac", "2", "-c:a", "aac"};
    QTest::newRow("Opus in .opus") << "note.opus" << QStringList{"-c:a", "libopus", "-b:a", "16k"};
    QTest::newRow("Opus in .oga") << "note.oga"
                                  << QStringList{"-c:a", "libopus", "-b:a", "16k", "-f", "ogg"};
    QTest::newRow("Vorbis in .ogg") << "note.ogg" << QStringList{"-c:a", "libvorbis"};
    // Seven WAV sample formats, each at 8 kHz mono, all under the name memo.wav.
    for (const char* codec :
         {"pcm_u8", "pcm_s16le", "pcm_s24le", "pcm_s32le", "pcm_f32le", "pcm_alaw", "pcm_mulaw"}) {
        QTest::addRow("WAV, %s", codec)
            << "memo.wav" << QStringList{"-ar", "8000", "-ac", "1", "-c:a", codec};
    }
    // An MP4 file under the .amr name: only its content, not its name, says that it is AAC.
    QTest::newRow("AAC under .amr")
        << "memo.amr" << speech16k + QStringList{"-c:a", "aac", "-f", "mp4"};
}

// Each kind converts to an MP3 as long as the recording, as Debian's own decoders read it.
void ConverterInputsTest::readsEveryKindOfRecording()
{
    QFETCH(QString, name);
    QFETCH(QStringList, making);
    const QString recording = m_dir.filePath(name);
    // A sweep, then silence: a recording that ends quietly keeps its quiet end.
    const Finished made =
        debianFfmpeg(QStringList{"-f", "lavfi", "-i",
                                 "sine=frequency=220:beep_factor=3:sample_rate=48000:duration=2.3,"
                                 "apad=pad_dur=1.1"} +
                         making
                     << recording);
    QVERIFY2(made.exitCode == 0, made.log.constData());

    const Finished decoded = debianFfmpeg(
        {"-i", recording, "-f", "s16le", "-ac", "1", "-ar", "8000", QStringLiteral("-")});
    QVERIFY2(decoded.exitCode == 0, decoded.log.constData());
    // Decoded to 8 kHz mono 16-bit, the length is bytes / 2 / 8000: 54400 bytes give 3.4 s.
    const double expected = double(decoded.output.size()) / 2 / 8000;
    // Over 3 s means the silent end survived the encoding, so the check below also shows whether
    // the converter kept it.
    QVERIFY2(expected > 3, qPrintable(QString::number(expected)));

    const QString output = m_dir.filePath(QStringLiteral("kind.mp3"));
    QFile::remove(output);
    const Finished converted = convert(recording, output, 64);
    QVERIFY2(converted.exitCode == 0, converted.log.constData());
    const Mp3Facts mp3 = inspectMp3(output);
    QVERIFY2(mp3.problem.isEmpty(), qPrintable(mp3.problem));
    QVERIFY2(
        std::abs(mp3.seconds - expected) <= 0.1,
        qPrintable(
            QStringLiteral("%1 s of MP3 for %2 s of recording").arg(mp3.seconds).arg(expected)));
    // Removed because the WAV rows all share memo.wav, and two kinds of row write memo.3gp.
    QFile::remove(recording);
}

// A 3GP of 3 s of gray h263 picture with no sound: the converter must fail, and whatever it leaves
// at the output must not read as an MP3.
void ConverterInputsTest::refusesThreeGpWithoutSound()
{
    const QString container = m_dir.filePath(QStringLiteral("picture.3gp"));
    const Finished made = debianFfmpeg(
        {"-f", "lavfi", "-i", "color=c=gray:s=176x144:r=15:d=3", "-c:v", "h263", container});
    QVERIFY2(made.exitCode == 0, made.log.constData());

    const QString output = m_dir.filePath(QStringLiteral("other.mp3"));
    // Removed first, so that an MP3 from an earlier test cannot make the last check pass.
    QFile::remove(output);
    const Finished converted = convert(container, output);
    QVERIFY2(converted.exitCode != 0, "the converter claims to have converted it");
    QVERIFY2(!inspectMp3(output).problem.isEmpty(), "sound came out of it");
}

QTEST_GUILESS_MAIN(ConverterInputsTest)

#include "tst_converterinputs.moc"
