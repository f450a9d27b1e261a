#pragma once

#include "DiskAccess.h"
#include "FileRoutines.h"
#include "PathRoutines.h"
#include "PlatformError.h"
#include <functional>
#include <QHash>
#include <QMap>

// A disk held in memory, for what a Linux disk cannot show: drive letters and network paths,
// system attributes, listings that fail with a chosen error. Paths are compared with their
// trailing separators removed, so "C:\Voice\" and "C:\Voice" name the same folder.
class FakeDisk : public DiskAccess
{
public:
    struct Folder
    {
        int attributes = FileSystem::Directory;
        QStringList subfolders;
        QStringList files;
        bool root = false;
        int listError = -1; // a PlatformError number to fail the subfolder listing with
        bool rootQuestionFails = false;
        bool systemFileSystem = false; // /proc, /sys, /dev and their like
    };

    explicit FakeDisk(QChar separator = QLatin1Char('\\')) : m_separator(separator) {}

    // Adds a folder and, on the way, its parents (as plain folders) with the links between them.
    Folder& folder(const QString& path)
    {
        const QString key = normal(path);
        if (!m_folders.contains(key)) {
            m_folders.insert(key, Folder());
            const qsizetype cut = key.lastIndexOf(m_separator);
            if (cut > 0 && !key.left(cut).endsWith(m_separator)) {
                Folder& parent = folder(key.left(cut));
                parent.subfolders << key.mid(cut + 1);
            }
        }
        return m_folders[key];
    }
    // Adds a file with its attribute value to its folder's listing.
    void file(const QString& path, int attributes = 32)
    {
        const QString key = normal(path);
        const qsizetype cut = key.lastIndexOf(m_separator);
        folder(key.left(cut)).files << key.mid(cut + 1);
        m_fileAttributes.insert(key, attributes);
    }

    int attributes(const QString& path) const override
    {
        const QString key = normal(path);
        if (m_folders.contains(key))
            return m_folders[key].attributes;
        if (m_fileAttributes.contains(key))
            return m_fileAttributes[key];
        throw PlatformError(QStringLiteral("Path not found"), PlatformError::PathNotFound);
    }
    bool isRootFolder(const QString& path) const override
    {
        const Folder& found = get(path);
        if (found.rootQuestionFails)
            throw PlatformError(QStringLiteral("Device unavailable"), 68);
        return found.root;
    }
    QStringList subfolderNames(const QString& folder) const override
    {
        listedFolders << folder;
        if (onListing)
            onListing(folder);
        const Folder& found = get(folder);
        if (found.listError >= 0)
            throw PlatformError(QStringLiteral("Listing failed"), found.listError);
        return found.subfolders;
    }
    std::optional<Identity> folderIdentity(const QString& path) const override
    {
        const QString key = normal(path);
        if (!m_folders.contains(key))
            return std::nullopt;
        return Identity{1, quint64(qHash(key))};
    }
    QStringList listFiles(const QString& folder, const QString& pattern) const override
    {
        filesListed << folder;
        if (failFileListing.contains(normal(folder)))
            throw PlatformError(QStringLiteral("Disk not ready"), 71);
        QStringList names;
        for (const QString& name : get(folder).files) {
            if (FileRoutines::matchesPattern(name, pattern))
                names << name;
        }
        return names;
    }
    bool hasSystemAttribute() const override { return true; }
    bool onSystemFileSystem(const QString& folder) const override
    {
        const auto found = m_folders.constFind(normal(folder));
        return found != m_folders.constEnd() && found->systemFileSystem;
    }

    mutable QStringList listedFolders;
    mutable QStringList filesListed;
    QStringList failFileListing;
    std::function<void(const QString&)> onListing;

private:
    QString normal(const QString& path) const
    {
        QString key =
            PathRoutines(m_separator == QLatin1Char('\\') ? PathStyle::Windows : PathStyle::Posix)
                .CollapseBackslashes(path);
        while (key.endsWith(m_separator) && key.size() > 1)
            key.chop(1);
        return key;
    }
    const Folder& get(const QString& path) const
    {
        const auto found = m_folders.constFind(normal(path));
        if (found == m_folders.constEnd())
            throw PlatformError(QStringLiteral("Path not found"), PlatformError::PathNotFound);
        return *found;
    }

    QChar m_separator;
    QMap<QString, Folder> m_folders;
    QHash<QString, int> m_fileAttributes;
};
