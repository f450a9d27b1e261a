#pragma once

#include <fcntl.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <sys/stat.h>
#include <unistd.h>

// Builds the files, folders, links and FIFOs that the file tests work on, and reads them back.
class FileFixture
{
public:
    explicit FileFixture(const QString& root) : m_root(root) {}
    // Removes the files with raw names, which the temporary folder's own clean-up cannot name.
    ~FileFixture()
    {
        for (const QByteArray& raw : std::as_const(m_rawNames))
            ::unlink(raw.constData());
    }
    FileFixture(const FileFixture&) = delete;
    FileFixture& operator=(const FileFixture&) = delete;

    QString path(const QString& relative) const { return m_root + QLatin1Char('/') + relative; }

    QString file(const QString& relative, const QByteArray& content = "content") const
    {
        const QString full = path(relative);
        QDir().mkpath(full.left(full.lastIndexOf(QLatin1Char('/'))));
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

    static QByteArray read(const QString& full)
    {
        QFile f(full);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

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

private:
    QString m_root;
    QList<QByteArray> m_rawNames;
};
