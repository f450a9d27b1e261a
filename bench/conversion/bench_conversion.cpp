// Short memos and long recordings through the real conversion run (headless, message boxes faked,
// and with --window-script in the real window under Xvfb), against the same embedded converter
// called in a shell loop and against Debian's ffmpeg in a shell loop.
#include "AmrFrames.h"
#include "Bitrates.h"
#include "ConversionCommands.h"
#include "ConversionRun.h"
#include "EmbeddedConverter.h"
#include "ErrorReport.h"
#include "FileConversion.h"
#include "Mp3Encoding.h"
#include "Mp3Tags.h"
#include "PointerState.h"
#include "QtProcessStarter.h"
#include "Settings.h"
#include "SoundPlan.h"
#include "TestServices.h"
#include "TextProgressBar.h"
#include <algorithm>
#include <cstdio>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QThread>
#include <sys/resource.h>
#include <vector>

namespace {

// Every check in the bench ends the whole process here with exit code 1, which main keeps apart
// from the 2 it returns when a goal is missed.
void fail(const QString& why)
{
    std::fprintf(stderr, "bench_conversion: %s\n", qPrintable(why));
    std::exit(1);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path);
    return file.readAll();
}

// A short write is treated as fatal too, so a half-written memo is never timed.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail("cannot write " + path);
}

// The header and the first `frames` frames of an AMR recording (20 ms each).
QByteArray firstFrames(const QByteArray& amr, int frames)
{
    // The band is read from the file's header; a file whose header matches neither band is fatal.
    const auto band = AmrFrames::bandOf(amr);
    if (!band)
        fail("a recording that is no AMR file");
    // Walking starts just past the magic header, and each frame's length comes from the type held
    // in its first byte.
    qsizetype at = AmrFrames::magic(*band).size();
    for (int i = 0; i < frames && at < amr.size(); ++i) {
        const int bytes = AmrFrames::frameBytes(*band, AmrFrames::frameType(amr[at]));
        // A zero length would leave `at` where it is and repeat the same frame, so a reserved type
        // is fatal.
        if (bytes == 0)
            fail("a recording with a frame of a reserved type");
        at += bytes;
    }
    // The last frame may claim more bytes than remain: with 10 bytes left and a 32-byte frame,
    // `at` passes the end, and the min returns the whole array instead.
    return amr.left(std::min(at, amr.size()));
}

// Samples come first and shared test data second, each folder in name order, so the files cycled
// by makeFiles come out the same on every run.
QStringList sourceRecordings(const QString& sourceDir, const QString& sharedDir)
{
    QStringList found;
    for (const QString& folder :
         {sourceDir + "/resources/Samples", sharedDir + "/testdata/amr-real"}) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList({"*.amr"}, QDir::Files, QDir::Name))
            found << dir.filePath(name);
    }
    if (found.isEmpty())
        fail("no AMR recordings found in the samples or the shared test data");
    return found;
}

// Removing and then recreating the folder means each timed step starts empty, so countFiles sees
// only that step's output.
void emptyFolder(const QString& path)
{
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path))
        fail("cannot make " + path);
}

// Counts only the files directly in the folder, not in its subfolders.
int countFiles(const QString& folder, const QString& pattern)
{
    return int(QDir(folder).entryList({pattern}, QDir::Files).size());
}

// One bitrate for every way timed: the combo shows it as "64 kbps", --convert gets it as
// "--bitrate 64", runOptions builds from it, and the Debian loop gets it as "-ab 64k".
const QString bitrate = QStringLiteral("64");

