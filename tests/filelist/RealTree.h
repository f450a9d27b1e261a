#pragma once

#include "FileSystem.h"
#include <filesystem>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <sys/stat.h>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>
#endif

// A folder tree on the real disk, in a temporary folder that goes when the test ends. Names are
// given relative to the tree's root with "/"; raw names may hold bytes that are no valid UTF-8.
class RealTree
{
public:
    RealTree() { QDir().mkpath(root()); }
    // Names that are no valid UTF-8 cannot be removed through Qt's own names.
    ~RealTree()
    {
#ifndef Q_OS_WIN
        ::nftw(
            QFile::encodeName(m_dir.path()).constData(),
            [](const char* path, const struct stat*, int type, FTW*) {
                if (type == FTW_DP)
                    ::chmod(path, 0700);
                ::remove(path);
                return 0;
            },
            16, FTW_DEPTH | FTW_PHYS);
#endif
    }

    bool isValid() const
    {
        return m_dir.isValid();
    }
    QString root() const
    {
        return m_dir.path() + QStringLiteral("/tree");
    }
    QString path(const QString& relative) const
    {
        return root() + QLatin1Char('/') + relative;
    }
    QByteArray rawPath(const QByteArray& relative) const
    {
        return QFile::encodeName(root()) + '/' + relative;
    }

    QString folder(const QString& relative) const
    {
        QDir().mkpath(path(relative));
        return path(relative);
    }
    QString file(const QString& relative, const QByteArray& content = "x") const
    {
        const QString full = path(relative);
        QDir().mkpath(QFileInfo(full).path());
        QFile out(full);
        if (out.open(QIODevice::WriteOnly))
            out.write(content);
        return full;
    }
    bool rawFolder(const QByteArray& relative) const
    {
        return QDir().mkdir(QFile::decodeName(rawPath(relative)));
    }
    bool rawFile(const QByteArray& relative) const
    {
        QFile file(QFile::decodeName(rawPath(relative)));
        return file.open(QIODevice::WriteOnly);
    }
    bool link(const QString& relative, const QString& target) const
    {
        std::error_code error;
        std::filesystem::create_symlink(FileSystem::nativePath(target),
                                        FileSystem::nativePath(path(relative)), error);
        return !error;
    }
    static bool setMode(const QString& full, int mode)
    {
        return ::chmod(QFile::encodeName(full).constData(), mode) == 0;
    }
    // Lets other users reach the tree (a temporary folder starts as the owner's alone).
    bool openToAll() const
    {
        return setMode(m_dir.path(), 0755) && setMode(root(), 0755);
    }

private:
    QTemporaryDir m_dir;
};
