#include "FileListReader.h"

#include <cstdio>
#include <QFile>

std::optional<QStringList> FileListReader::read(const QString& path, bool nulSeparated,
                                                QString& error)
{
    QFile file;
    const bool standardInput = path == QLatin1String("-");
    const bool opened = standardInput ? file.open(stdin, QIODevice::ReadOnly)
                                      : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    QByteArray bytes;
    if (opened)
        bytes = file.readAll();
    if (!opened || file.error() != QFileDevice::NoError) {
        error = tr("the list %1 cannot be read: %2")
                    .arg(standardInput ? tr("on standard input") : path, file.errorString());
        return std::nullopt;
    }
    return entries(bytes, nulSeparated);
}

QStringList FileListReader::entries(const QByteArray& bytes, bool nulSeparated)
{
    QStringList paths;
    // A list made on Windows (Notepad, PowerShell) may begin with UTF-8's byte-order mark.
    const QByteArray text = bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes;
    for (QByteArray entry : text.split(nulSeparated ? '\0' : '\n')) {
        // A list written on Windows ends its lines with CR LF.
        if (!nulSeparated && entry.endsWith('\r'))
            entry.chop(1);
        // In UTF-8 on every system, as tools write lists today: Windows' 8-bit code page would
        // lose every name it has no letter for.
        if (!entry.isEmpty())
            paths << QString::fromUtf8(entry);
    }
    return paths;
}
