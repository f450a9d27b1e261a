// What a file holds, told from its bytes whatever its name, and how long a recording lasts by
// its own headers: recordings of every kind made with Debian's ffmpeg and sox, and the files
// people add by mistake.
#include "AmrLength.h"
#include "ConversionReasons.h"
#include "RecordingFacts.h"
#include "RecordingKind.h"
#include "RecordingLength.h"
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using Kind = RecordingKind::Kind;

namespace {

// One frame of the longest codec frame (Vorbis, 2048 samples at 8 kHz is a quarter second);
// the headers count in whole frames.
constexpr double kLengthTolerance = 0.1;

// Starts the program with its standard input on the null device and waits up to 120 s for it to
// finish. ok is set only if it starts, ends normally and exits with code 0. On failure it returns
// the last 1000 bytes of standard error, for use as the failure message; otherwise it returns
// standard output.
QByteArray run(const QString& program, const QStringList& arguments, bool* ok)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    *ok = process.waitForStarted() && process.waitForFinished(120000) &&
          process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!*ok)
        return process.readAllStandardError().right(1000);
    return process.readAllStandardOutput();
}

// Opening WriteOnly truncates any file already there. The result is true only when the file opens
// and every byte is written; an empty array counts as written once the file opens.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// QTest runs initTestCase first, so both tool paths are set before any row uses them. m_dir is one
// temporary folder shared by every slot and row. Rows that reuse a name, such as memo.amr in
// otherFiles, overwrite the file from the row before.
class RecordingKindsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void madeRecordings_data();
    void madeRecordings();
    void otherFiles_data();
    void otherFiles();
    void aWavCutOffWhileRecordingRunsToItsEnd();
    void aMovieBoxCutShortIsReadAsFarAsItGoes();
    void anAmrEstimateComesNearItsLength();
    void soundTracksAreListedInTheirOrder();

private:
    QString m_ffmpeg;
    QString m_ffprobe;
    QTemporaryDir m_dir;
};

void RecordingKindsTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    m_ffprobe = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    // A failed check in initTestCase stops the whole test, so no row runs without ffmpeg and
    // ffprobe.
    QVERIFY2(!m_ffmpeg.isEmpty() && !m_ffprobe.isEmpty(),
             "Debian's ffmpeg is missing (scripts/setup-deps test)");
}

void RecordingKindsTest::madeRecordings_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("making"); // ffmpeg's arguments after the sound's source
    QTest::addColumn<int>("kind");

    // The kind is stored as an int because the column is declared as int; madeRecordings compares
    // it through int(found.kind()).
    const auto row = [](const char* name, const QStringList& making, Kind kind) {
        QTest::newRow(name) << QString::fromLatin1(name) << making << int(kind);
    };
    row("memo.m4a", {"-c:a", "aac", "-b:a", "32k", "-movflags", "+faststart"}, Kind::Mp4);
    row("memo.3gp", {"-c:a", "aac", "-b:a", "24k", "-f", "3gp"}, Kind::Mp4);
    // The movie header after the sound, as recorders that cannot seek back write it.
    row("late-moov.mp4", {"-c:a", "aac", "-b:a", "32k"}, Kind::Mp4);
    row("note.opus", {"-c:a", "libopus", "-b:a", "16k"}, Kind::Ogg);
    row("note.oga", {"-c:a", "libopus", "-b:a", "16k", "-f", "ogg"}, Kind::Ogg);
    row("song.ogg", {"-c:a", "libvorbis", "-q:a", "1"}, Kind::Ogg);
    row("u8.wav", {"-c:a", "pcm_u8"}, Kind::Wav);
    row("s16.wav", {"-c:a", "pcm_s16le"}, Kind::Wav);
    row("s24.wav", {"-c:a", "pcm_s24le"}, Kind::Wav);
    row("s32.wav", {"-c:a", "pcm_s32le"}, Kind::Wav);
    row("f32.wav", {"-c:a", "pcm_f32le"}, Kind::Wav);
    row("alaw.wav", {"-c:a", "pcm_alaw"}, Kind::Wav);
    row("mulaw.wav", {"-c:a", "pcm_mulaw"}, Kind::Wav);
    // Named for what it is not: the kind comes from the bytes.
    row("really-aac.amr", {"-c:a", "aac", "-f", "mp4"}, Kind::Mp4);
    row("really-wav.mp3", {"-c:a", "pcm_s16le", "-f", "wav"}, Kind::Wav);
}

