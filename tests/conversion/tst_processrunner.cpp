/*
 * Exercises ProcessRunner with Qt Test in two ways: through its static helpers (window style,
 * half-even rounding, busy text and bar creep) and through whole RunProcessWait calls. The calls
 * run against three starters. FakeProcessStarter can be told to fail its start. QtProcessStarter
 * launches real shell programs. StandInStarter uses its until and onLook callbacks to decide when
 * a run ends and to let the test inspect the bar on each look. Most run checks then read the
 * TextProgressBar's text and value afterwards.
 */
#include "FakeProcessStarter.h"
#include "ProcessRunner.h"
#include "QtProcessStarter.h"
#include "StandInConverter.h"
#include "TextProgressBar.h"
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

// QTEST_MAIN runs the private slots in declaration order, and each _data slot feeds its rows to
// the slot of the same name without the suffix.
class ProcessRunnerTest : public QObject
{
    Q_OBJECT

private slots:
    void windowStyleSettles_data()
    {
        QTest::addColumn<int>("given"); // -100 stands for "absent"
        QTest::addColumn<int>("settled");
        // Absent and out-of-range styles settle to 6, while 0, 2 and 6 pass through unchanged.
        QTest::newRow("absent") << -100 << 6;
        QTest::newRow("below 0") << -1 << 6;
        QTest::newRow("above 6") << 7 << 6;
        QTest::newRow("hidden") << 0 << 0;
        QTest::newRow("minimised with focus") << 2 << 2;
        QTest::newRow("minimised without focus") << 6 << 6;
    }

    void windowStyleSettles()
    {
        QFETCH(int, given);
        QFETCH(int, settled);
        // Maps the -100 sentinel to an empty optional, so the absent row reaches settleWindowStyle
        // as nullopt.
        const std::optional<int> style = given == -100 ? std::nullopt : std::optional<int>(given);
        QCOMPARE(ProcessRunner::settleWindowStyle(style), settled);
        FakeProcessStarter starter;
        ProcessRunner runner(starter);
        // The run must apply the same settling, so lastWindowStyle has to report the settled
        // value, not the raw one.
        runner.RunProcessWait("x", style, nullptr, QString(), 0, 1);
        QCOMPARE(runner.lastWindowStyle(), settled);
    }

