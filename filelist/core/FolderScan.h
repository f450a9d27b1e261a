#pragma once

#include "DiskAccess.h"
#include "PathRoutines.h"
#include <chrono>
#include <QStringList>
#include <set>

class ErrorReport;
class EventPacer;
class NumberedSteps;

// Widens a collection of folders by all their subfolders, level by level, leaving out hidden
// system folders, the system's virtual file systems, folders that cannot be read and names the
// program will not handle. It keeps the window responsive while it works and reports its own
// failures.
class FolderScan
{
public:
#ifdef Q_OS_WIN
    static constexpr qsizetype PathLimit = 260;
#else
    static constexpr qsizetype PathLimit = 4096;
#endif

    // How long the window may wait for its events at most while the scan runs. A scan lets them
    // run before each folder it looks at, before each subfolder and before each folder it
    // returns; on a tree of thousands of folders, doing so every time would cost more than a
    // sixth of the scan for turns of the event loop with nothing to do.
    static constexpr std::chrono::milliseconds EventInterval{5};

    FolderScan(const DiskAccess& disk, ErrorReport& report, PathRoutines paths = PathRoutines(),
               std::chrono::nanoseconds eventInterval = EventInterval);

    // Every entry of `folders` is a folder path ending in the separator; the subfolders found are
    // appended in the same form: the seeds' children (grouped by parent), then the next level...
    // A seed that cannot be listed (permission denied, gone) or lies on a virtual file system is
    // removed from the collection.
    void GetSubDirectories2016(QStringList& folders, bool wholeDepth) const;

    // For the command line, which names whatever it leaves out: subfolders whose names hold
    // control characters or "?" are entered too, as long as their names are text. The window
    // leaves them out.
    void enterEveryTextName()
    {
        m_everyTextName = true;
    }

    // True when the name holds a control character, a code from 127 to 159, "?" or the
    // replacement character that stands for bytes the locale's encoding cannot read.
    static bool HasUnsafeCharacters(const QString& name);

private:
    using Known = std::set<DiskAccess::Identity>;

    // What one call works with; a click during the scan may start another one.
    struct Pass
    {
        NumberedSteps& steps;
        EventPacer& events;
        Known known;
    };

    QStringList enterLevel(QStringList& level, Pass& pass) const;
    bool listSubfolders(const QString& folder, QStringList& found, Pass& pass) const;
    bool mayEnter(const QString& folder, int attributes) const;

    const DiskAccess& m_disk;
    ErrorReport& m_report;
    PathRoutines m_paths;
    std::chrono::nanoseconds m_eventInterval;
    bool m_everyTextName = false;
};
