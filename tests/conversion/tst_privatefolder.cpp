// The run's private folder: where it is made, what happens when none can be made, and how what
// a killed run left is cleared later without touching anything else.
#include "AudioInspection.h"
#include "ConversionJob.h"
#include "FakeEnvironment.h"
#include "FileLock.h"
#include "PlatformError.h"
#include "QtProcessStarter.h"
#include "SafeFiles.h"
#include "ScratchMount.h"
#include "StagingFolder.h"
#include "StandInRun.h"
#include "SystemPath.h"
#include "UnprivilegedRun.h"
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

class UnstartableStarter : public ProcessStarter
{
public:
    std::unique_ptr<ChildProcess> start(const QString& program, const QStringList& arguments,
                                        const QString& /*errorFile*/ = {},
                                        int /*programFolder*/ = -1) override
    {
        commands << QStringList{program} + arguments;
        throw PlatformError(QStringLiteral("Permission denied"), PlatformError::PermissionDenied);
    }
    QList<QStringList> commands;
};

// A converter that cannot be started the first few times, each time for a reason of its own,
// as when something holds its file for a moment.
class HesitantStarter : public ProcessStarter
{
public:
    HesitantStarter(ProcessStarter& inner, int failures) : m_inner(inner), m_failures(failures) {}
    std::unique_ptr<ChildProcess> start(const QString& program, const QStringList& arguments,
                                        const QString& errorFile = {},
                                        int programFolder = -1) override
    {
        if (++tries <= m_failures)
            throw PlatformError(QStringLiteral("Text file busy (try %1)").arg(tries));
        return m_inner.start(program, arguments, errorFile, programFolder);
    }
    int tries = 0;

private:
    ProcessStarter& m_inner;
    int m_failures;
};

// The number of a process that has ended.
qint64 deadPid()
{
    QProcess process;
#ifdef Q_OS_WIN
    process.start(QStringLiteral("cmd"), {QStringLiteral("/c"), QStringLiteral("exit")});
#else
    process.start(QStringLiteral("true"), QStringList());
#endif
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

// What a run of process `pid` leaves when it is killed: its folder in `place`, with a staged
// copy and the list naming `hidden` as the run writes it.
QString plantRunFolder(const QString& place, qint64 pid, const QStringList& hidden)
{
    const QString folder = QDir(place).filePath(QStringLiteral("quillmere-%1-Ab3xYz").arg(pid));
    RunFixture::writeFile(folder + "/tempAMR.amr", "#!AMR\n");
    QByteArray list;
    for (const QString& path : hidden)
        list += path.toUtf8().toPercentEncoding("/") + '\n';
    RunFixture::writeFile(folder + "/" + StagingFolder::journalName, list);
    return folder;
}

QString hiddenName(qint64 pid, int n)
{
    return QStringLiteral(".quillmere-%1-%2-k9z.part").arg(pid).arg(n);
}

// A run that finds no private folder: one box, and nothing written anywhere.
void checkNothingWritten(StandInRun& run, const QString& temp, const QString& reason)
{
    QCOMPARE(run.boxTexts(), QStringList{"Cannot make a private folder in " + temp + ": " + reason +
                                         ". Nothing was converted."});
    QVERIFY(run.hook().commands.isEmpty());
    QCOMPARE(StandInRun::entries(run.outFolder()), QStringList());
    QCOMPARE(StandInRun::entries(run.inFolder()), QStringList{"a.amr"});
    QCOMPARE(RunFixture::readFile(run.inFolder() + "/a.amr"), StandInRun::stubBytes("a.amr"));
    QCOMPARE(run.pointer.kind(), 0);
    QCOMPARE(run.bar->barText(), QStringLiteral("Progress Bar"));
    QVERIFY(!run.commands->converting());
}

} // namespace

