#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// File routines over native paths.
namespace FileRoutines {

// True when the path's attributes can be read and name a folder; a trailing separator is fine.
bool FolderExists(const QString& path);
// True when the last-change time of the path can be read.
bool FileExists(const QString& path);
// True for an existing item other than a folder that can be reached; never blocks.
bool FileExistsOpen(const QString& path);
// Writes the bytes to a new file; an existing file is left as it is. Throws on failure.
void WriteBytesIfAbsent(const QByteArray& bytes, const QString& path);
// Writes all of `data` to an open file. A write that fills the disk ends short without a
// reason, so the rest is tried again until the system gives its reason ("No space left on
// device"), which is returned; empty when all was written.
QString WriteAll(QFile& file, const char* data, qint64 size);
// Makes a folder with every missing folder above it; empty when it stands as a folder then,
// else the system's reason (or that a file of that name is in the way). `made`, when given,
// gets the folders that this call made, from the top down.
QString MakeFolders(const QString& folder, QStringList* made = nullptr);
// The names of the files in a folder matching a wildcard pattern (case ignored), hidden files
// included, folders and anything that cannot be reached left out. Throws when the folder cannot
// be read.
QStringList ListFolderFiles(const QString& folder, const QString& pattern);
// Names in the order a directory search on the classic platform gives them: alphabetical,
// letter case ignored, whatever order the file system keeps them in.
void sortLikeDirectorySearch(QStringList& names);
// ListFolderFiles over names the caller has just read from the folder's listing.
QStringList filterFolderFiles(const QString& folder, const QStringList& names,
                              const QString& pattern);
// Whether a name matches a classic wildcard pattern ("*.*" also matches names without a dot), or
// any of several separated by semicolons ("*.amr;*.awb").
bool matchesPattern(const QString& name, const QString& pattern);

} // namespace FileRoutines
