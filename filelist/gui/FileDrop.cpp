/*
 * Turns a drag's URL list into local paths and adds each one to the file list. A path that is not
 * an existing folder goes on as a single entry. A folder is scanned into its subfolders and walked
 * with the pattern "*.*", its files appended in batches. Failures are logged per path rather than
 * reported, so one bad path does not stop the others.
 */
#include "FileDrop.h"

#include "FileListModel.h"
#include "FileWalk.h"
#include "FolderScan.h"
#include "NumberedSteps.h"
#include <QDir>
#include <QLoggingCategory>
#include <QMimeData>
#include <QUrl>

FileDrop::FileDrop(FileListModel& list, ErrorReport& report, const DiskAccess& disk,
                   PathRoutines paths)
    : m_list(list), m_report(report), m_disk(disk), m_paths(paths)
{}

QStringList FileDrop::droppedPaths(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasFormat(QStringLiteral("text/uri-list")))
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            continue;
        const QString path = QDir::toNativeSeparators(url.toLocalFile());
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

bool FileDrop::accepts(const QMimeData* data)
{
    return !droppedPaths(data).isEmpty();
}

void FileDrop::drop(const QMimeData* data) const
{
    dropPaths(droppedPaths(data));
}

void FileDrop::dropPaths(const QStringList& paths) const
{
    for (const QString& path : paths) {
        // A drop has no error report: what fails for one path is logged, and the next one goes on.
        try {
            // A path that does not exist also fails this test, so it is added as a file,
            // unchecked.
            if (!m_disk.folderExists(path)) {
                m_list.AddSourceFile(path);
                continue;
            }
            QStringList folders{path + m_paths.separator()};
            FolderScan(m_disk, m_report, m_paths).GetSubDirectories2016(folders, true);
            // The scan leaves out a folder that cannot be read; a dropped one is worth a line.
            if (folders.isEmpty()) {
                qWarning("Could not read the dropped folder %s", qPrintable(path));
                continue;
            }
            NumberedSteps steps = NumberedSteps::unreported(
                QStringLiteral("Adding the files of the dropped folder ") + path);
            FileWalk(m_disk, m_paths)
                .run(folders, FolderPattern, steps,
                     [this](const QStringList& files) { m_list.appendMany(files); });
        } catch (const std::exception& e) {
            qWarning("Could not add the dropped %s: %s", qPrintable(path), e.what());
        }
    }
}
