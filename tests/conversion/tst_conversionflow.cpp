// The run's sequence around the converter, with a stand-in converter that ends when told.
#include "ConversionRun.h"
#include "OutputPaths.h"
#include "RunSummary.h"
#include "StandInRun.h"
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStyleHints>
#include <QTest>
#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace {

const QString doneText = QStringLiteral("Done.");
// The program's boxes end lines with CRLF on every platform, so expected texts are built with
// this.
const QString crlf = QStringLiteral("\r\n");

} // namespace

class ConversionFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void refusalsBeforeAnythingStarts_data()
    {
        QTest::addColumn<int>("files");
        QTest::addColumn<QString>("folder");    // "-" : neither option selected
        QTest::addColumn<QStringList>("boxes"); // {folder}: the folder text
        // With an empty list, only the no-files box appears, even when the folder would also be
        // refused.
        QTest::newRow("empty list") << 0 << "out" << QStringList{ConversionRun::noFilesText()};
        QTest::newRow("folder does not exist, not made")
            << 1 << "no such folder"
            << QStringList{"Folder {folder} does not exist. Create it?",
                           "Folder does not exist. Please select another folder."};
        QTest::newRow("folder text empty") << 1 << "" << QStringList{ConversionRun::noFolderText()};
        QTest::newRow("folder text names a file")
            << 1 << "in/a.amr"
            << QStringList{"{folder} is not a folder. Please select another folder."};
        QTest::newRow("folder text names a link that leads nowhere")
            << 1 << "dangling"
            << QStringList{"{folder} is not a folder. Please select another folder."};
        QTest::newRow("neither option") << 1 << "-" << QStringList{ConversionRun::noOptionText()};
        // The list is checked before the options, so only "No files added." appears.
        QTest::newRow("empty list, neither option") << 0 << "-" << QStringList{"No files added."};
    }

    void refusalsBeforeAnythingStarts()
    {
        QFETCH(int, files);
        QFETCH(QString, folder);
        QFETCH(QStringList, boxes);
#ifdef Q_OS_WIN
        // Symbolic links cannot be made here, so the dangling-link row is skipped.
        if (folder == "dangling")
            QSKIP(RunFixture::noLinksHere);
#endif
        StandInRun run;
        for (int i = 0; i < files; ++i)
            run.addStub(QStringLiteral("a.amr"));
        // Every row gets the link, but only the "dangling" row types it; its target "nowhere"
        // never exists.
        QVERIFY(QFile::link(run.rootFolder() + "/nowhere", run.rootFolder() + "/dangling"));
        // Empty text stays empty. Any other value becomes an absolute native path under the test
        // root, and "{folder}" in the expected boxes is replaced by that path.
        const QString typed = folder.isEmpty()
                                  ? QString()
                                  : RunFixture::native(QDir(run.rootFolder()).filePath(folder));
        if (folder == "-") {
            // An auto-exclusive button that is checked cannot be unchecked, so exclusivity is
            // turned off first; this leaves neither option selected.
            run.option1->setAutoExclusive(false);
            run.option1->setChecked(false);
        } else {
            run.selectFolderMode(typed);
        }

        run.start();

        // replaceInStrings changes `boxes` in place and returns it.
        QCOMPARE(run.boxTexts(), boxes.replaceInStrings("{folder}", typed));
        for (const FakeMessageBoxes::Shown& box : run.fakes.messages.shown)
            QCOMPARE(box.title, QStringLiteral("Quillmere"));
        QCOMPARE(run.fakes.messages.shown.last().kind, FakeMessageBoxes::Kind::Information);
        // A refusal starts no command, shows no wait pointer, leaves no temporary files and writes
        // no output.
        QVERIFY(run.hook().commands.isEmpty());
        QCOMPARE(run.pointerKinds, QList<int>());
        QCOMPARE(run.tempLeftovers(), QStringList());
        QCOMPARE(run.outputs(), QStringList());
        // Neither the refused folder nor the link's target may be created as a side effect.
        QVERIFY(!QFileInfo::exists(run.rootFolder() + "/no such folder"));
        QVERIFY(!QFileInfo::exists(run.rootFolder() + "/nowhere"));
        // The window must be back in its idle state: not converting, start caption, default bar
        // text.
        QVERIFY(!run.commands->converting());
        QCOMPARE(run.button->text(), ConversionRun::startCaption());
        QCOMPARE(run.bar->barText(), QStringLiteral("Progress Bar"));
    }

    // "~" is the home folder the environment names (HOME on Linux, USERPROFILE on Windows); a
    // missing folder that the user agrees to have made is made.
    void theOutputFolderAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("under"); // where the results go, below the home folder
        QTest::addColumn<bool>("missing");  // asked about and made
        QTest::newRow("~") << "~"
                           << "" << false;
        QTest::newRow("~/x") << "~/x"
                             << "x" << false;
        QTest::newRow("~/x/, with separator") << "~/x/"
                                              << "x" << false;
        QTest::newRow("~/new/deeper, missing") << "~/new/deeper"
                                               << "new/deeper" << true;
