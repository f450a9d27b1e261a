#include "FileSystem.h"

#include "PlatformError.h"
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

[[noreturn]] void throwErrno(int error)
{
    const QString description = QString::fromLocal8Bit(std::strerror(error));
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        throw PlatformError(description, PlatformError::PathNotFound);
    case EACCES:
    case EPERM:
        throw PlatformError(description, PlatformError::PermissionDenied);
    default:
        throw PlatformError(description);
    }
}

QString baseName(const QString& path)
{
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('/')) + 1);
}

// Reads a folder once and hands each entry's name and kind (after following links) to `take`.
template <typename Take> void readFolder(const QString& folder, Take take)
{
    const QByteArray name = encoded(folder);
    DIR* dir = ::opendir(name.isEmpty() ? "." : name.constData());
    if (!dir)
        throwErrno(errno);
    const int fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        unsigned char type = entry->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st;
            if (::fstatat(fd, entry->d_name, &st, 0) != 0)
                continue;
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        take(type, entry->d_name);
    }
    ::closedir(dir);
}

// Lists a folder's entries whose kind passes `wanted`.
template <typename Wanted> QStringList entries(const QString& folder, Wanted wanted)
{
    QStringList result;
    readFolder(folder, [&](unsigned char type, const char* name) {
        if (wanted(type))
            result << QFile::decodeName(name);
    });
    return result;
}

int attributeValue(const QString& path, const struct stat& linkStat, const struct stat& st)
{
    int value = S_ISLNK(linkStat.st_mode) ? FileSystem::ReparsePoint : 0;
    if (S_ISDIR(st.st_mode))
        value |= FileSystem::Directory;
    if (!(st.st_mode & S_IWUSR))
        value |= FileSystem::ReadOnly;
    const QString base = baseName(path);
    if (base.startsWith(QLatin1Char('.')) && base != QLatin1String(".") &&
        base != QLatin1String(".."))
        value |= FileSystem::Hidden;
    return value;
}

} // namespace

namespace FileSystem {

int attributes(const QString& path)
{
    const QByteArray name = encoded(path);
    struct stat linkStat;
    if (name.isEmpty() || ::lstat(name.constData(), &linkStat) != 0)
        throwErrno(name.isEmpty() ? ENOENT : errno);
    struct stat st = linkStat;
    if (S_ISLNK(linkStat.st_mode) && ::stat(name.constData(), &st) != 0)
        st = linkStat;
    return attributeValue(path, linkStat, st);
}

bool openWithoutAccess(const QString& path)
{
    const QByteArray name = encoded(path);
    if (name.isEmpty())
        return false;
    const int fd = ::open(name.constData(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    const bool ok = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return ok;
}

bool lastChangeReadable(const QString& path)
{
    const QByteArray name = encoded(path);
    struct stat st;
    return !name.isEmpty() && ::stat(name.constData(), &st) == 0;
}

QStringList fileNames(const QString& folder)
{
    return entries(folder, [](unsigned char type) { return type == DT_REG; });
}

bool folderSearchable(const QString& folder)
{
    // Looking up "." inside the folder takes the same search right as reaching any name in it.
    QByteArray name = encoded(folder);
    if (name.isEmpty())
        return false;
    if (!name.endsWith('/'))
        name += '/';
    name += '.';
    struct stat st;
    return ::stat(name.constData(), &st) == 0;
}

FolderListing listFolder(const QString& folder)
{
    FolderListing listing;
    readFolder(folder, [&](unsigned char type, const char* name) {
        if (type == DT_REG)
            listing.files << QFile::decodeName(name);
        else if (type == DT_DIR)
            listing.folders << QFile::decodeName(name);
    });
    return listing;
}

std::optional<FolderInfo> folderInfo(const QString& path)
{
    const QByteArray name = encoded(path);
    struct stat linkStat;
    if (name.isEmpty() || ::lstat(name.constData(), &linkStat) != 0)
        return std::nullopt;
    struct stat st = linkStat;
    if (S_ISLNK(linkStat.st_mode) && ::stat(name.constData(), &st) != 0)
        return std::nullopt;
    if (!S_ISDIR(st.st_mode))
        return std::nullopt;
    return FolderInfo{{quint64(st.st_dev), quint64(st.st_ino)}, attributeValue(path, linkStat, st)};
}

std::filesystem::path nativePath(const QString& path)
{
    return std::filesystem::path(encoded(path).toStdString());
}

bool sameFile(const QString& a, const QString& b)
{
    std::error_code error;
    return std::filesystem::equivalent(nativePath(a), nativePath(b), error) && !error;
}

bool removeFile(const QString& path)
{
    const QByteArray name = encoded(path);
    struct stat st;
    if (name.isEmpty() || ::lstat(name.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return ::unlink(name.constData()) == 0;
}

bool makeWritable(const QString& path)
{
    const QByteArray name = encoded(path);
    struct stat st;
    if (name.isEmpty() || ::stat(name.constData(), &st) != 0)
        return false;
    return ::chmod(name.constData(), st.st_mode | S_IWUSR) == 0;
}

} // namespace FileSystem
