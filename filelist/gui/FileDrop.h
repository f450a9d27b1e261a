#pragma once

#include "DiskAccess.h"
#include "PathRoutines.h"
#include <QStringList>

class ErrorReport;
class FileListModel;
class QMimeData;

// Files and folders dropped on the list: a file is added as given, a folder with every file of
// its tree, whatever the extension.
class FileDrop
{
public:
    static inline const QString FolderPattern = QStringLiteral("*.*");

    FileDrop(FileListModel& list, ErrorReport& report, const DiskAccess& disk,
             PathRoutines paths = PathRoutines());

    // The local files and folders a drag offers (text/uri-list), in the source's order.
    static QStringList droppedPaths(const QMimeData* data);
    // A drag is welcome only when it carries local files or folders.
    static bool accepts(const QMimeData* data);

    void drop(const QMimeData* data) const;
    void dropPaths(const QStringList& paths) const;

private:
    FileListModel& m_list;
    ErrorReport& m_report;
    const DiskAccess& m_disk;
    PathRoutines m_paths;
};