    void halvesGoToTheEvenNeighbour_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        // Exact halves go to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2), while values off
        // the half, like 2.51 or 66.67, round to the nearest whole number.
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("12.5") << 12.5 << 12.0;
        QTest::newRow("2.51") << 2.51 << 3.0;
        QTest::newRow("3.33") << 3.33 << 3.0;
        QTest::newRow("66.67") << 66.67 << 67.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
    }

    void halvesGoToTheEvenNeighbour()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(ProcessRunner::roundHalfEven(value), rounded);
    }

    void busyText_data()
    {
        QTest::addColumn<QString>("progressText");
        QTest::addColumn<int>("pass");
        QTest::addColumn<QString>("text");
        // The counter in the notice is the pass minus 50, so pass 50 shows 0 and pass 173 shows
        // 123.
        QTest::newRow("first notice")
            << "Processing: memo.amr" << 50 << "Processing: memo.amr, Please wait.. 0";
        QTest::newRow("later") << "Processing: memo.amr" << 173
                               << "Processing: memo.amr, Please wait.. 123";
        // Without progress text the notice drops both the prefix and its comma, leaving only the
        // wait part.
        QTest::newRow("no progress text") << "" << 51 << "Please wait.. 1";
    }

    void busyText()
    {
        QFETCH(QString, progressText);
        QFETCH(int, pass);
        QFETCH(QString, text);
        QCOMPARE(ProcessRunner::busyText(progressText, pass), text);
    }

    // The worked values: the bar takes a value on passes 50, 200, 350, ... only.
    void creepOfTheBar_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<double>>("values");
        // Each row grows by a fixed step per value: 2 for four files, 5 for two, 10 for one, 3 for
        // three and 0 for twenty. These steps agree with 10 divided by the count in whole numbers.
        QTest::newRow("4 files, 1st") << 4 << 25 << QList<double>{25, 27, 29, 31, 33};
        QTest::newRow("4 files, 4th") << 4 << 100 << QList<double>{100, 102, 104, 106, 108};
        QTest::newRow("2 files, 1st") << 2 << 50 << QList<double>{50, 55, 60, 65, 70};
        QTest::newRow("1 file") << 1 << 100 << QList<double>{100, 110, 120, 130, 140};
        QTest::newRow("20 files") << 20 << 35 << QList<double>{35, 35, 35, 35, 35};
        QTest::newRow("3 files: step 3, limit 63") << 3 << 33 << QList<double>{33, 36, 39, 42, 45};
    }

    void creepOfTheBar()
    {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(QList<double>, values);
        QList<double> set;
        // Passes 1 to 650 contain exactly five bar passes (50, 200, 350, 500 and 650), hence five
        // expected values; every other pass must return nothing.
        for (int pass = 1; pass <= 50 + 4 * 150; ++pass) {
            if (const auto value = ProcessRunner::creepValue(pass, start, count))
                set << *value;
        }
        QCOMPARE(set, values);
    }

    void creepStopsAtTheLimit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("start");
        QTest::addColumn<double>("limit");
        // Each limit is the start plus 100 divided by the count, less one step. For four files
        // starting at 25, that is 25 + 25 - 2, giving 48.
        QTest::newRow("4 files, 1st") << 4 << 25 << 48.0;
        QTest::newRow("4 files, 4th") << 4 << 100 << 123.0;
        QTest::newRow("2 files, 1st") << 2 << 50 << 95.0;
        QTest::newRow("1 file") << 1 << 100 << 190.0;
        QTest::newRow("20 files") << 20 << 35 << 40.0;
    }

    void creepStopsAtTheLimit()
    {
        QFETCH(int, count);
        QFETCH(int, start);
        QFETCH(double, limit);
        double last = -1;
        // Forty-one bar passes, from 50 to 6050, run well past every limit, so the value must
        // reach its limit and never go back.
        for (int pass = 50; pass <= 50 + 150 * 40; pass += 150) {
            const auto value = ProcessRunner::creepValue(pass, start, count);
            QVERIFY(value.has_value());
            QVERIFY2(*value <= limit, qPrintable(QString::number(*value)));
            QVERIFY(*value >= last);
            last = *value;
        }
        // With twenty files the step is 0, so the value never leaves its start of 35, and the last
        // value equals the start rather than the 40 limit.
        QCOMPARE(last, count == 20 ? double(start) : limit);
    }

    void anEmptiedListSetsNoValue()
    {
        // A count of 0, as when the file list empties during a run, must yield no value on any
        // pass, bar passes included.
        for (int pass = 1; pass <= 2000; ++pass)
            QVERIFY(!ProcessRunner::creepValue(pass, 50, 0).has_value());
    }

    void aProgramThatCannotStartGivesANegativeNumberAndLeavesTheBar()
    {
        FakeProcessStarter starter;
        // failStart makes the fake report that the program could not be started.
        starter.failStart = true;
        ProcessRunner runner(starter);
        TextProgressBar bar;
        bar.setBarValue(42);
        bar.setBarText("before");
        const int result =
            runner.RunProcessWait("\"/no/such/ffmpeg\" -i x", 0, &bar, "progress", 42, 2);
        // The expected result is negative, and a run that never started leaves both the bar's text
        // and its value as they were.
        QCOMPARE(result, 53 - 2147221504);
        QCOMPARE(bar.barText(), QStringLiteral("before"));
        QCOMPARE(bar.barValue(), 42.0);
    }

    void aRealProgramThatIsMissingGivesANegativeNumber()
    {
        QtProcessStarter starter;
        ProcessRunner runner(starter);
        // A real launch of a path that does not exist must likewise come back negative rather than
        // as an exit code.
        QVERIFY(runner.RunProcessWait("\"/no/such/folder/ffmpeg\" -i x", 0, nullptr, {}, 0, 1) < 0);
    }

    void realProgramsReturnTheirExitCodeWithQuotesRespected()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("folder with spaces");
        QVERIFY(QDir().mkpath(folder));
        const QString script = folder + "/tell me.sh";
        const QString said = folder + "/said.txt";
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script writes its first two arguments, joined by a bar, into the file named by its
        // third argument and then exits 7. This lets one run check both argument splitting and the
        // exit code.
        file.write("#!/bin/sh\nprintf '%s|%s' \"$1\" \"$2\" > \"$3\"\nexit 7\n");
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));

        QtProcessStarter starter;
        ProcessRunner runner(starter);
        TextProgressBar bar;
        // Every path here contains spaces. "one two" must reach the script as a single argument,
        // while three stays separate.
        const QString line = "\"" + script + "\" \"one two\" three \"" + said + "\"";
        QCOMPARE(runner.RunProcessWait(line, 0, &bar, "Processing: x.amr", 50, 2), 7);
        QFile answer(said);
        QVERIFY(answer.open(QIODevice::ReadOnly));
        QCOMPARE(answer.readAll(), QByteArray("one two|three"));
        // After the run the bar shows the progress text again.
        QCOMPARE(bar.barText(), QStringLiteral("Processing: x.amr"));
        // A quoted argument to sh, with no bar, covers the plain path and a zero exit code.
        QCOMPARE(runner.RunProcessWait("/bin/sh -c \"exit 0\"", 0, nullptr, {}, 0, 1), 0);
    }

    // With a tick of an hour, a wait that went by the tick would not come back at all.
    void anEndedProgramIsNoticedAtOnce()
    {
        QtProcessStarter starter;
        ProcessRunner runner(starter, std::chrono::hours(1));
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool barked = false;
        // If the run has not returned within 60 seconds, the watchdog records the failure and
        // abandons the run, so the test ends instead of hanging.
        connect(&watchdog, &QTimer::timeout, this, [&] {
            barked = true;
            runner.abandon();
        });
        watchdog.start(60s);
        TextProgressBar bar;
        bar.setBarValue(75);
        QCOMPARE(
            runner.RunProcessWait("/bin/sh -c \"exit 4\"", 0, &bar, "Processing: a.amr", 75, 4), 4);
        QVERIFY(!barked);
        // The bar keeps its 75 and ends showing the progress text.
        QCOMPARE(bar.barValue(), 75.0);
        QCOMPARE(bar.barText(), QStringLiteral("Processing: a.amr"));
    }

    void windowEventsKeepFlowingWhileItWaits()
    {
        StandInStarter starter;
        bool handled = false;
        QTimer::singleShot(0, this, [&] { handled = true; });
        starter.until = [&] { return handled; };
        ProcessRunner runner(starter, 1h);
        QCOMPARE(runner.RunProcessWait("converter", 0, nullptr, {}, 0, 1), 0);
        QVERIFY(handled);
    }

    void theBarAfterAShortRun_data()
    {
        QTest::addColumn<QString>("progressText");
        QTest::addColumn<QString>("after");
        QTest::newRow("text restored") << "Processing: memo.amr"
                                       << "Processing: memo.amr";
        // With empty progress text, the bar falls back to the text Progress Bar after the run.
        QTest::newRow("no text") << ""
                                 << "Progress Bar";
    }

    void theBarAfterAShortRun()
    {
        QFETCH(QString, progressText);
        QFETCH(QString, after);
        StandInStarter starter;
        ProcessRunner runner(starter, 1ms);
        TextProgressBar bar;
        bar.setBarValue(12);
        bar.setBarText("something");
        int looks = 0;
        starter.until = [&] { return ++looks > 3; };
        runner.RunProcessWait("converter", 0, &bar, progressText, 12, 8);
        QCOMPARE(bar.barText(), after);
        QCOMPARE(bar.barValue(), 12.0);
    }

    // A stand-in that ends once the notice has counted to 310, that is after pass 360.
    void busyNoticeAndCreepWhileTheConverterRuns_data()
    {
        QTest::addColumn<QString>("progressText");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<int>("shown"); // the value the bar draws at the end
        // Bar values are set only on passes 50, 200 and 350 before the run ends, so each row lists
        // at most three values.
        QTest::newRow("2 files") << "Processing: memo.amr" << 50 << 2 << QList<double>{50, 55, 60}
                                 << 60;
        // Here the last creep value is 120, yet value() is expected to read 100, so barValue and
        // value are checked separately.
        QTest::newRow("1 file: past the top")
            << "Processing: memo.amr" << 100 << 1 << QList<double>{100, 110, 120} << 100;
        // With a count of 0 no value is ever set, so the bar still draws its starting 7.
        QTest::newRow("list emptied meanwhile")
            << "Processing: memo.amr" << 100 << 0 << QList<double>{} << 7;
        QTest::newRow("no progress text") << "" << 25 << 4 << QList<double>{25, 27, 29} << 29;
    }

    void busyNoticeAndCreepWhileTheConverterRuns()
    {
        QFETCH(QString, progressText);
        QFETCH(int, start);
        QFETCH(int, count);
        QFETCH(QList<double>, values);
        QFETCH(int, shown);
        StandInStarter starter;
        ProcessRunner runner(starter, 2ms);
        TextProgressBar bar;
        bar.setBarValue(7);
        QList<double> seenValues;
        QList<int> counts;
        starter.onLook = [&] {
            // Records each move away from the starting 7, dropping repeats between looks.
            if (bar.barValue() != 7 &&
                (seenValues.isEmpty() || seenValues.last() != bar.barValue()))
                seenValues << bar.barValue();
            static const QRegularExpression notice("^(.*)Please wait\\.\\. (\\d+)$");
            const auto match = notice.match(bar.barText());
            if (match.hasMatch()) {
                // Whatever the count, the text before the wait part must be the progress text
                // followed by a comma and space, or nothing when the progress text is empty.
                QCOMPARE(match.captured(1),
                         progressText.isEmpty() ? QString() : progressText + ", ");
                const int n = match.captured(2).toInt();
                if (counts.isEmpty() || counts.last() != n)
                    counts << n;
            }
        };
        // Counts are gathered only on looks, so the run stops on the first look that reads a
        // notice at 310 or higher.
        starter.until = [&] { return !counts.isEmpty() && counts.last() >= 310; };

        QCOMPARE(runner.RunProcessWait("converter", 0, &bar, progressText, start, count), 0);

        QVERIFY(!counts.isEmpty());
        // The first notice must count 0, and later notices may only grow.
        QCOMPARE(counts.first(), 0);
        QVERIFY(std::is_sorted(counts.begin(), counts.end()));
        QCOMPARE(seenValues, values);
        QCOMPARE(bar.value(), shown);
        // When the run ends, the busy notice is replaced by the progress text, or by Progress Bar
        // when there is none.
        QCOMPARE(bar.barText(),
                 progressText.isEmpty() ? QStringLiteral("Progress Bar") : progressText);
    }

    void abandoningKillsTheConverterAndEndsTheWait()
    {
        StandInStarter starter;
        starter.until = [] { return false; };
        ProcessRunner runner(starter, 1ms);
        QTimer::singleShot(20, this, [&] { runner.abandon(); });
        runner.RunProcessWait("converter", 0, nullptr, {}, 0, 1);
        // Abandoning kills the converter exactly once; a second abandon after the run has ended
        // must not kill again.
        QCOMPARE(starter.kills, 1);
        runner.abandon(); // nothing left to stop
        QCOMPARE(starter.kills, 1);
    }
};

// QTEST_MAIN supplies main and the application object that the timers above rely on. The moc
// include is needed because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ProcessRunnerTest)
#include "tst_processrunner.moc"
