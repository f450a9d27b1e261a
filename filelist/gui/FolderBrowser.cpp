/*
 * Opens the picker and trims its answer: cut at the first NUL (the whole text when there is none),
 * then trailing separators dropped, so "C:\Music\" gives "C:\Music" while "D:\" and "/" stay.
 */
#include "FolderBrowser.h"

#include "FolderPicker.h"

FolderBrowser::FolderBrowser(FolderPicker& picker, PathRoutines paths)
    : m_picker(picker), m_paths(paths)
{}

QString FolderBrowser::BrowseForFolder(const QString& prompt, const QString& startFolder) const
{
    return cleanAnswer(m_picker.pick(prompt, startFolder));
}

QString FolderBrowser::cleanAnswer(const QString& answer) const
{
    const QChar separator = m_paths.separator();
    QString path = answer.left(answer.indexOf(QChar(0)));
    // The root keeps its separator: "/" here, "D:\" on Windows.
    const bool driveRoot = m_paths.style() == PathStyle::Windows && path.size() == 3 &&
                           path[1] == QLatin1Char(':') && path[2] == separator;
    if (driveRoot)
        return path;
    while (path.size() > 1 && path.endsWith(separator))
        path.chop(1);
    return path;
}
