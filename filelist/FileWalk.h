#pragma once

#include "DiskAccess.h"
#include "PathRoutines.h"
#include <QStringList>

class FileListModel;
class NumberedSteps;

// Lists the files of every folder of a scanned collection into the file list: the folder's own
// files in the order of the directory search, then the next folder's.
class FileWalk
{
public:
    FileWalk(FileListModel& list, const DiskAccess& disk, PathRoutines paths = PathRoutines());

    // Each entry is a folder path ending in the separator. Names starting with "~", files that
    // fail the open test and files whose attribute value is exactly "system" are left out; the
    // joined paths are cleaned. A failing step goes through `steps` (reported, or for a drop only
    // logged) and the walk goes on.
    void run(const QStringList& folders, const QString& pattern, NumberedSteps& steps) const;

private:
    FileListModel& m_list;
    const DiskAccess& m_disk;
    PathRoutines m_paths;
};
