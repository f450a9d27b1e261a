// What is decided for a recording's sound from what the measuring pass says, without running
// the converter: which channels make the MP3, the gain that brings it to its level, the ceiling;
// and the dates that tags write.
#include "ContainerTags.h"
#include "SoundPlan.h"
#include <QTest>

namespace {

// A measurement's summary as the converter writes it in its log.
QByteArray summary(const QString& name, double loudness, double peak)
{
    return QStringLiteral("[ebur128@%1 @ 0x55d1c0a2b140] Summary:\n\n"
                          "  Integrated loudness:\n"
                          "    I:         %2 LUFS\n"
                          "    Threshold: -30.0 LUFS\n\n"
                          "  Loudness range:\n"
                          "    LRA:         3.0 LU\n\n"
                          "  Sample peak:\n"
                          "    Peak:      %3 dBFS\n")
        .arg(name)
        .arg(loudness, 0, 'f', 1)
        .arg(peak, 0, 'f', 1)
        .toUtf8();
}

} // namespace

class SoundPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void channelsAndLevel_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("kbps");
        QTest::addColumn<bool>("even");
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QString>("pan"); // in the filters; empty: no pan at all
        QTest::addColumn<double>("gain");
        const auto two = [](double left, double right) {
            return summary("c0", left, left + 10) + summary("c1", right, right + 10) +
                   summary("mono", std::max(left, right) - 3, std::max(left, right) + 7) +
                   summary("stereo", std::max(left, right) + 1, std::max(left, right) + 10);
        };
        QTest::newRow("mono, as it is")
            << 1 << 128 << false << QByteArray() << 5.0 << 1 << "" << 0.0;
        QTest::newRow("stereo, the right silent")
            << 2 << 128 << false << two(-25, -70) << 5.0 << 1 << "pan=mono|c0=c0" << 0.0;
        QTest::newRow("stereo, the left only hiss")
            << 2 << 128 << false << two(-68, -30) << 5.0 << 1 << "pan=mono|c0=c1" << 0.0;
        QTest::newRow("true stereo above 32 kbps")
            << 2 << 64 << false << two(-25, -27) << 5.0 << 2 << "" << 0.0;
        QTest::newRow("true stereo at 32 kbps")
            << 2 << 32 << false << two(-25, -27) << 5.0 << 1 << "pan=mono|c0=0.5*c0+0.5*c1" << 0.0;
        QTest::newRow("5.1 with speech in the centre")
            << 6 << 128 << false
            << summary("c0", -70, -70) + summary("c1", -70, -70) + summary("c2", -24, -8) +
                   summary("c3", -70, -70) + summary("c4", -70, -70) + summary("c5", -70, -70)
            << 5.0 << 1 << "pan=mono|c0=c2" << 0.0;
        QTest::newRow("5.1 with sound all round, at 24 kbps")
            << 6 << 24 << false
            << summary("c0", -30, -12) + summary("c1", -30, -12) + summary("c2", -24, -8) +
                   summary("c3", -40, -20) + summary("c4", -35, -20) + summary("c5", -35, -20)
            << 5.0 << 1 << "pan=mono|c0=0.5*c0+0.5*c1+1*c2+0.5*c4+0.5*c5" << 0.0;
        QTest::newRow("5.1 with sound all round, at 128 kbps")
            << 6 << 128 << false
            << summary("c0", -30, -12) + summary("c1", -30, -12) + summary("c2", -24, -8) +
                   summary("c3", -40, -20) + summary("c4", -35, -20) + summary("c5", -35, -20)
            << 5.0 << 2 << "pan=stereo|c0=1*c0+1*c2+1*c4|c1=1*c1+1*c2+1*c5" << 0.0;
        QTest::newRow("quiet mono evened out, its peaks far below")
            << 1 << 64 << true << summary("mono", -40, -30) << 5.0 << 1 << "" << 21.0;
        QTest::newRow("loud stereo brought down")
            << 2 << 128 << true << two(-12, -13) << 5.0 << 2 << "" << -16.0 - (-11.0);
        QTest::newRow("shorter than a second")
            << 1 << 64 << true << summary("mono", -40, -30) << 0.9 << 1 << "" << 0.0;
        QTest::newRow("silence") << 1 << 64 << true << summary("mono", -70, -90) << 9.0 << 1 << ""
                                 << 0.0;
    }
    void channelsAndLevel()
    {
        QFETCH(int, channels);
        QFETCH(int, kbps);
        QFETCH(bool, even);
        QFETCH(QByteArray, log);
        QFETCH(double, seconds);
        QFETCH(int, outputs);
        QFETCH(QString, pan);
        QFETCH(double, gain);
        SoundPlan plan(channels, false, kbps, even);
        QCOMPARE(plan.needsMeasuring(), even || channels > 1);
        if (plan.needsMeasuring())
            plan.measured(log, seconds);
        QCOMPARE(plan.outputChannels(), outputs);
        const QString filters = plan.filters(16000);
        if (pan.isEmpty())
            QVERIFY2(!filters.contains("pan="), qPrintable(filters));
        else
            QVERIFY2(filters.startsWith(pan + ","), qPrintable(filters));
        QVERIFY2(qAbs(plan.gain() - gain) < 0.01, qPrintable(QString::number(plan.gain())));
        // Always resampled to the MP3's rate, always held under the ceiling, length kept.
        QVERIFY2(filters.contains("aresample=16000,"), qPrintable(filters));
        QVERIFY2(filters.endsWith(":level=0:latency=1"), qPrintable(filters));
    }

    // A peak that the gain would take over the ceiling is held down by the limiter, which takes
    // a little loudness with it: the gain gives that back, more the further it goes over.
    void theLimitersShareIsGivenBack()
    {
        SoundPlan roomy(1, false, 128, true);
        roomy.measured(summary("mono", -30, -20), 5);
        SoundPlan peaky(1, false, 128, true);
        peaky.measured(summary("mono", -30, -5), 5);
        QCOMPARE(roomy.gain(), 11.0);
        QVERIFY(peaky.gain() > roomy.gain());
        QVERIFY(peaky.gain() <= roomy.gain() + 6);
    }

    // Only a float WAV can hold samples that are no number: those are made silence first.
    void floatSamplesAreScrubbed()
    {
        QVERIFY(SoundPlan(1, true, 64, false).filters(16000).startsWith("aeval="));
        QVERIFY(!SoundPlan(1, false, 64, false).filters(16000).contains("aeval"));
        QVERIFY(SoundPlan(2, true, 64, false)
                    .measuringArguments(-1, "progress")
                    .join(' ')
                    .contains("[0:a:0]aeval="));
    }

    // Lower bitrates add more to a peak: they keep more room under full scale.
    void ceilings()
    {
        QVERIFY(SoundPlan::ceilingAt(8) < SoundPlan::ceilingAt(16));
        QVERIFY(SoundPlan::ceilingAt(16) < SoundPlan::ceilingAt(64));
        QVERIFY(SoundPlan::ceilingAt(64) < SoundPlan::ceilingAt(128));
        // The even loudness's limit: the true peak at or below -1.5 dBTP.
        QVERIFY(SoundPlan::ceilingAt(320) <= -2.5);
    }

    void tagDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("date");
        QTest::newRow("a year") << "2004" << QDateTime(QDate(2004, 1, 1), QTime(0, 0));
        QTest::newRow("a month") << "2004-05" << QDateTime(QDate(2004, 5, 1), QTime(0, 0));
        QTest::newRow("a day") << "2019-05-04" << QDateTime(QDate(2019, 5, 4), QTime(0, 0));
        QTest::newRow("a day and a time")
            << "2019-05-04T10:11:12" << QDateTime(QDate(2019, 5, 4), QTime(10, 11, 12));
        QTest::newRow("a time without seconds")
            << "2019-05-04 10:11" << QDateTime(QDate(2019, 5, 4), QTime(10, 11));
        QTest::newRow("no date") << "yesterday" << QDateTime();
        QTest::newRow("no such day") << "2019-02-30" << QDateTime();
    }
    void tagDates()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, date);
        QCOMPARE(ContainerTags::dateOf(text), date);
    }
};

QTEST_GUILESS_MAIN(SoundPlanTest)
#include "tst_soundplan.moc"
