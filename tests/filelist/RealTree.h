#pragma once

#include "FileSystem.h"
#include <filesystem>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// A folder tree on the real disk, in a temporary folder that goes when the test ends. Names are
// given relative to the tree's root with "/"; the paths it answers are in the system's own
// spelling, as dialogs, drops and the command line hand paths to the program. Raw names (not on
// Windows, whose names are UTF-16) may hold bytes that are no valid UTF-8.
class RealTree
{
public:
    RealTree() { QDir().mkpath(root()); }
    ~RealTree()
    {
#ifdef Q_OS_WIN
        // A link to a folder goes as a folder would; the clean-up must not go through it.
        for (const QString& link : std::as_const(m_folderLinks))
            ::RemoveDirectoryW(FileSystem::nativePath(link).c_str());
#else
        // Names that are no valid UTF-8 cannot be removed through Qt's own names.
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
    RealTree(const RealTree&) = delete;
    RealTree& operator=(const RealTree&) = delete;

    static QString native(const QString& path)
    {
        return QDir::toNativeSeparators(path);
    }

    bool isValid() const
    {
        return m_dir.isValid();
    }
    QString root() const
    {
        return native(m_dir.path() + QStringLiteral("/tree"));
    }
    QString path(const QString& relative) const
    {
        return native(m_dir.path() + QStringLiteral("/tree/") + relative);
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

    // A symbolic link at `relative` to `target` (a path, or one relative to the link's folder).
    bool link(const QString& relative, const QString& target) const
    {
#ifdef Q_OS_WIN
        // Windows tells links to folders from links to files when it makes them. Wine answers
        // success without making any, so only a link that is there counts.
        const QString full = path(relative);
        const bool toFolder =
            QFileInfo(QDir(QFileInfo(full).path()).absoluteFilePath(target)).isDir();
        ::CreateSymbolicLinkW(FileSystem::nativePath(full).c_str(),
                              FileSystem::nativePath(native(target)).c_str(),
                              (toFolder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) |
                                  SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
        const DWORD made = ::GetFileAttributesW(FileSystem::nativePath(full).c_str());
        if (made == INVALID_FILE_ATTRIBUTES || !(made & FILE_ATTRIBUTE_REPARSE_POINT))
            return false;
        if (toFolder)
            m_folderLinks << full;
        return true;
#else
        std::error_code error;
        std::filesystem::create_symlink(FileSystem::nativePath(target),
                                        FileSystem::nativePath(path(relative)), error);
        return !error;
#endif
    }

#ifdef Q_OS_WIN
    // Gives a file or folder the attribute bits (FileSystem::Hidden, System, ...) on top of those
    // it has, as Explorer's properties or "attrib +h +s" would.
    bool addAttributes(const QString& relative, int attributes) const
    {
        const std::wstring name = FileSystem::nativePath(path(relative)).wstring();
        const DWORD before = ::GetFileAttributesW(name.c_str());
        return before != INVALID_FILE_ATTRIBUTES &&
               ::SetFileAttributesW(name.c_str(), before | DWORD(attributes));
    }
#else
    QByteArray rawPath(const QByteArray& relative) const
    {
        return QFile::encodeName(root()) + '/' + relative;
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
    static bool setMode(const QString& full, int mode)
    {
        return ::chmod(QFile::encodeName(full).constData(), mode) == 0;
    }
    // Lets other users reach the tree (a temporary folder starts as the owner's alone).
    bool openToAll() const
    {
        return setMode(m_dir.path(), 0755) && setMode(root(), 0755);
    }
#endif

private:
    QTemporaryDir m_dir;
    mutable QStringList m_folderLinks;
};
