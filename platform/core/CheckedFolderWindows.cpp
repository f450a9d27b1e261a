#include "CheckedFolder.h"

#include <algorithm>
#include <QDir>
#include <string>
// windows.h first: the access-list calls build on it.
#include <windows.h>

#include <aclapi.h>

namespace {

std::wstring wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString lastError()
{
    return qt_error_string(int(::GetLastError()));
}

// A token's user (TokenUser) or default owner of new files (TokenOwner: an elevated
// administrator's files belong to the Administrators group), as the token tells it.
QByteArray tokenSid(TOKEN_INFORMATION_CLASS kind)
{
    HANDLE token = nullptr;
    if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
        return {};
    DWORD size = 0;
    ::GetTokenInformation(token, kind, nullptr, 0, &size);
    QByteArray buffer(int(size), Qt::Uninitialized);
    QByteArray sid;
    if (size > 0 && ::GetTokenInformation(token, kind, buffer.data(), size, &size)) {
        const PSID found = kind == TokenUser
                               ? reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid
                               : reinterpret_cast<TOKEN_OWNER*>(buffer.data())->Owner;
        if (found && ::IsValidSid(found))
            sid = QByteArray(reinterpret_cast<const char*>(found), int(::GetLengthSid(found)));
    }
    ::CloseHandle(token);
    return sid;
}

bool sameSid(PSID sid, const QByteArray& other)
{
    return sid && !other.isEmpty() &&
           ::EqualSid(sid, reinterpret_cast<PSID>(const_cast<char*>(other.data())));
}

} // namespace

CheckedFolder::~CheckedFolder()
{
    close();
}

bool CheckedFolder::open(const QString& path, QString* reason)
{
    close();
    const auto refuse = [reason](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    // The folder itself, not what a junction or link in its place leads to. Shared for reading
    // and writing, never for deletion: while it is open, nobody renames or replaces it.
    const HANDLE handle =
        ::CreateFileW(wide(path).c_str(), READ_CONTROL | WRITE_DAC | FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return refuse(lastError());
    const auto fail = [&](const QString& why) {
        ::CloseHandle(handle);
        return refuse(why);
    };
    BY_HANDLE_FILE_INFORMATION info;
    if (!::GetFileInformationByHandle(handle, &info))
        return fail(lastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return fail(QStringLiteral("a link stands in its place"));
    if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return fail(qt_error_string(ERROR_DIRECTORY));

    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                          nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return fail(lastError());
    const QByteArray user = tokenSid(TokenUser);
    const bool own = sameSid(owner, user) || sameSid(owner, tokenSid(TokenOwner));
    ::LocalFree(descriptor);
    if (user.isEmpty())
        return fail(lastError());
    if (!own)
        return fail(QStringLiteral("it belongs to another user"));

    // Only the user may do anything in it, and what is made in it takes the same list; nothing
    // of the place's own list is inherited.
    EXPLICIT_ACCESS_W access = {};
    access.grfAccessPermissions = GENERIC_ALL;
    access.grfAccessMode = SET_ACCESS;
    access.grfInheritance = SUB_CONTAINERS_AND_OBJECTS_INHERIT;
    access.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    access.Trustee.TrusteeType = TRUSTEE_IS_USER;
    access.Trustee.ptstrName = reinterpret_cast<LPWSTR>(const_cast<char*>(user.data()));
    PACL list = nullptr;
    DWORD error = ::SetEntriesInAclW(1, &access, nullptr, &list);
    if (error == ERROR_SUCCESS) {
        error = ::SetSecurityInfo(handle, SE_FILE_OBJECT,
                                  DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                                  nullptr, nullptr, list, nullptr);
        ::LocalFree(list);
    }
    if (error != ERROR_SUCCESS)
        return fail(qt_error_string(int(error)));
    m_handle = handle;
    m_path = path;
    return true;
}

void CheckedFolder::close()
{
    // Let go before the folder is removed: Windows removes no folder that is open.
    if (m_handle)
        ::CloseHandle(static_cast<HANDLE>(m_handle));
    m_handle = nullptr;
    m_path.clear();
}

bool CheckedFolder::isOpen() const
{
    return m_handle != nullptr;
}

int CheckedFolder::descriptor() const
{
    return -1;
}

QString CheckedFolder::writeProgram(const QString& name, const QByteArray& bytes) const
{
    if (!m_handle)
        return qt_error_string(ERROR_INVALID_HANDLE);
    const std::wstring file = wide(QDir(m_path).filePath(name));
    // A new file, taking the folder's list for the user alone.
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return lastError();
    DWORD error = ERROR_SUCCESS;
    for (qsizetype done = 0; done < bytes.size() && error == ERROR_SUCCESS;) {
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.constData() + done, chunk, &written, nullptr))
            error = ::GetLastError();
        else if (written == 0)
            error = ERROR_WRITE_FAULT;
        done += written;
    }
    if (!::CloseHandle(handle) && error == ERROR_SUCCESS)
        error = ::GetLastError();
    if (error == ERROR_SUCCESS)
        return {};
    ::DeleteFileW(file.c_str());
    return qt_error_string(int(error));
}