#ifdef Q_OS_WIN
        QTest::newRow("~\\x, the system's separator") << R"(~\x)"
                                                      << "x" << false;
#endif
    }

    void theOutputFolderAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, under);
        QFETCH(bool, missing);
        StandInRun run;
#ifdef Q_OS_WIN
        const char* homeVariable = "USERPROFILE";
#else
        const char* homeVariable = "HOME";
#endif
        // The home variable points to a folder under the test root. The scope guard restores it on
        // every exit, including a failing QCOMPARE returning early.
        const QString home = RunFixture::native(run.rootFolder() + "/home");
        const QByteArray homeBefore = qgetenv(homeVariable);
        qputenv(homeVariable, QFile::encodeName(home));
        const auto restore = qScopeGuard([&] { qputenv(homeVariable, homeBefore); });
        // cleanPath drops a trailing separator. With `under` empty, "…/home/" becomes "…/home".
        const QString results = RunFixture::native(QDir::cleanPath(home + "/" + under));
        // For the missing row only home is made, so the question appears, and the queued true
        // answer lets the run make the folder.
        QVERIFY(QDir().mkpath(missing ? home : results));
        run.fakes.messages.answers << true;
        run.addStub("a.amr");
        run.selectFolderMode(typed);

        run.start();

        QStringList boxes{doneText};
        if (missing)
            boxes.prepend("Folder " + results + " does not exist. Create it?");
        QCOMPARE(run.boxTexts(), boxes);
        QCOMPARE(RunFixture::readFile(QDir(results).filePath("a.mp3")),
                 StandInRun::resultFor(StandInRun::stubBytes("a.amr")));
        // The result went under home, so the usual output folder stays empty.
        QCOMPARE(run.outputs(), QStringList());
    }

    // Without HOME, "~" is the home the password database names, as for the settings file.
    void tildeWithoutAHomeInTheEnvironment()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows has no HOME: its \"~\" is USERPROFILE, tested above");
#else
        const QByteArray before = qgetenv("HOME");
        qunsetenv("HOME");
        const auto restore = qScopeGuard([&] { qputenv("HOME", before); });
        // With HOME unset, expandHome must give the password database's home for the effective
        // user, cleaned the same way.
        const passwd* entry = ::getpwuid(::geteuid());
        QVERIFY(entry && entry->pw_dir);
        const QString home = QDir::cleanPath(QFile::decodeName(entry->pw_dir));
        QCOMPARE(OutputPaths::expandHome("~/x"), QDir::cleanPath(home + "/x"));
        QCOMPARE(OutputPaths::expandHome("~"), home);
