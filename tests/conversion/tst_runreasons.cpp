// Every reason a run gives is true: one table of faults, each with the words the end box gives
// for it, converted by the embedded converter from recordings that Debian's ffmpeg makes and the
// test then damages, or by a stand-in where only what the converter says matters. A recording
// read only in part is not "converted"; --convert says so in its line and its exit status.
#include "AudioInspection.h"
#include "BatchConversion.h"
#include "EmbeddedConverter.h"
#include "FakeEnvironment.h"
#include "QtProcessStarter.h"
#include "RunSummary.h"
#include "SafeFiles.h"
#include "ScratchMount.h"
#include "StandInRun.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>
#include <QTest>

namespace {

const QString rn = QStringLiteral("\r\n");
const QByteArray olderBytes("an MP3 of an earlier run");
// The recordings' length: no codec's frames divide it evenly.
constexpr double recordingSeconds = 9.7;
// A length in a reason is rounded to a tenth; ffprobe's own reading of a file may differ from
// the program's by a frame of the codec.
constexpr double secondsTolerance = 0.15;

QByteArray runProgram(const QString& program, const QStringList& arguments, bool* ok)
{
    QProcess process;
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    *ok = process.waitForStarted() && process.waitForFinished(120000) &&
          process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return *ok ? process.readAllStandardOutput() : process.readAllStandardError().right(1000);
}

// Debian's ffmpeg makes `seconds` of a tone in the form `making` says.
void makeRecording(const QString& path, const QStringList& making, double seconds)
{
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    QVERIFY2(!ffmpeg.isEmpty(), "Debian's ffmpeg is missing (scripts/setup-deps test)");
    bool ok = false;
    const QByteArray log = runProgram(
        ffmpeg,
        QStringList{
            "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
            QStringLiteral("sine=frequency=300:sample_rate=16000:duration=%1").arg(seconds)} +
            making + QStringList{path},
        &ok);
    QVERIFY2(ok, log.constData());
}

// How long ffprobe, not the program, says a file lasts.
double probedSeconds(const QString& path)
{
    bool ok = false;
    const QByteArray out = runProgram(QStandardPaths::findExecutable(QStringLiteral("ffprobe")),
                                      {"-v", "error", "-show_entries", "format=duration", "-of",
                                       "default=noprint_wrappers=1:nokey=1", path},
                                      &ok);
    const double seconds = out.trimmed().toDouble();
    return ok ? seconds : -1;
}

// Overwrites a stretch of the bytes with noise, the same each time.
void damage(QByteArray& bytes, qsizetype from, qsizetype to)
{
    QRandomGenerator noise(7);
    for (qsizetype i = from; i < to; ++i)
        bytes[i] = char(noise.bounded(256));
}

// Where an MP4 file's media data lies: the content of its "mdat" box.
std::pair<qsizetype, qsizetype> mediaData(const QByteArray& mp4)
{
    for (qsizetype at = 0; at + 8 <= mp4.size();) {
        const auto size = qsizetype(qFromBigEndian<quint32>(mp4.constData() + at));
        if (mp4.mid(at + 4, 4) == "mdat")
            return {at + 8, at + size};
        if (size < 8)
            break;
        at += size;
    }
    return {0, 0};
}

// The recordings of the table: each made whole, then damaged as its key says. The file's own
// length, before any damage, is what its headers promise.
void makeFault(const QString& key, const QString& path)
{
    const QStringList aac{"-c:a", "aac", "-b:a", "32k"};
    if (key == "m4a damaged" || key == "m4a missing its last byte")
        makeRecording(path, aac + QStringList{"-movflags", "+faststart"}, recordingSeconds);
    else if (key == "3gp damaged")
        makeRecording(path, {"-c:a", "aac", "-b:a", "24k", "-f", "3gp"}, recordingSeconds);
    else if (key == "opus damaged")
        makeRecording(path, {"-ar", "48000", "-c:a", "libopus", "-b:a", "16k"}, recordingSeconds);
    else if (key.startsWith("wav"))
        makeRecording(path, {"-c:a", "pcm_s16le"}, recordingSeconds);
    else if (key == "long m4a")
        makeRecording(path, aac, 60);
    else
        QFAIL(qPrintable("no recording for " + key));
    if (QTest::currentTestFailed())
        return;
    QByteArray bytes = RunFixture::readFile(path);
    if (key == "m4a damaged" || key == "3gp damaged") {
        // A third of the sound, from a third of the way in.
        const auto [from, to] = mediaData(bytes);
        QVERIFY(to > from);
        damage(bytes, from + (to - from) / 3, from + 2 * (to - from) / 3);
    } else if (key == "opus damaged") {
        // The pages in the middle; the first (the codec's header) and the last stay.
        damage(bytes, bytes.size() / 3, 2 * bytes.size() / 3);
    } else if (key == "m4a missing its last byte") {
        // The movie header last, as recorders write it once the sound is done, then cut.
        makeRecording(path, aac, recordingSeconds);
        bytes = RunFixture::readFile(path);
        QVERIFY(bytes.lastIndexOf("moov") > mediaData(bytes).second);
        bytes.chop(1);
    } else if (key.startsWith("wav")) {
        const qsizetype data = bytes.indexOf("data") + 8;
        QVERIFY(data > 8);
        // A size left unset promises nothing: what is there is the recording.
        if (key == "wav cut in half, its size unset")
            bytes.replace(data - 4, 4, QByteArray(4, '\xFF'));
        bytes.truncate(data + (bytes.size() - data) / 2);
    }
    RunFixture::writeFile(path, bytes);
}

// The stand-in converter, with what the real one writes on its error output.
class LoggingStarter : public ProcessStarter
{
public:
    std::unique_ptr<ChildProcess> start(const QString& program, const QStringList& arguments,
                                        const QString& errorFile, int programFolder) override
    {
        const QString input = arguments.value(arguments.indexOf(QStringLiteral("-i")) + 1);
        RunFixture::writeFile(errorFile, QByteArray(log).replace("{input}", input.toUtf8()));
        return inner.start(program, arguments, errorFile, programFolder);
    }

