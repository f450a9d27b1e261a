// Several converters at once, while everything the user sees keeps the order of the list.
#include "AmrFrameBytes.h"
#include "ConversionRun.h"
#include "PlatformError.h"
#include "StandInRun.h"
#include <QDir>
#include <QTest>
#include <QThread>

namespace {

// A system with room for so many converters at once: one more start fails, as a fork does when
// there are no more processes or files to be had.
class CrowdedStarter : public ProcessStarter
{
public:
    CrowdedStarter(StandInStarter& inner, int room) : m_inner(inner), m_room(room) {}
    std::unique_ptr<ChildProcess> start(const QString& program, const QStringList& arguments,
                                        const QString& errorFile = {},
                                        int programFolder = -1) override
    {
        if (m_inner.running() >= m_room) {
            ++refused;
            throw PlatformError(QStringLiteral("Resource temporarily unavailable"));
        }
        return m_inner.start(program, arguments, errorFile, programFolder);
    }
    int refused = 0;

private:
    StandInStarter& m_inner;
    int m_room;
};

// Lists one AMR recording per word of `files` ("n5": 5 s of narrow-band speech at 12.2 kbit/s,
// "w10": 10 s of wide-band at 23.85 kbit/s) as "memo 0.amr", "memo 1.amr", ...; gives their
// bytes, each told apart by its first frame.
QList<QByteArray> addRecordings(StandInRun& run, const QString& files)
{
    QList<QByteArray> added;
    for (const QString& file : files.split(' ')) {
        const auto band = file[0] == 'n' ? AmrFrames::Band::Narrow : AmrFrames::Band::Wide;
        const int type = band == AmrFrames::Band::Narrow ? 7 : 8;
        QByteArray bytes = AmrFrames::magic(band) +
                           amrFrameBytes(band, type)
                               .repeated(int(file.mid(1).toInt() / AmrFrames::secondsPerFrame));
        bytes[AmrFrames::magic(band).size() + 1] = char('A' + added.size());
        run.addStub(QStringLiteral("memo %1.amr").arg(added.size()), bytes);
        added << bytes;
    }
    return added;
}

} // namespace

class ParallelRunTest : public QObject
{
    Q_OBJECT

private slots:
    // A start that fails while other converters run waits for one of them to end and tries
    // again; only a start that fails with nothing running fails its file.
    void aConverterThatCannotStartWaitsForRoom_data()
    {
        QTest::addColumn<int>("room");
        QTest::addColumn<int>("converted");
        QTest::newRow("room for two of four") << 2 << 6;
        QTest::newRow("room for one of four") << 1 << 6;
        QTest::newRow("no room at all") << 0 << 0;
    }

