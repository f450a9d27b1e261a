// The run with the real embedded converter on real recordings.
#include "AudioInspection.h"
#include "EmbeddedConverter.h"
#include "Mp3Encoding.h"
#include "Mp3Origin.h"
#include "RunFixture.h"
#include "SafeFiles.h"
#include "SoundPlan.h"
#include <cstdio>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimeZone>
#include <unistd.h>

using namespace AudioInspection;

namespace {

// Hashes the whole file with SHA-256, so a test can compare a source's bytes before and after a
// run without keeping a copy.
QByteArray digest(const QString& path)
{
    return QCryptographicHash::hash(RunFixture::readFile(path), QCryptographicHash::Sha256);
}

#ifdef Q_OS_WIN
// On Windows the converter carries the .exe suffix; the same name is used to build the expected
// command, to find the staged converter, and to plant a file that only pretends to be it.
const QString converterName = QStringLiteral("ffmpeg.exe");
#else
const QString converterName = QStringLiteral("ffmpeg");
#endif

// The converter's command, with every path in the run's private folder `stage`, for a narrow-band
// recording `source` without tags of its own.
QStringList stageCommand(const QString& stage, const QString& kbps, const QString& source)
{
    // Every path in the expected command is built from this prefix, so a converter, input or
    // progress file outside the stage folder would make the comparison fail.
    const QString in = stage + QDir::separator();
    // The date tag comes from the source's modification time in local time, to the second and
    // without a zone, so the expected text matches whatever time the test stamps on the source.
    const QString date =
        QFileInfo(source).lastModified().toLocalTime().toString("yyyy-MM-ddTHH:mm:ss");
    // -map_metadata -1 drops whatever the source carried, and the title is completeBaseName, which
    // cuts only the last suffix; for a name with quotes in it, the quotes pass into the title
    // unchanged.
    return {in + converterName, "-i", in + "tempAMR.amr", "-map_metadata", "-1", "-metadata",
            "title=" + QFileInfo(source).completeBaseName(), "-metadata",
            Mp3Origin::frameName + "=" +
                Mp3Origin::of(source, Mp3Encoding(kbps.toDouble(), 8000)).text(),
            "-metadata", "date=" + date, "-id3v2_version", "4",
            // A phone's mono speech: resampled, and held under full scale.
            "-af", SoundPlan(1, false, kbps.toInt(), false).filters(16000), "-filter_threads", "1",
            "-f", "mp3", "-ab", kbps + "k", "-vn", "-ar", "16000", "-progress", in + "progress.txt",
            in + "tempMP3.mp3"};
}

// The end boxes join their parts with CRLF; every expected box text below is built with it.
const QString crlf = QStringLiteral("\r\n");

// The note in the end box for a bitrate the encoder could not give.
QString otherRate(const QString& asked, int made, int files = 1)
{
    // For example, otherRate("200", 192) gives "200 kbps is not available for 1 recording, so 192
    // kbps was used."; with files at 3 it names "3 recordings".
    return QStringLiteral("%1 kbps is not available for %2, so %3 kbps was used.")
        .arg(asked, files == 1 ? QStringLiteral("1 recording")
                               : QStringLiteral("%1 recordings").arg(files))
        .arg(made);
}

// The end box when some did not convert.
QString someFailed(int converted, const QStringList& failures)
{
    // With none converted and one failure: "The file could not be converted."; with none and
    // three: "None of the 3 files could be converted."; with one converted and one failed: "1 of 2
    // files did not convert." A blank line and the list heading follow, counted only when there is
    // more than one failure.
    QString text =
        (converted == 0
             ? (failures.size() == 1 ? QStringLiteral("The file could not be converted.")
                                     : QStringLiteral("None of the %1 files could be converted.")
                                           .arg(failures.size()))
             : QStringLiteral("%1 of %2 files did not convert.")
                   .arg(failures.size())
                   .arg(converted + failures.size())) +
        crlf + crlf +
        (failures.size() == 1 ? QStringLiteral("Not converted:")
                              : QStringLiteral("Not converted (%1):").arg(failures.size()));
    // Each given as the source, ": " and the reason.
    for (const QString& line : failures) {
        // Only the first ": " splits the entry, so a reason that holds colons itself, such as "it
        // is not a voice recording: a text file", stays whole.
        const qsizetype cut = line.indexOf(QLatin1String(": "));
        text += crlf + RunFixture::failedLine(line.left(cut), line.mid(cut + 2));
    }
    return text;
}

// Owner read, write and execute; the stage folder's mode must be exactly this.
constexpr auto privateRights =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
// Every group and other bit; masking with it shows whether anyone but the owner has any right at
// all.
constexpr auto othersRights = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther |
                              QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

// Each private slot is one test, and a slot ending in _data feeds rows to the slot of the same
// name without it. Each test builds its own RunFixture, so no state is carried from one test to
// the next.
class ConversionRunTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row names a recording, the text typed into the bitrate box, the one MP3 the output
    // folder must hold afterwards, the bitrate that MP3 must have, and the single end box
    // expected.
    void realRecordings_data()
    {
        QTest::addColumn<QString>("recording");
        QTest::addColumn<QString>("listedAs"); // empty: the recording's own path
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("kbps");
        QTest::addColumn<QString>("endBox");
        // Pointers to the fixture's static path helpers, kept short so the rows fit on a line.
        const auto s = &RunFixture::sample;
        const auto r = &RunFixture::realAmr;
        const QString done = QStringLiteral("Done.");
        QTest::newRow("NB at the first start's 128") << s("Welcome to Quillmere.amr") << ""
                                                     << "128 kbps"
                                                     << "Welcome to Quillmere.mp3" << 128 << done;
        QTest::newRow("NB with pauses") << s("Voice memo - shopping list.amr") << ""
                                        << "48 kbps"
                                        << "Voice memo - shopping list.mp3" << 48 << done;
        QTest::newRow("WB with pauses") << s("Meeting notes (wideband).amr") << ""
                                        << "96 kbps"
                                        << "Meeting notes (wideband).mp3" << 96 << done;
        QTest::newRow("WB at 320") << s("Wideband sample.amr") << ""
                                   << "320 kbps"
                                   << "Wideband sample.mp3" << 320 << done;
        QTest::newRow("NB 20 s at the lowest rate") << r("nb_test.amr") << ""
                                                    << "8 kbps"
                                                    << "nb_test.mp3" << 8 << done;
        QTest::newRow("NB at 16") << r("nb_female.amr") << ""
                                  << "16 kbps"
                                  << "nb_female.mp3" << 16 << done;
        QTest::newRow("NB 4.75 kbit/s source") << r("nb_se_t630.amr") << ""
                                               << "24 kbps"
                                               << "nb_se_t630.mp3" << 24 << done;
        QTest::newRow("WB 20 s") << r("wb_test.amr") << ""
                                 << "160 kbps"
                                 << "wb_test.mp3" << 160 << done;
        QTest::newRow("WB 6.6 kbit/s source") << r("wb_sample_6600.amr") << ""
                                              << "144 kbps"
                                              << "wb_sample_6600.mp3" << 144 << done;
        // The unit is accepted in capitals.
        QTest::newRow("WB 23.85 kbit/s source") << r("wb_sample_23850.amr") << ""
                                                << "64 KBPS"
                                                << "wb_sample_23850.mp3" << 64 << done;
        // A name that is only a dot and the extension keeps it and gains ".mp3", while "a.b.amr"
        // below loses only its last suffix.
        QTest::newRow("WB named .amr") << r("wb_sample_12650.amr") << ".amr"
                                       << "112 kbps"
                                       << ".amr.mp3" << 112 << done;
        QTest::newRow("WB named a.b.amr") << r("wb_sample_15850.amr") << "a.b.amr"
                                          << "80 kbps"
                                          << "a.b.mp3" << 80 << done;
        // A name with no extension at all simply gains ".mp3".
        QTest::newRow("NB without extension") << s("Welcome to Quillmere.amr") << "memo"
                                              << "32 kbps"
                                              << "memo.mp3" << 32 << done;
        // Without "kbps" the number is not used: the MP3 is made at 128, and the end box explains
        // why after a blank line.
        QTest::newRow("box without the unit: 128") << r("wb_sample_8850.amr") << ""
                                                   << "192"
                                                   << "wb_sample_8850.mp3" << 128
                                                   << done + crlf + crlf +
                                                          "The bitrate box held \"192\" without "
                                                          "\"kbps\", so the MP3s were made at 128 "
                                                          "kbps.";
        // 200 lies between the MP3 rates 192 and 224 and is nearer 192; in the next row 100 is 4
        // from 96 and 12 from 112, so 96 is used.
        QTest::newRow("a rate no MP3 has: 200 gives the nearest")
            << r("wb_sample_8850.amr") << ""
            << "200 kbps"
            << "wb_sample_8850.mp3" << 192 << done + crlf + crlf + otherRate("200", 192);
        QTest::newRow("a rate no MP3 has: 100 gives the nearest")
            << r("nb_female.amr") << ""
            << "100 kbps"
            << "nb_female.mp3" << 96 << done + crlf + crlf + otherRate("100", 96);
    }

