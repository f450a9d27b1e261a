// Where the results of one run go: never onto a file of the list, never two onto one name, and
// under names as long as the file system takes.
#include "AudioInspection.h"
#include "FileSystem.h"
#include "ResultNames.h"
#include "StandInRun.h"
#include <filesystem>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString rn = QStringLiteral("\r\n");

} // namespace

class ResultNamesTest : public QObject
{
    Q_OBJECT

private slots:
    // in/a.amr and in/a.mp3 on one list: a.amr's MP3 would be a.mp3, so neither is written,
    // however the two are reached. The rest of the list converts.
    void aFileOfTheListIsNeverTheResultOfAnother_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("listed"); // relative to the fixture's root
        QTest::addColumn<QStringList>("lines");  // the end box's lines; {root} for the root
        const QString onList = ", which is itself on the list";
        const QString itself = ": its MP3 would replace the file itself";
        QTest::newRow("a.amr, then a.mp3")
            << "plain" << QStringList{"in/a.amr", "in/a.mp3"}
            << QStringList{"{root}/in/a.amr: its MP3 would replace {root}/in/a.mp3" + onList,
                           "{root}/in/a.mp3" + itself};
        QTest::newRow("a.mp3, then a.amr")
            << "plain" << QStringList{"in/a.mp3", "in/a.amr"}
            << QStringList{"{root}/in/a.mp3" + itself,
                           "{root}/in/a.amr: its MP3 would replace {root}/in/a.mp3" + onList};
        QTest::newRow("a.mp3 listed through a linked folder")
            << "folder link" << QStringList{"in/a.amr", "link/a.mp3"}
            << QStringList{"{root}/in/a.amr: its MP3 would replace {root}/in/a.mp3" + onList,
                           "{root}/link/a.mp3" + itself};
        QTest::newRow("a hard link to a.mp3 listed")
            << "hard link" << QStringList{"in/a.amr", "other/b.mp3"}
            << QStringList{"{root}/in/a.amr: its MP3 would replace {root}/in/a.mp3" + onList,
                           "{root}/other/b.mp3" + itself};
        QTest::newRow("a.mp3 a link to a listed file")
            << "file link" << QStringList{"in/a.amr", "other/b.mp3"}
            << QStringList{"{root}/in/a.amr: its MP3 would replace {root}/in/a.mp3" + onList,
                           "{root}/other/b.mp3" + itself};
    }

    void aFileOfTheListIsNeverTheResultOfAnother()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, lines);
        StandInRun run(2);
        run.selectSourceFolderMode();
        const QDir root(run.rootFolder());
        const QByteArray own("the user's own MP3");
        QVERIFY(QDir().mkpath(root.filePath("other")));
#ifdef Q_OS_WIN
        if (way.endsWith(QLatin1String("link")) && way != QLatin1String("hard link"))
            QSKIP(RunFixture::noLinksHere);
