/*
 * Tests SampleScrambler, a reversible byte-for-byte scrambling, and Samples, which records the
 * sample folder's files under the settings key "Snapshot" in scrambled form and later loads them
 * into a FileListModel. Fixture sets the program path to a real directory tree and uses fake
 * settings, message boxes, desktop and environment. Tests can therefore create sample files on
 * disk and then check what was written, asked and opened. The usual order is to create files, call
 * record(), change the disk or the list, and then call PushButton5_Click() to load the files and
 * ask whether to open the folder.
 */
#include "ErrorReport.h"
#include "FileListModel.h"
#include "ProcedurePaths.h"
#include "RealTree.h"
#include "ReportedFailures.h"
#include "Samples.h"
#include "SampleScrambler.h"
#include "Settings.h"
#include "ShellRoutines.h"
#include "TestServices.h"
#include <QTest>

namespace {

// The question is compared word for word, so any change to its wording must be made here as well.
const QString Question = QStringLiteral(
    "Would you like this software to open the folder where these sample files are stored (so "
    "that you can view them before working with them)?");

// A settings store that cannot be read.
class UnreadableStore : public SettingsStore
{
public:
    // Every read throws, which lets loadFailure check how a failed read is reported.
    std::optional<QString> value(const QString&) const override
    {
        throw PlatformError(QStringLiteral("Access denied"), PlatformError::PermissionDenied);
    }
    // Writes are dropped; only the failing read matters to the tests that use this store.
    void setValue(const QString&, const QString&) override {}
};

struct Fixture
{
    RealTree program;
    TestServices fakes;
    Settings settings{fakes.settings};
    ErrorReport report{fakes.messages};
    ShellRoutines shell{fakes.environment, fakes.random, fakes.desktop};
    FileListModel list;
    Samples samples{list, fakes.messages, fakes.desktop, settings, shell, report};

    // Pointing the program path at the tree root places the sample folder at the tree's
    // "Samples/", which is what sample() and the expected paths use.
    Fixture() { fakes.environment.programPath = program.root(); }
    QString sample(const QString& name) const { return program.path("Samples/" + name); }
    // Only question boxes with the program's title count, so error reports and other boxes are not
    // taken for the sample question.
    QStringList questionsAsked() const
    {
        QStringList texts;
        for (const FakeMessageBoxes::Shown& box : fakes.messages.shown) {
            if (box.kind == FakeMessageBoxes::Kind::Question && box.title == "Quillmere")
                texts << box.text;
        }
        return texts;
    }
};

} // namespace

// The sample list: its scrambled record, and "Load Sample/Example Files".
class TestSamples : public QObject
{
    Q_OBJECT

private slots:
    void scrambleKnownBytes()
    {
        // 'a' + 'm' = 206, 'b' + 'a' = 195, 200 + 'r' = 314 - 255 = 59, 141 + 'i' = 246.
        const QByteArray scrambled = SampleScrambler::scrambleBytes("ab\xc8\x8d");
        QCOMPARE(scrambled, QByteArray("\xce\xc3\x3b\xf6"));
        QCOMPARE(SampleScrambler::unscrambleBytes(scrambled), QByteArray("ab\xc8\x8d"));
    }

    // Every byte from 1 to 255 at every position of the key comes back, and never scrambles to 0.
    // A round of 255 bytes ends one letter short of the 8-letter key, so eight rounds meet every
    // byte with every letter.
    void roundTripOfEveryByte()
    {
        // Eight rounds of codes 1 to 255 make 2040 bytes; byte 0 is left out of the input.
        QByteArray bytes;
        for (int round = 0; round < 8; ++round) {
            for (int code = 1; code <= 255; ++code)
                bytes += char(code);
        }
        const QByteArray scrambled = SampleScrambler::scrambleBytes(bytes);
        QCOMPARE(scrambled.size(), bytes.size());
        // No output byte may be zero, so the scrambled record never holds a NUL.
        QVERIFY(!scrambled.contains('\0'));
        QCOMPARE(SampleScrambler::unscrambleBytes(scrambled), bytes);
    }

    void roundTripOfText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("paths") << "/opt/quillmere/Samples/a.amr|/opt/quillmere/Samples/b.amr";
        QTest::newRow("any script") << "/home/zoë/Запись €/録音 😀.amr";
        // Control characters and U+0085 check that text outside printable ASCII survives.
        QTest::newRow("control characters") << QString("a\x01\x1f\x7f") + QChar(0x85);
    }
    void roundTripOfText()
    {
        QFETCH(QString, text);
        const QString stored = SampleScrambler::scramble(text);
        // Every stored character must lie between 1 and 255.
        for (const QChar c : stored)
            QVERIFY(c.unicode() >= 1 && c.unicode() <= 255);
        QCOMPARE(SampleScrambler::unscramble(stored), text);
    }

    // The folder's files in listing order, folders left out; the list itself is not touched.
    void record()
    {
        // The files are created out of order; the expected record follows the folder listing, A
        // talk, b memo, c, and leaves out the Sub folder.
        Fixture fx;
        fx.program.file("Samples/b memo.amr");
        fx.program.file("Samples/A talk.amr");
        fx.program.file("Samples/c.amr");
        fx.program.folder("Samples/Sub");
        fx.samples.record();

        const QStringList expected{fx.sample("A talk.amr"), fx.sample("b memo.amr"),
                                   fx.sample("c.amr")};
        // Only the "Snapshot" key is written, and it holds the paths joined with "|" and then
        // scrambled.
        QCOMPARE(fx.fakes.settings.writtenKeys(), QStringList{"Snapshot"});
        QCOMPARE(fx.settings.Read("Snapshot", {}), SampleScrambler::scramble(expected.join('|')));
        QCOMPARE(fx.samples.recordedPaths(), expected);
        QCOMPARE(fx.list.count(), 0);
    }

    // "|" parts the stored paths: a sample whose name holds one stays out of the record, with a
    // line in the log, and the others are recorded and loaded as usual.
    void sampleNamedWithTheSeparator()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows names cannot hold \"|\"");
