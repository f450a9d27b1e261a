#pragma once

#include "DiskAccess.h"

// The real file system, through the platform layer and the file routines.
class NativeDiskAccess : public DiskAccess
{
public:
    int attributes(const QString& path) const override;
    bool isRootFolder(const QString& path) const override;
    QStringList subfolderNames(const QString& folder) const override;
    std::optional<Identity> folderIdentity(const QString& path) const override;
    QStringList listFiles(const QString& folder, const QString& pattern) const override;
    bool hasSystemAttribute() const override;
};
