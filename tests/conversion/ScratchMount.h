#pragma once

#include <cerrno>
#include <cstring>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/mount.h>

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

// Mounts or skips the test with the reason: where no tmpfs can be mounted (a container without
// the right), a test that needs one cannot run.
#define QUILLMERE_MOUNT_OR_SKIP(mount)                                                             \
    do {                                                                                           \
        if (!(mount).mounted())                                                                    \
            QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + (mount).error()));    \
    } while (false)
