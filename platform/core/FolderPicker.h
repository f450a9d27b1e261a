#pragma once

#include <QString>

class FolderPicker
{
public:
    virtual ~FolderPicker() = default;
    // The chosen folder without a trailing separator (except a root), or empty on Cancel.
    virtual QString pick(const QString& prompt, const QString& startFolder) = 0;
};
