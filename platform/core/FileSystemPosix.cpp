#include "FileSystem.h"

#include "PlatformError.h"
#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <QFile>
#include <set>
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

unsigned char typeOfMode(mode_t mode)
{
    return S_ISREG(mode)    ? DT_REG
           : S_ISDIR(mode)  ? DT_DIR
           : S_ISFIFO(mode) ? DT_FIFO
           : S_ISCHR(mode)  ? DT_CHR
           : S_ISBLK(mode)  ? DT_BLK
           : S_ISSOCK(mode) ? DT_SOCK
                            : DT_UNKNOWN;
}

// An entry's kind after following links, as a DT_ value: DT_LNK for a link that leads nowhere,
// DT_UNKNOWN for what cannot be looked at. `link` tells whether a link led there.
unsigned char typeOf(int folder, const dirent* entry, bool& link)
{
    const unsigned char type = entry->d_type;
    link = type == DT_LNK;
    if (type != DT_LNK && type != DT_UNKNOWN)
        return type;
    struct stat st;
    if (type == DT_UNKNOWN) {
        if (::fstatat(folder, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return DT_UNKNOWN;
        link = S_ISLNK(st.st_mode);
        if (!link)
            return typeOfMode(st.st_mode);
    }
    if (::fstatat(folder, entry->d_name, &st, 0) == 0)
        return typeOfMode(st.st_mode);
    return errno == ENOENT || errno == ELOOP ? DT_LNK : DT_UNKNOWN;
}

bool dotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// Hands each entry of the open folder `fd` ("." and ".." too), with its kind after following
// links, to `take(fd, name, type, link)`; closes the folder. Nothing when it cannot be read.
template <typename Take> void readOpenFolder(int fd, Take take)
{
    DIR* dir = fd < 0 ? nullptr : ::fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        bool link = false;
        const unsigned char type = typeOf(fd, entry, link);
        take(fd, entry->d_name, type, link);
    }
    ::closedir(dir);
}

// Opens the folder `name` below the open folder `parent` (AT_FDCWD: by its path) for reading.
int openFolderAt(int parent, const char* name)
{
    return ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
}

// Reads a folder once and hands each entry's name and kind (after following links) to `take`.
template <typename Take> void readFolder(const QString& folder, Take take)
{
    const QByteArray name = encoded(folder);
    const int fd = openFolderAt(AT_FDCWD, name.isEmpty() ? "." : name.constData());
    if (fd < 0)
        throwErrno(errno);
    readOpenFolder(fd, [&](int, const char* entry, unsigned char type, bool link) {
        take(type, entry, link);
    });
}

// What an entry that is neither file nor folder is.
FileSystem::EntryKind otherKind(unsigned char type)
{
    using FileSystem::EntryKind;
    switch (type) {
    case DT_FIFO:
        return EntryKind::NamedPipe;
    case DT_CHR:
    case DT_BLK:
        return EntryKind::Device;
    case DT_SOCK:
        return EntryKind::Socket;
    case DT_LNK:
        return EntryKind::DanglingLink;
    default:
        return EntryKind::Unreachable;
    }
}

// Whether the name's bytes come back the same from its decoded spelling: only then can the
// program hand the path on by name.
bool nameIsText(const char* name)
{
    const QByteArray bytes(name);
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

// Whether a folder of a path `length` bytes long can be entered by its path: the path with "/."
// after it and the terminating zero must fit.
bool fitsPathLimit(qsizetype length)
{
    return length + 3 <= PATH_MAX;
}

struct BeyondWalk
{
    FileSystem::EntryKind why;
    std::set<std::pair<dev_t, ino_t>> seen; // a link back up must not make the walk go round
    QList<FileSystem::OtherEntry>& found;
};

// Walks the subfolder `name` of the open folder `parent` through open folders only, adding its
// entries below `shown` to what was found.
void walkBeyond(int parent, const char* name, const QString& shown, BeyondWalk& walk, int depth)
{
    // Deeper than any tree a person keeps; each level holds one open folder.
    constexpr int deepest = 200;
    const int fd = openFolderAt(parent, name);
    struct stat st;
    if (fd >= 0 && (depth > deepest || ::fstat(fd, &st) != 0 ||
                    !walk.seen.insert({st.st_dev, st.st_ino}).second)) {
        ::close(fd);
        return;
    }
    readOpenFolder(fd, [&](int folder, const char* entry, unsigned char type, bool link) {
        if (dotOrDotDot(entry))
            return;
        const QString path = shown + QLatin1Char('/') + QFile::decodeName(entry);
        if (type == DT_DIR)
            walkBeyond(folder, entry, path, walk, depth + 1);
        else if (type == DT_REG)
            walk.found << FileSystem::OtherEntry{path, walk.why, false};
        else
            walk.found << FileSystem::OtherEntry{path, otherKind(type), link};
    });
}

// Lists a folder's entries whose kind passes `wanted`.
template <typename Wanted> QStringList entries(const QString& folder, Wanted wanted)
{
    QStringList result;
    readFolder(folder, [&](unsigned char type, const char* name, bool) {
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
    readFolder(folder, [&](unsigned char type, const char* name, bool link) {
        if (type == DT_REG)
            listing.files << QFile::decodeName(name);
        else if (type == DT_DIR)
            listing.folders << QFile::decodeName(name);
        else if (!dotOrDotDot(name))
            listing.others << OtherEntry{QFile::decodeName(name), otherKind(type),
                                         link && type != DT_LNK};
    });
    return listing;
}

QList<OtherEntry> entriesBeyondPaths(const QString& folder)
{
    QList<OtherEntry> found;
    QByteArray path = encoded(folder);
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    const int fd = openFolderAt(AT_FDCWD, path.isEmpty() ? "." : path.constData());
    readOpenFolder(fd, [&](int parent, const char* entry, unsigned char type, bool) {
        if (dotOrDotDot(entry) || type != DT_DIR)
            return;
        const bool text = nameIsText(entry);
        if (text && fitsPathLimit(path.size() + 1 + qsizetype(std::strlen(entry))))
            return;
        BeyondWalk walk{text ? EntryKind::PathTooLong : EntryKind::NameNotText, {}, found};
        walkBeyond(parent, entry, QFile::decodeName(entry), walk, 0);
    });
    return found;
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
