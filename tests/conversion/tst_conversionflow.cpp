// The run's sequence around the converter, with a stand-in converter that ends when told.
#include "ConversionRun.h"
#include "RunFixture.h"
#include "StandInConverter.h"
#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Two MPEG 2.5 layer III frames (8 kHz, 8 kbit/s, mono): sound, as far as the run can tell.
QByteArray tinyMp3()
{
    QByteArray frame(72, '\0');
    frame[0] = char(0xff);
    frame[1] = char(0xe3);
    frame[2] = char(0x18);
    frame[3] = char(0xc0);
    return frame + frame;
}

const QString doneText = QStringLiteral("Done.");

} // namespace

class ConversionFlowTest : public QObject
{
    Q_OBJECT

private:
    // A run whose stand-in converter writes a small MP3 and ends at its first look.
    std::unique_ptr<RunFixture> makeRun(std::chrono::milliseconds tick = 100ms)
    {
        auto run = std::make_unique<RunFixture>(tick);
        m_standIn = std::make_unique<StandInStarter>();
        m_standIn->writeOutput = [](const QString& path) {
            RunFixture::writeFile(path, tinyMp3());
        };
        run->useStarter(*m_standIn);
        return run;
    }
    QString add(RunFixture& run, const QString& name)
    {
        const QString path = QDir(run.inFolder()).filePath(name);
        RunFixture::writeFile(path, "#!AMR\n");
        run.addPath(path);
        return path;
    }
    QStringList outputs(RunFixture& run)
    {
        return QDir(run.outFolder()).entryList(QDir::Files | QDir::Hidden);
    }

