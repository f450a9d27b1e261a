#pragma once

#include "FileOpenDialog.h"
#include "PlatformError.h"
#include <QList>
#include <QStringList>

// Answers in the dialog's classic form from a script; `overflow` answers like a selection that
// does not fit the buffer.
class FakeFileOpenDialog : public FileOpenDialog
{
public:
    QString open(const FileOpenRequest& request) override
    {
        requests << request;
        if (overflow)
            throw PlatformError(QStringLiteral("Buffer too small"), PlatformError::BufferTooSmall);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }

    QList<FileOpenRequest> requests;
    QStringList answers;
    bool overflow = false;
};
