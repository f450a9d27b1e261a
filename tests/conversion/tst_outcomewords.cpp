// The English sentences of every kind of reason, the one table of them: the end box, the error
// report and --convert say these, and the README quotes them. The codes beside them are what
// scripts key on, and never change.
#include "ConversionJob.h"
#include "ConversionReasons.h"
#include "OutcomeWords.h"
#include "Reason.h"
#include <QDir>
#include <QTest>

using Code = Reason::Code;

namespace {

// Paths are said in the system's own separators.
QString native(const char* path)
{
    // Expected sentences are built with this, so they compare on either platform's separators.
    return QDir::toNativeSeparators(QString::fromLatin1(path));
}

} // namespace

class OutcomeWordsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachKindHasItsCodeAndSentence_data()
    {
        QTest::addColumn<Reason>("reason");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("sentence");
        // The code names the row, and the same code can name several rows that differ only in
        // detail.
        const auto row = [](const Reason& reason, const char* code, const QString& sentence) {
            QTest::newRow(code) << reason << QString::fromLatin1(code) << sentence;
        };
        row(Code::Missing, "missing", "it no longer exists");
        row(Code::Absent, "does-not-exist", "it does not exist");
        row(Code::LinkGone, "link-gone", "it no longer exists (a link that leads nowhere)");
        row(Code::LinkNowhere, "link-leads-nowhere", "it is a link that leads nowhere");
        row(Code::Folder, "is-folder", "it is a folder");
        row(Code::NotRegular, "not-regular-file", "it is not a regular file");
        // A detail given with NotRegular replaces the generic sentence with the named kind of
        // file.
        row({Code::NotRegular, "device"}, "not-regular-file", "it is a device, not a file");
        row({Code::LinkToOther, "named-pipe"}, "link-to-non-file",
            "it is a link to a named pipe, not to a file");
        row({Code::Unreadable, "Permission denied"}, "unreadable",
            "it cannot be read: Permission denied");
        row(Code::NameNotText, "name-not-text",
            "its name is not valid text, so it cannot be opened by that name");
        row(Code::NameUnusable, "name-unusable", "its name has characters the system cannot use");
        row({Code::PathTooLong, "4096"}, "path-too-long",
            "its path is longer than the system takes (4096 bytes)");
        row(Code::Empty, "empty", "it is empty");
        row(Code::Silk, "silk",
            "it is a SILK voice message, which is not AMR; this program cannot convert it");
        row({Code::NotRecording, "a JPEG picture"}, "not-a-recording",
            "it is not a voice recording: a JPEG picture");
        row(Code::UnknownKind, "unknown-kind",
            "it is not a voice recording: the converter does not know its kind");
        row({Code::UnsupportedSound, "samr"}, "unsupported-sound",
            "its sound is stored in a form this program cannot read (samr)");
        row(Code::NoSound, "no-sound", "it holds no sound");
        row(Code::Damaged, "damaged", "it is damaged");
        row({Code::Damaged, Reason::damagedHeader}, "damaged",
            "it is damaged: its start, which says how its sound is stored, cannot be read");
        row({Code::Damaged, Reason::damagedIndex}, "damaged",
            "it is damaged: the index of its sound is missing, as when a recording was not "
            "finished");
        row({Code::Damaged, Reason::damagedSound}, "damaged",
            "it is damaged: its sound cannot be decoded");
        // Under a minute, times are shown to one decimal: 6.12 becomes 6.1 s. The false flag gives
        // the "rest is damaged" ending.
        row(Reason::partial(6.12, 9.7, false), "partial",
            "only 6.1 s of 9.7 s could be read; the rest is damaged");
        // From a minute up, times are whole minutes and seconds: 61 is 1 min 1 s, and 125.4 is 2
        // min 5 s. The true flag says the file is cut short.
        row(Reason::partial(61, 125.4, true), "partial",
            "only 1 min 1 s of 2 min 5 s could be read; the rest is missing: the file is cut "
            "short");
        row(Code::ConverterStopped, "converter-stopped", "the converter stopped before the end");
        row({Code::ConverterStopped, "File too large"}, "converter-stopped",
            "the converter stopped: File too large");
        row({Code::ConverterNotStarted, "Permission denied"}, "converter-not-started",
            "the converter could not be started: Permission denied");
        row({Code::WriteFailed, "No space left on device"}, "write-failed",
            "the converter could not write its MP3 in the private folder: No space left on "
            "device");
        row({Code::CopyUnreadable, "Input/output error"}, "copy-unreadable",
            "the converter could not read the recording's copy in the private folder: "
            "Input/output error");
        row(Code::CopyFailed, "copy-failed", "it could not be copied to the private folder");
        row(Code::NoOutputFolder, "no-output-folder", "there is no folder to save its MP3 in");
        row(Code::ReplacesItself, "would-replace-itself", "its MP3 would replace the file itself");
        // withPath puts the path into the sentence in native separators.
        row(Reason::withPath(Code::ReplacesListed, "/in/memo.mp3"), "would-replace-listed",
            "its MP3 would replace " + native("/in/memo.mp3") + ", which is itself on the list");
        row(Reason::withPath(Code::FolderNotMade, "/out/a", "File exists"), "folder-not-made",
            "the folder " + native("/out/a") + " cannot be made: File exists");
        row({Code::Mp3NotWritten, "Disk quota exceeded"}, "mp3-not-written",
            "the MP3 cannot be written: Disk quota exceeded");
        // because() ends the outer sentence with the inner code's sentence after a colon.
        row(Reason::because(Code::PrivateFolderNotMade, "/tmp", Code::ProgramsMayNotRun),
            "private-folder-not-made",
            "Cannot make a private folder in " + native("/tmp") +
                ": programs may not run from there");
        row(Reason::withPath(Code::PrivateFolderElsewhere, "/tmp", "/home/a/.cache/quillmere"),
            "private-folder-elsewhere",
            "other users may replace what " + native("/tmp") +
                " holds, so the private folder is in " + native("/home/a/.cache/quillmere") +
                " instead");
    }

    void eachKindHasItsCodeAndSentence()
    {
        QFETCH(Reason, reason);
        QFETCH(QString, code);
        QFETCH(QString, sentence);
        QCOMPARE(reason.codeName(), code);
        QCOMPARE(OutcomeWords::reason(reason), sentence);
    }

    // What became of the MP3 follows the reason.
    void theOutcomeSaysWhatBecameOfTheMp3_data()
    {
        using Kind = ConversionQueue::Outcome::Kind;
        QTest::addColumn<ConversionQueue::Outcome>("outcome");
        QTest::addColumn<QString>("sentence");
        ConversionQueue::Outcome kept;
        kept.reason = Code::NoSound;
        kept.keptOlder = true;
        // keptOlder adds the earlier MP3's fate after the reason, separated by a semicolon.
        QTest::newRow("older kept") << kept << "it holds no sound; the earlier MP3 was kept";
        ConversionQueue::Outcome saved;
        saved.kind = Kind::Partial;
        saved.reason = Reason::partial(3, 9, false);
        saved.partSaved = true;
        saved.result = "/out/memo.mp3";
        QTest::newRow("part saved")
            << saved
            << "only 3.0 s of 9.0 s could be read; the rest is damaged; what could be read was "
               "saved as " +
                   native("/out/memo.mp3");
        // This copy keeps the partial reason and flips only what became of the part, so the two
        // rows differ in their ending alone.
        ConversionQueue::Outcome notSaved = saved;
        notSaved.partSaved = false;
        notSaved.partNotSaved = Code::FolderHasName;
        QTest::newRow("part not saved")
            << notSaved
            << "only 3.0 s of 9.0 s could be read; the rest is damaged; what could be read was "
               "not saved: a folder has its name";
        ConversionQueue::Outcome left;
        left.reason = {Code::Mp3NotWritten, "No space left on device"};
        // leftBehind adds a clause naming the hidden file that stayed, in native separators.
        left.leftBehind = "/out/.quillmere-1-1-x.part";
        QTest::newRow("hidden file left")
            << left
            << "the MP3 cannot be written: No space left on device; the hidden file " +
                   native("/out/.quillmere-1-1-x.part") + " could not be removed";
    }

    void theOutcomeSaysWhatBecameOfTheMp3()
    {
        QFETCH(ConversionQueue::Outcome, outcome);
        QFETCH(QString, sentence);
        QCOMPARE(OutcomeWords::of(outcome), sentence);
    }

    // Scripts key on the codes: no two kinds share one.
    void everyCodeIsItsOwn()
    {
        QSet<QString> seen;
        // Only codes from None to FileHasName are checked, so the range covers every code only
        // while FileHasName comes last and the values run without gaps.
        for (int code = int(Code::None); code <= int(Code::FileHasName); ++code) {
            const QString name = Reason::codeName(Code(code));
            // codeName() gives "unknown" for a code without a name.
            QVERIFY2(name != "unknown", qPrintable(QString::number(code)));
            QVERIFY2(!seen.contains(name), qPrintable(name));
            seen.insert(name);
        }
    }

    // A damaged recording is said in words a person can act on, never in the converter's own.
    void damageIsSaidWhereItLies_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("sentence");
        // An empty log gives the plain sentence with no detail.
        QTest::newRow("nothing said") << QByteArray() << "it is damaged";
        // The rows pair "moov atom not found" with the missing index, "Codec not found" and
        // "Header processing failed" with the header, and "Error while decoding stream" with the
        // sound.
        QTest::newRow("MP4 without its index")
            << QByteArray("[mov,mp4,m4a,3gp,3g2,mj2 @ 0x55d0] moov atom not found\n"
                          "/tmp/q/in0.amr: Invalid data found when processing input\n")
            << "it is damaged: the index of its sound is missing, as when a recording was not "
               "finished";
        QTest::newRow("Ogg with a damaged header")
            << QByteArray("Input #0, ogg, from '/tmp/q/in0.amr':\n"
                          "  Stream #0:0: Audio: vorbis, 0 channels\n"
                          "[vorbis @ 0x55d0] Codec not found\n")
            << "it is damaged: its start, which says how its sound is stored, cannot be read";
        QTest::newRow("Ogg whose header fails its checksum")
            << QByteArray("[ogg @ 0x3fdfc900] CRC mismatch!\n[ogg @ 0x3fdfc900] Header processing "
                          "failed: Invalid data found when processing input\n/tmp/q/in0.amr: "
                          "Invalid data found when processing input\n")
            << "it is damaged: its start, which says how its sound is stored, cannot be read";
        // Only the end of the log is kept: the lines before the decoder's complaints are gone.
        QTest::newRow("AAC damaged all through")
            << QByteArray("[aac @ 0x1150b5c0] Number of bands (20) exceeds limit (1).\n"
                          "Error while decoding stream #0:0: Invalid data found when processing "
                          "input\nConversion failed!\n")
            << "it is damaged: its sound cannot be decoded";
        QTest::newRow("AAC damaged in its frames")
            << QByteArray("Stream mapping:\n  Stream #0:0 -> #0:0 (aac (native) -> mp3 "
                          "(libmp3lame))\n[aac @ 0x55d0] Number of bands (33) exceeds limit "
                          "(19).\nError while decoding stream #0:0: Invalid data found when "
                          "processing input\n")
            << "it is damaged: its sound cannot be decoded";
    }
    void damageIsSaidWhereItLies()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, sentence);
        // The kind comes from the bytes "OggS", the start of an Ogg file, for every row; only the
        // log decides which kind of damage is said, even for logs about MP4 or AAC.
        const Reason reason =
            ConversionReasons::failure(RecordingKind::of(QByteArray("OggS")), log);
        // A failure is classed as damage whatever the log says; the log only adds the detail.
        QCOMPARE(reason.code(), Code::Damaged);
        QCOMPARE(OutcomeWords::reason(reason), sentence);
    }
};

// A GUI-less main, since only values and sentences are compared here.
QTEST_GUILESS_MAIN(OutcomeWordsTest)
#include "tst_outcomewords.moc"
