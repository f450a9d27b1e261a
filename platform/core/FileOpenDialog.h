#pragma once

#include <QString>

struct FileOpenRequest
{
    QString title;
    QString filter; // classic "Description|pattern|" form
    bool multiSelect = true;
};

// The file-open dialog, answering in its classic form: one full path, or the folder followed by
// NUL-separated names. An empty answer means the user cancelled. A selection that does not fit the
// answer buffer throws PlatformError::BufferTooSmall.
class FileOpenDialog
{
public:
    virtual ~FileOpenDialog() = default;
    virtual QString open(const FileOpenRequest& request) = 0;
};