    std::unique_ptr<StandInStarter> m_standIn;

private slots:
    void refusalsBeforeAnythingStarts_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("folder"); // "-" : neither option selected
        QTest::addColumn<QString>("text");
        QTest::newRow("empty list") << 0 << "out" << ConversionRun::noFilesText;
        QTest::newRow("folder does not exist")
            << 1 << "no such folder"
            << "Folder does not exist. Please select another folder.";
        QTest::newRow("folder text empty") << 1 << "" << ConversionRun::noFolderText;
        QTest::newRow("folder text names a file") << 1 << "in/a.amr" << ConversionRun::noFolderText;
        QTest::newRow("neither option") << 1 << "-" << ConversionRun::noOptionText;
        QTest::newRow("empty list, neither option") << 0 << "-"
                                                    << "No files added.";
    }

    void refusalsBeforeAnythingStarts()
    {
        QFETCH(int, files);
        QFETCH(QString, folder);
        QFETCH(QString, text);
        auto run = makeRun();
        for (int i = 0; i < files; ++i)
            add(*run, QStringLiteral("a.amr"));
        if (folder == "-") {
            run->option1->setAutoExclusive(false);
            run->option1->setChecked(false);
        } else {
            run->selectFolderMode(folder.isEmpty() ? QString()
                                                   : QDir(run->rootFolder()).filePath(folder));
        }

        run->start();

        QCOMPARE(run->boxTexts(), QStringList{text});
        QCOMPARE(run->fakes.messages.shown[0].title, QStringLiteral("Quillmere"));
        QCOMPARE(run->fakes.messages.shown[0].kind, FakeMessageBoxes::Kind::Information);
        QVERIFY(run->hook().commandLines.isEmpty());
        QCOMPARE(run->pointerKinds, QList<int>());
        QCOMPARE(run->tempLeftovers(), QStringList());
        QVERIFY(!run->commands->converting());
        QCOMPARE(run->bar->barText(), QStringLiteral("Progress Bar"));
    }

    void sourceFolderModeDoesNotLookAtTheFolderText()
    {
        auto run = makeRun();
        add(*run, "a.amr");
        run->selectFolderMode("/no/such/folder");
        run->selectSourceFolderMode();
        run->start();
        QCOMPARE(run->boxTexts(), QStringList{doneText});
        QVERIFY(QFileInfo::exists(QDir(run->inFolder()).filePath("a.mp3")));
    }

    void progressPointerAndEndState()
    {
        auto run = makeRun();
        add(*run, "a.amr");
        add(*run, "b.amr");
        QStringList seen;
        run->hook().beforeStart = [&](int, const QString&) {
            seen << QStringLiteral("%1|%2|%3")
                        .arg(run->bar->barValue())
                        .arg(run->bar->barText())
                        .arg(run->pointer.kind());
        };
        run->start();
        QCOMPARE(seen, (QStringList{"50|Processing: a.amr|11", "100|Processing: b.amr|11"}));
        QCOMPARE(run->bar->barValue(), 0.0);
        QCOMPARE(run->bar->barText(), QStringLiteral("Progress Bar"));
        QCOMPARE(run->pointer.kind(), 0);
        QCOMPARE(run->pointerKinds.first(), 11);
        QCOMPARE(outputs(*run), (QStringList{"a.mp3", "b.mp3"}));
        QCOMPARE(run->boxTexts(), QStringList{doneText});
        QVERIFY(!run->commands->converting());
    }

    void theBitrateOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("option");
        QTest::newRow("an entry") << "64 kbps"
                                  << "-ab 64k";
        QTest::newRow("no unit: 128") << "192"
                                      << "-ab 128k";
        QTest::newRow("unit alone") << "kbps"
                                    << "-ab 0k";
        QTest::newRow("a fraction") << "12.5 kbps"
                                    << "-ab 12.5k";
    }

    void theBitrateOnTheCommandLine()
    {
        QFETCH(QString, box);
        QFETCH(QString, option);
        auto run = makeRun();
        add(*run, "a.amr");
        run->combo->setCurrentText(box);
        run->start();
        QCOMPARE(run->hook().commandLines.size(), 1);
        QVERIFY2(run->hook().commandLines[0].contains(" -f mp3 " + option + " -vn "),
                 qPrintable(run->hook().commandLines[0]));
    }

    void aSecondClickDuringARunChangesNothing()
    {
        auto run = makeRun();
        add(*run, "a.amr");
        add(*run, "b.amr");
        run->hook().beforeStart = [&](int number, const QString&) {
            QVERIFY(run->commands->converting());
            if (number == 1)
                run->start();
        };
        run->start();
        QCOMPARE(run->hook().commandLines.size(), 2);
        QCOMPARE(run->boxTexts(), QStringList{doneText});
        QVERIFY(!run->commands->converting());
    }

    void itemsRemovedDuringARunAreSkipped_data()
    {
        QTest::addColumn<QList<int>>("removeRows"); // while the first file converts
        QTest::addColumn<bool>("appendOne");
        QTest::addColumn<QStringList>("converted");
        QTest::newRow("the next one") << QList<int>{1} << false << QStringList{"a", "c"};
        QTest::newRow("the one in work") << QList<int>{0} << false << QStringList{"a", "b", "c"};
        QTest::newRow("all the rest") << QList<int>{2, 1} << false << QStringList{"a"};
        QTest::newRow("one removed, one added") << QList<int>{1} << true << QStringList{"a", "c"};
    }

    void itemsRemovedDuringARunAreSkipped()
    {
        QFETCH(QList<int>, removeRows);
        QFETCH(bool, appendOne);
        QFETCH(QStringList, converted);
        auto run = makeRun();
        for (const char* name : {"a.amr", "b.amr", "c.amr"})
            add(*run, name);
        QStringList inWork;
        run->hook().beforeStart = [&](int number, const QString&) {
            inWork << run->bar->barText().mid(QStringLiteral("Processing: ").size()).chopped(4);
            if (number != 1)
                return;
            for (const int row : removeRows)
                run->list.removeRows(row, 1);
            if (appendOne)
                add(*run, "d.amr");
        };
        run->start();
        QCOMPARE(inWork, converted);
        QStringList expected;
        for (const QString& name : converted)
            expected << name + ".mp3";
        QCOMPARE(outputs(*run), expected);
        QCOMPARE(run->boxTexts(), QStringList{doneText});
    }

    void clearingTheListEndsTheRun()
    {
        auto run = makeRun();
        for (const char* name : {"a.amr", "b.amr", "c.amr"})
            add(*run, name);
        run->hook().beforeStart = [&](int number, const QString&) {
            if (number != 1)
                return;
            run->list.setStringList({});
            add(*run, "d.amr");
            add(*run, "e.amr");
        };
        run->start();
        QCOMPARE(run->hook().commandLines.size(), 1);
        QCOMPARE(outputs(*run), QStringList{"a.mp3"});
        QCOMPARE(run->boxTexts(), QStringList{doneText});
        QVERIFY(!run->commands->converting());
    }

    void closingTheWindowStopsTheConverterAndTidiesUp()
    {
        auto run = makeRun();
        add(*run, "a.amr");
        add(*run, "b.amr");
        m_standIn->until = [] { return false; };
        QStringList leftAfterClose{"not looked"};
        run->hook().beforeStart = [&](int, const QString&) {
            QTimer::singleShot(0, [&] {
                run->commands->abandonRun();
                leftAfterClose = run->tempLeftovers();
            });
        };
        run->start();
        QCOMPARE(m_standIn->kills, 1);
        QCOMPARE(leftAfterClose, QStringList());
        QCOMPARE(run->hook().commandLines.size(), 1);
        QCOMPARE(run->boxTexts(), QStringList());
        QVERIFY(!run->commands->converting());
        QCOMPARE(outputs(*run), QStringList());
        run->commands->abandonRun(); // no run: nothing to do
        QCOMPARE(m_standIn->kills, 1);
    }

    void aFolderThatGoesAwayDuringARunNamesTheFile()
    {
        auto run = makeRun();
        add(*run, "a.amr");
        const QString b = add(*run, "b.amr");
        const QString gone = QDir(run->rootFolder()).filePath("gone");
        run->hook().beforeStart = [&](int number, const QString&) {
            if (number == 1)
                run->text1->setText(gone);
        };
        run->start();
        QCOMPARE(run->boxTexts(), QStringList{"Done.\r\n\r\nThis file could not be converted:\r\n" +
                                              b + " (" + gone + "/b.mp3 could not be written)"});
        QCOMPARE(outputs(*run), QStringList{"a.mp3"});
        QVERIFY(!QFileInfo::exists(gone));
    }

    void busyNoticeAndCreepDuringARun()
    {
        auto run = makeRun(2ms);
        add(*run, "a.amr");
        QStringList texts;
        QList<double> values;
        m_standIn->onLook = [&] {
            if (texts.isEmpty() || texts.last() != run->bar->barText())
                texts << run->bar->barText();
            if (values.isEmpty() || values.last() != run->bar->barValue())
                values << run->bar->barValue();
        };
        m_standIn->until = [&] { return texts.last().endsWith("Please wait.. 160"); };
        run->start();
        QCOMPARE(texts.first(), QStringLiteral("Processing: a.amr"));
        QVERIFY(texts.contains("Processing: a.amr, Please wait.. 0"));
        QCOMPARE(values, (QList<double>{100, 110})); // the one file's share, then one step on
        QCOMPARE(run->bar->barText(), QStringLiteral("Progress Bar"));
        QCOMPARE(run->boxTexts(), QStringList{doneText});
        QCOMPARE(outputs(*run), QStringList{"a.mp3"});
    }

    void failuresAreNamedInTheLastBox_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("writes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("converter fails") << 1 << true << "the converter could not convert it";
        QTest::newRow("ends well, writes nothing") << 0 << false << "no sound came out of it";
    }

    void failuresAreNamedInTheLastBox()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, writes);
        QFETCH(QString, reason);
        auto run = makeRun();
        m_standIn->exitCode = exitCode;
        if (!writes)
            m_standIn->writeOutput = nullptr;
        QStringList sources;
        for (int i = 1; i <= ConversionRun::namedFailures + 3; ++i)
            sources << add(*run, QStringLiteral("memo %1.amr").arg(i, 2, 10, QLatin1Char('0')));
        run->start();
        QString expected = "Done.\r\n\r\nThese 23 files could not be converted:";
        for (int i = 0; i < ConversionRun::namedFailures; ++i)
            expected += "\r\n" + sources[i] + " (" + reason + ")";
        expected += "\r\n... and 3 more.";
        QCOMPARE(run->boxTexts(), QStringList{expected});
        QCOMPARE(outputs(*run), QStringList());
    }
};

QTEST_MAIN(ConversionFlowTest)
#include "tst_conversionflow.moc"
