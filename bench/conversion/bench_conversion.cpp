// 200 short memos through the real conversion run (headless, message boxes faked), against the
// same embedded converter called in a shell loop and against Debian's ffmpeg in a shell loop.
#include "ConversionCommands.h"
#include "ConversionRun.h"
#include "EmbeddedConverter.h"
#include "ErrorReport.h"
#include "PointerState.h"
#include "QtProcessStarter.h"
#include "Settings.h"
#include "ShellRoutines.h"
#include "TestServices.h"
#include "TextProgressBar.h"
#include <algorithm>
#include <cstdio>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStringListModel>
#include <QTemporaryDir>

namespace {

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

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail("cannot write " + path);
}

// The header and the first `frames` frames of an AMR recording (20 ms each).
QByteArray firstFrames(const QByteArray& amr, int frames)
{
    static constexpr int narrow[] = {12, 13, 15, 17, 19, 20, 26, 31, 5, 0, 0, 0, 0, 0, 0, 0};
    static constexpr int wide[] = {17, 23, 32, 36, 40, 46, 50, 58, 60, 5, 0, 0, 0, 0, 0, 0};
    const bool wideband = amr.startsWith("#!AMR-WB\n");
    qsizetype at = wideband ? 9 : 6;
    const int* sizes = wideband ? wide : narrow;
    for (int i = 0; i < frames && at < amr.size(); ++i)
        at += 1 + sizes[(static_cast<uchar>(amr[at]) >> 3) & 15];
    return amr.left(std::min(at, amr.size()));
}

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

void emptyFolder(const QString& path)
{
    QDir(path).removeRecursively();
    if (!QDir().mkpath(path))
        fail("cannot make " + path);
}

int countFiles(const QString& folder, const QString& pattern)
{
    return int(QDir(folder).entryList({pattern}, QDir::Files).size());
}

// The whole "Start Converting" as the window runs it, with the real converter.
double timeRun(const QStringList& memos, const QString& outFolder, const QString& tempFolder)
{
    TestServices fakes;
    QtProcessStarter converter;
    Services services{fakes.messages,     fakes.input,    fakes.fileOpen,
                      fakes.folderPicker, fakes.settings, fakes.desktop,
                      fakes.environment,  fakes.random,   converter};
    fakes.environment.variables.insert("TEMP", tempFolder);
    Settings settings(fakes.settings);
    ErrorReport report(fakes.messages);
    ShellRoutines shell(fakes.environment, fakes.random, fakes.desktop);
    PointerState pointer;
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->addItems(ConversionCommands::bitrateEntries());
    combo->setCurrentText("128 kbps");
    auto* frame3 = new QGroupBox(&window);
    auto* option1 = new QRadioButton(frame3);
    auto* option2 = new QRadioButton(frame3);
    auto* frame1 = new QGroupBox(frame3);
    auto* text1 = new QLineEdit(frame1);
    auto* bar = new TextProgressBar(&window);
    option1->setChecked(true);
    text1->setText(outFolder);
    QStringListModel list(memos);
    ConversionCommands commands(
        ConversionControls{*combo, *option1, *option2, *frame1, *text1, *bar}, list, pointer,
        services, settings, shell, report);

    QElapsedTimer clock;
    clock.start();
    commands.startConverting();
    const double seconds = clock.nsecsElapsed() / 1e9;

    if (fakes.messages.texts() != QStringList{ConversionRun::doneText})
        fail("the run did not end with a plain \"Done.\": " + fakes.messages.texts().join(" | "));
    if (countFiles(outFolder, "*.mp3") != memos.size())
        fail("the run did not write every MP3");
    return seconds;
}

