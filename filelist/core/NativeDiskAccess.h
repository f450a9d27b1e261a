#pragma once

#include "DiskAccess.h"
#include "SystemFileSystems.h"
#include <QHash>

// The real file system, through the platform layer and the file routines.
//
// A scan reads every folder once: the files of a folder whose subfolders the scan listed are kept
// from that same reading for the walk that follows, and a subfolder's attributes from the look
// that told its identity. Folder trees of many thousands of folders cost twice as much otherwise.
// Whether a folder is on a virtual file system comes from that same look too: its device.
class NativeDiskAccess : public DiskAccess
{
public:
    void beginScan() const override;
    int attributes(const QString& path) const override;
    bool isRootFolder(const QString& path) const override;
    QStringList subfolderNames(const QString& folder) const override;
    std::optional<Identity> folderIdentity(const QString& path) const override;
    QStringList listFiles(const QString& folder, const QString& pattern) const override;
    bool hasSystemAttribute() const override;
    bool onSystemFileSystem(const QString& folder) const override;

private:
    // What the look at a folder told.
    struct Seen
    {
        int attributes = 0;
        bool systemFileSystem = false;
    };

    static QString key(const QString& folder);

    mutable QHash<QString, QStringList> m_files;
    mutable QHash<QString, Seen> m_seen;
    SystemFileSystems m_systemFileSystems;
};