    // Runs one row end to end, then checks the message, the output folder, the MP3 itself, the
    // unchanged source, the temporary folder and that the converter is no longer running.
    void realRecordings()
    {
        QFETCH(QString, recording);
        QFETCH(QString, listedAs);
        QFETCH(QString, box);
        QFETCH(QString, output);
        QFETCH(int, kbps);
        QFETCH(QString, endBox);
        RunFixture run;
        QString source = recording;
        // An empty listedAs converts the recording where it lies; otherwise a copy under the given
        // name is added, and that copy becomes the source checked afterwards.
        if (listedAs.isEmpty())
            run.addPath(recording);
        else
            source = run.addCopy(recording, listedAs);
        // Taken before the run, so the check after it proves the source was only read.
        const QByteArray before = digest(source);
        run.combo->setCurrentText(box);

        run.start();

        // Exactly one box, holding exactly the expected text; a second box of any kind fails.
        QCOMPARE(run.boxTexts(), QStringList{endBox});
        // Hidden files count too, so a temporary or half-written file left in the output folder
        // fails the test.
        QCOMPARE(QDir(run.outFolder()).entryList(QDir::Files | QDir::Hidden), QStringList{output});
        // The MP3 is checked against the original recording, whose sound is the same as that of
        // any copy made from it.
        checkSpeechMp3(QDir(run.outFolder()).filePath(output), recording, kbps);
        QCOMPARE(digest(source), before);
        QCOMPARE(run.tempLeftovers(), QStringList());
        QVERIFY(!run.commands->converting());
    }