// The whole "Start Converting" as the window runs it, with the real converter and as many
// converters at once as the machine has cores.
double timeRun(const QStringList& memos, const QString& outFolder, const QString& tempFolder,
               bool strict = true)
{
    // The fakes supply every service except the converter, which is a real QtProcessStarter; as a
    // result, message boxes are only collected in fakes.messages, while the MP3s are really
    // encoded.
    TestServices fakes;
    QtProcessStarter converter;
    Services services{fakes.messages,     fakes.input,    fakes.fileOpen,
                      fakes.folderPicker, fakes.settings, fakes.desktop,
                      fakes.environment,  fakes.random,   converter};
    // The bench's temp folder is handed to the run as TEMP; main empties it before every timed
    // run.
    fakes.environment.variables.insert("TEMP", tempFolder);
    Settings settings(fakes.settings);
    ErrorReport report(fakes.messages);
    PointerState pointer;
    QWidget window;
    // The controls mirror the window's: an editable bitrate box set to the bench's bitrate,
    // option1 checked, and the output folder in text1, which is where the strict check looks for
    // the MP3s.
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems(Bitrates::entries());
    combo->setCurrentText(bitrate + " kbps");
    auto* check1 = new QCheckBox(&window);
    auto* frame3 = new QGroupBox(&window);
    auto* option1 = new QRadioButton(frame3);
    auto* option2 = new QRadioButton(frame3);
    auto* frame1 = new QGroupBox(frame3);
    auto* text1 = new QLineEdit(frame1);
    auto* bar = new TextProgressBar(&window);
    auto* button = new QPushButton(&window);
    option1->setChecked(true);
    text1->setText(outFolder);
    // One memo path per row, as the file list's first column would hold it.
    QStringListModel list(memos);
    ConversionCommands commands(
        ConversionControls{*combo, *check1, *option1, *option2, *frame1, *text1, *bar, *button},
        list, pointer, services, settings, report);

    // The clock starts after the widgets are built, so only the command and the run it starts are
    // timed.
    QElapsedTimer clock;
    clock.start();
    commands.startConverting();
    QEventLoop loop;
    // The connection is made after startConverting. If the run has already ended, ended has
    // already fired, and exec would wait forever; the converting() check below guards against
    // that.
    QObject::connect(&commands.run(), &ConversionRun::ended, &loop, &QEventLoop::quit);
    if (commands.converting())
        loop.exec();
    const double seconds = clock.nsecsElapsed() / 1e9;

    // The memory run only needs the run to happen, so it skips the checks.
    if (!strict)
        return seconds;
    // Exactly one message, "Done.", is accepted; any error box or extra text is fatal, and all the
    // texts are joined into the reason.
    if (fakes.messages.texts() != QStringList{QStringLiteral("Done.")})
        fail("the run did not end with a plain \"Done.\": " + fakes.messages.texts().join(" | "));
    if (countFiles(outFolder, "*.mp3") != memos.size())
        fail("the run did not write every MP3");
    return seconds;
}

// "quillmere --convert" on the same files, as a script would run it.
double timeBatch(const QString& program, const QString& memoFolder, const QString& outFolder,
                 const QString& tempFolder, bool evenLoudness = false)
{
    // Standard output is discarded, but standard error is kept so it can be quoted if the program
    // fails.
    QProcess batch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TEMP", tempFolder);
    batch.setProcessEnvironment(environment);
    batch.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    // --even-loudness is appended after the memo folder, so the other arguments stay in the same
    // order in both calls.
    const QStringList even = evenLoudness ? QStringList{"--even-loudness"} : QStringList{};
    batch.start(program, QStringList{"--convert", "--bitrate", bitrate, "--output-folder",
                                     outFolder, memoFolder} +
                             even);
    // No timeout (-1): a slow run is waited for, not failed. A nonzero exit code is fatal.
    if (!batch.waitForStarted() || !batch.waitForFinished(-1) || batch.exitCode() != 0)
        fail("quillmere --convert failed: " + QString::fromLocal8Bit(batch.readAllStandardError()));
    const double seconds = clock.nsecsElapsed() / 1e9;
    // Unlike timeRun, the expected count comes from the AMR files in the memo folder, since the
    // whole folder is passed.
    if (countFiles(outFolder, "*.mp3") != countFiles(memoFolder, "*.amr"))
        fail("quillmere --convert did not write every MP3");
    return seconds;
}

