#pragma once

#include "DiskAccess.h"
#include "PathRoutines.h"
#include <functional>
#include <QStringList>

class NumberedSteps;

// Lists the files of every folder of a scanned collection: the folder's own files in the order
// of the directory search, then the next folder's.
class FileWalk
{
public:
    // Takes one folder's files at a time.
    using Sink = std::function<void(const QStringList& files)>;

    FileWalk(const DiskAccess& disk, PathRoutines paths = PathRoutines());

    // Each entry is a folder path ending in the separator. Names starting with "~", files that
    // fail the open test and files whose attribute value is exactly "system" are left out; the
    // joined paths are cleaned. A failing step goes through `steps` (reported, or for a drop only
    // logged) and the walk goes on; handing a folder's files to `sink` is a step too.
    void run(const QStringList& folders, const QString& pattern, NumberedSteps& steps,
             const Sink& sink) const;
    // Every file found, in the walk's order.
    QStringList collect(const QStringList& folders, const QString& pattern,
                        NumberedSteps& steps) const;

private:
    const DiskAccess& m_disk;
    PathRoutines m_paths;
};