    void aConverterThatCannotStartWaitsForRoom()
    {
        QFETCH(int, room);
        QFETCH(int, converted);
        StandInRun run(4);
        CrowdedStarter crowded(run.converter, room);
        run.useStarter(crowded);
        for (const char* name : {"a.amr", "b.amr", "c.amr", "d.amr", "e.amr", "f.amr"})
            run.addStub(name);
        run.start();
        QVERIFY(crowded.refused > 0);
        QCOMPARE(run.outputs().size(), converted);
        QCOMPARE(run.converter.mostAtOnce, room);
        const QString box = run.boxTexts().join(QString());
        QCOMPARE(box.count("the converter could not be started: Resource temporarily unavailable"),
                 6 - converted);
        if (converted == 6)
            QCOMPARE(run.boxTexts(), QStringList{"Done."});
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    void asManyConvertersAsTheSettingSays_data()
    {
        QTest::addColumn<QString>("setting"); // "-": absent
        QTest::addColumn<int>("atOnce");
        const int cores = std::min(6, std::max(1, QThread::idealThreadCount()));
        QTest::newRow("1: one after the other") << "1" << 1;
        QTest::newRow("2") << "2" << 2;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("absent: one per core") << "-" << cores;
        QTest::newRow("0: one per core") << "0" << cores;
        QTest::newRow("not a number: one per core") << "many" << cores;
    }

    void asManyConvertersAsTheSettingSays()
    {
        QFETCH(QString, setting);
        QFETCH(int, atOnce);
        StandInRun run(0);
        if (setting != "-")
            run.fakes.settings.set(ConversionRun::convertersKey, setting);
        for (const char* name : {"a.amr", "b.amr", "c.amr", "d.amr", "e.amr", "f.amr"})
            run.addStub(name);
        int startsBeforeAnyEnd = 0;
        run.hook().beforeStart = [&](int, const QStringList&) {
            startsBeforeAnyEnd += run.converter.ends == 0 ? 1 : 0;
        };
        run.start();
        QCOMPARE(startsBeforeAnyEnd, atOnce);
        QCOMPARE(run.converter.mostAtOnce, atOnce);
        QCOMPARE(run.outputs().size(), 6);
        QCOMPARE(run.boxTexts(), QStringList{"Done."});
    }

    // Behind one long file the other converter works through the rest of the list.
    void theOtherConverterWorksOnBehindALongFile()
    {
        StandInRun run(2);
        for (const char* name : {"a.amr", "b.amr", "c.amr", "d.amr", "e.amr", "f.amr"})
            run.addStub(name);
        QStringList outputsMeanwhile;
        run.converter.untilFor = [&](int number) {
            if (number > 1)
                return true;
            outputsMeanwhile = run.outputs();
            return run.converter.ends == 5;
        };
        run.start();
        QCOMPARE(run.hook().commands.size(), 6);
        QCOMPARE(run.converter.mostAtOnce, 2);
        // Nothing is delivered ahead of the file before it.
        QCOMPARE(outputsMeanwhile, QStringList());
        QCOMPARE(run.outputs(),
                 (QStringList{"a.mp3", "b.mp3", "c.mp3", "d.mp3", "e.mp3", "f.mp3"}));
        QCOMPARE(run.boxTexts(), QStringList{"Done."});
    }

    // The file the run waits for always converts; the other converter takes the most work
    // among the files ahead, so that a long or wide-band recording does not run alone at the
    // end. What the user sees keeps the list order all the same.
    void theOtherConverterTakesTheMostWorkAhead_data()
    {
        QTest::addColumn<QString>("files"); // n: narrow-band, w: wide-band; the seconds of each
        QTest::addColumn<QString>("started");
        QTest::newRow("alike: in list order") << "n5 n5 n5 n5 n5"
                                              << "0 1 2 3 4";
        QTest::newRow("a long one late in the list") << "n1 n1 n1 n1 n60 n1"
                                                     << "0 4 1 2 3 5";
        QTest::newRow("wide-band beside narrow-band") << "n10 n10 w10 n10"
                                                      << "0 2 1 3";
        QTest::newRow("a long one first") << "n60 n1 n2 n1"
                                          << "0 2 1 3";
    }

    void theOtherConverterTakesTheMostWorkAhead()
    {
        QFETCH(QString, files);
        QFETCH(QString, started);
        StandInRun run(2);
        const QList<QByteArray> recordings = addRecordings(run, files);
        QStringList order;
        run.hook().beforeStart = [&](int, const QStringList& command) {
            const QString input = command.value(command.indexOf(QStringLiteral("-i")) + 1);
            order << QString::number(recordings.indexOf(RunFixture::readFile(input)));
        };
        // The first file converts until every other one has, so the order of starts is the
        // queue's choice alone.
        run.converter.untilFor = [&](int number) {
            return number > 1 || run.converter.ends == recordings.size() - 1;
        };
        run.start();
        QCOMPARE(order.join(' '), started);
        QStringList mp3s;
        for (int i = 0; i < recordings.size(); ++i)
            mp3s << QStringLiteral("memo %1.mp3").arg(i);
        QCOMPARE(run.outputs(), mp3s);
        QCOMPARE(run.boxTexts(), QStringList{"Done."});
    }

    // A stop keeps what was handed on, the first files of the list, even when a later file was
    // begun early: the long one is ended, and the one after it, already converted, is dropped.
    void aStopKeepsTheFirstFilesOfTheList()
    {
        StandInRun run(2);
        addRecordings(run, "n1 n1 n1 n60 n1");
        // The second start is the long recording; it never ends by itself.
        run.converter.untilFor = [](int number) { return number != 2; };
        run.commands->startConverting();
        QTRY_COMPARE_WITH_TIMEOUT(run.converter.ends, 4, 30000);
        QCOMPARE(run.outputs(), (QStringList{"memo 0.mp3", "memo 1.mp3", "memo 2.mp3"}));
        run.commands->stopConverting();
        run.waitForTheEnd();
        QCOMPARE(run.converter.kills, 1);
        QCOMPARE(run.outputs(), (QStringList{"memo 0.mp3", "memo 1.mp3", "memo 2.mp3"}));
        QCOMPARE(run.boxTexts(), QStringList{"Stopped. 3 files converted before the stop."});
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // Finished results wait in the private folder for the file before them, but only so many:
    // behind a first file that never ends, two converters begin exactly as many files as the
    // look-ahead allows, and no more however long the wait.
    void theLookAheadIsLimited()
    {
        StandInRun run(2);
        for (int i = 0; i < 20; ++i)
            run.addStub(QStringLiteral("memo %1.amr").arg(i, 2, 10, QLatin1Char('0')));
        run.converter.untilFor = [](int number) { return number > 1; };
        const int limit = 4 * 2;
        run.commands->startConverting();
        QTRY_COMPARE_WITH_TIMEOUT(run.hook().commands.size(), limit, 30000);
        // More time for a fault to begin more.
        QTest::qWait(300);
        QCOMPARE(run.hook().commands.size(), limit);
        QCOMPARE(run.outputs(), QStringList());
        run.commands->stopConverting();
        run.waitForTheEnd();
        QCOMPARE(run.converter.kills, 1);
        QCOMPARE(run.outputs(), QStringList());
        QCOMPARE(run.boxTexts(), QStringList{"Stopped. 0 files converted before the stop."});
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // x/memo.amr and y/memo.amr: y's converter ends first, yet x is delivered first and keeps
    // the name.
    void resultsAreDeliveredInListOrder()
    {
        StandInRun run(2);
        run.addStub("memo.amr", "#!AMR\nx", run.inFolder() + "/x");
        const QString y = run.addStub("memo.amr", "#!AMR\ny", run.inFolder() + "/y");
        QStringList outputsAfterYEnded{"not looked"};
        QStringList texts;
        int looksAfterYEnded = 0;
        run.converter.untilFor = [&](int number) {
            if (number == 2)
                return true;
            if (!texts.contains(run.bar->barText()))
                texts << run.bar->barText();
            if (run.converter.ends == 0)
                return false;
            outputsAfterYEnded = run.outputs();
            return ++looksAfterYEnded > 20;
        };
        run.start();
        QCOMPARE(outputsAfterYEnded, QStringList());
        QCOMPARE(texts, QStringList{"Processing: memo.amr"});
        QCOMPARE(StandInRun::sourceOf(run.outFolder() + "/memo.mp3"), QByteArray("#!AMR\nx"));
        QCOMPARE(StandInRun::sourceOf(run.outFolder() + "/memo (2).mp3"), QByteArray("#!AMR\ny"));
        QCOMPARE(run.boxTexts(),
                 QStringList{"Done.\r\n\r\nSaved under another name, since an earlier file of this "
                             "run had taken the name:\r\n" +
                             RunFixture::failedLine(y, "saved as memo (2).mp3")});
    }

    // The box for a name the system cannot use comes in its place in the list: after the
    // files before it are delivered, even when later files finished first. The run goes on
    // while a box shows.
    void boxesForSingleFilesComeInListOrder()
    {
        StandInRun run(2);
        run.addStub("a.amr");
        const QString odd1 =
            RunFixture::native(QDir(run.inFolder()).filePath(QString::fromUtf8("odd 1 \xff.amr")));
        const QString odd2 =
            RunFixture::native(QDir(run.inFolder()).filePath(QString::fromUtf8("odd 2 \xfe.amr")));
        run.addPath(odd1);
        run.addStub("c.amr");
        run.addPath(odd2);
        run.addStub("e.amr");
        run.converter.untilFor = [&](int number) { return number > 1 || run.converter.ends >= 2; };
        QList<QStringList> outputsAtBoxes;
        run.fakes.messages.onShow = [&](const FakeMessageBoxes::Shown&) {
            outputsAtBoxes << run.outputs();
        };
        run.start();
        const QStringList boxes = run.boxTexts();
        QCOMPARE(boxes.size(), 3);
        QCOMPARE(boxes[0], ConversionRun::cannotConvertText(odd1));
        QCOMPARE(boxes[1], ConversionRun::cannotConvertText(odd2));
        QVERIFY2(boxes[2].startsWith("2 of 5 files did not convert."), qPrintable(boxes[2]));
        QVERIFY2(outputsAtBoxes[0].contains("a.mp3"), qPrintable(outputsAtBoxes[0].join(' ')));
        QVERIFY2(outputsAtBoxes[1].contains("c.mp3"), qPrintable(outputsAtBoxes[1].join(' ')));
        QCOMPARE(run.outputs(), (QStringList{"a.mp3", "c.mp3", "e.mp3"}));
    }
};

QTEST_MAIN(ParallelRunTest)
#include "tst_parallelrun.moc"
