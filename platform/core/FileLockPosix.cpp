#include "FileLock.h"

#include "SafeFiles.h"
#include <cerrno>
#include <fcntl.h>
#include <QFile>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

FileLock::~FileLock()
{
    release();
}

FileLock::Outcome FileLock::take(const QString& path, bool mustBeNew, QString* reason)
{
    release();
    const QByteArray name = QFile::encodeName(path);
    // Close-on-exec: a converter that inherited it would keep a killed program's run alive.
    const int fd =
        ::open(name.constData(),
               O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (mustBeNew ? O_EXCL : 0), 0600);
    const auto fail = [&](int error) {
        if (reason)
            *reason = SafeFiles::reasonText(error);
        return Outcome::Failed;
    };
    if (fd < 0)
        return fail(errno);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return Outcome::HeldByLive;
        return fail(error);
    }
    // The one who cleared a dead run may have removed the file between the open and the lock:
    // a lock on a file no name leads to any more guards nothing.
    struct stat opened, named;
    if (::fstat(fd, &opened) != 0 || ::lstat(name.constData(), &named) != 0 ||
        opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
        ::close(fd);
        return fail(ENOENT);
    }
    m_handle = fd;
    return Outcome::Taken;
}

void FileLock::release()
{
    if (m_handle == invalid)
        return;
    ::close(int(m_handle));
    m_handle = invalid;
}