// Each row makes a 3.7 s 300 Hz sine with ffmpeg. ffmpeg picks the container from the file's
// extension unless the row gives "-f". The test then checks the kind, sample rate and header
// length against ffprobe's duration. The length must agree within kLengthTolerance.
void RecordingKindsTest::madeRecordings()
{
    QFETCH(QString, name);
    QFETCH(QStringList, making);
    QFETCH(int, kind);
    const QString path = m_dir.filePath(name);
    bool ok = false;
    // 3.7 s, so that no length falls on a whole number of any codec's frames by chance.
    const QByteArray log = run(m_ffmpeg,
                               QStringList{"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                           "sine=frequency=300:sample_rate=16000:duration=3.7",
                                           "-ar", making.contains("libopus") ? "48000" : "16000"} +
                                       making
                                   << path,
                               &ok);
    // On failure, log holds the tail of ffmpeg's standard error, which becomes the failure
    // message.
    QVERIFY2(ok, log.constData());

    const RecordingKind found = RecordingKind::ofFile(path);
    QCOMPARE(int(found.kind()), kind);
    QVERIFY(found.worthConverting());
    // The expected rate is the one passed by "-ar" above: 48000 for libopus rows, 16000 for all
    // others.
    QCOMPARE(RecordingFacts::read(path).sampleRate, making.contains("libopus") ? 48000 : 16000);

    const QByteArray probed = run(m_ffprobe,
                                  {"-v", "error", "-show_entries", "format=duration", "-of",
                                   "default=noprint_wrappers=1:nokey=1", path},
                                  &ok);
    QVERIFY2(ok, probed.constData());
    const double expected = probed.trimmed().toDouble(&ok);
    QVERIFY2(ok && expected > 3, probed.constData());
    const double seconds = RecordingFacts::read(path).seconds;
    QVERIFY2(
        qAbs(seconds - expected) <= kLengthTolerance,
        qPrintable(
            QStringLiteral("%1 s from the headers, %2 s by ffprobe").arg(seconds).arg(expected)));
    // For these whole files the estimate must equal the header length exactly, not merely come
    // within the tolerance.
    QCOMPARE(RecordingLength::estimate(path).seconds, seconds);
    // Whole, a file promises what it holds.
    const RecordingFacts facts = RecordingFacts::read(path);
    QVERIFY2(qAbs(facts.promisedSeconds - expected) <= kLengthTolerance,
             qPrintable(QStringLiteral("%1 s promised, %2 s by ffprobe")
                            .arg(facts.promisedSeconds)
                            .arg(expected)));
    QVERIFY(!facts.cutShort);
}

void RecordingKindsTest::otherFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("description");

    // A SILK stream here is its magic text followed by 40 filler bytes. The next row checks that
    // it is still found behind one leading byte.
    const QByteArray silk = "#!SILK_V3" + QByteArray(40, '\x11');
    QTest::newRow("empty") << QByteArray() << int(Kind::Empty) << QString();
    QTest::newRow("SILK") << silk << int(Kind::Silk) << QString();
    QTest::newRow("SILK after a byte") << "\x02" + silk << int(Kind::Silk) << QString();
    QTest::newRow("narrow-band AMR") << QByteArray("#!AMR\n\x3c", 7) << int(Kind::Amr) << QString();
    QTest::newRow("wide-band AMR")
        << QByteArray("#!AMR-WB\n\x04", 10) << int(Kind::Amr) << QString();
    // Explicit lengths keep the embedded zero bytes; the const char* constructor would stop at the
    // first zero.
    QTest::newRow("JPEG") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10) << int(Kind::Other)
                          << "a JPEG picture";
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << int(Kind::Other)
                         << "a PNG picture";
    QTest::newRow("PDF") << QByteArray("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n") << int(Kind::Other)
                         << "a PDF document";
    QTest::newRow("Office document") << QByteArray("PK\x03\x04\x14\0\x06\0", 8) << int(Kind::Other)
                                     << "a ZIP archive (or an Office document)";
    QTest::newRow("MP3 with a tag")
        << QByteArray("ID3\x04\0\0\0\0\0\0", 10) << int(Kind::Other) << "an MP3 file";
    QTest::newRow("bare MP3 frame")
        << QByteArray("\xFF\xFB\x90\x64\0\0", 6) << int(Kind::Other) << "an MP3 file";
    QTest::newRow("WebP") << QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16) << int(Kind::Other)
                          << "a WebP picture";
    // The bytes end on a lone lead byte of a two-byte UTF-8 letter, and the file must still be
    // described as text.
    QTest::newRow("text, cut inside a character")
        << QByteArray("Einkaufsliste: Brot, K\xC3\xA4se, Gr\xC3") << int(Kind::Other)
        << "a text file";
    QTest::newRow("unknown bytes")
        << QByteArray("\x00\x01\x02\x03\x80\x81", 6) << int(Kind::Unknown) << QString();
}

