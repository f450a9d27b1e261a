#include "NativeDiskAccess.h"

#include "FileRoutines.h"
#include <QDir>

QString NativeDiskAccess::key(const QString& folder)
{
    const QChar separator = QDir::separator();
    return folder.endsWith(separator) ? folder : folder + separator;
}

void NativeDiskAccess::beginScan() const
{
    m_files.clear();
    m_seen.clear();
    m_systemFileSystems.forget();
}

int NativeDiskAccess::attributes(const QString& path) const
{
    const auto known = m_seen.constFind(path);
    return known != m_seen.constEnd() ? known->attributes : FileSystem::attributes(path);
}

bool NativeDiskAccess::isRootFolder(const QString& path) const
{
    // "/" (however many separators it is written with) on Linux, a drive's root on Windows.
    return !path.isEmpty() && QDir(path).isRoot();
}

QStringList NativeDiskAccess::subfolderNames(const QString& folder) const
{
    FileSystem::FolderListing listing = FileSystem::listFolder(folder);
    m_files.insert(key(folder), std::move(listing.files));
    // Subfolders come in the order their files do; the file system's own order (hashed, or
    // newest first) would change with every copy of the tree, and with it the list's order and
    // the numbers that results of one name get.
    FileRoutines::sortLikeDirectorySearch(listing.folders);
    return listing.folders;
}

std::optional<DiskAccess::Identity> NativeDiskAccess::folderIdentity(const QString& path) const
{
    const auto info = FileSystem::folderInfo(path);
    if (!info)
        return std::nullopt;
    // The identity's first half is the folder's device: one answer serves the whole mount.
    m_seen.insert(path, {info->attributes, m_systemFileSystems.holds(path, info->identity.first)});
    return info->identity;
}

QStringList NativeDiskAccess::listFiles(const QString& folder, const QString& pattern) const
{
    // Each kept listing serves one walk only.
    const auto kept = m_files.find(key(folder));
    if (kept == m_files.end())
        return FileRoutines::ListFolderFiles(folder, pattern);
    const QStringList names = std::move(*kept);
    m_files.erase(kept);
    return FileRoutines::filterFolderFiles(folder, names, pattern);
}

bool NativeDiskAccess::onSystemFileSystem(const QString& folder) const
{
    const auto known = m_seen.constFind(folder);
    if (known != m_seen.constEnd())
        return known->systemFileSystem;
    const auto info = FileSystem::folderInfo(folder);
    return info && m_systemFileSystems.holds(folder, info->identity.first);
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
