#include "FileRoutines.h"

#include "Events.h"
#include "FileSystem.h"
#include "PathRoutines.h"
#include "PlatformError.h"
#include <algorithm>
#include <filesystem>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <vector>

namespace FileRoutines {

namespace {

const PathRoutines& paths()
{
    static const PathRoutines native;
    return native;
}

QString withSeparator(const QString& folder)
{
    const QChar separator = paths().separator();
    return folder.endsWith(separator) ? folder : folder + separator;
}

} // namespace

bool FolderExists(const QString& path)
{
    try {
        return (FileSystem::attributes(path) & FileSystem::Directory) != 0;
    } catch (const PlatformError&) {
        return false;
    }
}

bool FileExists(const QString& path)
{
    return FileSystem::lastChangeReadable(path);
}

bool FileExistsOpen(const QString& path)
{
    return FileSystem::openWithoutAccess(path);
}

void WriteBytesIfAbsent(const QByteArray& bytes, const QString& path)
{
    letEventsRun();
    if (FileExists(path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        // The folder is there, so the file was refused.
        const bool folderThere = FolderExists(paths().FolderOf(path));
        throw PlatformError(file.errorString(), folderThere ? PlatformError::PermissionDenied
                                                            : PlatformError::PathNotFound);
    }
    QString failure = WriteAll(file, bytes.constData(), bytes.size());
    if (failure.isEmpty() && !file.flush())
        failure = file.errorString();
    if (!failure.isEmpty())
        throw PlatformError(failure);
}

QString WriteAll(QFile& file, const char* data, qint64 size)
{
    for (qint64 done = 0; done < size;) {
        const qint64 written = file.write(data + done, size - done);
        if (written <= 0)
            return file.errorString();
        done += written;
    }
    return {};
}

QString MakeFolders(const QString& folder, QStringList* made)
{
    if (QFileInfo(folder).isDir())
        return {};
    // The missing folders, from the top down, each made on its own so that the caller knows
    // which ones are its own to take away again.
    QStringList missing;
    for (QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
         !QFileInfo(path).isDir();) {
        missing.prepend(path);
        const QString up = QFileInfo(path).path();
        if (up == path)
            break;
        path = up;
    }
    std::error_code error;
    for (const QString& path : std::as_const(missing)) {
        if (std::filesystem::create_directory(FileSystem::nativePath(path), error) && made)
            *made << QDir::toNativeSeparators(path);
        if (error)
            break;
    }
    if (!error && QFileInfo(folder).isDir())
        return {};
    return error ? QString::fromLocal8Bit(error.message()) : QStringLiteral("it is no folder");
}

bool matchesPattern(const QString& name, const QString& pattern)
{
    // "*.amr;*.awb", as the classic file dialogs list several: any of them.
    if (pattern.contains(QLatin1Char(';'))) {
        const QStringList any = pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        return std::any_of(any.begin(), any.end(),
                           [&name](const QString& one) { return matchesPattern(name, one); });
    }
    if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
        return true;
    // "*.amr" and the like, the folder command's patterns: a plain ending, no expression needed.
    const QStringView ending = QStringView(pattern).mid(1);
    if (pattern.startsWith(QLatin1Char('*')) && !ending.contains(QLatin1Char('*')) &&
        !ending.contains(QLatin1Char('?')))
        return name.endsWith(ending, Qt::CaseInsensitive);
    static thread_local QString cachedPattern;
    static thread_local QRegularExpression cachedExpression;
    if (pattern != cachedPattern) {
        // Only "*" and "?" are wildcards here; everything else stands for itself.
        QString expression;
        for (const QChar c : pattern) {
            if (c == QLatin1Char('*'))
                expression += QLatin1String(".*");
            else if (c == QLatin1Char('?'))
                expression += QLatin1Char('.');
            else
                expression += QRegularExpression::escape(QString(c));
        }
        cachedPattern = pattern;
        cachedExpression = QRegularExpression(QRegularExpression::anchoredPattern(expression),
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::DotMatchesEverythingOption);
    }
    return cachedExpression.match(name).hasMatch();
}

// Each name is folded once; comparing folded keys is far cheaper than folding both names in
// every comparison of a large folder. Names that differ only in letter case (Linux keeps both)
// take their own order, so that the same folder gives the same order every time.
void sortLikeDirectorySearch(QStringList& names)
{
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(names.size());
    for (QString& name : names)
        keyed.emplace_back(name.toCaseFolded(), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[i].second);
}

QStringList ListFolderFiles(const QString& folder, const QString& pattern)
{
    return filterFolderFiles(folder, FileSystem::fileNames(withSeparator(folder)), pattern);
}

QStringList filterFolderFiles(const QString& folder, const QStringList& names,
                              const QString& pattern)
{
    const QString prefix = withSeparator(folder);
    // Every name came from the listing as a file or a link to one, so the open test of each comes
    // down to one question about the folder: a folder scan lists thousands of folders, and one
    // open per file would cost it more than the whole listing. Only a name the locale's encoding
    // could not read back (it holds a replacement character) needs the open test itself.
    if (!FileSystem::folderSearchable(prefix))
        return {};
    QStringList result;
    result.reserve(names.size());
    for (const QString& name : names) {
        if (!matchesPattern(name, pattern))
            continue;
        if (name.contains(QChar::ReplacementCharacter) && !FileExistsOpen(prefix + name))
            continue;
        result << name;
    }
    sortLikeDirectorySearch(result);
    return result;
}

} // namespace FileRoutines
