// The box at the end of a run counts every item and names each file that did not convert with
// a reason a person understands; nothing else interrupts the run.
#include "StandInRun.h"
#include <QDir>
#include <QFileInfo>
#include <QTest>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// How a listed item is made, after its name: "ok" a stub that converts, "fail" one the
// converter refuses, "silent" one it makes nothing of, "older" a refused one with an MP3 of
// an earlier run at its result, "gone" never there, "deleted" deleted while the first file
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
            << "Done." + rn + rn + "1 file converted, 1 not." + rn + rn + "Not converted:" + rn +
                   "{in}/b.amr" + unreadable;
        const QString twoOfThree = "Done." + rn + rn + "1 file converted, 2 not." + rn + rn +
                                   "Not converted (2):" + rn + "{in}/a.amr" + unreadable + rn +
                                   "{in}/c.amr: it holds no sound";
        QTest::newRow("two of three fail")
            << 1 << "128 kbps" << QStringList{"a.amr:fail", "b.amr:ok", "c.amr:silent"}
            << twoOfThree;
        QTest::newRow("two of three fail, two converters")
            << 2 << "128 kbps" << QStringList{"a.amr:fail", "b.amr:ok", "c.amr:silent"}
            << twoOfThree;
        QTest::newRow("the only file fails")
            << 1 << "128 kbps" << QStringList{"a.amr:fail"}
            << "The file could not be converted." + rn + rn + "Not converted:" + rn + "{in}/a.amr" +
                   unreadable;
        QTest::newRow("none of three")
            << 1 << "128 kbps" << QStringList{"a.amr:gone", "b.amr:folder", "c.amr:fifo"}
            << "None of the 3 files could be converted." + rn + rn + "Not converted (3):" + rn +
                   "{in}/a.amr: it no longer exists" + rn + "{in}/b.amr: it is a folder" + rn +
                   "{in}/c.amr: it is not a regular file";
        QTest::newRow("none of two")
            << 1 << "128 kbps" << QStringList{"a.amr:gone", "b.amr:folder"}
            << "None of the 2 files could be converted." + rn + rn + "Not converted (2):" + rn +
                   "{in}/a.amr: it no longer exists" + rn + "{in}/b.amr: it is a folder";
        QTest::newRow("a link that leads nowhere")
            << 1 << "128 kbps" << QStringList{"a.amr:dangling", "b.amr:ok"}
            << "Done." + rn + rn + "1 file converted, 1 not." + rn + rn + "Not converted:" + rn +
                   "{in}/a.amr: it no longer exists (a link that leads nowhere)";
        QTest::newRow("deleted before its turn")
            << 1 << "128 kbps" << QStringList{"a.amr:ok", "b.amr:deleted", "c.amr:ok"}
            << "Done." + rn + rn + "2 files converted, 1 not." + rn + rn + "Not converted:" + rn +
                   "{in}/b.amr: it no longer exists";
        QTest::newRow("the earlier MP3 was kept")
            << 1 << "128 kbps" << QStringList{"a.amr:older", "b.amr:ok"}
            << "Done." + rn + rn + "1 file converted, 1 not." + rn + rn + "Not converted:" + rn +
                   "{in}/a.amr" + unreadable + "; the earlier MP3 was kept";
        QTest::newRow("a rate no encoder has")
            << 1 << "200 kbps" << QStringList{"a.amr:ok", "b.amr:ok"}
            << "Done." + rn + rn +
                   "200 kbps is not available for 2 recordings, so 192 kbps was used.";
        QTest::newRow("a failure and a rate no encoder has")
            << 2 << "200 kbps" << QStringList{"a.amr:ok", "b.amr:fail"}
            << "Done." + rn + rn + "1 file converted, 1 not." + rn + rn + "Not converted:" + rn +
                   "{in}/b.amr" + unreadable + rn + rn +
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
        QCOMPARE(run.fakes.messages.shown[0].details, QString());
        QStringList expected = converted + olderMp3s.keys();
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
                              "Done.\r\n\r\n2 files converted, 1 not.\r\n\r\nNot converted:\r\n" +
                                  odd + ": its name has characters the system cannot use"}));
        QCOMPARE(outputsAtTheBox, QStringList{"a.mp3"});
        QCOMPARE(run.outputs(), (QStringList{"a.mp3", "b.mp3"}));
        QCOMPARE(run.hook().commands.size(), 2);
    }

    // Many files under another name are listed like many failures: the first ten in the box.
    void manyRenamedFilesGoBehindTheDetails()
    {
        StandInRun run(2);
        QStringList renamed;
        for (int i = 0; i < 12; ++i) {
            const QString source =
                run.addStub("memo.amr", StandInRun::stubBytes(QString::number(i)),
                            QDir(run.inFolder()).filePath(QString::number(i)));
            if (i > 0)
                renamed << source + " -> " +
                               RunFixture::native(
                                   QDir(run.outFolder())
                                       .filePath(QStringLiteral("memo (%1).mp3").arg(i + 1)));
        }
        run.start();
        QCOMPARE(run.boxTexts(),
                 QStringList{"Done.\r\n\r\nSaved under another name, since an earlier file of this "
                             "run had taken the name:\r\n" +
                             renamed.mid(0, 10).join("\r\n") + "\r\n... and 1 more."});
        QCOMPARE(run.fakes.messages.shown[0].details,
                 "Saved under another name:\n" + renamed.join('\n'));
        QCOMPARE(run.outputs().size(), 12);
    }
};

QTEST_MAIN(RunEndBoxTest)
#include "tst_runendbox.moc"