void RecordingKindsTest::otherFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    QFETCH(QString, description);
    // Every row is written under the name memo.amr, so the bytes alone must decide the kind.
    const QString path = m_dir.filePath(QStringLiteral("memo.amr"));
    QVERIFY(writeFile(path, bytes));
    const RecordingKind found = RecordingKind::ofFile(path);
    QCOMPARE(int(found.kind()), kind);
    QCOMPARE(found.description(), description);
    // Among these rows, only AMR and Unknown are worth converting. Empty, SILK and every Other row
    // are not.
    QCOMPARE(found.worthConverting(), kind == int(Kind::Amr) || kind == int(Kind::Unknown));
}

void RecordingKindsTest::aWavCutOffWhileRecordingRunsToItsEnd()
{
    // A dictaphone whose battery died left the sizes at what it wrote first.
    const QString path = m_dir.filePath(QStringLiteral("cut.wav"));
    bool ok = false;
    const QByteArray log =
        run(m_ffmpeg,
            {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
             "anullsrc=sample_rate=8000:channel_layout=mono", "-t", "2", "-c:a", "pcm_s16le", path},
            &ok);
    QVERIFY2(ok, log.constData());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // The 4-byte size field of the data chunk follows its "data" id, at data + 4.
    const qsizetype data = bytes.indexOf("data");
    QVERIFY(data > 0);
    // An unset size promises nothing; a size set promises what it says (here 1 MiB, 65.5 s at
    // 16,000 bytes a second), which the file then falls short of.
    const struct
    {
        QByteArray size;
        double promised;
    } sizes[] = {{QByteArray("\xFF\xFF\xFF\xFF", 4), 0},
                 {QByteArray("\0\0\0\0", 4), 0},
                 {QByteArray("\0\0\x10\0", 4), 65.536}};
    // Each pass overwrites the same 4 bytes in place, so the file's length stays that of the 2 s
    // recording.
    for (const auto& [size, promised] : sizes) {
        bytes.replace(data + 4, 4, size);
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size() && file.flush());
        const RecordingFacts facts = RecordingFacts::read(path);
        // Whatever the size field says, the length comes from the sound bytes actually present: 2
        // s.
        QVERIFY2(qAbs(facts.seconds - 2.0) <= 0.01, qPrintable(QString::number(facts.seconds)));
        QVERIFY2(qAbs(facts.promisedSeconds - promised) <= 0.01,
                 qPrintable(QString::number(facts.promisedSeconds)));
        // Only a nonzero size that promises more than the file holds marks it cut short. Both the
        // all-ones and the zero size promise nothing.
        QCOMPARE(facts.cutShort, promised > 0);
    }
}

