// Faults in the middle of a run: a converter that dies or is stopped, a disk that fills up, a
// folder that cannot be written. The user's files survive, nothing half-written stays, and the
// end box names each file with the reason.
#include "EmbeddedConverter.h"
#include "LongRecording.h"
#include "ProcessTable.h"
#include "SafeFiles.h"
#include "ScratchMount.h"
#include "StandInRun.h"
#include "UnprivilegedRun.h"
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#ifndef Q_OS_WIN
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#endif

namespace {

const QString rn = QStringLiteral("\r\n");
const QByteArray olderMp3("an MP3 of an earlier run");

// The converter's program and its staged input.
QStringList programAndInput(const QStringList& arguments)
{
    return {arguments.constFirst(), arguments.value(arguments.indexOf(QStringLiteral("-i")) + 1)};
}

} // namespace

class RunFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    // A converter killed while it works fails that file alone: the older MP3 stays, and the
    // next file converts.
    void aConverterThatDiesFailsThatFileOnly_data()
    {
        QTest::addColumn<bool>("realConverter");
        QTest::newRow("stand-in") << false;
        // Linux: kill -9; Windows: ended as a crash ends it.
        QTest::newRow("the real converter, kill -9") << true;
    }

    void aConverterThatDiesFailsThatFileOnly()
    {
        QFETCH(bool, realConverter);
        StandInRun run;
        QString dying;
        if (realConverter) {
            run.useStarter(run.realConverter);
            dying = makeLongRecording(RunFixture::native(run.inFolder() + "/long.amr"), 30);
            run.addPath(dying);
            run.addCopy(RunFixture::sample("Wideband sample.amr"), "next.amr");
        } else {
            dying = run.addStub("long.amr");
            run.addStub("next.amr");
        }
        RunFixture::writeFile(run.outFolder() + "/long.mp3", olderMp3);
        QList<qint64> killed;
        run.converter.untilFor = [](int number) { return number > 1; };
        run.hook().beforeStart = [&](int number, const QStringList& line) {
            if (number != 1)
                return;
            QTimer::singleShot(realConverter ? 400 : 0, [&, line] {
                if (!realConverter) {
                    run.converter.children.first()->kill();
                    killed << 0;
                    return;
                }
                const QStringList which = programAndInput(line);
                killed = ProcessTable::running(which[0], which[1]);
                for (const qint64 pid : killed)
                    ProcessTable::kill(pid);
            });
        };

        run.start();

        QCOMPARE(killed.size(), 1);
        // Linux names the signal that ended it; a crash on Windows, or the stand-in's end, tells
        // nothing more.
        QString stopped = QStringLiteral("the converter stopped before the end");
#ifndef Q_OS_WIN
        if (realConverter)
            stopped = "the converter stopped: " + QString::fromLocal8Bit(::strsignal(SIGKILL));
#endif
        QCOMPARE(
            run.boxTexts(),
            QStringList{"1 of 2 files did not convert." + rn + rn + "Not converted:" + rn +
                        RunFixture::failedLine(dying, stopped + "; the earlier MP3 was kept")});
        QCOMPARE(RunFixture::readFile(run.outFolder() + "/long.mp3"), olderMp3);
        QCOMPARE(run.outputs(), (QStringList{"long.mp3", "next.mp3"}));
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // A converter that a signal ended is named by it: the file size limit as the error a write
    // meets there, any other by its description; "before the end" only when nothing tells.
    void aConverterEndedByASignalIsNamedByIt_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("reason");
#ifndef Q_OS_WIN
        QTest::newRow("the file size limit")
            << int(SIGXFSZ) << "the converter stopped: " + SafeFiles::reasonText(EFBIG);
        QTest::newRow("a crash") << int(SIGSEGV)
                                 << "the converter stopped: " +
                                        QString::fromLocal8Bit(::strsignal(SIGSEGV));
#endif
        QTest::newRow("nothing tells") << 0 << "the converter stopped before the end";
    }
    void aConverterEndedByASignalIsNamedByIt()
    {
        QFETCH(int, signal);
        QFETCH(QString, reason);
        StandInRun run;
        const QString a = run.addStub("a.amr");
        // Ended before it wrote anything, by that signal.
        run.converter.convert = [](const QStringList&) { return -1; };
        run.converter.endSignal = signal;
        run.start();
        QCOMPARE(run.boxTexts(),
                 QStringList{"The file could not be converted." + rn + rn + "Not converted:" + rn +
                             RunFixture::failedLine(a, reason)});
        QCOMPARE(run.outputs(), QStringList());
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // Stop while the real converter works: it is ended, what it wrote is discarded, the older
    // MP3 is kept, and the box counts what was done.
    void stoppingTheRealConverter()
    {
        StandInRun run;
        run.useStarter(run.realConverter);
        run.addCopy(RunFixture::sample("Wideband sample.amr"), "first.amr");
        run.addPath(makeLongRecording(run.inFolder() + "/long.amr", 30));
        RunFixture::writeFile(run.outFolder() + "/long.mp3", olderMp3);
        QStringList converter;
        QList<qint64> runningAtStop;
        QString caption;
        run.hook().beforeStart = [&](int number, const QStringList& line) {
            if (number != 2)
                return;
            converter = programAndInput(line);
            QTimer::singleShot(400, [&] {
                runningAtStop = ProcessTable::running(converter[0], converter[1]);
                caption = run.button->text();
                run.start();
            });
        };

        run.start();

        QCOMPARE(runningAtStop.size(), 1);
        QCOMPARE(caption, QStringLiteral("Stop"));
        QCOMPARE(run.boxTexts(), QStringList{"Stopped. 1 file converted before the stop."});
        QCOMPARE(ProcessTable::running(converter[0]), QList<qint64>());
        QCOMPARE(RunFixture::readFile(run.outFolder() + "/long.mp3"), olderMp3);
        QCOMPARE(run.outputs(), (QStringList{"first.mp3", "long.mp3"}));
        QCOMPARE(run.tempLeftovers(), QStringList());
        QCOMPARE(run.button->text(), QStringLiteral("Start Converting"));
    }

    // Every converter of the run ends with the window: none is left running.
    void closingTheWindowStopsTheRealConverters()
    {
        StandInRun run(2);
        run.useStarter(run.realConverter);
        // Ten minutes each: both still convert when the window closes, however slow the machine.
        run.addPath(makeLongRecording(run.inFolder() + "/one.amr", 30));
        run.addPath(makeLongRecording(run.inFolder() + "/two.amr", 30));
        run.addCopy(RunFixture::sample("Wideband sample.amr"), "three.amr");
        QStringList leftAfterClose{"not looked"};
        QString converter;
        QList<qint64> runningAtClose;
        run.hook().beforeStart = [&](int number, const QStringList& line) {
            converter = programAndInput(line).constFirst();
            if (number != 2)
                return;
            QTimer::singleShot(0, [&] {
                // A converter just started may not yet be the converter on a loaded machine
                // (between its fork and its exec): both are waited for.
                (void)QTest::qWaitFor([&] { return ProcessTable::running(converter).size() == 2; },
                                      10000);
                runningAtClose = ProcessTable::running(converter);
                run.commands->abandonRun();
                leftAfterClose = run.tempLeftovers();
            });
        };
        run.start();
        QCOMPARE(runningAtClose.size(), 2);
        QCOMPARE(ProcessTable::running(converter), QList<qint64>());
        QCOMPARE(leftAfterClose, QStringList());
        QCOMPARE(run.hook().commands.size(), 2);
        QCOMPARE(run.boxTexts(), QStringList());
        QCOMPARE(run.outputs(), QStringList());
        QVERIFY(!run.commands->converting());
    }

    // A full disk: the older MP3 survives byte for byte, no part of the new one is left, and the
    // end box gives the system's reason for each file.
    void aFullDisk()
    {
        StandInRun run;
        run.useStarter(run.realConverter);
        ScratchMount small(run.outFolder(), "size=64k");
        QUILLMERE_MOUNT_OR_SKIP(small);
        const QString a = run.addCopy(RunFixture::sample("Wideband sample.amr"), "a.amr");
        const QString b = run.addCopy(RunFixture::sample("Meeting notes (wideband).amr"), "b.amr");
        RunFixture::writeFile(run.outFolder() + "/a.mp3", olderMp3);
        // Room for a few kilobytes only, far less than either MP3 needs.
        const qint64 free = small.bytesFree();
        QVERIFY(free >= 0);
        RunFixture::writeFile(run.outFolder() + "/filler", QByteArray(free - 8192, 'f'));

        run.start();

        const QString full = "the MP3 cannot be written: " + SafeFiles::reasonText(ENOSPC);
        QCOMPARE(run.boxTexts(),
                 QStringList{"None of the 2 files could be converted." + rn + rn +
                             "Not converted (2):" + rn +
                             RunFixture::failedLine(a, full + "; the earlier MP3 was kept") + rn +
                             RunFixture::failedLine(b, full)});
        QCOMPARE(RunFixture::readFile(run.outFolder() + "/a.mp3"), olderMp3);
        QCOMPARE(run.outputs(), (QStringList{"a.mp3", "filler"}));
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // A temporary folder too full for the converter: the system's reason, not an empty one.
    void aTempFolderFullAtTheStart()
    {
        StandInRun run;
        run.addStub("a.amr");
        ScratchMount small(run.tempFolder(), "size=1m");
        QUILLMERE_MOUNT_OR_SKIP(small);
        run.start();
        const QStringList boxes = run.boxTexts();
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith("Cannot write the converter in the private folder " +
                                     run.tempFolder()),
                 qPrintable(boxes[0]));
        QVERIFY2(
            boxes[0].endsWith(": " + SafeFiles::reasonText(ENOSPC) + ". Nothing was converted."),
            qPrintable(boxes[0]));
        QVERIFY(run.hook().commands.isEmpty());
        QCOMPARE(run.tempLeftovers(), QStringList());
    }

    // A temporary folder that fills while the converter writes: a good recording is not called
    // unreadable, the disk is named.
    void aTempFolderThatFillsDuringTheRun()
    {
        StandInRun run;
        run.useStarter(run.realConverter);
        const QString a = makeLongRecording(run.inFolder() + "/a.amr", 6);
        run.addPath(a);
        RunFixture::writeFile(run.outFolder() + "/a.mp3", olderMp3);
        ScratchMount small(run.tempFolder(), "size=32m");
        QUILLMERE_MOUNT_OR_SKIP(small);
        // Room for the converter and the staged recording, and a little: far less than the MP3
        // of two minutes needs.
        const qint64 needed = embeddedConverterBytes().size() + QFileInfo(a).size() + (256 << 10);
        const qint64 free = small.bytesFree();
        QVERIFY(free > needed);
        RunFixture::writeFile(run.tempFolder() + "/filler", QByteArray(free - needed, 'f'));

        run.start();

        QCOMPARE(
            run.boxTexts(),
            QStringList{"The file could not be converted." + rn + rn + "Not converted:" + rn +
                        RunFixture::failedLine(
                            a, "the converter could not write its MP3 in the private folder: " +
                                   SafeFiles::reasonText(ENOSPC) + "; the earlier MP3 was kept")});
        QCOMPARE(RunFixture::readFile(run.outFolder() + "/a.mp3"), olderMp3);
        QCOMPARE(run.tempLeftovers(),
                 QStringList{RunFixture::native(run.tempFolder() + "/filler")});
    }

    // Run as root, a replaced MP3 keeps its owner and group as it keeps its mode.
    void aReplacedMp3KeepsItsOwner()
    {
#ifdef Q_OS_WIN
        QSKIP("a new file on Windows takes its rights from its folder; owners are not changed");
#else
        if (!UnprivilegedRun::asRoot())
            QSKIP("only root can give a file to another user, and keep it theirs");
        StandInRun run;
        run.addStub("a.amr");
        const QString older = run.outFolder() + "/a.mp3";
        RunFixture::writeFile(older, olderMp3);
        QVERIFY(UnprivilegedRun::giveAway(older));
        QVERIFY(UnprivilegedRun::setMode(older, 0640));

        run.start();

        QCOMPARE(run.boxTexts(), QStringList{"Done."});
        QCOMPARE(RunFixture::readFile(older),
                 StandInRun::resultFor(StandInRun::stubBytes("a.amr")));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(older).constData(), &st), 0);
        QCOMPARE(st.st_uid, UnprivilegedRun::userId());
        QCOMPARE(st.st_gid, UnprivilegedRun::groupId());
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
#endif
    }

    // A folder the results cannot go into is said once, at the start, and nothing is converted.
    void anOutputFolderThatCannotBeWritten()
    {
        StandInRun run;
        run.addStub("a.amr");
        ScratchMount readOnly(run.outFolder(), "size=64k", MS_RDONLY);
        QUILLMERE_MOUNT_OR_SKIP(readOnly);
        run.start();
        QCOMPARE(run.boxTexts(),
                 QStringList{"The folder " + run.outFolder() + " cannot be written to: " +
                             SafeFiles::reasonText(EROFS) + ". Please select another folder."});
        QVERIFY(run.hook().commands.isEmpty());
        QCOMPARE(run.tempLeftovers(), QStringList());
        QCOMPARE(run.pointerKinds, QList<int>());
    }

    // The same for a user without the right to write there, and, beside the sources, for each
    // file whose folder that user cannot write in.
    void foldersTheUserCannotWriteIn()
    {
        QUILLMERE_NEEDS_UNPRIVILEGED_RUN();
        if (!UnprivilegedRun::inChild()) {
            const auto child = UnprivilegedRun::runInFreshFolder(QTest::currentTestFunction());
            QVERIFY2(child.exitCode == 0, qPrintable(child.output));
            return;
        }
        StandInRun run;
        run.addStub("a.amr");
        const QString b = run.addStub("b.amr", {}, run.inFolder() + "/closed");
        RunFixture::writeFile(run.inFolder() + "/closed/b.mp3", olderMp3);
        QVERIFY(UnprivilegedRun::setMode(run.outFolder(), 0555));
        QVERIFY(UnprivilegedRun::setMode(run.inFolder() + "/closed", 0555));

        run.start();
        const QString denied = SafeFiles::reasonText(EACCES);
        QCOMPARE(run.boxTexts(),
                 QStringList{"The folder " + run.outFolder() + " cannot be written to: " + denied +
                             ". Please select another folder."});
        QVERIFY(run.hook().commands.isEmpty());

        run.fakes.messages.shown.clear();
        run.selectSourceFolderMode();
        run.start();
        QCOMPARE(run.boxTexts(),
                 QStringList{"1 of 2 files did not convert." + rn + rn + "Not converted:" + rn +
                             RunFixture::failedLine(b, "the MP3 cannot be written: " + denied +
                                                           "; the earlier MP3 was kept")});
        QCOMPARE(RunFixture::readFile(run.inFolder() + "/closed/b.mp3"), olderMp3);
        QCOMPARE(StandInRun::entries(run.inFolder() + "/closed"), (QStringList{"b.amr", "b.mp3"}));
        QVERIFY(QFileInfo::exists(run.inFolder() + "/a.mp3"));
        QVERIFY(UnprivilegedRun::setMode(run.outFolder(), 0755));
        QVERIFY(UnprivilegedRun::setMode(run.inFolder() + "/closed", 0755));
    }
};

QTEST_MAIN(RunFaultsTest)
#include "tst_runfaults.moc"
