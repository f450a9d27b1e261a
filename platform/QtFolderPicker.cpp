/*
 * Lets the user pick a folder and returns it cleaned, in native separators, with no trailing
 * separator except on the root itself; empty when cancelled.
 */
#include "QtFolderPicker.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

QString QtFolderPicker::pick(const QString& prompt, const QString& startFolder)
{
    const QString chosen =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), prompt, startFolder);
    if (chosen.isEmpty())
        return QString();
    QString path = QDir::toNativeSeparators(QDir::cleanPath(chosen));
    const QString root = QDir::toNativeSeparators(QDir::rootPath());
    while (path.size() > root.size() && path.endsWith(QDir::separator()))
        path.chop(1);
    return path;
}