class PrivateFolderTest : public QObject
{
    Q_OBJECT

private slots:
    // Where a run works: TEMP, else the system's temporary folder.
    void tempFolder_data()
    {
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("expected");
        QTest::newRow("TEMP set") << systemPath("/var/tmp/mine") << systemPath("/var/tmp/mine");
        QTest::newRow("TEMP unset") << QString() << systemPath("/tmp/platform");
    }
    void tempFolder()
    {
        QFETCH(QString, temp);
        QFETCH(QString, expected);
        FakeEnvironment environment;
        if (!temp.isNull())
            environment.variables.insert(QStringLiteral("TEMP"), temp);
        environment.tempPath = systemPath("/tmp/platform");
        QCOMPARE(ConversionJob::tempFolder(environment), expected);
    }

    void withoutAPrivateFolderNothingIsWritten_data()
    {
        QTest::addColumn<QString>("temp");
        QTest::addColumn<QString>("reason");
        QTest::newRow("TEMP missing") << "missing" << SafeFiles::reasonText(ENOENT);
        QTest::newRow("TEMP a file") << "file" << SafeFiles::reasonText(ENOTDIR);
        QTest::newRow("TEMP read-only") << "read-only" << SafeFiles::reasonText(EROFS);
        QTest::newRow("TEMP forbids programs, no other place") << "noexec"
                                                               << "programs may not run from there";
        QTest::newRow("TEMP others may change, no other place")
            << "shared"
            << "other users may replace what it holds";
    }

    void withoutAPrivateFolderNothingIsWritten()
    {
        QFETCH(QString, temp);
        QFETCH(QString, reason);
        StandInRun run;
        run.addStub("a.amr");
        QString tempPath = run.tempFolder();
        std::unique_ptr<ScratchMount> mount;
        if (temp == "missing") {
            tempPath = RunFixture::native(run.rootFolder() + "/missing");
        } else if (temp == "file") {
            tempPath = RunFixture::native(run.rootFolder() + "/file");
            RunFixture::writeFile(tempPath, "a file");
        } else if (temp == "shared") {
#ifdef Q_OS_WIN
            QSKIP("Windows closes the private folder to others with its access list instead");
#endif
            QVERIFY(QFile::setPermissions(tempPath, QFileDevice::Permissions(0x7777)));
        } else {
            mount = std::make_unique<ScratchMount>(tempPath, "size=1m",
                                                   temp == "noexec" ? MS_NOEXEC : MS_RDONLY);
            QUILLMERE_MOUNT_OR_SKIP(*mount);
        }
        run.fakes.environment.variables["TEMP"] = tempPath;
        const bool atTheRoot = QFileInfo::exists("/tempAMR.amr");

        run.start();

        checkNothingWritten(run, tempPath, reason);
        QCOMPARE(QFileInfo::exists("/tempAMR.amr"), atTheRoot);
        if (temp == "file")
            QCOMPARE(RunFixture::readFile(tempPath), QByteArray("a file"));
        else if (temp != "missing")
            QCOMPARE(run.tempLeftovers(), QStringList());
        else
            QVERIFY(!QFileInfo::exists(tempPath));
    }

    // The converter's command line quotes every path: a TEMP with a double quote in its path
    // would split it elsewhere, so the run refuses to work there and says why.
    void aTempFolderWithADoubleQuoteIsRefused()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows allows no double quote in a name");
#endif
        StandInRun run;
        run.addStub("a.amr");
        const QString temp = RunFixture::native(run.rootFolder() + "/say \"cheese\"");
        QVERIFY(QDir().mkpath(temp));
        run.fakes.environment.variables["TEMP"] = temp;

        run.start();

