#include "NativeDiskAccess.h"

#include "FileRoutines.h"
#include <QDir>

int NativeDiskAccess::attributes(const QString& path) const
{
    return FileSystem::attributes(path);
}

bool NativeDiskAccess::isRootFolder(const QString& path) const
{
    // "/" (however many separators it is written with) on Linux, a drive's root on Windows.
    return !path.isEmpty() && QDir(path).isRoot();
}

QStringList NativeDiskAccess::subfolderNames(const QString& folder) const
{
    return FileSystem::folderNames(folder);
}

std::optional<DiskAccess::Identity> NativeDiskAccess::folderIdentity(const QString& path) const
{
    return FileSystem::folderIdentity(path);
}

QStringList NativeDiskAccess::listFiles(const QString& folder, const QString& pattern) const
{
    return FileRoutines::ListFolderFiles(folder, pattern);
}

bool NativeDiskAccess::hasSystemAttribute() const
{
#ifdef Q_OS_WIN
    return true;
#else
    // FileSystem::attributes never sets the system bit here: Linux has no such thing.
    return false;
#endif
}
