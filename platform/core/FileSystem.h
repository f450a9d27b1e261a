#pragma once

#include <filesystem>
#include <optional>
#include <QString>
#include <QStringList>

// The file-system calls the program needs, with Windows-style attribute values.
namespace FileSystem {

enum Attribute : int {
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    Directory = 16,
    ReparsePoint = 1024,
};

// The attribute value of a path (a symbolic link reports its target plus ReparsePoint).
// Throws PlatformError: PathNotFound, PermissionDenied, or a general failure.
int attributes(const QString& path);

// Opens the path without asking for any access right (never blocks on a FIFO or device) and
// closes it again: true for anything but a folder that exists and can be reached.
bool openWithoutAccess(const QString& path);

// True when the last-change time of the path can be read.
bool lastChangeReadable(const QString& path);

// The names of the regular files (and links to them) in a folder, in the platform's order.
// Throws PlatformError when the folder cannot be read.
QStringList fileNames(const QString& folder);

// Both kinds of a folder's entries from one reading of it. Throws PlatformError.
struct FolderListing
{
    QStringList files;
    QStringList folders;
};
FolderListing listFolder(const QString& folder);

// True when the items inside the folder can be reached by name (it may be searched): whatever a
// listing of it names as a file then passes the open test.
bool folderSearchable(const QString& folder);

// A folder's identity (the same along every path, links included, that reaches it) and its
// attribute value, from one look at it; nothing for anything that is no folder.
struct FolderInfo
{
    std::pair<quint64, quint64> identity;
    int attributes = 0;
};
std::optional<FolderInfo> folderInfo(const QString& path);

// The path as the operating system spells it.
std::filesystem::path nativePath(const QString& path);

// True when both paths lead to the same file (through links, or a folder named another way).
bool sameFile(const QString& a, const QString& b);

bool removeFile(const QString& path);
bool makeWritable(const QString& path);

// Removes a file that may be read-only: Windows deletes no read-only file until it is made
// writable. Only for a path known to be a file, since a folder would lose its read-only mark.
inline bool removeFileEvenReadOnly(const QString& path)
{
    return removeFile(path) || (makeWritable(path) && removeFile(path));
}

} // namespace FileSystem
