/*
 * Checks the text of the error box that ErrorReport builds from a description, a procedure path
 * and a line number, and how NumberedSteps runs numbered lambdas against a report. messageText
 * produces the text; report shows it through FakeMessageBoxes, which records each box's kind,
 * title and text and can call onShow as each appears, so boxes can be ordered against the steps. A
 * step that throws a PlatformError or a std::runtime_error is reported under its own number and
 * counted in failures, and later steps still run. A test step that throws counts as true. An
 * unreported NumberedSteps logs a Qt warning instead of showing a box.
 */
#include "ErrorReport.h"
#include "FakeMessageBoxes.h"
#include "NumberedSteps.h"
#include "PlatformError.h"
#include "ProcedurePaths.h"
#include "ProductInfo.h"
#include <QRegularExpression>
#include <QTest>
#include <stdexcept>

// The "Application Error" box and the numbered steps that carry on after it.
class TestErrorReport : public QObject
{
    Q_OBJECT

private slots:
    void messageForAFailureAtLine170()
    {
        const QString text = ErrorReport::messageText(QStringLiteral("Permission denied"),
                                                      ProcedurePaths::FormLoad, 170);
        QCOMPARE(text, QStringLiteral("Permission denied\r\n"
                                      "in Quillmere2021/08/31.Form1.Form_Load at line 170\r\r"
                                      "Please email screenshot of this message to ") +
                           ProductInfo::SupportEmail);
        // Four lines once displayed: description, place, an empty line, the request.
        const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r")));
        // Splitting on "\r\n" or a lone "\r" turns "\r\r" into two breaks, which leaves the empty
        // third line.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[2], QString());
    }

    // The box the user sees ends with the request and the maker's own support address, and
    // nothing after it.
    void supportAddressIsTheMakers()
    {
        FakeMessageBoxes boxes;
        ErrorReport report(boxes);
        report.report(QStringLiteral("Disk full"), ProcedurePaths::StartConverting, 166);
        QCOMPARE(boxes.shown.size(), 1);
        const QString lastLine =
            boxes.shown[0].text.split(QRegularExpression(QStringLiteral("\r\n|\r"))).last();
        // The expected line is a literal rather than the ProductInfo constant, so a change to that
        // constant also shows up here.
        QCOMPARE(lastLine, QStringLiteral("Please email screenshot of this message to "
                                          "support@pellwick.example"));
    }

