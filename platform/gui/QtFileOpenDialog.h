#pragma once

#include "FileOpenDialog.h"
#include <QStringList>

class QtFileOpenDialog : public FileOpenDialog
{
public:
    // Room for the whole answer, in characters: thousands of ordinary paths fit.
    static constexpr qsizetype BufferCapacity = 1 << 20;

    QString open(const FileOpenRequest& request) override;

    // The classic answer for a selection; throws BufferTooSmall when it does not fit.
    static QString classicAnswer(const QStringList& selectedPaths, qsizetype capacity);
};