// The run in the real window, from the click to the end box as the program notes them.
double timeWindow(const QString& script, const QString& program, const QStringList& files,
                  const QString& outFolder)
{
    // The script's standard output must be a single number, the seconds it measured; standard
    // error is passed on to the bench's own.
    QProcess window;
    window.setStandardInputFile(QProcess::nullDevice());
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's Python, which has the modules the window scripts use, even where another comes
    // first on PATH.
    const QString python = QFileInfo::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    // The script gets the program's folder, the output folder, and then every memo path.
    window.start(python, QStringList{script, QFileInfo(program).absolutePath(), outFolder} + files);
    bool ok = false;
    double seconds = 0;
    if (window.waitForStarted() && window.waitForFinished(-1) && window.exitCode() == 0)
        seconds = QString::fromLocal8Bit(window.readAllStandardOutput()).trimmed().toDouble(&ok);
    // Output that does not parse as a number, or a time of zero or less, counts as a failed run.
    if (!ok || seconds <= 0)
        fail("the run in the real window failed (" + script + ")");
    return seconds;
}

// `loops` shell loops started at once, the k-th taking every loops-th file from the k-th: one
// loop is the serial reference; as many as there are cores show what this machine's cores give
// side by side (shared caches and a virtual machine's neighbours make that less than their number).
double timeShellLoops(const QString& converter, const QString& options, const QString& memoFolder,
                      const QString& outFolder, int loops = 1)
{
    // $1 is the memo folder, $2 the converter, $3 the output folder, $4 the loop count and $5 this
    // loop's index. The counter starts at 1, and a file is kept when i % loops equals k. With 4
    // loops, loop 0 takes files 4, 8, 12 and loop 1 takes files 1, 5, 9. With one loop, i % 1 is
    // always 0, so it takes every file. The options are left unquoted so the shell splits them
    // back into words.
    const QString script =
        QStringLiteral(
            "i=0; for f in \"$1\"/*.amr; do i=$((i + 1)); [ $((i % $4)) -eq \"$5\" ] || continue; "
            "n=${f##*/}; \"$2\" -i \"$f\" %1 \"$3/${n%.amr}.mp3\" </dev/null >/dev/null 2>&1; "
            "done")
            .arg(options);
    // Each QProcess is held through a unique_ptr, since a QObject cannot be copied or moved as the
    // vector grows.
    std::vector<std::unique_ptr<QProcess>> shells;
    QElapsedTimer clock;
    // The clock starts before the first loop is launched, so all the start-ups are included.
    clock.start();
    for (int k = 0; k < loops; ++k) {
        auto& shell = shells.emplace_back(std::make_unique<QProcess>());
        shell->setStandardInputFile(QProcess::nullDevice());
        // "sh" fills $0, so the memo folder lands in $1.
        shell->start("/bin/sh", {"-c", script, "sh", memoFolder, converter, outFolder,
                                 QString::number(loops), QString::number(k)});
    }
    // Waiting in order still ends only when the slowest loop has finished, so the time covers all
    // of them.
    for (auto& shell : shells)
        if (!shell->waitForStarted() || !shell->waitForFinished(-1) || shell->exitCode() != 0)
            fail("the shell loop with " + converter + " failed");
    const double seconds = clock.nsecsElapsed() / 1e9;
    // The loops together must have written one MP3 for each AMR file.
    if (countFiles(outFolder, "*.mp3") != countFiles(memoFolder, "*.amr"))
        fail(converter + " did not write every MP3");
    return seconds;
}

// The header and `frames` frames of an AMR recording, its frames repeated as often as needed.
QByteArray repeatedFrames(const QByteArray& amr, int frames)
{
    // 1 << 30 frames is more than any recording holds, so `whole` is the header plus every frame,
    // without a trailing partial frame.
    const QByteArray whole = firstFrames(amr, 1 << 30);
    const qsizetype header = firstFrames(amr, 0).size();
    QByteArray result = whole;
    // Each copy of the body brings as many frames as the recording has; a few spare do no harm.
    while (firstFrames(result, frames).size() == result.size() && whole.size() > header)
        result += whole.mid(header);
    // Trims to exactly `frames` frames. For example, with a 150-frame recording and 200 frames
    // wanted, one extra body makes 300 frames, and this cut leaves 200. The check on `whole` above
    // stops the loop from spinning on a recording with no frames, which would never grow.
    return firstFrames(result, frames);
}