        const QStringList boxes = run.boxTexts();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith("The temporary folder " + temp) &&
                     boxes[0].endsWith(" has a double quote in its path. Nothing was converted."),
                 qPrintable(boxes[0]));
        QVERIFY(run.hook().commands.isEmpty());
        QCOMPARE(StandInRun::entries(temp), QStringList());
        QCOMPARE(StandInRun::entries(run.outFolder()), QStringList());
        QVERIFY(!run.commands->converting());
    }

    // Nor is the folder of an earlier run used again when no new one can be made.
    void noEarlierRunsFolderIsUsedAgain()
    {
        StandInRun run;
        run.addStub("a.amr");
        QString earlierStage;
        run.hook().beforeStart = [&](int, const QStringList& line) {
            earlierStage = QFileInfo(line.constFirst()).absolutePath();
        };
        run.start();
        QVERIFY(!earlierStage.isEmpty());
        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        QVERIFY(QFile::remove(run.outFolder() + "/a.mp3"));
        run.fakes.messages.shown.clear();
        run.hook().commands.clear();
        const QString gone = RunFixture::native(run.rootFolder() + "/gone");
        run.fakes.environment.variables["TEMP"] = gone;

        run.start();

        checkNothingWritten(run, gone, SafeFiles::reasonText(ENOENT));
        QVERIFY(!QFileInfo::exists(earlierStage));
        QVERIFY(!QFileInfo::exists(gone));
    }

    // Run again as an unprivileged user, for whom a folder without the write right is closed.
    void aTempFolderTheUserCannotWriteIn()
    {
        QUILLMERE_NEEDS_UNPRIVILEGED_RUN();
        if (!UnprivilegedRun::inChild()) {
            const auto child = UnprivilegedRun::runInFreshFolder(QTest::currentTestFunction());
            QVERIFY2(child.exitCode == 0, qPrintable(child.output));
            return;
        }
        StandInRun run;
        run.addStub("a.amr");
        QVERIFY(UnprivilegedRun::setMode(run.tempFolder(), 0555));
        run.start();
        QVERIFY(UnprivilegedRun::setMode(run.tempFolder(), 0755));
        checkNothingWritten(run, run.tempFolder(), SafeFiles::reasonText(EACCES));
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // A TEMP that forbids running programs: the run works in a place of its own where programs
    // may run, with the same rights, and leaves it empty.
    void aTempFolderThatForbidsProgramsStillConverts_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("place"); // below the fixture's root
        QTest::newRow("the runtime folder") << "XDG_RUNTIME_DIR"
                                            << "runtime";
        QTest::newRow("the cache folder") << "XDG_CACHE_HOME"
                                          << "cache/quillmere";
        QTest::newRow("the home folder's cache") << "HOME"
                                                 << "home/.cache/quillmere";
    }

    void aTempFolderThatForbidsProgramsStillConverts()
    {
        QFETCH(QString, variable);
        QFETCH(QString, place);
        StandInRun run;
        run.useStarter(run.realConverter);
        ScratchMount noexec(run.tempFolder(), "size=8m", MS_NOEXEC);
        QUILLMERE_MOUNT_OR_SKIP(noexec);
        const QString root = run.rootFolder();
        const QString value = root + "/" + place.section('/', 0, 0);
        QVERIFY(QDir().mkpath(value));
        QVERIFY(QFile::setPermissions(value, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner));
        run.fakes.environment.variables[variable] = value;
        const QString sample = RunFixture::sample("Wideband sample.amr");
        run.addCopy(sample, "memo.amr");
        QString stage;
        run.hook().beforeStart = [&](int, const QStringList& line) {
            stage = QFileInfo(line.constFirst()).absolutePath();
        };

        run.start();

        QCOMPARE(run.boxTexts(), QStringList{"Done."});
#ifndef Q_OS_WIN
        // Started from the private folder as it was checked, not by its path.
        QCOMPARE(run.hook().folders.size(), 1);
        QVERIFY(run.hook().folders.constFirst() >= 0);
#endif
        QCOMPARE(QFileInfo(stage).absolutePath(), root + "/" + place);
        QVERIFY(QFileInfo(stage).fileName().startsWith("quillmere-"));
        QCOMPARE(StandInRun::entries(root + "/" + place), QStringList());
        QCOMPARE(run.tempLeftovers(), QStringList());
        const auto facts = AudioInspection::inspectMp3(run.outFolder() + "/memo.mp3");
        QVERIFY2(facts.problem.isEmpty(), qPrintable(facts.problem));
        QVERIFY(facts.audioFrames > 0);
    }

    void aConverterThatCannotStartIsNamed()
    {
        StandInRun run;
        UnstartableStarter starter;
        run.useStarter(starter);
        const QString a = run.addStub("a.amr");
        const QString b = run.addStub("b.amr");
        run.start();
        // Each is tried a few times before it fails.
        QCOMPARE(starter.commands.size(), 2 * ConversionQueue::startTries);
        const QString reason = "the converter could not be started: Permission denied";
        QCOMPARE(run.boxTexts(), QStringList{"None of the 2 files could be converted.\r\n\r\n"
                                             "Not converted (2):\r\n" +
                                             RunFixture::failedLine(a, reason) + "\r\n" +
                                             RunFixture::failedLine(b, reason)});
        QCOMPARE(run.outputs(), QStringList());
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // A start that fails is tried again a moment later, a few times; the file fails only then,
    // for the last reason met.
    void aStartThatFailsIsTriedAgain_data()
    {
        QTest::addColumn<int>("failures");
        QTest::newRow("once") << 1;
        QTest::newRow("twice") << 2;
        QTest::newRow("every time") << ConversionQueue::startTries;
    }
    void aStartThatFailsIsTriedAgain()
    {
        QFETCH(int, failures);
        StandInRun run;
        HesitantStarter starter(run.converter, failures);
        run.useStarter(starter);
        const QString a = run.addStub("a.amr");
        run.start();
        if (failures < ConversionQueue::startTries) {
            QCOMPARE(starter.tries, failures + 1);
            QCOMPARE(run.boxTexts(), QStringList{"Done."});
            QCOMPARE(run.outputs(), QStringList{"a.mp3"});
        } else {
            QCOMPARE(starter.tries, ConversionQueue::startTries);
            QCOMPARE(run.boxTexts(),
                     QStringList{"The file could not be converted.\r\n\r\nNot converted:\r\n" +
                                 RunFixture::failedLine(
                                     a, QStringLiteral("the converter could not be started: Text "
                                                       "file busy (try %1)")
                                            .arg(failures))});
            QCOMPARE(run.outputs(), QStringList());
        }
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // A TEMP in which other users may replace what the run makes (written by all, without the
    // sticky bit) is left for the user's cache folder, and the run is told why; a sticky one
    // is used as it is.
    void aTempFolderOthersMayChangeIsLeft_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("left");
        QTest::newRow("written by all") << 0777 << true;
        QTest::newRow("written by all, sticky") << 01777 << false;
    }
    void aTempFolderOthersMayChangeIsLeft()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows closes the private folder to others with its access list instead");
#else
        QFETCH(int, mode);
        QFETCH(bool, left);
        QTemporaryDir root;
        const QString temp = RunFixture::native(root.filePath("temp"));
        const QString cache = RunFixture::native(root.filePath("cache"));
        QVERIFY(QDir().mkpath(temp));
        QVERIFY(UnprivilegedRun::setMode(temp, mode_t(mode)));
        FakeEnvironment environment;
        environment.variables.insert("XDG_CACHE_HOME", cache);
        StagingFolder stage;

        stage.create(StagingFolder::places(temp, environment), "converter", "ffmpeg");

        const QString place = left ? cache + "/quillmere" : temp;
        QCOMPARE(QFileInfo(stage.path()).absolutePath(), place);
        QCOMPARE(stage.note(),
                 left ? Reason::withPath(Reason::Code::PrivateFolderElsewhere, temp, place)
                      : Reason());
        QCOMPARE(StandInRun::entries(temp),
                 left ? QStringList() : QStringList{QFileInfo(stage.path()).fileName()});
        QVERIFY(stage.remove());
        QCOMPARE(StandInRun::entries(place), QStringList());
#endif
    }

    // The converter is started from the private folder that was checked, by its name there:
    // a folder of another user's put in its place, with a "converter" of their own, is never run.
    void theConverterStartsFromTheFolderThatWasChecked()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no folder descriptors; the folder's access list keeps others out");
