#pragma once

#include <cstdio>
#include <fcntl.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <sys/stat.h>
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

// Builds the files, folders, links and FIFOs that the file tests work on, and reads them back.
// Paths come in the system's own spelling, as the program gets them from dialogs and drops.
class FileFixture
{
public:
#ifdef Q_OS_WIN
    // FIFOs, symbolic links an ordinary user may make, and names that are bytes rather than
    // text are POSIX's; a Windows name is UTF-16 and its links need a privilege.
    static constexpr bool HasPosixSpecials = false;
#else
    static constexpr bool HasPosixSpecials = true;
#endif

    explicit FileFixture(const QString& root) : m_root(root) {}
    // Removes the files with raw names, which the temporary folder's own clean-up cannot name.
    ~FileFixture()
    {
        for (const QByteArray& raw : std::as_const(m_rawNames))
            ::remove(raw.constData());
    }
    FileFixture(const FileFixture&) = delete;
    FileFixture& operator=(const FileFixture&) = delete;

    QString path(const QString& relative) const
    {
        return QDir::toNativeSeparators(m_root + QLatin1Char('/') + relative);
    }

    QString file(const QString& relative, const QByteArray& content = "content") const
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(full));
        return full;
    }

    QString folder(const QString& relative) const
    {
        const QString full = path(relative);
        if (!QDir().mkpath(full))
            qFatal("cannot make %s", qPrintable(full));
        return full;
    }

#ifndef Q_OS_WIN
    QString fifo(const QString& relative) const
    {
        const QString full = path(relative);
        if (::mkfifo(QFile::encodeName(full).constData(), 0666) != 0)
            qFatal("cannot make the FIFO %s", qPrintable(full));
        return full;
    }

    QString link(const QString& relative, const QString& target) const
    {
        const QString full = path(relative);
        if (::symlink(QFile::encodeName(target).constData(), QFile::encodeName(full).constData()) !=
            0)
            qFatal("cannot make the link %s", qPrintable(full));
        return full;
    }

    // A file whose name holds bytes that are not valid UTF-8; answers the name as the program's
    // listing decodes it (with replacement characters).
    QString fileWithRawName(const QByteArray& rawName)
    {
        const QByteArray full = QFile::encodeName(m_root) + '/' + rawName;
        m_rawNames << full;
        const int fd = ::open(full.constData(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, "amr", 3) != 3)
            qFatal("cannot make a file with a raw name");
        ::close(fd);
        return path(QFile::decodeName(rawName));
    }
#endif

    static QByteArray read(const QString& full)
    {
        QFile f(full);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

    // Hides a file the system's way: a POSIX name that starts with a dot is hidden already.
    static bool hide([[maybe_unused]] const QString& full)
    {
#ifdef Q_OS_WIN
        return ::SetFileAttributesW(reinterpret_cast<const wchar_t*>(full.utf16()),
                                    FILE_ATTRIBUTE_HIDDEN);
#else
        return true;
#endif
    }

#ifdef Q_OS_WIN
    // Of a mode, Windows keeps only whether the owner may write: the read-only attribute.
    static bool setMode(const QString& full, int mode)
    {
        return ::_wchmod(reinterpret_cast<const wchar_t*>(full.utf16()),
                         (mode & 0200) ? (_S_IREAD | _S_IWRITE) : _S_IREAD) == 0;
    }
#else
    static bool setMode(const QString& full, mode_t mode)
    {
        return ::chmod(QFile::encodeName(full).constData(), mode) == 0;
    }

    static mode_t mode(const QString& full)
    {
        struct stat st;
        return ::stat(QFile::encodeName(full).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    static bool isFifo(const QString& full)
    {
        struct stat st;
        return ::lstat(QFile::encodeName(full).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }
#endif

private:
    QString m_root;
    QList<QByteArray> m_rawNames;
};