// Every option the run gives the embedded converter between its input and its progress report,
// for the speech of phones (narrow- and wide-band alike take one sample rate at this bitrate), so
// that the loops do the work that the run's converters do, no more and no less.
QString runOptions()
{
    // Builds the run's full argument list with "in" and "out" as paths, then keeps the words after
    // the input path, up to but not including "-progress".
    const QString input = QStringLiteral("in");
    // The input rate is 8000; as the comment above says, a wide-band recording would get the same
    // sample rate at this bitrate.
    const Mp3Encoding encoding(bitrate.toDouble(), 8000);
    // A phone's recording is mono: nothing to measure, the filters of its one pass.
    const SoundPlan sound(1, false, encoding.kbps(), false);
    const QStringList words = FileConversion::converterArguments(
        input, -1, encoding, Mp3Tags(), "out", "progress", sound.filters(encoding.sampleRate()));
    const qsizetype from = words.indexOf(input) + 1;
    const qsizetype to = words.indexOf("-progress");
    // Joined with spaces so it can be substituted into the shell script, which splits it again.
    return words.mid(from, to - from).join(' ');
}

// One timed workload with its two ratio goals; a ratio counts as met when it is at or below its
// goal.
struct Scenario
{
    QString key; // for --only
    QString name;
    int files;
    // Each frame is 20 ms, so 200 frames make 4 s and 9000 frames make 3 minutes.
    int frames;
    double goal;     // run / embedded loop, at most, headless and in the window alike
    double evenGoal; // --convert --even-loudness / --convert, at most
};

// One list per way of converting, with one entry per round.
struct Figures
{
    QList<double> run, batch, batchEven, window, loop, sideBySide, debian;
};

