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

void takeOwnerOf(QFile& file, const QString& target)
{
    struct stat wanted, now;
    if (::stat(QFile::encodeName(target).constData(), &wanted) != 0 ||
        ::fstat(file.handle(), &now) != 0 ||
        (now.st_uid == wanted.st_uid && now.st_gid == wanted.st_gid))
        return;
    if (::fchown(file.handle(), wanted.st_uid, wanted.st_gid) != 0) {
        [[maybe_unused]] const int groupOnly = ::fchown(file.handle(), uid_t(-1), wanted.st_gid);
    }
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

bool folderWritable(const QString& folder, QString* reason)
{
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0)
        return true;
    if (reason)
        *reason = reasonText(errno);
    return false;
}

} // namespace SafeFiles
