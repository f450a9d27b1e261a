#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

// The processes that run a program, found through /proc by their command line: how a test
// reaches the real converter that the run started, to kill it or to see that it is gone.
namespace ProcessTable {

// Processes whose first argument is `program` and which, when `argument` is given, also carry
// that argument. A process that has ended (a zombie too) has no command line and is not found.
inline QList<qint64> running(const QString& program, const QString& argument = {})
{
    QList<qint64> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const qint64 pid = entry.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> arguments = cmdline.readAll().split('\0');
        if (arguments.isEmpty() || QFile::decodeName(arguments.first()) != program)
            continue;
        if (argument.isEmpty() || arguments.contains(QFile::encodeName(argument)))
            found << pid;
    }
    return found;
}

} // namespace ProcessTable