    void procedurePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // Every path ends with a trailing space, because messageText appends "at line N" straight
        // after it.
        QTest::newRow("start-up") << ProcedurePaths::FormLoad
                                  << "in Quillmere2021/08/31.Form1.Form_Load ";
        QTest::newRow("add files")
            << ProcedurePaths::AddFiles << "in Quillmere2021/08/31.Form1.PushButton1_Click ";
        QTest::newRow("add folder")
            << ProcedurePaths::AddFolder << "in Quillmere2021/08/31.Form1.PushButton_Click ";
        // This is the only row whose path names a different module and form from the rest.
        QTest::newRow("folder walk") << ProcedurePaths::FolderWalk
                                     << "in Dunmarrow2021/08/31.AddFolder.GetSubDirectories2016 ";
        QTest::newRow("clear list")
            << ProcedurePaths::ClearList << "in Quillmere2021/08/31.Form1.PushButton4_Click ";
        QTest::newRow("load samples")
            << ProcedurePaths::LoadSamples << "in Quillmere2021/08/31.Form1.PushButton5_Click ";
        QTest::newRow("start converting")
            << ProcedurePaths::StartConverting << "in Quillmere2021/08/31.Form1.PushButton2_Click ";
        QTest::newRow("bitrate") << ProcedurePaths::GetBitrate
                                 << "in Quillmere2021/08/31.Form1.GetBitrate ";
        QTest::newRow("browse") << ProcedurePaths::BrowseOutput
                                << "in Quillmere2021/08/31.Form1.PushButton7_Click ";
    }
    void procedurePaths()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(path, expected);
    }

    void reportShowsAWarningBox()
    {
        FakeMessageBoxes boxes;
        ErrorReport report(boxes);
        report.report(QStringLiteral("Type mismatch"), ProcedurePaths::FolderWalk, 104);
        QCOMPARE(boxes.shown.size(), 1);
        // report always shows a box of the Warning kind titled "Application Error", with exactly
        // the text messageText gives.
        QCOMPARE(boxes.shown[0].kind, FakeMessageBoxes::Kind::Warning);
        QCOMPARE(boxes.shown[0].title, QStringLiteral("Application Error"));
        QCOMPARE(boxes.shown[0].text, ErrorReport::messageText(QStringLiteral("Type mismatch"),
                                                               ProcedurePaths::FolderWalk, 104));
        QVERIFY(boxes.shown[0].text.contains(
            QLatin1String("Dunmarrow2021/08/31.AddFolder.GetSubDirectories2016 at line 104")));
    }

    // Each failure gets its own box, in order, before the next step runs; the steps after a
    // failure run as if nothing happened.
    void twoFailuresGiveTwoBoxes()
    {
        FakeMessageBoxes boxes;
        ErrorReport report(boxes);
        QStringList events;
        // onShow runs as each box is shown, so the events list interleaves boxes with step
        // markers. section(..., 0, 0) keeps only the first line, the description.
        boxes.onShow = [&](const FakeMessageBoxes::Shown& box) {
            events << QStringLiteral("box: ") + box.text.section(QLatin1String("\r\n"), 0, 0);
        };
        NumberedSteps steps(report, ProcedurePaths::StartConverting);
        // step returns true when the lambda finished, and false when it threw and a box was shown.
        QVERIFY(steps.step(100, [&] { events << QStringLiteral("100"); }));
        QVERIFY(!steps.step(102, [&] {
            events << QStringLiteral("102");
            throw PlatformError(QStringLiteral("Path not found"), PlatformError::PathNotFound);
        }));
        QVERIFY(steps.step(104, [&] { events << QStringLiteral("104"); }));
        QVERIFY(!steps.step(106, [&] {
            events << QStringLiteral("106");
            // A std::runtime_error's message is used as the description, just as a PlatformError's
            // is.
            throw std::runtime_error("Out of memory");
        }));
        QVERIFY(steps.step(108, [&] { events << QStringLiteral("108"); }));

        // Each box follows the step that failed and comes before the next step's marker, so the
        // report is shown synchronously inside step.
        QCOMPARE(events, (QStringList{"100", "102", "box: Path not found", "104", "106",
                                      "box: Out of memory", "108"}));
        QCOMPARE(boxes.texts(),
                 (QStringList{ErrorReport::messageText(QStringLiteral("Path not found"),
                                                       ProcedurePaths::StartConverting, 102),
                              ErrorReport::messageText(QStringLiteral("Out of memory"),
                                                       ProcedurePaths::StartConverting, 106)}));
        // failures counts the throwing steps only: 102 and 106 here.
        QCOMPARE(steps.failures(), 2);
    }

    void conditionalSteps_data()
    {
        QTest::addColumn<int>("condition"); // 0 false, 1 true, -1 fails
        QTest::addColumn<bool>("guardedRuns");
        QTest::addColumn<int>("boxes");
        QTest::newRow("true") << 1 << true << 0;
        QTest::newRow("false") << 0 << false << 0;
        QTest::newRow("failing") << -1 << true << 1;
    }
    // A failing test is reported under its own number and then counts as passed, so the action
    // it guards runs next.
    void conditionalSteps()
    {
        QFETCH(int, condition);
        QFETCH(bool, guardedRuns);
        QFETCH(int, boxes);
        FakeMessageBoxes shown;
        ErrorReport report(shown);
        NumberedSteps steps(report, ProcedurePaths::FormLoad);
        bool guarded = false;
        // test returns the lambda's result. If the lambda throws, the failure is reported under
        // 104 and test returns true, so step 106 still runs.
        if (steps.test(104, [&] {
                if (condition < 0)
                    throw PlatformError(QStringLiteral("Bad file name or number"), 52);
                return condition == 1;
            }))
            steps.step(106, [&] { guarded = true; });
        QCOMPARE(guarded, guardedRuns);
        QCOMPARE(shown.shown.size(), boxes);
        if (boxes)
            QVERIFY(shown.shown[0].text.contains(QLatin1String("Form_Load at line 104\r\r")));
    }

    // What the failed step should have produced keeps its old value; a routine without a report
    // of its own fails under the number of the line that called it.
    void failedStepKeepsOldValues()
    {
        FakeMessageBoxes shown;
        ErrorReport report(shown);
        NumberedSteps steps(report, ProcedurePaths::GetBitrate);
        // Text that is not a number throws a PlatformError with TypeMismatch, standing for a
        // failed conversion.
        const auto readNumber = [](const QString& text) {
            bool ok = false;
            const int value = text.toInt(&ok);
            if (!ok)
                throw PlatformError(QStringLiteral("Type mismatch"), PlatformError::TypeMismatch);
            return value;
        };
        int bitrate = 128;
        steps.reach(100);
        steps.step(102, [&] { bitrate = readNumber(QStringLiteral("96")); });
        QCOMPARE(bitrate, 96);
        // Trace: bitrate goes 128, then 96 at step 102. At step 104, readNumber("fast") throws
        // before the assignment, so bitrate stays 96.
        steps.step(104, [&] { bitrate = readNumber(QStringLiteral("fast")); });
        QCOMPARE(bitrate, 96);
        QCOMPARE(steps.lastLine(), 104);
        // readNumber has no report of its own, so its failure is shown once, under 104, the number
        // of the step that called it.
        QCOMPARE(shown.texts(),
                 QStringList{ErrorReport::messageText(QStringLiteral("Type mismatch"),
                                                      ProcedurePaths::GetBitrate, 104)});
    }

    // Without a report the same rules hold; the failure is only logged.
    void unreportedStepsCarryOnTheSameWay()
    {
        // The label becomes the prefix of each logged warning, as "label: description".
        NumberedSteps steps = NumberedSteps::unreported(QStringLiteral("Adding dropped files"));
        int reached = 0;
        // Each expected warning is declared before the call that logs it; QTest fails the test if
        // a declared message does not appear.
        QTest::ignoreMessage(QtWarningMsg, "Adding dropped files: gone");
        QVERIFY(!steps.step(10, [] { throw PlatformError(QStringLiteral("gone")); }));
        QTest::ignoreMessage(QtWarningMsg, "Adding dropped files: unreadable");
        QVERIFY(
            steps.test(12, [&]() -> bool { throw PlatformError(QStringLiteral("unreadable")); }));
        QVERIFY(steps.step(14, [&] { reached = 14; }));
        QCOMPARE(reached, 14);
        QCOMPARE(steps.failures(), 2);
    }
};

QTEST_GUILESS_MAIN(TestErrorReport)
#include "tst_errorreport.moc"
