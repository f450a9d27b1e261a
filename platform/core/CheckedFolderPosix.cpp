/*
 * Keeps a descriptor on a folder once it is checked to be no link, owned by the effective user and
 * not writable by group or others. Files are then created relative to that descriptor, so they
 * land in the checked folder whatever its path leads to later. open() first closes any folder held
 * before, and the destructor closes it too. writeProgram makes a new user-only runnable file and
 * removes it on any failure.
 */
#include "CheckedFolder.h"

#include "SafeFiles.h"
#include <cerrno>
#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

CheckedFolder::~CheckedFolder()
{
    close();
}

bool CheckedFolder::open(const QString& path, QString* reason)
{
    close();
    // Stores the reason when one is asked for and gives false, so each refusal is a single return.
    const auto refuse = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    // Not through a link: one put in the folder's place leads wherever its maker likes.
    const int descriptor = ::open(QFile::encodeName(path).constData(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        struct stat st;
        // O_NOFOLLOW fails on a link with ELOOP, or ENOTDIR on some systems; lstat tells a link
        // apart from other causes, so that it gets its own reason.
        if ((error == ELOOP || error == ENOTDIR) &&
            ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
            return refuse(QStringLiteral("a link stands in its place"));
        return refuse(SafeFiles::reasonText(error));
    }
    struct stat st;
    if (::fstat(descriptor, &st) != 0) {
        const int error = errno;
        ::close(descriptor);
        return refuse(SafeFiles::reasonText(error));
    }
    QString wrong;
    if (st.st_uid != ::geteuid())
        wrong = QStringLiteral("it belongs to another user");
    else if (st.st_mode & (S_IWGRP | S_IWOTH))
        wrong = QStringLiteral("other users may write in it");
    if (!wrong.isEmpty()) {
        ::close(descriptor);
        return refuse(wrong);
    }
    m_descriptor = descriptor;
    m_path = path;
    return true;
}

void CheckedFolder::close()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
    m_path.clear();
}

bool CheckedFolder::isOpen() const
{
    return m_descriptor >= 0;
}

int CheckedFolder::descriptor() const
{
    return m_descriptor;
}

QString CheckedFolder::writeProgram(const QString& name, const QByteArray& bytes) const
{
    if (m_descriptor < 0)
        return SafeFiles::reasonText(EBADF);
    const QByteArray fileName = QFile::encodeName(name);
    const int file = ::openat(m_descriptor, fileName.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRWXU);
    if (file < 0)
        return SafeFiles::reasonText(errno);
    int error = 0;
    // Short writes carry on from where they stopped and EINTR is retried; a zero-byte write counts
    // as EIO, so the loop cannot spin.
    for (qsizetype done = 0; done < bytes.size() && !error;) {
        const ssize_t written =
            ::write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (written > 0)
            done += written;
        else if (written == 0 || errno != EINTR)
            error = written == 0 ? EIO : errno;
    }
    // The rights asked for, whatever the user's umask took from them.
    if (!error && ::fchmod(file, S_IRWXU) != 0)
        error = errno;
    // A close error is kept only when nothing failed earlier, so the first error is the one
    // reported.
    if (::close(file) != 0 && !error)
        error = errno;
    if (!error)
        return {};
    ::unlinkat(m_descriptor, fileName.constData(), 0);
    return SafeFiles::reasonText(error);
}
