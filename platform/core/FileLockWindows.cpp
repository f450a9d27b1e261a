#include "FileLock.h"

#include <QDir>
// windows.h after Qt's headers, as elsewhere in the program.
#include <windows.h>

FileLock::~FileLock()
{
    release();
}

FileLock::Outcome FileLock::take(const QString& path, bool mustBeNew, QString* reason)
{
    release();
    // A handle that shares nothing is the lock: nobody else can open the file while it is open,
    // and the system closes it when the process ends. Not inherited by the converters.
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE handle =
        ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                      mustBeNew ? CREATE_NEW : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
            return Outcome::HeldByLive;
        if (reason)
            *reason = qt_error_string(int(error));
        return Outcome::Failed;
    }
    m_handle = reinterpret_cast<qintptr>(handle);
    return Outcome::Taken;
}

void FileLock::release()
{
    if (m_handle == invalid)
        return;
    ::CloseHandle(reinterpret_cast<HANDLE>(m_handle));
    m_handle = invalid;
}
