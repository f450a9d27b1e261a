#pragma once

#include "PathRoutines.h"
#include <QString>

class FolderPicker;

// The browse-for-folder dialog, opened with the caller's start folder selected.
class FolderBrowser
{
public:
    explicit FolderBrowser(FolderPicker& picker, PathRoutines paths = PathRoutines());

    // The chosen folder without a trailing separator (a drive root keeps its own), or the empty
    // text when the user cancelled or the choice has no file-system path.
    QString BrowseForFolder(const QString& prompt, const QString& startFolder) const;

    // The dialog's answer in the form above: cut at the first NUL, trailing separators dropped.
    QString cleanAnswer(const QString& answer) const;

private:
    FolderPicker& m_picker;
    PathRoutines m_paths;
};