double timeShellLoop(const QString& converter, const QString& extraOptions,
                     const QString& memoFolder, const QString& outFolder)
{
    const QString script =
        QStringLiteral(
            "for f in \"$1\"/*.amr; do n=${f##*/}; \"$2\" -i \"$f\" -f mp3 -ab 128k -vn %1 "
            "\"$3/${n%.amr}.mp3\" </dev/null >/dev/null 2>&1; done")
            .arg(extraOptions);
    QProcess shell;
    shell.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    shell.start("/bin/sh", {"-c", script, "sh", memoFolder, converter, outFolder});
    if (!shell.waitForStarted() || !shell.waitForFinished(-1) || shell.exitCode() != 0)
        fail("the shell loop with " + converter + " failed");
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (countFiles(outFolder, "*.mp3") != countFiles(memoFolder, "*.amr"))
        fail(converter + " did not write every MP3");
    return seconds;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Conversion run against shell loops of the converters.");
    parser.addHelpOption();
    parser.addOption({"memos", "Number of memos (default 200).", "n", "200"});
    parser.addOption({"rounds", "Rounds; the best of each is compared (default 3).", "n", "3"});
    parser.addOption(
        {"debian-ffmpeg", "Debian's ffmpeg (default /usr/bin/ffmpeg).", "path", "/usr/bin/ffmpeg"});
    parser.process(app);
    const int memoCount = std::max(1, parser.value("memos").toInt());
    const int rounds = std::max(1, parser.value("rounds").toInt());
    const QString debianFfmpeg = parser.value("debian-ffmpeg");
    if (!QFileInfo(debianFfmpeg).isExecutable())
        fail(debianFfmpeg + " is missing: apt-get install ffmpeg (scripts/setup-deps test does)");

    QTemporaryDir work(QDir::tempPath() + "/quillmere-bench-XXXXXX");
    if (!work.isValid())
        fail("cannot make a work folder");
    const QString memoFolder = work.filePath("memos");
    emptyFolder(memoFolder);
    const QStringList recordings = sourceRecordings(QStringLiteral(QUILLMERE_SOURCE_DIR),
                                                    QStringLiteral(QUILLMERE_SHARED_DIR));
    QStringList memos;
    for (int i = 0; i < memoCount; ++i) {
        const QString path =
            QDir(memoFolder)
                .filePath(QStringLiteral("memo %1.amr").arg(i, 3, 10, QLatin1Char('0')));
        writeFile(path, firstFrames(readFile(recordings[i % recordings.size()]), 200));
        memos << path;
    }
    const QString embedded = work.filePath(embeddedConverterFileName());
    writeFile(embedded, embeddedConverterBytes());
    QFile(embedded).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ExeOwner);
    const QString filter = QStringLiteral("-af aresample=async=1:first_pts=0");

    std::printf("%d memos of 4.0 s (cut from %d recordings), %d rounds; work folder %s\n",
                memoCount, int(recordings.size()), rounds, qPrintable(work.path()));
    QList<double> run, loop, debian;
    for (int round = 1; round <= rounds; ++round) {
        const QString out = work.filePath("out");
        emptyFolder(out);
        emptyFolder(work.filePath("temp"));
        run << timeRun(memos, out, work.filePath("temp"));
        emptyFolder(out);
        loop << timeShellLoop(embedded, filter, memoFolder, out);
        emptyFolder(out);
        debian << timeShellLoop(debianFfmpeg, QString(), memoFolder, out);
        std::printf(
            "round %d: run %.2f s, embedded converter loop %.2f s, Debian ffmpeg loop %.2f s\n",
            round, run.last(), loop.last(), debian.last());
        std::fflush(stdout);
    }
    const double bestRun = *std::min_element(run.begin(), run.end());
    const double bestLoop = *std::min_element(loop.begin(), loop.end());
    const double bestDebian = *std::min_element(debian.begin(), debian.end());
    const double toLoop = bestRun / bestLoop;
    const double toDebian = bestRun / bestDebian;
    std::printf("best: run %.2f s (%.1f ms a memo), embedded loop %.2f s, Debian loop %.2f s\n",
                bestRun, 1000 * bestRun / memoCount, bestLoop, bestDebian);
    std::printf("run / embedded converter loop = %.3f (goal at most 1.10): %s\n", toLoop,
                toLoop <= 1.10 ? "met" : "MISSED");
    std::printf("run / Debian ffmpeg loop      = %.3f (goal at most 0.20): %s\n", toDebian,
                toDebian <= 0.20 ? "met" : "MISSED");
    return toLoop <= 1.10 && toDebian <= 0.20 ? 0 : 2;
}