    StandInStarter inner;
    QByteArray log;
};

} // namespace

class RunReasonsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachFaultGivesItsReason_data()
    {
        QTest::addColumn<QString>("recording"); // how it is made; "stub": for the stand-in
        QTest::addColumn<QByteArray>("log");    // the stand-in's error output
        QTest::addColumn<int>("exitCode");      // and its exit code
        QTest::addColumn<bool>("olderMp3");     // an MP3 of an earlier run stands at the result
        QTest::addColumn<bool>("fullTemp");     // the private folder has room for little
        QTest::addColumn<QString>("lead");      // the end box's first line
        // {made} and {promised}: the lengths, read again by ffprobe; {result}: the MP3's path.
        QTest::addColumn<QString>("reason");

        const QString onlyPart = "The file could be converted only in part.";
        const QString notConverted = "The file could not be converted.";
        const QString damaged = "only {made} s of {promised} s could be read; the rest is damaged";
        const QString saved = "; what could be read was saved as {result}";
        const auto real = [](const char* name, const QString& recording, bool older,
                             const QString& lead, const QString& reason) {
            QTest::newRow(name) << recording << QByteArray() << 0 << older << false << lead
                                << reason;
        };
        real("m4a damaged in the middle", "m4a damaged", false, onlyPart, damaged + saved);
        real("3gp damaged in the middle", "3gp damaged", false, onlyPart, damaged + saved);
        real("opus damaged in the middle", "opus damaged", false, onlyPart, damaged + saved);
        real("wav cut in half", "wav cut in half", false, onlyPart,
             "only {made} s of {promised} s could be read; the rest is missing: the file is cut "
             "short" +
                 saved);
        real("a partial MP3 never replaces an older one", "m4a damaged", true, onlyPart,
             damaged + "; the earlier MP3 was kept, and what could be read was not saved");
        // Promises nothing it does not hold: no reason at all.
        real("wav cut in half, its size unset", "wav cut in half, its size unset", false, "Done.",
             {});
        real("m4a missing its last byte", "m4a missing its last byte", false, "Done.", {});

        const QString cannotWrite = "the converter could not write its MP3 in the private folder: ";
        QTest::newRow("private folder full while an m4a converts")
            << "long m4a" << QByteArray() << 0 << false << true << notConverted
            << cannotWrite + SafeFiles::reasonText(ENOSPC);
        // However the converter ends, a write the system refused is named as the system names
        // it, not as a recording without sound or a damaged one.
        const struct
        {
            const char* name;
            int error;
            const char* words;
            int exitCode;
            const char* last;
        } refusals[] = {
            {"no room, yet ending well", ENOSPC, "No space left on device", 0,
             "Output file is empty, nothing was encoded"},
            {"no room", ENOSPC, "No space left on device", 1, "Conversion failed!"},
            {"file too large", EFBIG, "File too large", 1, "Conversion failed!"},
            {"quota", EDQUOT, "Disk quota exceeded", 1, "Conversion failed!"},
            {"failing disk", EIO, "Input/output error", 1, "Conversion failed!"},
            {"read-only disk", EROFS, "Read-only file system", 0,
             "Output file is empty, nothing was encoded"},
        };
        for (const auto& refusal : refusals) {
            const QByteArray log = QByteArray("av_interleaved_write_frame(): ") + refusal.words +
                                   "\nError closing file out.mp3: " + refusal.words + "\n" +
                                   refusal.last + "\n";
            QTest::newRow(refusal.name)
                << "stub" << log << refusal.exitCode << false << false << notConverted
                << cannotWrite + SafeFiles::reasonText(refusal.error);
        }
        // What the converter says of the copy it reads is no write, and no damage either.
        QTest::newRow("a read that failed")
            << "stub" << QByteArray("{input}: Input/output error\n") << 1 << false << false
            << notConverted
            << "the converter could not read the recording's copy in the private folder: " +
                   SafeFiles::reasonText(EIO);
    }

    void eachFaultGivesItsReason()
    {
        QFETCH(QString, recording);
        QFETCH(QByteArray, log);
        QFETCH(int, exitCode);
        QFETCH(bool, olderMp3);
        QFETCH(bool, fullTemp);
        QFETCH(QString, lead);
        QFETCH(QString, reason);

        StandInRun run;
        LoggingStarter standIn;
        QString source;
        if (recording == "stub") {
            source = run.addStub("memo.amr", "#!AMR\nsilent");
            // It writes no MP3, and ends as told.
            standIn.inner.convert = [exitCode](const QStringList&) { return exitCode; };
            standIn.log = log;
            run.useStarter(standIn);
        } else {
            source = RunFixture::native(run.inFolder() + "/memo." +
                                        (recording.startsWith("opus")  ? QString("opus")
                                         : recording.startsWith("3gp") ? QString("3gp")
                                         : recording.startsWith("wav") ? QString("wav")
                                                                       : QString("m4a")));
            makeFault(recording, source);
            if (QTest::currentTestFailed())
                return;
            run.addPath(source);
            run.useStarter(run.realConverter);
        }
        const QString result = RunFixture::native(run.outFolder() + "/memo.mp3");
        if (olderMp3)
            RunFixture::writeFile(result, olderBytes);
        std::unique_ptr<ScratchMount> small;
        if (fullTemp) {
            small = std::make_unique<ScratchMount>(run.tempFolder(), "size=32m");
            QUILLMERE_MOUNT_OR_SKIP(*small);
            // Room for the converter, the staged recording and a little: far less than the MP3
            // of a minute needs.
            const qint64 needed =
                embeddedConverterBytes().size() + QFileInfo(source).size() + (128 << 10);
            const qint64 free = small->bytesFree();
            QVERIFY(free > needed);
            RunFixture::writeFile(run.tempFolder() + "/filler", QByteArray(free - needed, 'f'));
        }

        run.start();

        const QStringList boxes = run.boxTexts();
        QCOMPARE(boxes.size(), 1);
        if (reason.isEmpty()) {
            QCOMPARE(boxes[0], lead);
            // All of it, or all that was there.
            const double expected =
                recording.startsWith("wav") ? recordingSeconds / 2 : recordingSeconds;
            const double made = probedSeconds(result);
            QVERIFY2(qAbs(made - expected) <= 2 * secondsTolerance,
                     qPrintable(QStringLiteral("%1 s of %2 s").arg(made).arg(expected)));
            return;
        }
        const bool partial = reason.contains("{made}");
        if (partial) {
            // The lengths the reason gives are those ffprobe reads: the whole recording's, and
            // the saved part's (or, where none was saved, the MP3 the converter made).
            const QRegularExpression lengths("only ([0-9.]+) s of ([0-9.]+) s could be read");
            const QRegularExpressionMatch match = lengths.match(boxes[0]);
            QVERIFY2(match.hasMatch(), qPrintable(boxes[0]));
            const double promised = match.captured(2).toDouble();
            QVERIFY2(qAbs(promised - recordingSeconds) <= secondsTolerance, qPrintable(boxes[0]));
            const double made = match.captured(1).toDouble();
            QVERIFY2(made >= 1 && made < promised * 0.8, qPrintable(boxes[0]));
            if (!olderMp3) {
                const double probed = probedSeconds(result);
                QVERIFY2(qAbs(made - probed) <= secondsTolerance,
                         qPrintable(QStringLiteral("%1 s saved, %2 s said").arg(probed).arg(made)));
                QVERIFY(AudioInspection::inspectMp3(result).problem.isEmpty());
            }
            if (recording.startsWith("wav"))
                QVERIFY2(qAbs(made - promised / 2) <= secondsTolerance, qPrintable(boxes[0]));
            reason.replace("{made}", match.captured(1)).replace("{promised}", match.captured(2));
        }
        reason.replace("{result}", result);
        QCOMPARE(boxes[0], lead + rn + rn + "Not converted:" + rn +
                               RunFixture::failedLine(source, reason) +
                               (olderMp3 && !partial ? "; the earlier MP3 was kept" : ""));
        if (olderMp3)
            QCOMPARE(RunFixture::readFile(result), olderBytes);
        else if (!partial)
            QVERIFY(!QFileInfo::exists(result));
        QCOMPARE(run.outputs(), partial || olderMp3 ? QStringList{"memo.mp3"} : QStringList());
        QCOMPARE(run.tempLeftovers(),
                 fullTemp ? QStringList{RunFixture::native(run.tempFolder() + "/filler")}
                          : QStringList());
    }

    // The end's first words count a file converted in part among those not converted.
    void theLeadCountsPartialFilesAsNotConverted_data()
    {
        QTest::addColumn<QString>("kinds"); // one letter a file: Converted, Failed, Partial
        QTest::addColumn<QString>("lead");
        QTest::newRow("one, in part") << "P"
                                      << "The file could be converted only in part.";
        QTest::newRow("one, failed") << "F"
                                     << "The file could not be converted.";
        QTest::newRow("none whole")
            << "PFP"
            << "None of the 3 files could be converted (2 of them only in part).";
        QTest::newRow("some whole") << "CPF"
                                    << "2 of 3 files did not convert (1 of them only in part).";
        QTest::newRow("no part") << "CF"
                                 << "1 of 2 files did not convert.";
    }

    void theLeadCountsPartialFilesAsNotConverted()
    {
        QFETCH(QString, kinds);
        QFETCH(QString, lead);
        using Kind = ConversionQueue::Outcome::Kind;
        RunSummary summary;
        for (const QChar letter : kinds) {
            ConversionQueue::Outcome outcome;
            outcome.kind = letter == 'C'   ? Kind::Converted
                           : letter == 'P' ? Kind::Partial
                                           : Kind::Failed;
            outcome.source = "memo.amr";
            outcome.reason = Reason::Code::Damaged;
            summary.add(outcome);
        }
        QCOMPARE(summary.lead(), lead);
        QCOMPARE(summary.converted(), int(kinds.count('C')));
        QCOMPARE(summary.failed(), int(kinds.size() - kinds.count('C')));
    }

    // --convert prints "converted" for a whole recording only: a partial one gets a "failed"
    // line that says where its part went, counts as failed and makes the exit status 1. Run
    // again, the part saved the first time is an older MP3 that stays.
    void theCommandLineCountsAPartialFileAsFailed()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString in = dir.filePath("in");
        const QString out = dir.filePath("out");
        const QString temp = dir.filePath("temp");
        QVERIFY(QDir().mkpath(in) && QDir().mkpath(out) && QDir().mkpath(temp));
        const QString damaged = in + "/damaged.m4a";
        const QString whole = in + "/whole.wav";
        makeFault("m4a damaged", damaged);
        makeRecording(whole, {"-c:a", "pcm_s16le"}, 2);
        if (QTest::currentTestFailed())
            return;

        QtProcessStarter starter;
        FakeEnvironment environment;
        environment.variables.insert("TEMP", temp);
        environment.tempPath = temp;
        BatchConversion::Options options;
        options.outputFolder = out;
        options.paths = QStringList{damaged, whole};
        const QRegularExpression partLine("^failed " + QRegularExpression::escape(damaged) +
                                          ": only [0-9.]+ s of [0-9.]+ s could be read; the rest "
                                          "is damaged; (.*)$");
        const QStringList endings{"what could be read was saved as " + out + "/damaged.mp3",
                                  "the earlier MP3 was kept, and what could be read was not saved"};
        QByteArray firstPart;
        for (const QString& ending : endings) {
            QString printed;
            QString said;
            QTextStream outStream(&printed);
            QTextStream errStream(&said);
            BatchConversion batch(starter, environment, outStream, errStream, false);
            QCOMPARE(batch.run(options), int(BatchConversion::SomeFailed));
            const QStringList lines = printed.split('\n', Qt::SkipEmptyParts);
            QCOMPARE(lines.size(), 3);
            const QRegularExpressionMatch match = partLine.match(lines[0]);
            QVERIFY2(match.hasMatch(), qPrintable(lines[0]));
            QCOMPARE(match.captured(1), ending);
            QCOMPARE(lines[1], "converted " + whole + " -> " + out + "/whole.mp3");
            QCOMPARE(lines[2], QStringLiteral("1 converted, 1 failed"));
            // The part saved the first time is the one kept the second time, byte for byte.
            if (firstPart.isEmpty())
                firstPart = RunFixture::readFile(out + "/damaged.mp3");
            QVERIFY(!firstPart.isEmpty());
            QCOMPARE(RunFixture::readFile(out + "/damaged.mp3"), firstPart);
        }
        QCOMPARE(StandInRun::entries(out), (QStringList{"damaged.mp3", "whole.mp3"}));
    }
};

QTEST_MAIN(RunReasonsTest)

#include "tst_runreasons.moc"
