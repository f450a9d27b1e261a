#pragma once

#include "PathRoutines.h"
#include <QString>

// Where a result goes: the source's name with ".mp3", in a chosen folder or beside the source.
// The window and the command line form every result path here.
class OutputPaths
{
public:
    // A leading "~" standing for the home folder.
    static QString expandHome(const QString& folder);
    // The source's name without its extension, and ".mp3".
    static QString outputName(const QString& source, const PathRoutines& paths = PathRoutines());
    // The result's path in `folder` (beside the source when `folder` is the source's own);
    // empty when there is no folder to put it in.
    static QString outputPathIn(const QString& folder, const QString& source,
                                const PathRoutines& paths = PathRoutines());
    static QString outputPathBeside(const QString& source,
                                    const PathRoutines& paths = PathRoutines());
};
