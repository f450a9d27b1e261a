#pragma once

#include <optional>
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QIODevice;

// The paths of a list file, as `find`, `ls` or a database export writes them: one a line, or
// separated by NUL bytes (`find -print0`, `rsync --from0`, `tar --null`), where a name may hold a
// line break. Empty entries are skipped; nothing else is changed, so each path reads as listed.
class FileListReader
{
    Q_DECLARE_TR_FUNCTIONS(FileListReader)

public:
    // The list in `path` ("-" for standard input); nothing, with `error` naming the list and the
    // system's reason, when it cannot be read.
    static std::optional<QStringList> read(const QString& path, bool nulSeparated, QString& error);
    // The entries of a list's bytes, in UTF-8.
    static QStringList entries(const QByteArray& bytes, bool nulSeparated);
};