    // Checks, from inside the run, that each converter call is staged in a fresh private subfolder
    // of the temporary folder, using a converter written from the embedded bytes, and that the
    // stage is removed afterwards.
    void theRunUsesItsOwnPrivateFolderAndTheConverterItWrote()
    {
        RunFixture run;
        // A name with quotes where the system allows one: it reaches the converter as it is.
#ifdef Q_OS_WIN
        const QString name = "memo '1'";
#else
        // Windows forbids double quotes in file names, hence single quotes there.
        const QString name = "memo \"1\"";
#endif
        const QString source =
            run.addCopy(RunFixture::sample("Welcome to Quillmere.amr"), name + ".amr");
        // A fixed time in UTC, so the MP3's time can be compared with it exactly.
        const QDateTime recorded(QDate(2016, 2, 29), QTime(8, 30, 5), QTimeZone::utc());
        {
            // The inner scope closes the file once its time is set, before the run starts.
            QFile file(source);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(recorded, QFileDevice::FileModificationTime));
        }
        run.combo->setCurrentText("64 kbps");
        // Something that calls itself the converter, lying in the shared folder, is never run. (On
        // Windows it is no program at all: a run that used it would convert nothing.)
        const QString planted = RunFixture::native(QDir(run.tempFolder()).filePath(converterName));
        const QString marker = QDir(run.rootFolder()).filePath("planted-ran");
        // If this script ever ran, it would leave the marker file behind.
        RunFixture::writeFile(planted, "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\nexit 0\n");
        // Made executable, so on POSIX it could be run if the program went looking for a converter
        // there.
        QFile(planted).setPermissions(QFile(planted).permissions() | QFileDevice::ExeOwner);
        QString stage;
        // The hook sees each converter command just before it starts, while the stage still
        // exists; after the run it is gone, so every check on its contents belongs here.
        run.hook().beforeStart = [&](int, const QStringList& line) {
            // The stage is the folder holding the program the command names first.
            stage = RunFixture::native(QFileInfo(line.constFirst()).absolutePath());
            // The stage must lie directly inside the temporary folder.
            QCOMPARE(RunFixture::native(QFileInfo(stage).absolutePath()), run.tempFolder());
            QVERIFY2(QFileInfo(stage).fileName().startsWith("quillmere-"), qPrintable(stage));
#ifndef Q_OS_WIN
            // POSIX modes. On Windows the folder's privacy is its access list, which Qt's
            // temporary folder makes the user's own; Qt reads rights from such a list only
            // through calls that wine does not carry out.
            QCOMPARE(QFileInfo(stage).permissions() & (privateRights | othersRights),
                     QFileDevice::Permissions(privateRights));
#endif
            // The whole command is compared, so a quoted name altered, escaped or split into
            // several arguments fails here.
            QCOMPARE(line, stageCommand(stage, "64", source));
            const QString converter = QDir(stage).filePath(converterName);
            // The converter that is run must be byte for byte the embedded one.
            QVERIFY(RunFixture::readFile(converter) == embeddedConverterBytes());
            QVERIFY(QFileInfo(converter).permissions() & QFileDevice::ExeOwner);
#ifndef Q_OS_WIN
            QCOMPARE(QFileInfo(converter).permissions() & othersRights, QFileDevice::Permissions());
#endif
            // The staged input is a plain copy of the source's bytes.
            QCOMPARE(digest(QDir(stage).filePath("tempAMR.amr")),
                     digest(RunFixture::sample("Welcome to Quillmere.amr")));
        };