// Without faststart, ffmpeg writes the movie box after the sound. Removing the last byte therefore
// cuts inside that box.
void RecordingKindsTest::aMovieBoxCutShortIsReadAsFarAsItGoes()
{
    // The movie header written last, as recorders write it once the sound is done; then the
    // file loses its last byte. The converter still reads it, so nothing here may refuse it.
    const QString path = m_dir.filePath(QStringLiteral("late.m4a"));
    bool ok = false;
    const QByteArray log = run(m_ffmpeg,
                               {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                "sine=frequency=300:sample_rate=16000:duration=3.7", "-c:a", "aac",
                                "-b:a", "32k", path},
                               &ok);
    QVERIFY2(ok, log.constData());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(file.size() - 1));
    file.close();

    const RecordingFacts facts = RecordingFacts::read(path);
    // The movie box is incomplete, yet the track list, sample rate and promised length are still
    // read from what remains of it.
    QVERIFY(!facts.hasMovie);
    QVERIFY(facts.cutShort);
    QCOMPARE(facts.soundTracks, QList<QByteArray>{"mp4a"});
    QCOMPARE(facts.soundTrack, 0);
    QCOMPARE(facts.sampleRate, 16000);
    QVERIFY2(qAbs(facts.promisedSeconds - 3.7) <= kLengthTolerance,
             qPrintable(QString::number(facts.promisedSeconds)));
    QCOMPARE(ConversionReasons::refusal(facts).code(), Reason::Code::None);

    // A movie box cut inside its only track: nothing is known of the sound, and nothing refused.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Stepping back 4 bytes from each box's name lands on its size field, where the box starts.
    const qsizetype moov = bytes.lastIndexOf("moov") - 4;
    const qsizetype trak = bytes.indexOf("trak", moov) - 4;
    QVERIFY(moov > 0 && trak > moov);
    // The bytes passed run from the start of the movie box to 40 bytes into its first track box,
    // so the cut falls inside that track.
    RecordingFacts cut = RecordingFacts::fromMovie(bytes.mid(moov, trak + 40 - moov));
    // fromMovie sees only the box bytes, so the kind found from the file's start is copied over
    // from read().
    cut.kind = facts.kind; // what the file's first bytes tell, as read() gives it
    QVERIFY(!cut.hasMovie);
    QVERIFY(cut.soundTracks.isEmpty());
    QCOMPARE(ConversionReasons::refusal(cut).code(), Reason::Code::None);
}

void RecordingKindsTest::anAmrEstimateComesNearItsLength()
{
    // The build defines QUILLMERE_SHARED_DIR. AmrLength's count serves as the reference for the
    // estimate.
    const QString path = QStringLiteral(QUILLMERE_SHARED_DIR "/testdata/amr-real/nb_test.amr");
    const double seconds = AmrLength::seconds(path);
    QVERIFY(seconds > 5);
    // The estimate may differ by up to 5 %. For example, a count of 10 s accepts any estimate from
    // 9.5 s to 10.5 s.
    QVERIFY2(qAbs(RecordingLength::estimate(path).seconds - seconds) <= seconds * 0.05,
             qPrintable(QStringLiteral("%1 s estimated, %2 s counted")
                            .arg(RecordingLength::estimate(path).seconds)
                            .arg(seconds)));
}

void RecordingKindsTest::soundTracksAreListedInTheirOrder()
{
    // As the iPhone's ".qta" memos: a track no decoder here reads before the one to convert,
    // and a picture track, which is no sound.
    const QString path = m_dir.filePath(QStringLiteral("memo.qta"));
    bool ok = false;
    // The maps make the picture the first track, then the same sine twice: first as ALAC, then as
    // AAC.
    const QByteArray log =
        run(m_ffmpeg, {"-nostdin", "-v",    "error",  "-y",
                       "-f",       "lavfi", "-i",     "sine=duration=1",
                       "-f",       "lavfi", "-i",     "color=c=gray:s=64x64:r=5:d=1",
                       "-map",     "1:v",   "-map",   "0:a",
                       "-map",     "0:a",   "-c:v",   "mpeg4",
                       "-c:a:0",   "alac",  "-c:a:1", "aac",
                       "-f",       "mov",   path},
            &ok);
    QVERIFY2(ok, log.constData());
    const RecordingFacts facts = RecordingFacts::read(path);
    QCOMPARE(facts.soundTracks, (QList<QByteArray>{"alac", "mp4a"}));
    // soundTrack indexes soundTracks, and 1 picks the mp4a track over the alac one listed first.
    QCOMPARE(facts.soundTrack, 1);
    // The sine source is given no sample_rate here, so it uses lavfi's default of 44100 Hz.
    QCOMPARE(facts.sampleRate, 44100);

    const QString picture = m_dir.filePath(QStringLiteral("picture.3gp"));
    const QByteArray made = run(m_ffmpeg,
                                {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                 "color=c=gray:s=176x144:r=5:d=1", "-c:v", "h263", picture},
                                &ok);
    QVERIFY2(ok, made.constData());
    const RecordingFacts pictures = RecordingFacts::read(picture);
    QVERIFY(pictures.soundTracks.isEmpty());
    // With no sound track, the index is -1.
    QCOMPARE(pictures.soundTrack, -1);
    // Even without sound, the length is still read from the picture track.
    QVERIFY(pictures.seconds > 0.5);
}

QTEST_GUILESS_MAIN(RecordingKindsTest)

#include "tst_recordingkinds.moc"
