#pragma once

#include <cerrno>
#include <cstring>
#include <QByteArray>
#include <QFile>
#include <QString>

#ifdef Q_OS_WIN
// Windows mounts no tmpfs over a folder, so a full disk or a folder that is read-only or forbids
// running programs cannot be made that way: a test that needs one skips there, and the rest
// only has to compile.
constexpr unsigned long MS_RDONLY = 1;
constexpr unsigned long MS_NOEXEC = 8;

class ScratchMount
{
public:
    ScratchMount(const QString&, const QByteArray&, unsigned long = 0) {}
    bool mounted() const { return false; }
    QString error() const
    {
        return QStringLiteral("POSIX tmpfs mounts have no Windows counterpart");
    }
    bool makeReadOnly() { return false; }
    qint64 bytesFree() const { return -1; }
};
#else
#include <sys/mount.h>
#include <sys/statvfs.h>

// A small tmpfs over a folder for as long as the object lives: a full disk, a read-only folder
// or one that forbids running programs, made real. Only root may mount; `error` says why not.
class ScratchMount
{
public:
    ScratchMount(const QString& folder, const QByteArray& options, unsigned long flags = 0)
        : m_folder(QFile::encodeName(folder))
    {
        if (::mount("tmpfs", m_folder.constData(), "tmpfs", flags, options.constData()) == 0)
            m_mounted = true;
        else
            m_error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~ScratchMount()
    {
        if (m_mounted)
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return m_mounted; }
    QString error() const { return m_error; }

    // The room left on the mounted file system for an ordinary user; -1 when it cannot be told.
    qint64 bytesFree() const
    {
        struct statvfs disk;
        if (::statvfs(m_folder.constData(), &disk) != 0)
            return -1;
        return qint64(disk.f_bavail) * qint64(disk.f_frsize);
    }

    // Makes the mounted file system read-only from now on (what was written stays readable).
    bool makeReadOnly()
    {
        return m_mounted && ::mount("tmpfs", m_folder.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                                    nullptr) == 0;
    }

private:
    QByteArray m_folder;
    bool m_mounted = false;
    QString m_error;
};
#endif

// Mounts or skips the test with the reason: where no tmpfs can be mounted (a container without
// the right), a test that needs one cannot run.
#define QUILLMERE_MOUNT_OR_SKIP(mount)                                                             \
    do {                                                                                           \
        if (!(mount).mounted())                                                                    \
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + (mount).error()));    \
    } while (false)
