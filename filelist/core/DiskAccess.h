#pragma once

#include "FileSystem.h"
#include "PlatformError.h"
#include <optional>
#include <QString>
#include <QStringList>
#include <utility>

// How the folder scan and the file walk see the disk. The program uses the real file system;
// tests put folders in front of the scan that a Linux disk cannot hold (system attributes, drive
// letters, network paths).
class DiskAccess
{
public:
    // Stays the same along every path, links included, that reaches one folder.
    using Identity = std::pair<quint64, quint64>;

    virtual ~DiskAccess() = default;

    // A new scan begins: whatever an implementation kept from the last one is out of date.
    virtual void beginScan() const {}

    // The attribute value (FileSystem::Attribute bits). Throws PlatformError.
    virtual int attributes(const QString& path) const = 0;
    // Whether the folder is the root of its drive.
    virtual bool isRootFolder(const QString& path) const = 0;
    // The names of a folder's subfolders. Throws PlatformError (70, 76 or another failure).
    virtual QStringList subfolderNames(const QString& folder) const = 0;
    virtual std::optional<Identity> folderIdentity(const QString& path) const = 0;
    // The names of a folder's files that match a wildcard pattern (letter case ignored) and pass
    // the open test, in the order of the directory search (ListFolderFiles). Throws PlatformError.
    virtual QStringList listFiles(const QString& folder, const QString& pattern) const = 0;
    // Whether files can carry the system attribute at all; where they cannot, no file is "system
    // and nothing else", and nobody needs to read a file's attributes to find out.
    virtual bool hasSystemAttribute() const = 0;
    // Whether the folder lies on one of the system's virtual file systems (process and kernel
    // tables, device nodes): a scan neither enters nor returns it. Never throws; a folder that
    // cannot be looked at is no such folder.
    virtual bool onSystemFileSystem(const QString& folder) const = 0;

    // The attribute value of a folder; nothing when it cannot be read or names no folder.
    std::optional<int> folderAttributes(const QString& path) const
    {
        try {
            const int value = attributes(path);
            if (value & FileSystem::Directory)
                return value;
        } catch (const PlatformError&) {
        }
        return std::nullopt;
    }
    bool folderExists(const QString& path) const { return folderAttributes(path).has_value(); }
};
