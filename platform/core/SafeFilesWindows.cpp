#include "SafeFiles.h"

#include <atomic>
#include <cstring>
#include <QDir>
#include <QFile>
// windows.h first: the other two build on it.
#include <windows.h>

#include <aclapi.h>
#include <io.h>
#include <sddl.h>
#include <tlhelp32.h>
#include <vector>

namespace {

std::wstring wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

QString lastError()
{
    return qt_error_string(int(::GetLastError()));
}

class Handle
{
public:
    explicit Handle(HANDLE handle) : m_handle(handle) {}
    ~Handle()
    {
        if (valid())
            ::CloseHandle(m_handle);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return m_handle != INVALID_HANDLE_VALUE && m_handle != nullptr; }
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// Opens a file or folder to read its metadata only; follows links.
HANDLE openForMetadata(const QString& path)
{
    return ::CreateFileW(wide(path).c_str(), 0,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// Whether a failed rename over a file met the file open in another program, rather than rights
// or a read-only file that waiting will not change.
bool heldByAnother(DWORD error, const std::wstring& target)
{
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return true;
    if (error != ERROR_ACCESS_DENIED)
        return false;
    const DWORD attributes = ::GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
        return false;
    // Opening it for deletion, as the rename must, tells a sharing conflict (or one that has just
    // ended) from missing rights.
    const HANDLE probe = ::CreateFileW(target.c_str(), DELETE,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (probe != INVALID_HANDLE_VALUE) {
        ::CloseHandle(probe);
        return true;
    }
    return ::GetLastError() == ERROR_SHARING_VIOLATION;
}

// The security identifier of the user this process runs as, as text.
QString currentUserSid()
{
    static const QString sid = [] {
        HANDLE token = nullptr;
        if (!::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token))
            return QString();
        Handle closer(token);
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        QByteArray buffer(int(size), Qt::Uninitialized);
        if (size == 0 || !::GetTokenInformation(token, TokenUser, buffer.data(), size, &size))
            return QString();
        LPWSTR text = nullptr;
        if (!::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid,
                                      &text))
            return QString();
        const QString result = QString::fromWCharArray(text);
        ::LocalFree(text);
        return result;
    }();
    return sid;
}

} // namespace

namespace SafeFiles {

QString reasonText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString signalText(int)
{
    // A process on Windows ends with an exit code, never a signal.
    return {};
}

void ignoreFileSizeSignal()
{
    // Windows has no file size limit that kills a process.
}

QString moveIntoPlace(const QString& from, const QString& to, bool mayReplace)
{
    // Write-through: the rename is on disk before the call returns, like the data before it.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (mayReplace ? MOVEFILE_REPLACE_EXISTING : 0);
    const std::wstring source = wide(from);
    const std::wstring target = wide(to);
    if (::MoveFileExW(source.c_str(), target.c_str(), flags))
        return {};
    DWORD error = ::GetLastError();
    // A file that another program has open without letting it go (another run dating its MP3,
    // an indexer, a virus scanner) cannot be renamed over until that program lets go, usually
    // within moments: a short wait saves the file from failing for nothing.
    for (int attempt = 0; attempt < 30 && mayReplace && heldByAnother(error, target); ++attempt) {
        ::Sleep(50);
        if (::MoveFileExW(source.c_str(), target.c_str(), flags))
            return {};
        error = ::GetLastError();
    }
    // Windows renames over no read-only file, where Linux replaces a file whatever its rights
    // (the new one brings them along): the attribute is lifted for the move, and put back when
    // the move fails all the same.
    const DWORD attributes = mayReplace && error == ERROR_ACCESS_DENIED
                                 ? ::GetFileAttributesW(target.c_str())
                                 : INVALID_FILE_ATTRIBUTES;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) &&
        !(attributes & FILE_ATTRIBUTE_DIRECTORY) &&
        ::SetFileAttributesW(target.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY))) {
        if (::MoveFileExW(source.c_str(), target.c_str(), flags))
            return {};
        error = ::GetLastError();
        ::SetFileAttributesW(target.c_str(), attributes);
    }
    return qt_error_string(int(error));
}