#endif
        if (way == "file link") {
            RunFixture::writeFile(root.filePath("other/b.mp3"), own);
            QVERIFY(QFile::link(root.filePath("other/b.mp3"), root.filePath("in/a.mp3")));
        } else {
            RunFixture::writeFile(root.filePath("in/a.mp3"), own);
        }
        if (way == "folder link")
            QVERIFY(QFile::link(root.filePath("in"), root.filePath("link")));
        if (way == "hard link")
            std::filesystem::create_hard_link(FileSystem::nativePath(root.filePath("in/a.mp3")),
                                              FileSystem::nativePath(root.filePath("other/b.mp3")));
        RunFixture::writeFile(root.filePath("in/a.amr"), StandInRun::stubBytes("a.amr"));
        for (const QString& item : listed)
            run.addPath(root.filePath(item));
        run.addStub("c.amr");

        run.start();

        // The lines name files in the system's spelling; no separator is part of their words.
        QStringList shown;
        for (QString line : lines) {
            line = RunFixture::native(line.replace("{root}", run.rootFolder()));
            const qsizetype cut = line.indexOf(QLatin1String(": "));
            shown << RunFixture::failedLine(line.left(cut), line.mid(cut + 2));
        }
        QCOMPARE(run.boxTexts(), QStringList{"2 of 3 files did not convert." + rn + rn +
                                             "Not converted (2):" + rn + shown.join(rn)});
        QCOMPARE(RunFixture::readFile(root.filePath("in/a.mp3")), own);
        QCOMPARE(RunFixture::readFile(root.filePath("other/b.mp3")),
                 way == "plain" || way == "folder link" ? QByteArray() : own);
        QCOMPARE(RunFixture::readFile(root.filePath("in/a.amr")), StandInRun::stubBytes("a.amr"));
        QCOMPARE(run.hook().commands.size(), 1);
        QVERIFY(QFileInfo::exists(root.filePath("in/c.mp3")));
        for (const char* folder : {"in", "other"}) {
            const QStringList entries = StandInRun::entries(root.filePath(folder));
            QVERIFY2(entries.filter(".quillmere-").isEmpty(), qPrintable(entries.join(", ")));
        }
    }

    // Two items with one result both keep theirs: the first under the name, the later ones under
    // "name (2).mp3", "name (3).mp3", ... in list order. MP3s of an earlier run under any of these
    // names are replaced, so the names stay what they were.
    void itemsWithOneResultNameBothKeepTheirs_data()
    {
        QTest::addColumn<int>("converters");
        QTest::addColumn<bool>("besideTheSource");
        QTest::addColumn<QStringList>("sources");  // below the source folder
        QTest::addColumn<QStringList>("existing"); // MP3s of an earlier run
        QTest::addColumn<QStringList>("results");  // in list order
        QTest::newRow("x/memo.amr and y/memo.amr into one folder")
            << 1 << false << QStringList{"x/memo.amr", "y/memo.amr"} << QStringList{}
            << QStringList{"memo.mp3", "memo (2).mp3"};
        QTest::newRow("memo.amr and memo.wav beside each other")
            << 1 << true << QStringList{"memo.amr", "memo.wav"} << QStringList{}
            << QStringList{"memo.mp3", "memo (2).mp3"};
        QTest::newRow("an MP3 of an earlier run")
            << 1 << false << QStringList{"x/memo.amr", "y/memo.amr"} << QStringList{"memo.mp3"}
            << QStringList{"memo.mp3", "memo (2).mp3"};
        QTest::newRow("memo (2).mp3 of an earlier run")
            << 1 << false << QStringList{"x/memo.amr", "y/memo.amr"} << QStringList{"memo (2).mp3"}
            << QStringList{"memo.mp3", "memo (2).mp3"};
        QTest::newRow("memo (3).mp3 of an earlier run stays")
            << 1 << false << QStringList{"x/memo.amr", "y/memo.amr"}
            << QStringList{"memo.mp3", "memo (3).mp3"} << QStringList{"memo.mp3", "memo (2).mp3"};
        QTest::newRow("three, two converters")
            << 2 << false << QStringList{"x/memo.amr", "y/memo.amr", "z/memo.amr"}
            << QStringList{"memo.mp3"} << QStringList{"memo.mp3", "memo (2).mp3", "memo (3).mp3"};
#ifdef Q_OS_WIN
        // Names that differ only in case name one file there.
        QTest::newRow("x/Memo.amr and y/memo.amr into one folder")
            << 1 << false << QStringList{"x/Memo.amr", "y/memo.amr"} << QStringList{}
            << QStringList{"Memo.mp3", "memo (2).mp3"};
#endif
        QTest::newRow("memo (2).amr comes later")
            << 1 << true << QStringList{"memo.amr", "memo.wav", "memo (2).amr"} << QStringList{}
            << QStringList{"memo.mp3", "memo (2).mp3", "memo (2) (2).mp3"};
    }

    void itemsWithOneResultNameBothKeepTheirs()
    {
        QFETCH(int, converters);
        QFETCH(bool, besideTheSource);
        QFETCH(QStringList, sources);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, results);
        StandInRun run(converters);
        if (besideTheSource)
            run.selectSourceFolderMode();
        const QString folder = besideTheSource ? run.inFolder() : run.outFolder();
        const QByteArray earlier("an MP3 of an earlier run");
        for (const QString& name : existing)
            RunFixture::writeFile(QDir(folder).filePath(name), earlier);
        QStringList listed;
        for (const QString& source : sources) {
            const QString path = RunFixture::native(QDir(run.inFolder()).filePath(source));
            RunFixture::writeFile(path, StandInRun::stubBytes(source));
            run.addPath(path);
            listed << path;
        }

        run.start();

        QStringList renamed;
        for (int i = 0; i < sources.size(); ++i) {
            const QString result = RunFixture::native(QDir(folder).filePath(results[i]));
            QCOMPARE(StandInRun::sourceOf(result), StandInRun::stubBytes(sources[i]));
            if (i > 0)
                renamed << RunFixture::failedLine(listed[i], "saved as " + results[i]);
        }
        QCOMPARE(run.boxTexts(),
                 QStringList{"Done." + rn + rn +
                             "Saved under another name, since an earlier file of this run had "
                             "taken the name:" +
                             rn + renamed.join(rn)});
        for (const QString& name : existing) {
            if (!results.contains(name))
                QCOMPARE(RunFixture::readFile(QDir(folder).filePath(name)), earlier);
        }
        QStringList expected = results + existing;
        if (besideTheSource)
            expected += sources;
        expected.removeDuplicates();
        expected.sort();
        QCOMPARE(StandInRun::entries(folder), expected);
    }

    // Converting the same list again gives the same names, each replaced by its new result.
    void theSameListAgainGivesTheSameNames()
    {
        StandInRun run(2);
        QStringList listed;
        for (const QString source : {"x/memo.amr", "y/memo.amr", "z/memo.amr"}) {
            const QString path = RunFixture::native(QDir(run.inFolder()).filePath(source));
            RunFixture::writeFile(path, StandInRun::stubBytes(source));
            run.addPath(path);
            listed << path;
        }
        const QStringList names{"memo.mp3", "memo (2).mp3", "memo (3).mp3"};
        for (int round = 1; round <= 2; ++round) {
            // The second round's recordings differ, so each result shows which one it came from.
            for (const QString& path : listed)
                RunFixture::writeFile(path, RunFixture::readFile(path) + "+");
            run.fakes.messages.shown.clear();
            run.start();
            QStringList sorted = names;
            sorted.sort();
            QCOMPARE(StandInRun::entries(run.outFolder()), sorted);
            for (int i = 0; i < listed.size(); ++i)
                QCOMPARE(StandInRun::sourceOf(QDir(run.outFolder()).filePath(names[i])),
                         RunFixture::readFile(listed[i]));
            QVERIFY2(run.boxTexts().value(0).contains("memo (3).mp3"),
                     qPrintable(run.boxTexts().value(0)));
        }
    }

    // A file that is one of this run's results under another name (a second spelling of its
    // name, or a second link to it) takes no further result. Once another run over the same
    // folder has replaced that result, the file it was is no longer this run's, even where the
    // system gives its number to a new file under another name: that name is free.
    void onlyAResultThatStillStandsTakesAName_data()
    {
        QTest::addColumn<bool>("replacedSince");
        QTest::addColumn<QString>("claimed");
        QTest::newRow("still this run's result") << false << "memo 5 (2).mp3";
        QTest::newRow("replaced since by another run") << true << "memo 5.mp3";
    }

    void onlyAResultThatStillStandsTakesAName()
    {
        QFETCH(bool, replacedSince);
        QFETCH(QString, claimed);
        QTemporaryDir folder;
        ResultNames names({});
        const QString first = folder.filePath("memo 3.mp3");
        const QString second = folder.filePath("memo 5.mp3");
        QCOMPARE(names.claim(first).path, first);
        RunFixture::writeFile(first, "this run's result");
        // The run goes on: its next claim looks at the results before it.
        QCOMPARE(names.claim(folder.filePath("memo 4.mp3")).path, folder.filePath("memo 4.mp3"));
        // Where a number is given again is the system's choice; a second link to the file
        // stands for it.
        std::filesystem::create_hard_link(first.toStdU16String(), second.toStdU16String());
        if (replacedSince) {
            const QString other = folder.filePath(".other run's result");
            RunFixture::writeFile(other, "the other run's result");
            std::filesystem::rename(other.toStdU16String(), first.toStdU16String());
        }

        const ResultNames::Claim claim = names.claim(second);
        QCOMPARE(claim.path, folder.filePath(claimed));
        QCOMPARE(claim.renamed, !replacedSince);
    }

    // The hidden file a result is written to first has a short name of its own, so a result
    // whose name just fits the file system's limit of 255 bytes converts.
    void resultNamesUpToTheLimitConvert_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("besideTheSource");
        QTest::addColumn<bool>("realConverter");
        QTest::newRow("250 bytes, into a folder") << QString(250, 'a') << false << false;
        QTest::newRow("251 bytes, beside the source") << QString(251, 'b') << true << false;
        QTest::newRow("125 two-byte letters") << QString(125, QChar(0xfc)) << false << false;
        QTest::newRow("250 bytes, the real converter") << QString(250, 'r') << false << true;
    }

    void resultNamesUpToTheLimitConvert()
    {
        QFETCH(QString, base);
        QFETCH(bool, besideTheSource);
        QFETCH(bool, realConverter);
        StandInRun run;
        if (realConverter)
            run.useStarter(run.realConverter);
        if (besideTheSource)
            run.selectSourceFolderMode();
        const QString result = base + ".mp3";
        QVERIFY(QFile::encodeName(result).size() <= 255);
        QString source;
        if (realConverter)
            source = run.addCopy(RunFixture::sample("Wideband sample.amr"), base + ".amr");
        else
            source = run.addStub(base + ".amr");
        QVERIFY(QFileInfo::exists(source));

        run.start();

        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        const QString folder = besideTheSource ? run.inFolder() : run.outFolder();
        QStringList expected{result};
        if (besideTheSource)
            expected << QFileInfo(source).fileName();
        expected.sort();
        QCOMPARE(StandInRun::entries(folder), expected);
        if (realConverter) {
            const AudioInspection::Mp3Facts facts =
                AudioInspection::inspectMp3(QDir(folder).filePath(result));
            QVERIFY2(facts.problem.isEmpty(), qPrintable(facts.problem));
            QVERIFY(facts.audioFrames > 0);
        }
        QCOMPARE(run.tempLeftovers(), QStringList());
    }
};

QTEST_MAIN(ResultNamesTest)
#include "tst_resultnames.moc"