#else
        QTemporaryDir root;
        const QString temp = RunFixture::native(root.filePath("temp"));
        QVERIFY(QDir().mkpath(temp));
        StagingFolder stage;
        stage.create({temp}, RunFixture::readFile("/bin/true"), "ffmpeg");
        const QString path = stage.path();
        const QString moved = temp + "/moved away";
        QVERIFY(QDir().rename(path, moved));
        QVERIFY(QDir().mkpath(path));
        QVERIFY(QFile::copy("/bin/false", stage.converterPath()));
        QVERIFY(UnprivilegedRun::setMode(stage.converterPath(), 0755));
        QVERIFY(UnprivilegedRun::giveAway(stage.converterPath()));
        QVERIFY(UnprivilegedRun::giveAway(path));

        QtProcessStarter starter;
        const auto ours = starter.start(stage.converterPath(), {}, {}, stage.descriptor());
        QSignalSpy oursEnded(ours.get(), &ChildProcess::ended);
        // By its path alone, theirs would run.
        const auto theirs = starter.start(stage.converterPath(), {});
        QSignalSpy theirsEnded(theirs.get(), &ChildProcess::ended);
        QVERIFY(oursEnded.wait(20000) || !oursEnded.isEmpty());
        QVERIFY(theirsEnded.wait(20000) || !theirsEnded.isEmpty());
        QCOMPARE(ours->exitCode(), 0);
        QCOMPARE(theirs->exitCode(), 1);

        // Their folder is theirs to keep; the run's own goes.
        QVERIFY(QDir(path).removeRecursively());
        QVERIFY(QDir().rename(moved, path));
        QVERIFY(stage.remove());
        QCOMPARE(StandInRun::entries(temp), QStringList());