QString syncToDisk(QFile& file)
{
    if (!file.flush())
        return file.errorString();
    // The buffers belong to the file, not to a handle: a second handle flushes what Qt's wrote.
    Handle handle(::CreateFileW(wide(file.fileName()).c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.valid() || !::FlushFileBuffers(handle.get()))
        return lastError();
    return {};
}

SourceOpening openSource(QFile& file, const QString& path, QString& reason)
{
    // Windows keeps no pipes or devices among the files of a folder.
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return SourceOpening::Failed;
    }
    BY_HANDLE_FILE_INFORMATION info;
    const HANDLE handle = HANDLE(_get_osfhandle(file.handle()));
    if (::GetFileInformationByHandle(handle, &info) &&
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        file.close();
        return SourceOpening::NotRegular;
    }
    return SourceOpening::Opened;
}

QString createResultFile(QFile& file, const QString&)
{
    // A new file on Windows takes its rights from the folder, as the older one did; its owner
    // is the user who wrote it, and changing it needs rights no ordinary program holds.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ? QString() : file.errorString();
}

bool programsMayRun(const QString&)
{
    // Windows has no file systems mounted without the right to run programs.
    return true;
}

bool othersMayReplaceIn(const QString&)
{
    // The private folder gets an access list for the user alone and is held open against
    // renaming, whatever its place allows others.
    return false;
}

void endProgramsRunFrom(const QString& folder)
{
    const QString inside = QDir::toNativeSeparators(QDir::cleanPath(folder)) + QLatin1Char('\\');
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    Handle closer(snapshot);
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof entry;
    std::vector<wchar_t> image(32768);
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == ::GetCurrentProcessId())
            continue;
        Handle process(
            ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE,
                          FALSE, entry.th32ProcessID));
        if (!process.valid())
            continue;
        DWORD size = DWORD(image.size());
        if (!::QueryFullProcessImageNameW(process.get(), 0, image.data(), &size) ||
            !QString::fromWCharArray(image.data(), int(size))
                 .startsWith(inside, Qt::CaseInsensitive))
            continue;
        // Its program file cannot be deleted until it has gone.
        if (::TerminateProcess(process.get(), 1))
            ::WaitForSingleObject(process.get(), 2000);
    }
}

bool ownedByCurrentUser(const QString& path)
{
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    std::wstring name = wide(path);
    if (::GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                                nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return false;
    LPWSTR text = nullptr;
    bool same = false;
    if (owner && ::ConvertSidToStringSidW(owner, &text)) {
        same = QString::fromWCharArray(text) == currentUserSid();
        ::LocalFree(text);
    }
    ::LocalFree(descriptor);
    return same;
}

std::optional<std::pair<quint64, quint64>> fileIdentity(const QString& path)
{
    Handle handle(openForMetadata(path));
    BY_HANDLE_FILE_INFORMATION info;
    if (!handle.valid() || !::GetFileInformationByHandle(handle.get(), &info))
        return std::nullopt;
    return std::pair<quint64, quint64>(info.dwVolumeSerialNumber,
                                       (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
}

std::optional<std::pair<quint64, quint64>> fileIdentity(const QFile& file)
{
    BY_HANDLE_FILE_INFORMATION info;
    if (file.handle() < 0 ||
        !::GetFileInformationByHandle(HANDLE(_get_osfhandle(file.handle())), &info))
        return std::nullopt;
    return std::pair<quint64, quint64>(info.dwVolumeSerialNumber,
                                       (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow);
}

bool folderWritable(const QString& folder, QString* reason)
{
    // Folder rights on Windows are ACLs that only trying tells for sure. The probe is deleted by
    // the system when its handle closes, also when the program is killed in between.
    static std::atomic<int> probes = 0;
    const QString probe = QDir(folder).filePath(
        QStringLiteral(".quillmere-%1-probe%2.part").arg(::GetCurrentProcessId()).arg(++probes));
    Handle handle(::CreateFileW(
        wide(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (handle.valid())
        return true;
    if (reason)
        *reason = lastError();
    return false;
}

} // namespace SafeFiles
