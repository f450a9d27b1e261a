#include "SafeFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace SafeFiles {

QString reasonText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString signalText(int signal)
{
    if (signal <= 0)
        return {};
    if (signal == SIGXFSZ)
        return reasonText(EFBIG);
    const char* description = ::strsignal(signal);
    return description ? QString::fromLocal8Bit(description)
                       : QStringLiteral("signal %1").arg(signal);
}

void ignoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

QString moveIntoPlace(const QString& from, const QString& to, bool mayReplace)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (mayReplace)
        return ::rename(source.constData(), target.constData()) == 0 ? QString()
                                                                     : reasonText(errno);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return {};
    if (errno != EINVAL && errno != ENOSYS)
        return reasonText(errno);
    // A file system without that kind of rename: a second name fails when the target exists.
    if (::link(source.constData(), target.constData()) != 0)
        return reasonText(errno);
    ::unlink(source.constData());
    return {};
}

QString syncToDisk(QFile& file)
{
    if (!file.flush())
        return file.errorString();
    return ::fsync(file.handle()) == 0 ? QString() : reasonText(errno);
}

SourceOpening openSource(QFile& file, const QString& path, QString& reason)
{
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; a device does not start
    // a wait of its own either.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        reason = reasonText(errno);
        return SourceOpening::Failed;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        reason = reasonText(errno);
        ::close(fd);
        return SourceOpening::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return SourceOpening::NotRegular;
    }
    // A plain file reads the same either way; the flag only matters for what it was not.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        reason = file.errorString();
        ::close(fd);
        return SourceOpening::Failed;
    }
    return SourceOpening::Opened;
}

QString createResultFile(QFile& file, const QString& older)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    struct stat old;
    // The link itself, not what it leads to: a link is replaced as a name, and its target's
    // rights are not the older MP3's.
    const bool replacing =
        ::lstat(QFile::encodeName(older).constData(), &old) == 0 && S_ISREG(old.st_mode);
    // Private until it has the older file's rights, which the umask must not narrow.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          replacing ? S_IRUSR | S_IWUSR : 0666);
    if (fd < 0)
        return reasonText(errno);
    if (replacing) {
        // The owner and group first: a change of owner may clear rights set before it.
        struct stat now;
        if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
            ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] const int groupOnly = ::fchown(fd, uid_t(-1), old.st_gid);
        }
        if (::fchmod(fd, old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) != 0) {
            const QString reason = reasonText(errno);
            ::close(fd);
            ::unlink(name.constData());
            return reason;
        }
    }
    if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        ::unlink(name.constData());
        return reason;
    }
    return {};
}

bool programsMayRun(const QString& folder)
{
    struct statvfs info;
    if (::statvfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return (info.f_flag & ST_NOEXEC) == 0;
}

bool othersMayReplaceIn(const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty())
        return false; // a missing folder is said as such when the run tries it
    for (QString path = real;; path = QFileInfo(path).path()) {
        struct stat st;
        if (::stat(QFile::encodeName(path).constData(), &st) != 0)
            return true;
        if (st.st_uid != ::geteuid() && st.st_uid != 0)
            return true;
        if ((st.st_mode & (S_IWGRP | S_IWOTH)) && !(st.st_mode & S_ISVTX))
            return true;
        if (path == QLatin1String("/"))
            return false;
    }
}

void endProgramsRunFrom(const QString& folder)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty())
        return;
    const QByteArray inside = QFile::encodeName(real) + '/';
    // The numbers /proc gives are those of the namespace that mounted it; in another one, a
    // number could name some other process here, which must never be ended.
    char self[32] = {};
    if (::readlink("/proc/self", self, sizeof self - 1) <= 0 ||
        QByteArray(self).toLongLong() != ::getpid())
        return;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber || pid == ::getpid())
            continue;
        char program[4096];
        const QByteArray link = "/proc/" + entry.toLatin1() + "/exe";
        const ssize_t length = ::readlink(link.constData(), program, sizeof program);
        // Another user's processes do not tell their program, except to root.
        if (length <= 0 || !QByteArray(program, int(length)).startsWith(inside))
            continue;
        ::kill(pid_t(pid), SIGKILL);
    }
}

bool ownedByCurrentUser(const QString& path)
{
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && st.st_uid == ::geteuid();
}

std::optional<std::pair<quint64, quint64>> fileIdentity(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return std::pair<quint64, quint64>(st.st_dev, st.st_ino);
}

std::optional<std::pair<quint64, quint64>> fileIdentity(const QFile& file)
{
    struct stat st;
    if (file.handle() < 0 || ::fstat(file.handle(), &st) != 0)
        return std::nullopt;
    return std::pair<quint64, quint64>(st.st_dev, st.st_ino);
}

bool folderWritable(const QString& folder, QString* reason)
{
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
        return true;
    if (reason)
        *reason = reasonText(errno);
    return false;
}

} // namespace SafeFiles