        run.start();

        // Proves the hook ran, so its checks really took place.
        QVERIFY(!stage.isEmpty());
        // The stage is removed after the run.
        QVERIFY(!QFileInfo::exists(stage));
        QVERIFY(!QFileInfo::exists(marker));
        // The planted file is left where it was: the run deletes only what it made itself.
        QCOMPARE(run.tempLeftovers(), QStringList{planted});
        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        // The MP3 keeps the quotes of the source's name.
        const QString mp3 = QDir(run.outFolder()).filePath(name + ".mp3");
        checkSpeechMp3(mp3, RunFixture::sample("Welcome to Quillmere.amr"), 64);
        // Dated like the recording; on Windows created then too.
        QCOMPARE(QFileInfo(mp3).lastModified(), recorded);
#ifdef Q_OS_WIN
        QCOMPARE(QFileInfo(mp3).birthTime(), recorded);
#endif
    }

    // One row points TEMP at a folder with spaces; the other leaves TEMP unset and relies on the
    // platform's temporary path.
    void temporaryFolders_data()
    {
        QTest::addColumn<QString>("temp");       // relative to the fixture's root; empty: unset
        QTest::addColumn<QString>("systemTemp"); // the platform's, when TEMP is unset
        QTest::newRow("TEMP with spaces") << "temp with spaces"
                                          << "";
        QTest::newRow("TEMP unset: the platform's") << ""
                                                    << "system temp";
    }

    void temporaryFolders()
    {
        QFETCH(QString, temp);
        QFETCH(QString, systemTemp);
        RunFixture run;
        // The expected parent folder, made under the fixture's root.
        const QString used =
            RunFixture::native(QDir(run.rootFolder()).filePath(temp.isEmpty() ? systemTemp : temp));
        QVERIFY(QDir().mkpath(used));
        if (temp.isEmpty())
            run.fakes.environment.variables.remove("TEMP");
        else
            run.fakes.environment.variables["TEMP"] = used;
        // With TEMP set, the platform path stays at the fixture's own temporary folder, so the
        // stage landing in `used` shows that TEMP wins over it.
        run.fakes.environment.tempPath = temp.isEmpty() ? used : run.tempFolder();
        run.addPath(RunFixture::sample("Wideband sample.amr"));
        QString stage;
        run.hook().beforeStart = [&](int, const QStringList& line) {
            stage = QFileInfo(line.constFirst()).absolutePath();
        };

        run.start();

        // The stage lay directly inside the folder that was chosen.
        QCOMPARE(RunFixture::native(QFileInfo(stage).absolutePath()), used);
        // The chosen folder is empty afterwards: the stage and everything in it were removed.
        QCOMPARE(QDir(used).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        checkSpeechMp3(QDir(run.outFolder()).filePath("Wideband sample.mp3"),
                       RunFixture::sample("Wideband sample.amr"), 128);
    }

    void outputsLandWhereTheOptionsSay_data()
    {
        QTest::addColumn<bool>("sourceFolderMode");
        QTest::addColumn<bool>("trailingSeparator");
        // A trailing separator on the chosen folder must not change where the files land.
        QTest::newRow("folder, with separator") << false << true;
        QTest::newRow("folder, without separator") << false << false;
        QTest::newRow("beside the source") << true << false;
    }

    void outputsLandWhereTheOptionsSay()
    {
        QFETCH(bool, sourceFolderMode);
        QFETCH(bool, trailingSeparator);
        RunFixture run;
        const QString nb = RunFixture::sample("Welcome to Quillmere.amr");
        const QString wb = RunFixture::sample("Wideband sample.amr");
        const QString sub = QDir(run.inFolder()).filePath("sub folder");
        run.addCopy(nb, "memo.amr");
        // The second source sits in a subfolder whose name has a space, so beside-the-source mode
        // must write into that subfolder.
        run.addCopy(wb, "x.y.amr", sub);
        if (sourceFolderMode)
            run.selectSourceFolderMode();
        else
            run.selectFolderMode(run.outFolder() +
                                 (trailingSeparator ? QString(QDir::separator()) : QString()));

        run.start();

        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        // In beside-the-source mode each MP3 goes to its own source's folder; otherwise both go to
        // the output folder.
        const QString first = sourceFolderMode ? run.inFolder() : run.outFolder();
        const QString second = sourceFolderMode ? sub : run.outFolder();
        checkSpeechMp3(first + "/memo.mp3", nb, 128);
        checkSpeechMp3(second + "/x.y.mp3", wb, 128);
        if (sourceFolderMode)
            QVERIFY(QDir(run.outFolder()).isEmpty());
    }

    // The earlier MP3 of a file that converts is replaced by the new one, keeping its rights; that
    // of a file that does not is kept as it was.
    void anExistingOutputIsReplacedOnlyByACompleteNewOne_data()
    {
        // Rights given to the earlier good.mp3; the new file must carry the same ones.
        QTest::addColumn<QFileDevice::Permissions>("rights"); // of the earlier good.mp3
        QTest::newRow("the owner's and the group's")
            << (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        QTest::newRow("read-only")
            << (QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }

    // One convertible and one bogus source, each with an earlier MP3 already in the output folder.
    void anExistingOutputIsReplacedOnlyByACompleteNewOne()
    {
        QFETCH(QFileDevice::Permissions, rights);
        RunFixture run;
        const QString good = run.addCopy(RunFixture::sample("Wideband sample.amr"), "good.amr");
        const QString bad = RunFixture::native(QDir(run.inFolder()).filePath("bad.amr"));
        // 3000 bytes of 'x': the program reads it as a text file.
        RunFixture::writeFile(bad, QByteArray(3000, 'x'));
        run.addPath(bad);
        const QString goodOut = QDir(run.outFolder()).filePath("good.mp3");
        const QString badOut = QDir(run.outFolder()).filePath("bad.mp3");
        RunFixture::writeFile(goodOut, "old good");
        RunFixture::writeFile(badOut, "old bad");
        QVERIFY(QFile::setPermissions(goodOut, rights));
        // Gives the owner write permission back when the test ends, however it ends, so the
        // read-only row leaves a file that can be removed.
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(goodOut, QFile::permissions(goodOut) | QFileDevice::WriteOwner);
        });

        run.start();

        checkSpeechMp3(goodOut, good, 128);
#ifdef Q_OS_WIN
        // Of these rights a Windows file keeps only whether it may be written: its read-only
        // attribute.
        const QFileDevice::Permissions kept = QFileDevice::WriteOwner;
#else
        // Checked against every owner, group and other bit.
        const QFileDevice::Permissions kept = privateRights | othersRights;
#endif
        // The new MP3 keeps the old one's rights, even when they made it read-only.
        QCOMPARE(QFile::permissions(goodOut) & kept, rights & kept);
        QCOMPARE(RunFixture::readFile(badOut), QByteArray("old bad"));
        // One converted and one failed: "1 of 2 files did not convert.", and the reason says the
        // earlier MP3 was kept.
        QCOMPARE(run.boxTexts(),
                 QStringList{someFailed(1, {bad + ": it is not a voice recording: a text "
                                                  "file; the earlier MP3 was kept"})});
        // Only the two MP3s remain; nothing half-written is left beside them.
        QCOMPARE(QDir(run.outFolder()).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"bad.mp3", "good.mp3"}));
    }

    // A player holds the earlier MP3 open. Linux replaces it all the same; Windows lets no
    // file in use be replaced, so there it is kept and the box gives the system's reason. Either
    // way nothing of the new one is left beside it.
    void anOutputInUse_data()
    {
        // Rights of the earlier MP3; only the write bit is compared afterwards.
        QTest::addColumn<QFileDevice::Permissions>("rights"); // of the earlier MP3
        QTest::newRow("writable") << (QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTest::newRow("read-only") << (QFileDevice::ReadOwner | QFileDevice::ReadOther);
    }

    void anOutputInUse()
    {
        QFETCH(QFileDevice::Permissions, rights);
        RunFixture run;
        const QString good = run.addCopy(RunFixture::sample("Wideband sample.amr"), "good.amr");
        const QString goodOut = RunFixture::native(QDir(run.outFolder()).filePath("good.mp3"));
        RunFixture::writeFile(goodOut, "old good");
        QVERIFY(QFile::setPermissions(goodOut, rights));
        const auto writable = qScopeGuard([&] {
            QFile::setPermissions(goodOut, QFile::permissions(goodOut) | QFileDevice::WriteOwner);
        });
        // Held open read-only through the run, as a player would hold it.
        QFile player(goodOut);
        QVERIFY(player.open(QIODevice::ReadOnly));
#ifdef Q_OS_WIN
        // The system's own words for it, as the program gets them: a rename over the file.
        const QString scratch = RunFixture::native(QDir(run.rootFolder()).filePath("scratch"));
        RunFixture::writeFile(scratch, "scratch");
        // The same move onto the held file that the program makes, done beforehand; its non-empty
        // text is the reason the box must quote.
        const QString reason = SafeFiles::moveIntoPlace(scratch, goodOut, true);
        QVERIFY(!reason.isEmpty());
#endif

        run.start();
        // Closed only after the run, so the file is in use through all of it.
        player.close();

#ifdef Q_OS_WIN
        QCOMPARE(run.boxTexts(),
                 QStringList{someFailed(0, {good + ": the MP3 cannot be written: " + reason +
                                            "; the earlier MP3 was kept"})});
        QCOMPARE(RunFixture::readFile(goodOut), QByteArray("old good"));
#else
        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        checkSpeechMp3(goodOut, good, 128);
#endif
        // Whether or not it was replaced, the file keeps its write permission as it was.
        QCOMPARE(QFile::permissions(goodOut) & QFileDevice::WriteOwner,
                 rights & QFileDevice::WriteOwner);
        QCOMPARE(QDir(run.outFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"good.mp3"});
        // No stage and no partial MP3 are left in the temporary folder.
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    void damagedSources_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // An empty reason means the bytes must convert.
        QTest::addColumn<QString>("reason"); // empty: converted
        const QByteArray nb = RunFixture::readFile(RunFixture::sample("Welcome to Quillmere.amr"));
        // 5000 bytes from a linear congruential generator with a fixed seed, taking the top byte
        // of each state: the same bytes on every run, yet no known format.
        QByteArray noise(5000, 0);
        quint32 state = 12345;
        for (char& c : noise) {
            state = state * 1103515245u + 12345u;
            c = char(state >> 24);
        }
        QTest::newRow("zero-length") << QByteArray() << "it is empty";
        QTest::newRow("header only, NB") << QByteArray("#!AMR\n") << "it holds no sound";
        QTest::newRow("header only, WB") << QByteArray("#!AMR-WB\n") << "it holds no sound";
        QTest::newRow("random bytes")
            << noise << "it is not a voice recording: the converter does not know its kind";
        // Each of these rows puts the header of the kind it names in front of the noise, so the
        // kind must be told from the leading bytes alone.
        QTest::newRow("SILK voice message")
            << QByteArray("\x02#!SILK_V3\x0c\x00") + noise
            << "it is a SILK voice message, which is not AMR; this program cannot convert it";
        // The length is given outright because the bytes hold zeros, which would otherwise end the
        // literal early; the MP4 row does the same.
        QTest::newRow("a picture") << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00", 11) + noise
                                   << "it is not a voice recording: a JPEG picture";
        QTest::newRow("a document")
            << QByteArray("%PDF-1.4\n%") + noise << "it is not a voice recording: a PDF document";
        // An MP4 file cut off before its movie box, where a recorder that died leaves it.
        QTest::newRow("MP4 without its movie box")
            << QByteArray("\0\0\0\x18"
                          "ftypM4A \0\0\0\0M4A mp42"
                          "\0\0\x13\x90"
                          "mdat",
                          32) +
                   noise
            << "it is damaged: the index of its sound is missing, as when "
               "a recording was not finished";
        // The first 3001 bytes of a real recording end in the middle of a frame, yet must still
        // convert.
        QTest::newRow("truncated in a frame") << nb.left(3001) << "";
    }

    void damagedSources()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        RunFixture run;
        const QString source = RunFixture::native(QDir(run.inFolder()).filePath("damaged.amr"));
        RunFixture::writeFile(source, bytes);
        run.addPath(source);
        const QString output = QDir(run.outFolder()).filePath("damaged.mp3");

        run.start();

        // Success means a real MP3; failure means no MP3 at all and a box giving the reason for
        // this one file.
        if (reason.isEmpty()) {
            QCOMPARE(run.boxTexts(), QStringList{"Done."});
            checkSpeechMp3(output, source, 128);
        } else {
            QCOMPARE(run.boxTexts(), QStringList{someFailed(0, {source + ": " + reason})});
            QVERIFY(!QFileInfo::exists(output));
        }
        // The source is never changed, whatever its content.
        QCOMPARE(RunFixture::readFile(source), bytes);
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // A file that is gone is named in the end box and holds nothing up; only a name that the
    // system cannot hand on gets the box asking to rename it.
    void sourcesThatCannotBeReachedAreNamedAndTheRunGoesOn_data()
    {
        // Raw bytes of the name on disk; empty means no file is made.
        QTest::addColumn<QByteArray>("nameBytes"); // the name on disk
        QTest::addColumn<QString>("listed");       // what the list holds
        QTest::addColumn<bool>("renameBox");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << "gone.amr" << false << "it does not exist";
        // Bytes that are not valid UTF-8; fromUtf8 turns them into replacement characters, so the
        // listed name is not the name on disk.
        QTest::newRow("name the locale cannot represent")
            << QByteArray("bad-\xff\xfe.amr") << QString::fromUtf8("bad-\xff\xfe.amr") << true
            << "its name has characters the system cannot use";
    }

    void sourcesThatCannotBeReachedAreNamedAndTheRunGoesOn()
    {
        QFETCH(QByteArray, nameBytes);
        QFETCH(QString, listed);
        QFETCH(bool, renameBox);
        QFETCH(QString, reason);
#ifdef Q_OS_WIN
        // Skipped only for the raw-name row; the missing-file row runs everywhere.
        if (!nameBytes.isEmpty())
            QSKIP("POSIX names of raw bytes that mean no text have no Windows counterpart: names "
                  "there are UTF-16 text");
#endif
        RunFixture run;
        // The raw bytes are appended unchanged, so the name on disk is exactly nameBytes.
        const QByteArray rawPath = QFile::encodeName(run.inFolder()) + "/" + nameBytes;
        // The fixture's clean-up goes by names and cannot reach this one.
        const auto removeRaw = qScopeGuard([&] {
            if (!nameBytes.isEmpty())
                ::unlink(rawPath.constData());
        });
        if (!nameBytes.isEmpty()) {
            // Made with the C library, which takes the raw bytes as they are.
            FILE* raw = std::fopen(rawPath.constData(), "wb");
            QVERIFY(raw);
            // A narrow-band header is written, so the file holds something that looks like a
            // recording.
            std::fputs("#!AMR\n", raw);
            std::fclose(raw);
        }
        const QString unreachable = RunFixture::native(QDir(run.inFolder()).filePath(listed));
        run.addPath(unreachable);
        const QString fine =
            run.addCopy(RunFixture::sample("Welcome to Quillmere.amr"), "fine.amr");

        run.start();

        // One failure beside one converted file; for a name the system cannot use, a rename box
        // comes before it.
        QStringList boxes{someFailed(1, {unreachable + ": " + reason})};
        if (renameBox)
            boxes.prepend("Cannot convert file " + unreachable +
                          ".\r\n\r\nPlease rename it using characters supported by your "
                          "Region and Language settings or use simple 'abc' characters.");
        QCOMPARE(run.boxTexts(), boxes);
        // Only the fine file ever reached the converter.
        QCOMPARE(run.hook().commands.size(), 1);
        checkSpeechMp3(QDir(run.outFolder()).filePath("fine.mp3"), fine, 128);
    }

    void aSourceIsNeverReplacedByItsOwnResult_data()
    {
        // 0: beside-the-source mode; 1: the chosen folder is the source's own; 2: the chosen
        // folder is a symbolic link to it.
        QTest::addColumn<int>("way");
        QTest::newRow("an .mp3 source beside itself") << 0;
        QTest::newRow("an .mp3 source in the chosen folder") << 1;
        QTest::newRow("the chosen folder reached through a link") << 2;
    }

    void aSourceIsNeverReplacedByItsOwnResult()
    {
        QFETCH(int, way);
        RunFixture run;
        // An AMR recording under an .mp3 name, so its MP3 would take exactly its path.
        const QString source =
            run.addCopy(RunFixture::sample("Welcome to Quillmere.amr"), "memo.mp3");
        const QByteArray before = digest(source);
        if (way == 0) {
            run.selectSourceFolderMode();
        } else if (way == 1) {
            run.selectFolderMode(run.inFolder());
        } else {
#ifdef Q_OS_WIN
            QSKIP(RunFixture::noLinksHere);
#endif
            // The link hides that the chosen folder is the source's own; only a resolved path
            // shows the clash.
            const QString link = QDir(run.rootFolder()).filePath("link to in");
            QVERIFY(QFile::link(run.inFolder(), link));
            run.selectFolderMode(link);
        }

        run.start();

        QCOMPARE(digest(source), before);
        // The clash is found before any converter command, and the box gives the reason.
        QVERIFY(run.hook().commands.isEmpty());
        QCOMPARE(run.boxTexts(),
                 QStringList{someFailed(0, {source + ": its MP3 would replace the file itself"})});
        // Nothing was added to the source's folder, not even a temporary file.
        QCOMPARE(
            QDir(run.inFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"memo.mp3"});
    }

    // Two sources with one name in different folders, both sent to one output folder.
    void twoSourcesWithOneNameBothKeepTheirResult()
    {
        RunFixture run;
        const QString earlier = run.addCopy(RunFixture::sample("Welcome to Quillmere.amr"), "x.amr",
                                            QDir(run.inFolder()).filePath("a"));
        const QString later = run.addCopy(RunFixture::sample("Wideband sample.amr"), "x.amr",
                                          QDir(run.inFolder()).filePath("b"));
        run.start();
        // The later file takes the first free numbered name.
        const QString renamed = RunFixture::native(QDir(run.outFolder()).filePath("x (2).mp3"));
        // The end box names the renamed source and its new name after "Done.".
        QCOMPARE(run.boxTexts(),
                 QStringList{"Done.\r\n\r\nSaved under another name, since an earlier file of "
                             "this run had taken the name:\r\n" +
                             RunFixture::failedLine(later, "saved as x (2).mp3")});
        checkSpeechMp3(QDir(run.outFolder()).filePath("x.mp3"), earlier, 128);
        checkSpeechMp3(renamed, later, 128);
    }

    // Changes made from inside the hook, while the run is under way, must not touch the file
    // already being converted.
    void choicesChangedDuringARunApplyFromTheNextFile()
    {
        RunFixture run;
        const QString first = run.addCopy(RunFixture::sample("Wideband sample.amr"), "first.amr");
        const QString second =
            run.addCopy(RunFixture::sample("Meeting notes (wideband).amr"), "second.amr");
        run.hook().beforeStart = [&](int number, const QStringList&) {
            if (number != 1)
                return;
            // option2, as the checks show, puts the second MP3 beside its source.
            run.combo->setCurrentText("48 kbps");
            run.option2->click();
        };

        run.start();

        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        // The first file is still made at 128 into the output folder, and the second at 48 beside
        // its own source.
        checkSpeechMp3(QDir(run.outFolder()).filePath("first.mp3"), first, 128);
        checkSpeechMp3(QDir(run.inFolder()).filePath("second.mp3"), second, 48);
        QVERIFY(!QFileInfo::exists(QDir(run.outFolder()).filePath("second.mp3")));
    }

    // "Even out loudness" ticked: each recording is measured in a pass of its own first, then
    // made at one gain; unticked, a phone's mono memo goes through in one pass, as before.
    void evenOutLoudnessMeasuresFirst()
    {
        // The same fixture is used for two runs in turn, one ticked and one unticked.
        RunFixture run;
        run.addCopy(RunFixture::sample("Wideband sample.amr"), "memo.amr");
        run.check1->setChecked(true);
        run.start();
        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        // A reference, so it also shows the commands of the second run; the list grows across runs
        // and is not cleared between them.
        const QList<QStringList>& commands = run.hook().commands;
        QCOMPARE(commands.size(), 2);
        // The first pass measures the loudness and the second applies a gain, so only the first
        // may hold ebur128 and the second must hold volume=.
        QVERIFY2(commands[0].join(' ').contains("ebur128"), qPrintable(commands[0].join(' ')));
        QVERIFY2(!commands[1].join(' ').contains("ebur128"), qPrintable(commands[1].join(' ')));
        QVERIFY2(commands[1].join(' ').contains("volume="), qPrintable(commands[1].join(' ')));

        run.check1->setChecked(false);
        run.start();
        // Unticked, a single command is added, with no measurement and no gain.
        QCOMPARE(commands.size(), 3);
        QVERIFY(!commands[2].join(' ').contains("ebur128"));
        QVERIFY(!commands[2].join(' ').contains("volume="));
    }
};

// Builds main to run this test class; the moc include follows because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_MAIN(ConversionRunTest)
#include "tst_conversionrun.moc"