#endif
    }

    // A killed run's folder and hidden files go once nobody holds its lock, whatever process
    // its number names now, and only its own.
    void leftoversGoOnlyWhenTheirRunIsGone_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<bool>("anotherUsers");
        QTest::addColumn<bool>("inTheSecondPlace");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("resultFolder"); // inside the output folder
        QTest::newRow("a process that ended") << "ended" << false << false << true << "";
        QTest::newRow("a process that ended, second place")
            << "ended" << false << true << true << "";
        QTest::newRow("a folder named with a line break and %")
            << "ended" << false << false << true << "two\nlines 100%";
        QTest::newRow("a folder named in another script")
            << "ended" << false << false << true << QString::fromUtf8("Память 100%");
        // A copy in another process namespace, or a number handed out again.
        QTest::newRow("this process's number, no lock held")
            << "this" << false << false << true << "";
        QTest::newRow("a running process's number, no lock held")
            << "running" << false << false << true << "";
        QTest::newRow("a live run: its lock held, its number gone")
            << "locked" << false << false << false << "";
        QTest::newRow("another user's") << "ended" << true << false << false << "";
    }

    // The list of hidden files keeps any name whole, line breaks and any script included.
    void theListOfHiddenFilesKeepsOddNames_data()
    {
        QTest::addColumn<QString>("folder"); // the result's
        QTest::newRow("a line break and %") << "two\nlines 100%";
        QTest::newRow("another script") << QString::fromUtf8("Память 100%");
    }

    void theListOfHiddenFilesKeepsOddNames()
    {
        QFETCH(QString, folder);
        StandInRun run;
        StagingFolder stage;
        stage.create({run.tempFolder()}, "converter", "ffmpeg");
        const QString target = run.outFolder() + "/" + folder + "/memo.mp3";
        Reason failure;
        const QString hidden = stage.noteHiddenFileBeside(target, failure);
        QCOMPARE(failure.code(), Reason::Code::None);
        QCOMPARE(QFileInfo(hidden).absolutePath(), QFileInfo(target).absolutePath());
        const QList<QByteArray> lines =
            RunFixture::readFile(stage.path() + "/" + StagingFolder::journalName).split('\n');
        QCOMPARE(lines.size(), 2); // one line and the end
        QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(lines[0])), hidden);
    }

    void leftoversGoOnlyWhenTheirRunIsGone()
    {
        QFETCH(QString, owner);
        QFETCH(bool, anotherUsers);
        QFETCH(bool, inTheSecondPlace);
        QFETCH(bool, removed);
        QFETCH(QString, resultFolder);
#ifdef Q_OS_WIN
        if (resultFolder.contains('\n'))
            QSKIP("a line break is no part of a Windows name");
        if (anotherUsers)
            QSKIP("another user's folder: wine, which runs the Windows tests, keeps no owner but "
                  "its one user");
#endif
        if (anotherUsers && !UnprivilegedRun::asRoot())
            QSKIP("only root can give a folder to another user");
        StandInRun run;
        QProcess sleeper;
        qint64 pid = owner == "this" ? QCoreApplication::applicationPid() : deadPid();
        if (owner == "running") {
#ifdef Q_OS_WIN
            // A command prompt waits on its input, which stays open.
            sleeper.start(QStringLiteral("cmd"), QStringList());
#else
            sleeper.start(QStringLiteral("sleep"), {QStringLiteral("60")});
#endif
            QVERIFY(sleeper.waitForStarted());
            pid = sleeper.processId();
        }
        const QString second = run.rootFolder() + "/runtime";
        QVERIFY(QDir().mkpath(second));
        const QString hidden =
            QDir(run.outFolder() + "/" + resultFolder).filePath(hiddenName(pid, 1));
        RunFixture::writeFile(hidden, "half an MP3");
        const QString folder =
            plantRunFolder(inTheSecondPlace ? second : run.tempFolder(), pid, {hidden});
        FileLock live;
        if (owner == "locked")
            QCOMPARE(live.take(folder + "/" + StagingFolder::lockName, true),
                     FileLock::Outcome::Taken);
        if (anotherUsers) {
            for (const QString& path : StandInRun::entries(folder))
                QVERIFY(UnprivilegedRun::giveAway(folder + "/" + path));
            QVERIFY(UnprivilegedRun::giveAway(folder));
        }

        StagingFolder::clearLeftovers({run.tempFolder(), second});

        QCOMPARE(QFileInfo::exists(folder), !removed);
        QCOMPARE(QFileInfo::exists(hidden), !removed);
        if (!removed) {
            QStringList kept{StagingFolder::journalName, "tempAMR.amr"};
            if (owner == "locked")
                kept << StagingFolder::lockName;
            kept.sort();
            QCOMPARE(StandInRun::entries(folder), kept);
        }
        sleeper.kill();
        sleeper.waitForFinished();
    }

    // Of what a killed run's list names, only its own hidden files go.
    void onlyTheHiddenFilesOfTheDeadRunGo_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("removed");
        QTest::newRow("its hidden file") << "hidden" << true << true;
        QTest::newRow("its hidden file, not listed") << "hidden" << false << false;
        QTest::newRow("its hidden file, read-only") << "read-only" << true << true;
        QTest::newRow("another user's hidden file") << "other user" << true << false;
        QTest::newRow("a file of the user's") << "user file" << true << false;
        QTest::newRow("another process's hidden file") << "other process" << true << false;
        QTest::newRow("a link under a hidden name") << "link" << true << false;
        QTest::newRow("a folder under a hidden name") << "folder" << true << false;
    }

    void onlyTheHiddenFilesOfTheDeadRunGo()
    {
        QFETCH(QString, entry);
        QFETCH(bool, listed);
        QFETCH(bool, removed);
#ifdef Q_OS_WIN
        if (entry == "other user")
            QSKIP("another user's file: wine, which runs the Windows tests, keeps no owner but its "
                  "one user");
        if (entry == "link")
            QSKIP(RunFixture::noLinksHere);
#endif
        if (entry == "other user" && !UnprivilegedRun::asRoot())
            QSKIP("only root can give a file to another user");
        StandInRun run;
        const qint64 pid = deadPid();
        const QString userFile = run.outFolder() + "/memo.mp3";
        RunFixture::writeFile(userFile, "the user's MP3");
        QString path = run.outFolder() + "/" + hiddenName(pid, 1);
        if (entry == "user file") {
            path = userFile;
        } else if (entry == "other process") {
            path = run.outFolder() + "/" + hiddenName(deadPid(), 1);
            RunFixture::writeFile(path, "half an MP3");
        } else if (entry == "link") {
            QVERIFY(QFile::link(userFile, path));
        } else if (entry == "folder") {
            QVERIFY(QDir().mkpath(path));
        } else {
            RunFixture::writeFile(path, "half an MP3");
            if (entry == "other user")
                QVERIFY(UnprivilegedRun::giveAway(path));
            // As a part that took the rights of a read-only result is left.
            if (entry == "read-only")
                QVERIFY(
                    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        }
        const QString folder =
            plantRunFolder(run.tempFolder(), pid, listed ? QStringList{path} : QStringList{});

        StagingFolder::clearLeftovers({run.tempFolder()});

        QVERIFY(!QFileInfo::exists(folder));
        QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
        QCOMPARE(RunFixture::readFile(userFile), QByteArray("the user's MP3"));
    }

    // A converter that still runs from a dead run's folder is ended before the folder goes; one
    // that runs from a live run's folder is left alone.
    void convertersOfADeadRunAreEnded_data()
    {
        QTest::addColumn<bool>("live");
        QTest::newRow("a dead run") << false;
        QTest::newRow("a live run") << true;
    }

    void convertersOfADeadRunAreEnded()
    {
        QFETCH(bool, live);
        StandInRun run;
        const QString folder = plantRunFolder(run.tempFolder(), deadPid(), {});
        FileLock lock;
        if (live)
            QCOMPARE(lock.take(folder + "/" + StagingFolder::lockName, true),
                     FileLock::Outcome::Taken);
#ifdef Q_OS_WIN
        // A command prompt waits on its input, which stays open.
        const QString original = QStandardPaths::findExecutable(QStringLiteral("cmd"));
        const QStringList arguments;
#else
        const QString original = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        const QStringList arguments{QStringLiteral("60")};
#endif
        const QString program = folder + "/" + QFileInfo(original).fileName();
        QVERIFY(QFile::copy(original, program));
        QProcess converter;
        converter.start(program, arguments);
        QVERIFY(converter.waitForStarted());

        StagingFolder::clearLeftovers({run.tempFolder()});

        // Ended with kill -9 at once; a busy machine may take a while to tell. A second of life
        // is enough to show the live one's converter was left alone.
        QCOMPARE(converter.waitForFinished(live ? 1000 : 60000), !live);
        QCOMPARE(QFileInfo::exists(folder), live);
        converter.kill();
        converter.waitForFinished();
    }

    // What killed runs left goes when the program starts and when a run starts.
    void killedRunsAreClearedAtTheStart_data()
    {
        QTest::addColumn<bool>("aRun");
        QTest::newRow("the program starts") << false;
        QTest::newRow("a run starts") << true;
    }

    void killedRunsAreClearedAtTheStart()
    {
        QFETCH(bool, aRun);
        StandInRun run;
        run.addStub("a.amr");
        const qint64 dead = deadPid();
        const QString hidden = run.outFolder() + "/" + hiddenName(dead, 1);
        RunFixture::writeFile(hidden, "half an MP3");
        const QString folder = plantRunFolder(run.tempFolder(), dead, {hidden});
        // A live copy's, though its number is one that has ended.
        const QString mine = plantRunFolder(run.tempFolder(), deadPid(), {});
        FileLock live;
        QCOMPARE(live.take(mine + "/" + StagingFolder::lockName, true), FileLock::Outcome::Taken);

        if (aRun)
            run.start();
        else
            run.commands->clearLeftovers();

        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(hidden));
        QVERIFY(QFileInfo::exists(mine));
        QCOMPARE(run.outputs(), aRun ? QStringList{"a.mp3"} : QStringList());
        QCOMPARE(run.boxTexts(), aRun ? QStringList{"Done."} : QStringList());
    }
};

QTEST_MAIN(PrivateFolderTest)
#include "tst_privatefolder.moc"
