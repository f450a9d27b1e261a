// The box at the end of a run counts every item and names each file that did not convert with
// a reason a person understands; nothing else interrupts the run.
#include "ResultMark.h"
#include "RunReport.h"
#include "StandInRun.h"
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QUrl>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// How a listed item is made, after its name: "ok" a stub that converts, "fail" one the
// converter refuses, "silent" one it makes nothing of, "older" a refused one with an MP3 of
// an earlier run at its result, "mp3 folder" a refused one with a folder at its result, "gone"
// never there, "deleted" deleted while the first file
// converts, "folder", "fifo", "dangling" a link that leads nowhere.
struct Item
{
    QString name;
    QString kind;
};

QList<Item> parse(const QStringList& written)
{
    QList<Item> items;
    for (const QString& item : written)
        items << Item{item.section(QLatin1Char(':'), 0, 0), item.section(QLatin1Char(':'), 1)};
    return items;
}

} // namespace

class RunEndBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void theEndBoxCountsEveryItem_data()
    {
        QTest::addColumn<int>("converters");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("box"); // {in} stands for the source folder
        const QString rn = "\r\n";
        const QString unreadable = ": it is damaged";
        QTest::newRow("all converted")
            << 1 << "128 kbps" << QStringList{"a.amr:ok", "b.amr:ok"} << "Done.";
        QTest::newRow("one of two fails")
            << 1 << "128 kbps" << QStringList{"a.amr:ok", "b.amr:fail"}
            << "1 of 2 files did not convert." + rn + rn + "Not converted:" + rn + "b.amr" +
                   unreadable + rn + "in {in}";
        const QString twoOfThree = "2 of 3 files did not convert." + rn + rn +
                                   "Not converted (2):" + rn + "a.amr" + unreadable + rn +
                                   "in {in}" + rn + "c.amr: it holds no sound" + rn + "in {in}";
        QTest::newRow("two of three fail")
            << 1 << "128 kbps" << QStringList{"a.amr:fail", "b.amr:ok", "c.amr:silent"}
            << twoOfThree;
        QTest::newRow("two of three fail, two converters")
            << 2 << "128 kbps" << QStringList{"a.amr:fail", "b.amr:ok", "c.amr:silent"}
            << twoOfThree;
        QTest::newRow("the only file fails")
            << 1 << "128 kbps" << QStringList{"a.amr:fail"}
            << "The file could not be converted." + rn + rn + "Not converted:" + rn + "a.amr" +
                   unreadable + rn + "in {in}";
        QTest::newRow("none of three")
            << 1 << "128 kbps" << QStringList{"a.amr:gone", "b.amr:folder", "c.amr:fifo"}
            << "None of the 3 files could be converted." + rn + rn + "Not converted (3):" + rn +
                   "a.amr: it does not exist" + rn + "in {in}" + rn + "b.amr: it is a folder" + rn +
                   "in {in}" + rn + "c.amr: it is not a regular file" + rn + "in {in}";
        QTest::newRow("none of two")
            << 1 << "128 kbps" << QStringList{"a.amr:gone", "b.amr:folder"}
            << "None of the 2 files could be converted." + rn + rn + "Not converted (2):" + rn +
                   "a.amr: it does not exist" + rn + "in {in}" + rn + "b.amr: it is a folder" + rn +
                   "in {in}";
        QTest::newRow("a link that leads nowhere")
            << 1 << "128 kbps" << QStringList{"a.amr:dangling", "b.amr:ok"}
            << "1 of 2 files did not convert." + rn + rn + "Not converted:" + rn +
                   "a.amr: it no longer exists (a link that leads nowhere)" + rn + "in {in}";
        QTest::newRow("deleted before its turn")
            << 1 << "128 kbps" << QStringList{"a.amr:ok", "b.amr:deleted", "c.amr:ok"}
            << "1 of 3 files did not convert." + rn + rn + "Not converted:" + rn +
                   "b.amr: it no longer exists" + rn + "in {in}";
        QTest::newRow("the earlier MP3 was kept")
            << 1 << "128 kbps" << QStringList{"a.amr:older", "b.amr:ok"}
            << "1 of 2 files did not convert." + rn + rn + "Not converted:" + rn + "a.amr" +
                   unreadable + "; the earlier MP3 was kept" + rn + "in {in}";
        // Said only of an MP3 of the user's that stands there.
        QTest::newRow("a folder of the MP3's name")
            << 1 << "128 kbps" << QStringList{"a.amr:mp3 folder"}
            << "The file could not be converted." + rn + rn + "Not converted:" + rn + "a.amr" +
                   unreadable + rn + "in {in}";
        QTest::newRow("the MP3 of this run's file before")
            << 1 << "128 kbps" << QStringList{"a.amr:ok", "a.awb:fail"}
            << "1 of 2 files did not convert." + rn + rn + "Not converted:" + rn + "a.awb" +
                   unreadable + rn + "in {in}";
        QTest::newRow("a rate no encoder has")
            << 1 << "200 kbps" << QStringList{"a.amr:ok", "b.amr:ok"}
            << "Done." + rn + rn +
                   "200 kbps is not available for 2 recordings, so 192 kbps was used.";
        QTest::newRow("a failure and a rate no encoder has")
            << 2 << "200 kbps" << QStringList{"a.amr:ok", "b.amr:fail"}
            << "1 of 2 files did not convert." + rn + rn + "Not converted:" + rn + "b.amr" +
                   unreadable + rn + "in {in}" + rn + rn +
                   "200 kbps is not available for 1 recording, so 192 kbps was used.";
    }

    void theEndBoxCountsEveryItem()
    {
        QFETCH(int, converters);
        QFETCH(QString, bitrate);
        QFETCH(QStringList, items);
        QFETCH(QString, box);
        StandInRun run(converters);
        run.combo->setCurrentText(bitrate);
        QStringList converted;
        QString deleted;
        QMap<QString, QByteArray> olderMp3s;
        QStringList standing; // what else stands in the output folder
        for (const Item& item : parse(items)) {
#ifdef Q_OS_WIN
            if (item.kind == "fifo")
                QSKIP("POSIX FIFOs have no Windows counterpart in the file system");
            if (item.kind == "dangling")
                QSKIP(RunFixture::noLinksHere);
#endif
            const QString path = RunFixture::native(QDir(run.inFolder()).filePath(item.name));
            if (item.kind == "ok") {
                run.addStub(item.name);
                converted << QFileInfo(item.name).completeBaseName() + ".mp3";
            } else if (item.kind == "fail" || item.kind == "older") {
                run.addStub(item.name, "#!AMR\nfail");
            } else if (item.kind == "mp3 folder") {
                run.addStub(item.name, "#!AMR\nfail");
                const QString mp3 = QFileInfo(item.name).completeBaseName() + ".mp3";
                QVERIFY(QDir().mkpath(QDir(run.outFolder()).filePath(mp3)));
                standing << mp3;
            } else if (item.kind == "silent") {
                run.addStub(item.name, "#!AMR\nsilent");
            } else if (item.kind == "deleted") {
                deleted = run.addStub(item.name);
            } else if (item.kind == "folder") {
                QVERIFY(QDir().mkpath(path));
                run.addPath(path);
            } else if (item.kind == "fifo") {
#ifndef Q_OS_WIN
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
                run.addPath(path);
            } else if (item.kind == "dangling") {
                QVERIFY(QFile::link(run.inFolder() + "/nowhere.amr", path));
                run.addPath(path);
            } else {
                QCOMPARE(item.kind, QStringLiteral("gone"));
                run.addPath(path);
            }
            if (item.kind == "older") {
                const QString mp3 = QFileInfo(item.name).completeBaseName() + ".mp3";
                olderMp3s[mp3] = "an MP3 of an earlier run";
                RunFixture::writeFile(QDir(run.outFolder()).filePath(mp3), olderMp3s[mp3]);
            }
        }
        run.hook().beforeStart = [&](int number, const QStringList&) {
            if (number == 1 && !deleted.isEmpty())
                QVERIFY(QFile::remove(deleted));
        };

        run.start();

        // The box names files in the system's spelling; no separator is part of its words.
        QCOMPARE(run.boxTexts(),
                 QStringList{RunFixture::native(QString(box).replace("{in}", run.inFolder()))});
        // The table of "Show Details..." has every file the box names; the results, all in the
        // chosen folder, can be opened from the box.
        const MessageReport& report = *run.fakes.messages.shown[0].report;
        QCOMPARE(report.details, report.named);
        QStringList actions;
        if (converted.size() < items.size())
            actions << RunReport::retryCaption();
        if (!converted.isEmpty())
            actions << RunReport::openFolderCaption();
        QCOMPARE(FakeMessageBoxes::actionCaptions(report), actions);
        // Each entry of the list shows what became of it, and says so to a screen reader.
        const QList<Item> listed = parse(items);
        QCOMPARE(run.list.count(), listed.size());
        for (int row = 0; row < listed.size(); ++row) {
            const bool ok = listed[row].kind == "ok";
            QCOMPARE(run.list.mark(row), ok ? ResultMark::Converted : ResultMark::Failed);
            const QString said =
                run.list.index(row, 0).data(Qt::AccessibleDescriptionRole).toString();
            QVERIFY2(said.startsWith(ok ? "Converted to " : "Not converted: it"), qPrintable(said));
        }
        QStringList expected = converted + olderMp3s.keys() + standing;
        expected.sort();
        QCOMPARE(run.outputs(), expected);
        for (auto older = olderMp3s.cbegin(); older != olderMp3s.cend(); ++older)
            QCOMPARE(RunFixture::readFile(QDir(run.outFolder()).filePath(older.key())),
                     older.value());
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // A name whose bytes mean no text gets its box the moment its turn comes, and its line in
    // the end box; the run goes on without waiting for anything else.
    void aNameTheSystemCannotUseHasItsOwnBox()
    {
        StandInRun run;
        const QString odd =
            RunFixture::native(QDir(run.inFolder()).filePath(QString::fromUtf8("odd-\xff.amr")));
        QVERIFY(odd.contains(QChar::ReplacementCharacter));
        run.addStub("a.amr");
        run.addPath(odd);
        run.addStub("b.amr");
        QStringList outputsAtTheBox;
        run.fakes.messages.onShow = [&](const FakeMessageBoxes::Shown&) {
            if (outputsAtTheBox.isEmpty())
                outputsAtTheBox = run.outputs();
        };
        run.start();
        QCOMPARE(run.boxTexts(),
                 (QStringList{"Cannot convert file " + odd +
                                  ".\r\n\r\nPlease rename it using characters supported by your "
                                  "Region and Language settings or use simple 'abc' characters.",
                              "1 of 3 files did not convert.\r\n\r\nNot converted:\r\n" +
                                  QFileInfo(odd).fileName() +
                                  ": its name has characters the system cannot use\r\nin " +
                                  RunFixture::native(run.inFolder())}));
        QCOMPARE(outputsAtTheBox, QStringList{"a.mp3"});
        QCOMPARE(run.outputs(), (QStringList{"a.mp3", "b.mp3"}));
        QCOMPARE(run.hook().commands.size(), 2);
    }

    // A temporary folder in which others could replace what the run makes is left for the cache
    // folder, and the end box says so after the counts.
    void aTemporaryFolderOthersMayChangeIsNamed()
    {
#ifdef Q_OS_WIN
        QSKIP("rights of others on a folder are POSIX modes here");
#else
        StandInRun run;
        const QString cache = QDir(run.inFolder()).filePath("cache");
        run.fakes.environment.variables.insert("XDG_CACHE_HOME", cache);
        QVERIFY(QFile::setPermissions(run.tempFolder(), QFileDevice::Permissions(0x7777)));
        run.addStub("a.amr");
        run.start();
        const QStringList texts = run.boxTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY2(texts.first().startsWith("Done.\r\n\r\nOther users may replace what " +
                                          run.tempFolder() + " holds"),
                 qPrintable(texts.first()));
        QVERIFY2(texts.first().contains(cache), qPrintable(texts.first()));
        QCOMPARE(run.outputs(), QStringList{"a.mp3"});
#endif
    }

    // Many files under another name are listed like many failures: the first ten in the box,
    // every one in the table of "Show Details...".
    void manyRenamedFilesGoBehindTheDetails()
    {
        StandInRun run(2);
        QStringList renamed;
        QList<MessageReport::Entry> rows;
        for (int i = 0; i < 12; ++i) {
            const QString folder = QDir(run.inFolder()).filePath(QString::number(i));
            const QString source =
                run.addStub("memo.amr", StandInRun::stubBytes(QString::number(i)), folder);
            if (i == 0)
                continue;
            const QString result = QStringLiteral("memo (%1).mp3").arg(i + 1);
            renamed << RunFixture::failedLine(source, "saved as " + result);
            rows << MessageReport::Entry{"memo.amr", RunFixture::native(folder),
                                         "saved as " + result};
        }
        run.start();
        QCOMPARE(run.boxTexts(),
                 QStringList{"Done.\r\n\r\nSaved under another name, since an earlier file of this "
                             "run had taken the name:\r\n" +
                             renamed.mid(0, 10).join("\r\n") + "\r\n... and 1 more."});
        QCOMPARE(run.fakes.messages.shown[0].report->details, rows);
        QCOMPARE(run.outputs().size(), 12);
    }

    // "Open Folder" hands the one folder of the results to the desktop and leaves the box open;
    // OK opens nothing. A folder no opener takes is named.
    void openFolderOpensTheResultsFolder_data()
    {
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("opens");
        QTest::newRow("Open Folder") << true << true;
        QTest::newRow("Open Folder, no opener") << true << false;
        QTest::newRow("OK") << false << true;
    }
    void openFolderOpensTheResultsFolder()
    {
        QFETCH(bool, choose);
        QFETCH(bool, opens);
        StandInRun run;
        run.addStub("a.amr");
        run.addStub("b.amr", "#!AMR\nfail");
        run.fakes.desktop.succeed = opens;
        if (choose)
            run.fakes.messages.press = QStringList{RunReport::openFolderCaption()};
        run.start();
        const QList<QUrl> opened{QUrl::fromLocalFile(run.outFolder())};
        QCOMPARE(run.fakes.desktop.opened, choose ? opened : QList<QUrl>());
        QStringList boxes = {run.boxTexts().value(0)};
        if (!opens)
            boxes << "The folder " + run.outFolder() + " could not be opened.";
        QCOMPARE(run.boxTexts(), boxes);
        // The folder's opening left the box as it was: nothing was tried again.
        QCOMPARE(run.hook().commands.size(), 2);
    }

    // "Convert Failed Files Again" runs the files that failed, and only those, with the same
    // settings; the list stays as it is, and its marks follow the new outcomes.
    void failedFilesAreConvertedAgain()
    {
        StandInRun run(2);
        run.combo->setCurrentText("64 kbps");
        const QString a = run.addStub("a.amr");
        const QString b = run.addStub("b.amr", "#!AMR\nfail");
        const QString c = run.addStub("c.amr");
        const QString d = run.addStub("d.amr", "#!AMR\nfail");
        const QStringList listed = run.list.items();
        QList<ResultMark> marksAtTheBox;
        run.fakes.messages.onShow = [&](const FakeMessageBoxes::Shown&) {
            if (!marksAtTheBox.isEmpty())
                return;
            for (int row = 0; row < run.list.count(); ++row)
                marksAtTheBox << run.list.mark(row);
            // Mended while the box is open: the next run finds them whole.
            RunFixture::writeFile(b, StandInRun::stubBytes("b.amr"));
            RunFixture::writeFile(d, StandInRun::stubBytes("d.amr"));
        };
        run.fakes.messages.press = QStringList{RunReport::retryCaption()};
        run.start();
        QTRY_COMPARE(run.fakes.messages.shown.size(), 2);
        run.waitForTheEnd();

        using enum ResultMark;
        QCOMPARE(marksAtTheBox, (QList<ResultMark>{Converted, Failed, Converted, Failed}));
        QCOMPARE(run.list.items(), listed);
        QCOMPARE(run.list.mark(0), Converted);
        QCOMPARE(run.list.mark(1), Converted);
        QCOMPARE(run.list.mark(3), Converted);
        QCOMPARE(run.boxTexts().value(1), QStringLiteral("Done."));
        // Four converters for the run, two for the files that failed.
        QCOMPARE(run.hook().commands.size(), 6);
        QCOMPARE(StandInRun::sourceOf(QDir(run.outFolder()).filePath("d.mp3")),
                 StandInRun::stubBytes("d.amr"));
        QCOMPARE(RunFixture::readFile(QDir(run.outFolder()).filePath("b.mp3")),
                 StandInRun::resultFor(StandInRun::stubBytes("b.amr"), 64));
        QCOMPARE(run.outputs(), (QStringList{"a.mp3", "b.mp3", "c.mp3", "d.mp3"}));
    }

    // A stopped run marks the files it never reached, and offers to retry only what failed.
    void aStoppedRunMarksWhatItNeverReached()
    {
        StandInRun run;
        run.addStub("a.amr", "#!AMR\nfail");
        run.addStub("b.amr");
        run.addStub("c.amr");
        // b never ends by itself: the stop comes while it converts, once a has its mark.
        run.converter.untilFor = [](int number) { return number != 2; };
        run.converter.onLook = [&] {
            if (run.converter.commands.size() == 2 && run.list.mark(0) == ResultMark::Failed)
                run.commands->stopConverting();
        };
        run.start();
        QCOMPARE(run.list.mark(0), ResultMark::Failed);
        QCOMPARE(run.list.mark(2), ResultMark::NotReached);
        QCOMPARE(run.list.index(2, 0).data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("Not converted: the run ended before it"));
        QCOMPARE(FakeMessageBoxes::actionCaptions(*run.fakes.messages.shown[0].report),
                 QStringList{RunReport::retryCaption()});
    }
};

QTEST_MAIN(RunEndBoxTest)
#include "tst_runendbox.moc"