#endif
        Fixture fx;
        const QString a = fx.program.file("Samples/a.amr");
        const QString piped = fx.program.file("Samples/b|c.amr");
        const QString d = fx.program.file("Samples/d.amr");
        // ignoreMessage also makes the test fail if that exact warning is not logged.
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable("The sample " + piped +
                                        " is left out of the sample list: its name holds \"|\""));
        fx.samples.record();

        QCOMPARE(fx.samples.recordedPaths(), QStringList({a, d}));
        QCOMPARE(fx.settings.Read("Snapshot", {}), SampleScrambler::scramble(a + '|' + d));
        fx.samples.PushButton5_Click();
        QCOMPARE(fx.list.items(), QStringList({a, d}));
        // Exactly one box is shown, the question, so the left-out file raises no error box.
        QVERIFY(fx.fakes.messages.shown.size() == 1 &&
                fx.questionsAsked() == QStringList{Question});
    }

    void recordWithoutSamples()
    {
        Fixture fx;
        fx.samples.record();
        // Without samples the stored record is an empty string rather than absent; loading then
        // adds nothing but still asks.
        QCOMPARE(fx.fakes.settings.value("Snapshot"), std::optional<QString>(""));
        fx.samples.PushButton5_Click();
        QCOMPARE(fx.list.count(), 0);
        QCOMPARE(fx.questionsAsked(), QStringList{Question});
    }

    // A record far past 32,766 characters is kept whole.
    void longRecord()
    {
        // Each name is "NNN " plus 120 x's plus ".amr", 128 characters, so 400 paths joined are
        // over 51,200 characters before the folder part is even counted.
        Fixture fx;
        const QString longName = QString(120, QLatin1Char('x'));
        for (int i = 0; i < 400; ++i)
            fx.program.file(
                QStringLiteral("Samples/%1 %2.amr").arg(i, 3, 10, QLatin1Char('0')).arg(longName));
        fx.samples.record();
        const QStringList recorded = fx.samples.recordedPaths();
        QVERIFY(recorded.join('|').size() > 50000);
        QCOMPARE(recorded.size(), 400);
        fx.samples.PushButton5_Click();
        QCOMPARE(fx.list.items(), recorded);
    }

    void recordFailureIsThrown()
    {
        Fixture fx;
        // With failing writes, record lets the PlatformError escape instead of reporting it.
        fx.fakes.settings.failWrites = true;
        QVERIFY_THROWS_EXCEPTION(PlatformError, fx.samples.record());
    }

    // Adds what is there and not yet listed (letter case counts), then always asks.
    void load()
    {
        // a, b and c are recorded; then b is deleted, an unrecorded file is added, and an
        // upper-case copy of c's path is listed. Loading adds a and c: b is gone, the new file was
        // never recorded, and c is not taken as already listed because case counts. A second load
        // adds nothing. No Yes answer is queued, so no folder is opened.
        Fixture fx;
        const QStringList samples{fx.program.file("Samples/a.amr"),
                                  fx.program.file("Samples/b.amr"),
                                  fx.program.file("Samples/c.amr")};
        fx.samples.record();
        QVERIFY(QFile::remove(samples[1]));
        fx.program.file("Samples/new since.amr");
        fx.list.AddSourceFile(samples[2].toUpper());

        fx.samples.PushButton5_Click();
        QCOMPARE(fx.list.items(), QStringList({samples[2].toUpper(), samples[0], samples[2]}));
        fx.samples.PushButton5_Click();
        QCOMPARE(fx.list.count(), 3);
        QCOMPARE(fx.questionsAsked(), QStringList({Question, Question}));
        QVERIFY(fx.fakes.desktop.opened.isEmpty());
    }

    void loadWithoutRecord()
    {
        Fixture fx;
        fx.program.file("Samples/a.amr");
        // A file on disk is not loaded without a record; loading goes by the record, not by the
        // folder.
        fx.samples.PushButton5_Click();
        QCOMPARE(fx.list.count(), 0);
        QCOMPARE(fx.questionsAsked(), QStringList{Question});
    }

    // Yes opens the sample folder, even when nothing was added.
    void openFolder()
    {
        Fixture fx;
        // A true answer makes the question come back as Yes.
        fx.fakes.messages.answers << true;
        fx.samples.PushButton5_Click();
        QCOMPARE(fx.fakes.desktop.opened,
                 QList<QUrl>{QUrl::fromLocalFile(fx.program.path("Samples/"))});
    }

    void loadFailure()
    {
        Fixture fx;
        UnreadableStore store;
        Settings settings(store);
        // These Samples read from the unreadable store, so loading fails at its first read.
        Samples samples(fx.list, fx.fakes.messages, fx.fakes.desktop, settings, fx.shell,
                        fx.report);
        samples.PushButton5_Click();
        // The failure goes to the report under LoadSamples as one entry, and loading stops before
        // the question.
        QCOMPARE(reportedLines(fx.fakes.messages, ProcedurePaths::LoadSamples), QList<int>{100});
        QVERIFY(fx.questionsAsked().isEmpty());
    }
};

// No widget is created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSamples)
#include "tst_samples.moc"
