#include "OutputPaths.h"

#include "SystemEnvironment.h"
#include <QDir>

QString OutputPaths::expandHome(const QString& folder)
{
    // The rest of the program works with the system's separator. On Windows either separator
    // may follow the "~", as PowerShell takes it.
    if (folder == QLatin1String("~"))
        return SystemEnvironment::tildeFolder();
    if (folder.startsWith(QLatin1String("~/")) ||
        folder.startsWith(QLatin1Char('~') + PathRoutines().separator())) {
        QString home = SystemEnvironment::tildeFolder();
        // A home that is the root keeps one separator before the rest.
        if (home.endsWith(PathRoutines().separator()))
            home.chop(1);
        return home + QDir::toNativeSeparators(folder.mid(1));
    }
    return folder;
}

QString OutputPaths::outputName(const QString& source, const PathRoutines& paths)
{
    return PathRoutines::StripExtension(paths.FileNameOf(source)) + QLatin1String(".mp3");
}

QString OutputPaths::outputPathIn(const QString& folder, const QString& source,
                                  const PathRoutines& paths)
{
    // Without a folder the joined path would name the root (or a network share): no path then.
    if (folder.trimmed().isEmpty())
        return QString();
    // The separator in between makes a trailing one in the folder optional; the doubled one
    // that then arises folds back to one.
    return paths.CollapseBackslashes(folder + paths.separator() + outputName(source, paths));
}

QString OutputPaths::outputPathBeside(const QString& source, const PathRoutines& paths)
{
    return outputPathIn(paths.FolderOf(source), source, paths);
}
