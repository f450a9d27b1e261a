// Times the file list's heavy paths the way the window runs them, headless:
//   generate DIR FOLDERS FILES   builds a tree of empty recordings and other files
//   scan DIR RUNS                "Add All AMR File(s) In Folder" on DIR with extension amr
//   list COUNT                   adding COUNT files, "Clear List", "Load Sample/Example Files"
// It prints its numbers as key=value lines; judging them is the caller's business.
#include "AddFilesCommand.h"
#include "AddFolderCommand.h"
#include "ErrorReport.h"
#include "FileListModel.h"
#include "FileListView.h"
#include "FileWalk.h"
#include "FolderScan.h"
#include "ListEditing.h"
#include "NativeDiskAccess.h"
#include "NumberedSteps.h"
#include "PointerState.h"
#include "ProcedurePaths.h"
#include "Samples.h"
#include "Settings.h"
#include "ShellRoutines.h"
#include "TestServices.h"
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Reads the peak resident size (VmHWM, in kB) from the process status, or returns -1 when the file
// cannot be read or the line is missing.
long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmHWM:" is six characters long, so mid(6) starts at the number.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

bool touch(const QByteArray& path)
{
    // Without O_TRUNC, an existing file is left as it is, so generating over an existing tree does
    // not fail.
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// FOLDERS folders (the root included) in two levels, FILES files spread evenly over them;
// one file in ten is a text file, one in seven has an upper-case extension.
int generate(const QString& root, int folderCount, int fileCount)
{
    // The root counts as the first folder.
    QStringList folders{root};
    // One group per 250 folders, with at least one: 1000 folders give group000 to group003.
    const int top = std::max(1, folderCount / 250);
    for (int i = 0; i < top && folders.size() < folderCount; ++i)
        folders << root + QStringLiteral("/group%1").arg(i, 3, 10, QLatin1Char('0'));
    // The remaining folders are dealt round-robin under the groups: talk00000 goes under group000,
    // talk00001 under group001, and so on.
    for (int i = 0; folders.size() < folderCount; ++i)
        folders << folders.at(1 + i % top) +
                       QStringLiteral("/talk%1").arg(i, 5, 10, QLatin1Char('0'));
    for (const QString& folder : std::as_const(folders)) {
        // Groups come before their talk folders in the list, so parents always exist first; EEXIST
        // is tolerated, so a rerun over the same tree works.
        if (::mkdir(QFile::encodeName(folder).constData(), 0755) != 0 && errno != EEXIST) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
            return 1;
        }
    }
    for (int i = 0; i < fileCount; ++i) {
        // Files are spread over every folder except the root, starting at index 1.
        const QString& folder = folders.at(1 + i % (folders.size() - 1));
        // The txt test comes first: i = 9 is txt, i = 0 is AMR, and i = 49 is txt even though it
        // is a multiple of 7.
        const char* extension = i % 10 == 9 ? "txt" : i % 7 == 0 ? "AMR" : "amr";
        const QString path = folder + QStringLiteral("/memo%1.").arg(i, 6, 10, QLatin1Char('0')) +
                             QLatin1String(extension);
        if (!touch(QFile::encodeName(path))) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

// Members are built in the order they are declared, so fakes must come first; settings, report and
// shell are built from its parts.
struct Window
{
    TestServices fakes;
    Settings settings{fakes.settings};
    ErrorReport report{fakes.messages};
    ShellRoutines shell{fakes.environment, fakes.random, fakes.desktop};
    PointerState pointer;
    FileListModel list;
    FileListView view;

    // A fixed size and a shown view let rows lay out as in the window; processing events here
    // keeps that first show out of the timings.
    Window()
    {
        list.addColumn(QStringLiteral("AMR File(s)"));
        view.setModel(&list);
        view.resize(520, 170);
        view.show();
        QApplication::processEvents();
    }

    // Lets the view lay out and paint what changed, as the window would after the command.
    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

// Each run builds a fresh Window, so the list starts empty and earlier runs do not slow it down.
int scan(const QString& root, int runs)
{
    std::vector<double> times;
    qsizetype added = 0;
    for (int run = 0; run < runs; ++run) {
        Window window;
        NativeDiskAccess disk;
        AddFolderCommand command(window.list, window.pointer, window.fakes.services,
                                 window.settings, window.report, disk);
        // The queued answers are taken by the command: "amr" for the extension box and root for
        // the folder picker.
        window.fakes.input.answers << QStringLiteral("amr");
        window.fakes.folderPicker.answers << root;
        QElapsedTimer timer;
        timer.start();
        command.PushButton_Click();
        // The command's own time is taken before settling, so the view's share is the total minus
        // this.
        const double commandMs = timer.nsecsElapsed() / 1e6;
        Window::settle();
        times.push_back(timer.nsecsElapsed() / 1e6);
        std::printf("scan_run_ms=%.1f\nscan_run_command_ms=%.1f\nscan_run_view_ms=%.1f\n",
                    times.back(), commandMs, times.back() - commandMs);
        // Only the last run's count is reported.
        added = window.list.count();
        // Any message box means the command did not run as a plain scan, so the bench stops with
        // 1.
        if (!window.fakes.messages.shown.isEmpty()) {
            std::fprintf(stderr, "unexpected box: %s\n",
                         qPrintable(window.fakes.messages.shown.first().text));
            return 1;
        }
    }
    // The two halves of the command on their own: the folder scan, and the walk over its result.
    {
        Window window;
        NativeDiskAccess disk;
        // The root gets a trailing slash; the scan fills this list in place, and its size is
        // printed below.
        QStringList folders{root + QLatin1Char('/')};
        QElapsedTimer timer;
        timer.start();
        FolderScan(disk, window.report).GetSubDirectories2016(folders, true);
        const double scanMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        NumberedSteps steps(window.report, ProcedurePaths::AddFolder);
        // Each batch of matching files found by the walk is appended to the list at once.
        FileWalk(disk).run(folders, QStringLiteral("*.amr"), steps,
                           [&window](const QStringList& files) { window.list.appendMany(files); });
        Window::settle();
        std::printf("scan_folders=%lld\nscan_folder_part_ms=%.1f\nscan_walk_part_ms=%.1f\n",
                    static_cast<long long>(folders.size()), scanMs, timer.nsecsElapsed() / 1e6);
    }
    // Sorted so the front is the best and the middle is the median; with 4 runs, the median is
    // index 2, the upper of the two middle values.
    std::sort(times.begin(), times.end());
    std::printf("scan_added=%lld\n", static_cast<long long>(added));
    std::printf("scan_best_ms=%.1f\n", times.front());
    std::printf("scan_median_ms=%.1f\n", times[times.size() / 2]);
    std::printf("scan_peak_rss_mb=%.1f\n", peakResidentKb() / 1024.0);
    return 0;
}

int list(int count)
{
    // Builds a program folder whose Samples folder holds four empty recordings, and points the
    // environment's programPath at it for "Load Sample/Example Files".
    QTemporaryDir program;
    const QString samplesFolder = program.path() + QStringLiteral("/Samples");
    QDir().mkpath(samplesFolder);
    for (const char* name : {"one.amr", "two.amr", "three.amr", "four.amr"})
        touch(QFile::encodeName(samplesFolder + QLatin1Char('/') + QLatin1String(name)));

    Window window;
    window.fakes.environment.programPath = program.path();
    AddFilesCommand addFiles(window.list, window.fakes.fileOpen, window.fakes.messages,
                             window.report);
    ListEditing editing(window.list, window.view, window.pointer, window.report);
    Samples samples(window.list, window.fakes.messages, window.fakes.desktop, window.settings,
                    window.shell, window.report);
    samples.record();

    // The answer is a folder followed by file names, each separated by a NUL character, as a
    // multi-file open answer arrives; the default count is 100000.
    QString answer = QStringLiteral("/home/someone/Recordings/2024");
    for (int i = 0; i < count; ++i)
        answer += QChar(0) + QStringLiteral("voice memo %1.amr").arg(i, 6, 10, QLatin1Char('0'));

    // Each time includes settling, so the view's repaint after the command is counted too.
    const auto timed = [](auto&& action) {
        QElapsedTimer timer;
        timer.start();
        action();
        Window::settle();
        return timer.nsecsElapsed() / 1e6;
    };
    window.fakes.fileOpen.answers << answer;
    const double addMs = timed([&] { addFiles.PushButton1_Click(); });
    const qsizetype listed = window.list.count();
    // Selecting the middle row makes Delete remove a single row from the middle of the list.
    window.view.selectRow(int(listed / 2));
    const double removeMs = timed([&] { editing.keyDown(Qt::Key_Delete); });
    const double loadMs = timed([&] { samples.PushButton5_Click(); });
    const qsizetype afterLoad = window.list.count();
    const double clearMs = timed([&] { editing.clearList(); });

    std::printf("list_added=%lld\n", static_cast<long long>(listed));
    std::printf("list_add_ms=%.1f\n", addMs);
    std::printf("list_delete_one_ms=%.1f\n", removeMs);
    std::printf("list_load_samples_ms=%.1f\n", loadMs);
    std::printf("list_after_load=%lld\n", static_cast<long long>(afterLoad));
    std::printf("list_clear_ms=%.1f\n", clearMs);
    std::printf("list_peak_rss_mb=%.1f\n", peakResidentKb() / 1024.0);
    // Exit 0 only when "Clear List" left the list empty.
    return window.list.count() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    // generate needs exactly three arguments; scan defaults to 3 runs (at least 1); list defaults
    // to 100000 files; anything else prints the usage and returns 2.
    if (mode == QLatin1String("generate") && args.size() == 5)
        return generate(args[2], args[3].toInt(), args[4].toInt());
    if (mode == QLatin1String("scan") && args.size() >= 3)
        return scan(args[2], std::max(1, args.value(3, QStringLiteral("3")).toInt()));
    if (mode == QLatin1String("list") && args.size() >= 2)
        return list(args.value(2, QStringLiteral("100000")).toInt());
    std::fprintf(stderr, "usage: %s generate DIR FOLDERS FILES | scan DIR [RUNS] | list [COUNT]\n",
                 argv[0]);
    return 2;
}
