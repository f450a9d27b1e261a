#pragma once

#include <filesystem>
#include <optional>
#include <QList>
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

// What an entry that is neither a file nor a folder (after following links) is, or why an entry
// below a folder cannot be reached by its path.
enum class EntryKind {
    NamedPipe,
    Device,
    Socket,
    DanglingLink, // a link that leads nowhere, or round in a circle
    Unreachable,  // whatever it is cannot be looked at
    NameNotText,  // a file below a folder whose name is not valid text
    PathTooLong,  // a file whose path is longer than the system takes
};
struct OtherEntry
{
    QString name; // below a subfolder: the way down from the folder listed
    EntryKind kind = EntryKind::Unreachable;
    bool throughLink = false; // a link to a pipe, device or socket
};

// Both kinds of a folder's entries from one reading of it, and what else it holds. Throws
// PlatformError.
struct FolderListing
{
    QStringList files;
    QStringList folders;
    QList<OtherEntry> others;
};
FolderListing listFolder(const QString& folder);

// What lies below the folder's subfolders that no path reaches: the files and other entries
// below a subfolder whose name is not valid text, or whose path is longer than the system takes,
// found through the open folders instead of by path. Their folders are not in the list. Never
// throws; what cannot be read is passed over.
QList<OtherEntry> entriesBeyondPaths(const QString& folder);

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