// Needs a list that is not empty; main calls it only on lists filled each round, and on the window
// list only when it has entries.
double best(const QList<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

// The names are padded to four digits, so name order matches creation order. Recordings are
// cycled: with 3 recordings and 8 files, the sources are 0, 1, 2, 0, 1, 2, 0, 1.
QStringList makeFiles(const QString& folder, const QStringList& recordings, int files, int frames)
{
    emptyFolder(folder);
    QStringList made;
    for (int i = 0; i < files; ++i) {
        const QString path =
            QDir(folder).filePath(QStringLiteral("memo %1.amr").arg(i, 4, 10, QLatin1Char('0')));
        writeFile(path, repeatedFrames(readFile(recordings[i % recordings.size()]), frames));
        made << path;
    }
    return made;
}

// On Linux, ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is the peak over
// the whole process and can only grow.
long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

int main(int argc, char* argv[])
{
    // A platform that is already set (such as one under Xvfb) is kept; otherwise offscreen lets
    // the widgets exist without a display.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Conversion runs against shell loops of the converters.");
    parser.addHelpOption();
    parser.addOption({"rounds", "Rounds; the best of each is compared (default 3).", "n", "3"});
    parser.addOption({"program", "The built program, for --convert.", "path"});
    parser.addOption(
        {"only", "Only this scenario, \"memos\" or \"long\"; no memory figure then.", "name"});
    parser.addOption({"window-script",
                      "Times the run in the real window too, with this script (window-run.py).",
                      "path"});
    parser.addOption({"debian-ffmpeg",
                      "Debian's ffmpeg (default /usr/bin/ffmpeg; \"\" leaves its loop out).",
                      "path", "/usr/bin/ffmpeg"});
    parser.process(app);
    // A missing or non-numeric value parses as 0, which becomes 1, so best() never sees an empty
    // list.
    const int rounds = std::max(1, parser.value("rounds").toInt());
    const QString program = parser.value("program");
    const QString debianFfmpeg = parser.value("debian-ffmpeg");
    const QString windowScript = parser.value("window-script");
    const QString only = parser.value("only");
    // An empty value skips both this check and the Debian loop.
    if (!debianFfmpeg.isEmpty() && !QFileInfo(debianFfmpeg).isExecutable())
        fail(debianFfmpeg + " is missing: apt-get install ffmpeg (scripts/setup-deps test does)");
    // --program is needed on every run, since each round times --convert.
    if (!QFileInfo(program).isExecutable())
        fail("--program must name the built quillmere");

    QTemporaryDir work(QDir::tempPath() + "/quillmere-bench-XXXXXX");
    if (!work.isValid())
        fail("cannot make a work folder");
    const QStringList recordings = sourceRecordings(QStringLiteral(QUILLMERE_SOURCE_DIR),
                                                    QStringLiteral(QUILLMERE_SHARED_DIR));
    // The converter's bytes are written into the work folder and made executable for the owner, so
    // the shell loops can call it by path.
    const QString embedded = work.filePath(embeddedConverterFileName());
    writeFile(embedded, embeddedConverterBytes());
    QFile(embedded).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner);
    const QString options = runOptions();
    const QString memoFolder = work.filePath("memos");
    const QString out = work.filePath("out");
    const QString temp = work.filePath("temp");
    // This sets the number of loops run side by side and the theoretical limit printed at the end.
    const int cores = QThread::idealThreadCount();
    std::printf("%d cores, %d rounds, bitrate %s kbps; work folder %s\n"
                "the loops call the embedded converter as: -i IN %s OUT\n",
                cores, rounds, qPrintable(bitrate), qPrintable(work.path()), qPrintable(options));

    bool allMet = true;
    // Memory first, while the process has done nothing else that could raise its peak.
    if (only.isEmpty()) {
        // 1000 memos of 50 frames, 1 s each, built before anything else is timed.
        makeFiles(memoFolder, recordings, 1000, 50);
        emptyFolder(out);
        emptyFolder(temp);
        const long before = peakMegabytes();
        // Prepending the folder at the start of each name turns the sorted file names into full
        // paths. The run is not strict, so only the memory peak matters here.
        timeRun(QDir(memoFolder)
                    .entryList({"*.amr"}, QDir::Files, QDir::Name)
                    .replaceInStrings(QRegularExpression("^"), memoFolder + "/"),
                out, temp, false);
        const long peak = peakMegabytes();
        std::printf("memory: peak resident %ld MB after a run of 1000 memos (%ld MB before it); "
                    "goal under 150 MB: %s\n",
                    peak, before, peak < 150 ? "met" : "MISSED");
        // The memory goal starts allMet; the scenarios below can only lower it.
        allMet = peak < 150;
    }

    // The memos scenario is 200 files of 200 frames (4 s each), with goals of 0.60 and 2.0. The
    // long scenario is 8 files of 9000 frames (3 min each), with goals of 0.55 and 1.6.
    const QList<Scenario> scenarios{{"memos", "200 memos of 4 s", 200, 200, 0.60, 2.0},
                                    {"long", "8 recordings of 3 minutes", 8, 9000, 0.55, 1.6}};
    for (const Scenario& scenario : scenarios) {
        // --only also skips the memory figure above, since that runs only when --only is empty.
        if (!only.isEmpty() && only != scenario.key)
            continue;
        // The files are made once per scenario, and every round converts the same ones.
        const QStringList files =
            makeFiles(memoFolder, recordings, scenario.files, scenario.frames);
        Figures figures;
        for (int round = 1; round <= rounds; ++round) {
            // The output and temp folders are emptied before each timed step, so every count check
            // sees only that step's MP3s.
            emptyFolder(out);
            emptyFolder(temp);
            figures.run << timeRun(files, out, temp);
            emptyFolder(out);
            figures.batch << timeBatch(program, memoFolder, out, temp);
            emptyFolder(out);
            figures.batchEven << timeBatch(program, memoFolder, out, temp, true);
            if (!windowScript.isEmpty()) {
                emptyFolder(out);
                figures.window << timeWindow(windowScript, program, files, out);
            }
            emptyFolder(out);
            figures.loop << timeShellLoops(embedded, options, memoFolder, out);
            emptyFolder(out);
            figures.sideBySide << timeShellLoops(embedded, options, memoFolder, out, cores);
            emptyFolder(out);
            // When the Debian loop is left out, the round records 0.0 so the line below still
            // prints; its ratio is printed only when the path is set.
            figures.debian << (debianFfmpeg.isEmpty()
                                   ? 0.0
                                   : timeShellLoops(debianFfmpeg, "-f mp3 -ab " + bitrate + "k -vn",
                                                    memoFolder, out));
            std::printf("%s, round %d: run %.2f s, --convert %.2f s, --convert --even-loudness "
                        "%.2f s, window %.2f s, embedded loop %.2f s, %d loops side by side "
                        "%.2f s, Debian ffmpeg loop %.2f s\n",
                        qPrintable(scenario.name), round, figures.run.last(), figures.batch.last(),
                        figures.batchEven.last(),
                        figures.window.isEmpty() ? 0.0 : figures.window.last(), figures.loop.last(),
                        cores, figures.sideBySide.last(), figures.debian.last());
            // Flushing makes each round's line appear at once, even when stdout is piped.
            std::fflush(stdout);
        }
        // Bests are compared, not means: a best run of 3.0 s against a best loop of 6.0 s gives
        // 0.5, which meets the memos goal of 0.60.
        const double toLoop = best(figures.run) / best(figures.loop);
        const double batchToLoop = best(figures.batch) / best(figures.loop);
        std::printf("%s: run / embedded loop = %.3f (goal at most %.2f): %s\n",
                    qPrintable(scenario.name), toLoop, scenario.goal,
                    toLoop <= scenario.goal ? "met" : "MISSED");
        std::printf("%s: --convert / embedded loop = %.3f\n", qPrintable(scenario.name),
                    batchToLoop);
        const double evenToPlain = best(figures.batchEven) / best(figures.batch);
        std::printf("%s: --convert --even-loudness / --convert = %.3f (goal at most %.1f): %s\n",
                    qPrintable(scenario.name), evenToPlain, scenario.evenGoal,
                    evenToPlain <= scenario.evenGoal ? "met" : "MISSED");
        allMet = allMet && evenToPlain <= scenario.evenGoal;
        if (!figures.window.isEmpty()) {
            const double windowToLoop = best(figures.window) / best(figures.loop);
            std::printf("%s: window / embedded loop = %.3f (goal at most %.2f): %s\n",
                        qPrintable(scenario.name), windowToLoop, scenario.goal,
                        windowToLoop <= scenario.goal ? "met" : "MISSED");
            allMet = allMet && windowToLoop <= scenario.goal;
        }
        // Shown for information only; it feeds no goal.
        std::printf("%s: %d loops side by side / embedded loop = %.3f (what the cores give)\n",
                    qPrintable(scenario.name), cores,
                    best(figures.sideBySide) / best(figures.loop));
        if (!debianFfmpeg.isEmpty())
            std::printf("%s: run / Debian ffmpeg loop = %.3f\n", qPrintable(scenario.name),
                        best(figures.run) / best(figures.debian));
        // The run's own goal is folded in last, after the --convert and window goals.
        allMet = allMet && toLoop <= scenario.goal;
    }
    // With 8 cores, 1 / 8 = 0.125 is the lowest ratio a run spread over every core could reach.
    std::printf("limit in theory: 1 / %d cores = %.2f\n", cores, 1.0 / cores);
    // 0 when every goal is met, 2 when any is missed; fatal errors have already exited with 1.
    return allMet ? 0 : 2;
}
