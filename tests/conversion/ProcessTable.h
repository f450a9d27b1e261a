#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#ifdef Q_OS_WIN
#include <vector>
// windows.h first: the process snapshot builds on it.
#include <windows.h>

#include <tlhelp32.h>
#else
#include <csignal>
#endif

// The processes that run a program: how a test reaches the real converter that the run started,
// to kill it or to see that it is gone.
namespace ProcessTable {

#ifdef Q_OS_WIN
// Processes that run `program`, from the system's list of them. Windows hands out no other
// process's command line, so `argument` is not looked at: the program, a path in the run's own
// folder, tells the run's converter apart by itself. A process that has ended is not found.
inline QList<qint64> running(const QString& program, const QString& argument = {})
{
    Q_UNUSED(argument);
    QList<qint64> found;
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return found;
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof entry;
    std::vector<wchar_t> image(32768);
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        const HANDLE process =
            ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        if (!process)
            continue;
        DWORD code = 0;
        DWORD size = DWORD(image.size());
        if (::GetExitCodeProcess(process, &code) && code == STILL_ACTIVE &&
            ::QueryFullProcessImageNameW(process, 0, image.data(), &size) &&
            QString::fromWCharArray(image.data(), int(size))
                    .compare(QDir::toNativeSeparators(program), Qt::CaseInsensitive) == 0)
            found << qint64(entry.th32ProcessID);
        ::CloseHandle(process);
    }
    ::CloseHandle(snapshot);
    return found;
}

// Ends a process at once, as a crash ends a program there: with a failure status, which is how
// Qt tells a crash from an end of its own.
inline bool kill(qint64 pid)
{
    const HANDLE process = ::OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (!process)
        return false;
    const bool ended = ::TerminateProcess(process, STATUS_ACCESS_VIOLATION);
    ::CloseHandle(process);
    return ended;
}
#else
// Processes whose first argument is `program` and which, when `argument` is given, also carry
// that argument, from /proc. A process that has ended (a zombie too) has no command line and is
// not found.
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

// Ends a process at once: kill -9.
inline bool kill(qint64 pid)
{
    return ::kill(pid_t(pid), SIGKILL) == 0;
}
#endif

} // namespace ProcessTable
