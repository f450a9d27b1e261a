// What the bar shows during a run: how much of the work is done, never less than before and full
// only at the end, and the name of the file the run waits for.
#include "ConversionRun.h"
#include "FileConversion.h"
#include "LongRecording.h"
#include "StagingFolder.h"
#include "StandInRun.h"
#include <algorithm>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class RunProgressTest : public QObject
{
    Q_OBJECT

private slots:
    // A long recording is copied into the private folder a slice per turn of the event loop, so
    // the bar and Stop go on meanwhile; it is measured on the way, never read whole.
    void aLongRecordingIsCopiedASlicePerTurn_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::newRow("copied to the end") << false;
        QTest::newRow("stopped during the copy") << true;
    }

    void aLongRecordingIsCopiedASlicePerTurn()
    {
        QFETCH(bool, stop);
        StandInRun run;
        StagingFolder stage;
        stage.create({run.tempFolder()}, "converter", "ffmpeg");
        // Narrow-band frames of the smallest mode: every zero byte begins one of 13 bytes.
        const QString source = run.inFolder() + "/long.amr";
        const qint64 size = 64 << 20;
        {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write("#!AMR\n"), 6);
            QVERIFY(file.resize(size));
        }
        FileConversion conversion(stage, 0);
        QSignalSpy staged(&conversion, &FileConversion::staged);

        QCOMPARE(conversion.stageSource(source).code(), Reason::Code::None);

        QVERIFY(conversion.staging());
        const qint64 firstSlice = QFileInfo(stage.inputPath()).size();
        QVERIFY2(firstSlice > 0 && firstSlice < size, qPrintable(QString::number(firstSlice)));
        if (stop) {
            conversion.stop();
            QVERIFY(!conversion.staging());
            QTest::qWait(200);
            QCOMPARE(staged.size(), 0);
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(staged.size(), 1, 60000);
        QCOMPARE(staged[0][0].value<Reason>().code(), Reason::Code::None);
        QVERIFY(!conversion.staging());
        QCOMPARE(QFileInfo(stage.inputPath()).size(), size);
        QFile copy(stage.inputPath());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.read(6), QByteArray("#!AMR\n"));
    }

    void busyText_data()
    {
        QTest::addColumn<QString>("progressText");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("text");
        QTest::newRow("first notice")
            << "Processing: memo.amr" << 50 << "Processing: memo.amr, Please wait.. 0";
        QTest::newRow("later") << "Processing: memo.amr" << 173
                               << "Processing: memo.amr, Please wait.. 123";
        QTest::newRow("no progress text") << "" << 51 << "Please wait.. 1";
    }

    void busyText()
    {
        QFETCH(QString, progressText);
        QFETCH(int, ticks);
        QFETCH(QString, text);
        QCOMPARE(ConversionRun::busyText(progressText, ticks), text);
    }

    // Each file counts with its size: after a file of a tenth of the bytes the bar stands at 10.
    void theBarShowsTheShareOfTheWorkDone_data()
    {
        QTest::addColumn<int>("converters");
        QTest::addColumn<QList<double>>("values"); // while a converter runs; empty: not exact
        QTest::newRow("one converter") << 1 << QList<double>{0, 10, 40};
        QTest::newRow("two converters") << 2 << QList<double>{};
    }

    void theBarShowsTheShareOfTheWorkDone()
    {
        QFETCH(int, converters);
        QFETCH(QList<double>, values);
        StandInRun run(converters);
        run.addStub("a.amr", "#!AMR\n" + QByteArray(94, 'a'));
        run.addStub("b.amr", "#!AMR\n" + QByteArray(294, 'b'));
        run.addStub("c.amr", "#!AMR\n" + QByteArray(594, 'c'));
        QList<double> seen;
        bool below100 = true;
        run.converter.onLook = [&] {
            const double value = run.bar->barValue();
            below100 = below100 && value < 100;
            if (seen.isEmpty() || seen.last() != value)
                seen << value;
        };
        run.start();
        QVERIFY2(std::is_sorted(seen.begin(), seen.end()), qPrintable(QDebug::toString(seen)));
        QVERIFY(below100);
        if (!values.isEmpty())
            QCOMPARE(seen, values);
        QCOMPARE(run.bar->barValue(), 0.0);
        QCOMPARE(run.outputs(), (QStringList{"a.mp3", "b.mp3", "c.mp3"}));
    }

    // Waiting long for one file, the bar says so and counts, from the fiftieth tick of the wait
    // on; a file that ends meanwhile on another converter neither resets the count nor takes
    // the name. The value does not creep: it moves with work done only.
    void theBusyNoticeWhileTheRunWaitsForOneFile()
    {
        StandInRun run(2);
        // A fast tick: the notice comes after fifty of them, whatever their length.
        constexpr int tick = 5;
        run.commands->run().setTickMilliseconds(tick);
        run.addStub("a.amr");
        run.addStub("b.amr", "#!AMR\n" + QByteArray(94, 'b'));
        QStringList texts;
        QList<double> values;
        QElapsedTimer clock;
        qint64 firstNoticeAfter = -1;
        run.converter.onLook = [&] {
            const QString text = run.bar->barText();
            if (texts.isEmpty() || texts.last() != text)
                texts << text;
            if (firstNoticeAfter < 0 && text.contains("Please wait"))
                firstNoticeAfter = clock.elapsed();
            if (values.isEmpty() || values.last() != run.bar->barValue())
                values << run.bar->barValue();
        };
        run.converter.untilFor = [&](int number) {
            return number == 2 || texts.last().endsWith("Please wait.. 3");
        };
        clock.start();
        run.start();
        const QString waiting = QStringLiteral("Processing: a.amr");
        QCOMPARE(texts,
                 (QStringList{waiting, waiting + ", Please wait.. 0", waiting + ", Please wait.. 1",
                              waiting + ", Please wait.. 2", waiting + ", Please wait.. 3"}));
        // Timers may fire a little early, never many ticks early.
        QVERIFY2(firstNoticeAfter >= ConversionRun::busyFromTick * tick * 9 / 10,
                 qPrintable(QString::number(firstNoticeAfter)));
        // b is done while a converts: its share of the bytes, 100 of 111.
        QCOMPARE(values.size(), 2);
        QCOMPARE(values[0], 0.0);
        QVERIFY2(qAbs(values[1] - 100.0 * 100 / 111) < 1e-9, qPrintable(QDebug::toString(values)));
        QCOMPARE(run.bar->barText(), QStringLiteral("Progress Bar"));
        QCOMPARE(run.boxTexts(), QStringList{"Done."});
    }

    // The converter's own report moves the bar through one long recording: it rises in steps,
    // never falls, and stays short of full until the file is delivered.
    void theBarFollowsALongConversion()
    {
        RunFixture run;
        const QString source =
            makeLongRecording(QDir(run.inFolder()).filePath("long talk.amr"), 30);
        QVERIFY(!source.isEmpty());
        run.addPath(source);
        QList<double> values;
        QStringList texts;
        QTimer watch;
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!run.commands->converting())
                return;
            if (values.isEmpty() || values.last() != run.bar->barValue())
                values << run.bar->barValue();
            if (!texts.contains(run.bar->barText()))
                texts << run.bar->barText();
        });
        watch.start();

        run.start();

        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        QVERIFY(QFileInfo::exists(QDir(run.outFolder()).filePath("long talk.mp3")));
        const QString seen = QDebug::toString(values);
        QVERIFY2(std::is_sorted(values.begin(), values.end()), qPrintable(seen));
        // Full only once the file has been handed on, which the watch may catch before the end.
        QVERIFY2(!values.isEmpty() && std::all_of(values.begin(), values.end() - 1,
                                                  [](double v) { return v < 100; }),
                 qPrintable(seen));
        const auto between =
            std::count_if(values.begin(), values.end(), [](double v) { return v > 0 && v < 100; });
        QVERIFY2(between >= 2, qPrintable(seen));
        // The file's name all along; the busy notice too, when it takes long.
        QVERIFY(!texts.isEmpty());
        QCOMPARE(texts.first(), QStringLiteral("Processing: long talk.amr"));
        for (const QString& text : texts)
            QVERIFY2(text.startsWith("Processing: long talk.amr"), qPrintable(text));
        QCOMPARE(run.bar->barValue(), 0.0);
        QCOMPARE(run.bar->barText(), QStringLiteral("Progress Bar"));
    }
};

QTEST_MAIN(RunProgressTest)
#include "tst_runprogress.moc"