#endif
    }

    void sourceFolderModeDoesNotLookAtTheFolderText()
    {
        StandInRun run;
        run.addStub("a.amr");
        // The bad folder text stays in the box; switching to source-folder mode must make the run
        // ignore it and not create it.
        run.selectFolderMode("/no/such/folder");
        run.selectSourceFolderMode();
        run.start();
        QCOMPARE(run.boxTexts(), QStringList{doneText});
        QVERIFY(QFileInfo::exists(QDir(run.inFolder()).filePath("a.mp3")));
        // The result lands beside its source, and the typed folder is never created.
        QVERIFY(!QFileInfo::exists("/no/such/folder"));
    }

    // What the window shows whenever the run lets it be drawn: the name of the file the run
    // waits for, the share done, the hourglass; and all as before once the run is over.
    void progressPointerAndEndState_data()
    {
        QTest::addColumn<int>("converters");
        QTest::newRow("one converter") << 1;
        QTest::newRow("two converters") << 2;
    }

    void progressPointerAndEndState()
    {
        QFETCH(int, converters);
        StandInRun run(converters);
        for (const char* name : {"a.amr", "b.amr", "c.amr"})
            run.addStub(name);
        QStringList seen;
        run.converter.onLook = [&] {
            const QString now = QStringLiteral("%1|%2|%3|%4")
                                    .arg(run.bar->barText())
                                    .arg(run.pointer.kind())
                                    .arg(run.button->text())
                                    .arg(run.bar->barValue() < 100);
            if (seen.isEmpty() || seen.last() != now)
                seen << now;
        };
        run.start();
        QCOMPARE(seen, (QStringList{"Processing: a.amr|11|Stop|1", "Processing: b.amr|11|Stop|1",
                                    "Processing: c.amr|11|Stop|1"}));
        // After the run the bar is reset, the pointer is back to kind 0, and the first pointer
        // change made was the same kind shown during the run.
        QCOMPARE(run.bar->barValue(), 0.0);
        QCOMPARE(run.bar->barText(), QStringLiteral("Progress Bar"));
        QCOMPARE(run.pointer.kind(), 0);
        QCOMPARE(run.pointerKinds.first(), 11);
        QCOMPARE(run.outputs(), (QStringList{"a.mp3", "b.mp3", "c.mp3"}));
        QCOMPARE(run.boxTexts(), QStringList{doneText});
        QCOMPARE(run.button->text(), ConversionRun::startCaption());
        QVERIFY(!run.commands->converting());
    }

    void theBitrateOnTheCommandLine_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QByteArray>("recording");
        QTest::addColumn<QStringList>("options");
        const QByteArray nb("#!AMR\n");
        const QByteArray wb("#!AMR-WB\n");
        // The expected run of options from "-f" up to the sample rate.
        const auto encoding = [](const char* kbps, const char* rate) {
            return QStringList{"-f", "mp3", "-ab", kbps, "-vn", "-ar", rate};
        };
        // Phone speech goes up to 16 kHz for the bitrates MPEG-2 has, to 32 kHz above them.
        QTest::newRow("an entry") << "64 kbps" << nb << encoding("64k", "16000");
        QTest::newRow("no unit: 128") << "192" << nb << encoding("128k", "16000");
        QTest::newRow("160, wide-band") << "160 kbps" << wb << encoding("160k", "16000");
        QTest::newRow("192, narrow-band") << "192 kbps" << nb << encoding("192k", "32000");
        QTest::newRow("320, wide-band") << "320 kbps" << wb << encoding("320k", "32000");
        QTest::newRow("8, narrow-band") << "8 kbps" << nb << encoding("8k", "16000");
        QTest::newRow("unit alone: the lowest") << "kbps" << nb << encoding("8k", "16000");
        QTest::newRow("a fraction: the nearest") << "12.5 kbps" << nb << encoding("16k", "16000");
        QTest::newRow("100: the nearest") << "100 kbps" << wb << encoding("96k", "16000");
    }

    void theBitrateOnTheCommandLine()
    {
        QFETCH(QString, box);
        QFETCH(QByteArray, recording);
        QFETCH(QStringList, options);
        StandInRun run;
        // The stub starts with the chosen magic line, so the band comes from the recording's own
        // header.
        run.addStub("a.amr", recording + "frames");
        run.combo->setCurrentText(box);
        run.start();
        QCOMPARE(run.hook().commands.size(), 1);
        const QStringList command = run.hook().commands[0];
        const qsizetype at = command.indexOf("-f");
        QCOMPARE(command.mid(at, options.size()), options);
        // The progress report and the output close the command.
        QCOMPARE(command.mid(at + options.size()).size(), 3);
        QCOMPARE(command.value(at + options.size()), QStringLiteral("-progress"));
    }

    // A second click on the button, which reads "Stop" meanwhile, ends the run at once.
    void aSecondClickStopsTheRun_data()
    {
        // Counted from 1: the click comes while this command's converter runs.
        QTest::addColumn<int>("stopAt"); // the file converting at the click
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QStringList>("outputs");
        QTest::addColumn<QString>("box");
        QTest::newRow("click, first file")
            << 1 << false << QStringList{"b.mp3"} << "Stopped. 0 files converted before the stop.";
        QTest::newRow("click, second file") << 2 << false << QStringList{"a.mp3", "b.mp3"}
                                            << "Stopped. 1 file converted before the stop.";
        QTest::newRow("click, third file") << 3 << false << QStringList{"a.mp3", "b.mp3"}
                                           << "Stopped. 2 files converted before the stop.";
        QTest::newRow("Escape, second file") << 2 << true << QStringList{"a.mp3", "b.mp3"}
                                             << "Stopped. 1 file converted before the stop.";
    }

    void aSecondClickStopsTheRun()
    {
        QFETCH(int, stopAt);
        QFETCH(bool, escape);
        QFETCH(QStringList, outputs);
        QFETCH(QString, box);
        StandInRun run;
        for (const char* name : {"a.amr", "b.amr", "c.amr"})
            run.addStub(name);
        // A b.mp3 already in place must survive when the stop comes at or before b's turn (stopAt
        // ≤ 2); with stopAt 3 it is replaced by the new result.
        const QString olderB = QDir(run.outFolder()).filePath("b.mp3");
        RunFixture::writeFile(olderB, "older b");
        // Commands before stopAt finish and the one at stopAt keeps running, so the stop always
        // finds a converter to end.
        run.converter.untilFor = [&](int number) { return number < stopAt; };
        QString caption;
        run.converter.onLook = [&] {
            // Acts once: when the stopAt-th command has started and no caption has been taken yet.
            if (!caption.isEmpty() || run.converter.commands.size() < stopAt)
                return;
            caption = run.button->text();
            // A click on Stop counts once the double-click that started the run is over.
            const int doubleClick = QGuiApplication::styleHints()->mouseDoubleClickInterval();
            // Escape stops at once. A click waits past the double-click interval plus 100 ms,
            // because a click inside the double-click that started the run is not taken as Stop.
            // The click goes through startConverting, which stops a run in progress.
            QTimer::singleShot(escape ? 0 : doubleClick + 100, [&] {
                if (escape)
                    run.commands->stopConverting();
                else
                    run.commands->startConverting();
            });
        };

        run.start();

        QCOMPARE(caption, QStringLiteral("Stop"));
        // Exactly the one running converter is killed.
        QCOMPARE(run.converter.kills, 1);
        QCOMPARE(run.hook().commands.size(), stopAt);
        QCOMPARE(run.boxTexts(), QStringList{box});
        QCOMPARE(run.outputs(), outputs);
        if (stopAt <= 2)
            QCOMPARE(RunFixture::readFile(olderB), QByteArray("older b"));
        QCOMPARE(run.tempLeftovers(), QStringList());
        QCOMPARE(run.button->text(), ConversionRun::startCaption());
        QCOMPARE(run.bar->barText(), QStringLiteral("Progress Bar"));
        QVERIFY(!run.commands->converting());
        // With no run, stopConverting kills nothing, so the count stays at 1.
        run.commands->stopConverting(); // no run: nothing to stop
        QCOMPARE(run.converter.kills, 1);
    }

    void itemsRemovedDuringARunAreSkipped_data()
    {
        QTest::addColumn<int>("converters");
        // Rows are removed in the order listed. Removing 2 before 1 keeps the second index valid.
        QTest::addColumn<QList<int>>("removeRows"); // while the first file converts
        QTest::addColumn<bool>("appendOne");
        QTest::addColumn<QStringList>("started");
        QTest::addColumn<QStringList>("delivered");
        QTest::newRow("the next one")
            << 1 << QList<int>{1} << false << QStringList{"a", "c"} << QStringList{"a", "c"};
        // Removing the item in work lets its converter finish, but its result is dropped, so only
        // b and c are delivered.
        QTest::newRow("the one in work")
            << 1 << QList<int>{0} << false << QStringList{"a", "b", "c"} << QStringList{"b", "c"};
        QTest::newRow("all the rest")
            << 1 << QList<int>{2, 1} << false << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("one removed, one added")
            << 1 << QList<int>{1} << true << QStringList{"a", "c"} << QStringList{"a", "c"};
        // With two at once the next one is converting already: its result is not delivered.
        QTest::newRow("two converters, the next one")
            << 2 << QList<int>{1} << false << QStringList{"a", "b", "c"} << QStringList{"a", "c"};
        QTest::newRow("two converters, all the rest")
            << 2 << QList<int>{2, 1} << false << QStringList{"a", "b"} << QStringList{"a"};
    }

    void itemsRemovedDuringARunAreSkipped()
    {
        QFETCH(int, converters);
        QFETCH(QList<int>, removeRows);
        QFETCH(bool, appendOne);
        QFETCH(QStringList, started);
        QFETCH(QStringList, delivered);
        StandInRun run(converters);
        for (const char* name : {"a.amr", "b.amr", "c.amr"})
            run.addStub(name);
        QStringList inWork;
        // Records each file a converter is started on, from its staged copy, without ".amr".
        run.hook().beforeStart = [&](int, const QStringList& line) {
            inWork << StandInRun::stagedName(line).chopped(4);
        };
        bool removed = false;
        // The first converter waits until the removal has happened; every later one ends at once.
        run.converter.untilFor = [&](int number) { return number > 1 || removed; };
        run.converter.onLook = [&] {
            if (removed)
                return;
            removed = true;
            for (const int row : removeRows)
                run.list.removeAt(row);
            // Files added during the run are not taken in: no row's started list includes d.
            if (appendOne)
                run.addStub("d.amr");
        };
        run.start();
        QCOMPARE(inWork, started);
        QStringList expected;
        for (const QString& name : delivered)
            expected << name + ".mp3";
        QCOMPARE(run.outputs(), expected);
        QCOMPARE(run.boxTexts(), QStringList{doneText});
    }

    // Clear List ends the run: every converter is ended, even when new items come in after.
    void clearingTheListEndsTheRun_data()
    {
        QTest::addColumn<int>("converters");
        QTest::newRow("one converter") << 1;
        QTest::newRow("two converters") << 2;
    }

    void clearingTheListEndsTheRun()
    {
        QFETCH(int, converters);
        StandInRun run(converters);
        for (const char* name : {"a.amr", "b.amr", "c.amr"})
            run.addStub(name);
        // No converter ends by itself, so only the clear ends the run.
        run.converter.until = [] { return false; };
        run.converter.onLook = [&] {
            // Acts once, when all converters are running and the list is still whole; after the
            // clear the count is 2, so the lambda returns.
            if (run.list.rowCount() != 3 || run.converter.running() < converters)
                return;
            run.list.clear();
            run.addStub("d.amr");
            run.addStub("e.amr");
        };
        run.start();
        // Only the converters already running were started, each was killed, and none of the items
        // added after the clear were converted.
        QCOMPARE(run.hook().commands.size(), converters);
        QCOMPARE(run.converter.kills, converters);
        QCOMPARE(run.converter.running(), 0);
        QCOMPARE(run.outputs(), QStringList());
        QCOMPARE(run.boxTexts(), QStringList{"Stopped. 0 files converted before the stop."});
        QCOMPARE(run.tempLeftovers(), QStringList());
        QVERIFY(!run.commands->converting());
    }

    void closingTheWindowStopsTheConverterAndTidiesUp_data()
    {
        QTest::addColumn<int>("converters");
        QTest::newRow("one converter") << 1;
        QTest::newRow("two converters") << 2;
    }

    void closingTheWindowStopsTheConverterAndTidiesUp()
    {
        QFETCH(int, converters);
        StandInRun run(converters);
        run.addStub("a.amr");
        run.addStub("b.amr");
        run.addStub("c.amr");
        run.converter.until = [] { return false; };
        // The placeholder shows whether the deferred close ever ran.
        QStringList leftAfterClose{"not looked"};
        bool closing = false;
        run.converter.onLook = [&] {
            if (run.converter.running() < converters || closing)
                return;
            closing = true;
            QTimer::singleShot(0, [&] {
                run.commands->abandonRun();
                // Leftovers are read right after the close, before the run's own cleanup could run
                // later.
                leftAfterClose = run.tempLeftovers();
            });
        };
        run.start();
        QCOMPARE(run.converter.kills, converters);
        QCOMPARE(leftAfterClose, QStringList());
        QCOMPARE(run.hook().commands.size(), converters);
        // Closing shows no box, not even a stop summary.
        QCOMPARE(run.boxTexts(), QStringList());
        QVERIFY(!run.commands->converting());
        QCOMPARE(run.outputs(), QStringList());
        // A second abandon with no run kills nothing more.
        run.commands->abandonRun(); // no run: nothing to do
        QCOMPARE(run.converter.kills, converters);
    }

    void aFolderThatGoesAwayDuringARunNamesTheFile()
    {
        StandInRun run;
        run.addStub("a.amr");
        run.addStub("b.amr");
        const QString gone = RunFixture::native(QDir(run.rootFolder()).filePath("gone"));
        // The system's own words for a folder that is not there, as the program gets them.
        QFile intoGone(QDir(gone).filePath("a.mp3"));
        // NewOnly opening into the missing folder fails, giving the system's message for
        // comparison.
        QVERIFY(!intoGone.open(QIODevice::WriteOnly | QIODevice::NewOnly));
        const QString reason = intoGone.errorString();
        // The folder text changes as the first command starts. a still lands in the old folder,
        // and b's target is the missing one.
        run.hook().beforeStart = [&](int number, const QStringList&) {
            if (number == 1)
                run.text1->setText(gone);
        };
        run.start();
        // One of two failed, so the box names b, the reason and its source folder, with CRLF line
        // ends.
        QCOMPARE(run.boxTexts(), QStringList{QStringLiteral("1 of 2 files did not convert.\r\n\r\n"
                                                            "Not converted:\r\n") +
                                             "b.amr: the MP3 cannot be written: " + reason +
                                             "\r\nin " + RunFixture::native(run.inFolder())});
        QCOMPARE(run.outputs(), QStringList{"a.mp3"});
        // Failing to write must not create the missing folder.
        QVERIFY(!QFileInfo::exists(gone));
    }

    // Past ten failures the box names the first ten, and the details name them all.
    void failuresAreNamedInTheLastBox_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("failures");
        const QString unreadable = "it is damaged";
        QTest::newRow("converter fails, 13") << QByteArray("fail") << unreadable << 13;
        QTest::newRow("ends well, writes nothing, 13")
            << QByteArray("silent") << "it holds no sound" << 13;
        QTest::newRow("converter fails, 10: no details") << QByteArray("fail") << unreadable << 10;
        QTest::newRow("converter fails, 11") << QByteArray("fail") << unreadable << 11;
    }

    void failuresAreNamedInTheLastBox()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, reason);
        QFETCH(int, failures);
        // Two converters at once; the summary must still list the failures in file order.
        StandInRun run(2);
        QStringList lines;
        QList<MessageReport::Entry> rows;
        for (int i = 1; i <= failures; ++i) {
            // Zero-padded numbers keep the names sorting in the order they are added.
            const QString name = QStringLiteral("memo %1.amr").arg(i, 2, 10, QLatin1Char('0'));
            run.addStub(name, "#!AMR\n" + content);
            lines << name + ": " + reason + crlf + "in " + RunFixture::native(run.inFolder());
            rows << MessageReport::Entry{name, RunFixture::native(run.inFolder()), reason};
        }
        run.start();
        QString expected =
            QStringLiteral("None of the %1 files could be converted.").arg(failures) + crlf + crlf +
            QStringLiteral("Not converted (%1):").arg(failures);
        // Only the first namedFailures lines are named. If that is ten, 13 failures list ten and
        // end with "... and 3 more".
        for (int i = 0; i < std::min(failures, RunSummary::namedFailures); ++i)
            expected += crlf + lines[i];
        if (failures > RunSummary::namedFailures)
            expected += crlf + QStringLiteral("... and %1 more (Show Details... lists them all).")
                                   .arg(failures - RunSummary::namedFailures);
        QCOMPARE(run.boxTexts(), QStringList{expected});
        // Nothing converted: nothing to open, all to try again. Every failure is in the table of
        // the details.
        const MessageReport& report = *run.fakes.messages.shown[0].report;
        // With nothing converted, try again is the only action offered.
        QCOMPARE(FakeMessageBoxes::actionCaptions(report), QStringList{RunReport::retryCaption()});
        QCOMPARE(report.details, rows);
        QCOMPARE(run.outputs(), QStringList());
    }
};

QTEST_MAIN(ConversionFlowTest)
#include "tst_conversionflow.moc"
