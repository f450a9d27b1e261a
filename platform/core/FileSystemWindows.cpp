/*
 * Carries out the FileSystem calls through Win32: attribute queries, folder reads through
 * FindFirstFileExW, folder identity by volume serial and file index, and deletion. Calls that
 * throw go through throwLastError, which reads GetLastError and maps its code onto PlatformError
 * kinds. It must therefore run before any other system call can overwrite that thread-wide value.
 * The folder reads share one helper that drops "." and ".." and treats a search that matches
 * nothing as an empty folder. entriesBeyondPaths always returns an empty list here.
 */
#include "FileSystem.h"

#include "PlatformError.h"
#include <QDir>
#include <windows.h>

namespace {

// Win32 calls want backslashes and UTF-16, so each path passes through here.
std::wstring wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// A missing or malformed path or an over-long name counts as not found, a share clash as denied,
// and anything else as a general failure.
[[noreturn]] void throwLastError()
{
    const DWORD error = ::GetLastError();
    const QString description = qt_error_string(int(error));
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_FILENAME_EXCED_RANGE:
        throw PlatformError(description, PlatformError::PathNotFound);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
        throw PlatformError(description, PlatformError::PermissionDenied);
    default:
        throw PlatformError(description);
    }
}

// Closes the search handle when the scope ends, also when readFolder throws partway; an
// INVALID_HANDLE_VALUE is held without being closed.
class FindHandle
{
public:
    explicit FindHandle(HANDLE handle) : m_handle(handle) {}
    ~FindHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::FindClose(m_handle);
    }
    FindHandle(const FindHandle&) = delete;
    FindHandle& operator=(const FindHandle&) = delete;
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle;
};

// Builds the pattern `folder\*`, with an empty folder meaning the current one: `C:\data` becomes
// `C:\data\*`, while `C:\` gains no second backslash.
HANDLE findFirst(const QString& folder, WIN32_FIND_DATAW& entry)
{
    QString pattern = QDir::toNativeSeparators(folder.isEmpty() ? QStringLiteral(".") : folder);
    if (!pattern.endsWith(QLatin1Char('\\')))
        pattern += QLatin1Char('\\');
    pattern += QLatin1Char('*');
    return ::FindFirstFileExW(pattern.toStdWString().c_str(), FindExInfoBasic, &entry,
                              FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
}

// Reads a folder once and hands each entry's name and attributes to `take`.
template <typename Take> void readFolder(const QString& folder, Take take)
{
    WIN32_FIND_DATAW entry;
    FindHandle find(findFirst(folder, entry));
    if (find.get() == INVALID_HANDLE_VALUE) {
        if (::GetLastError() == ERROR_FILE_NOT_FOUND)
            return; // a folder with no entries at all, not even "." (a drive's root)
        // throwLastError reads the same last error, so no system call may come between the failed
        // search and here.
        throwLastError();
    }
    // The first entry arrived with FindFirstFileExW, so the body runs before each FindNextFileW;
    // the loop stops at the first FindNextFileW that fails.
    do {
        const QString name = QString::fromWCharArray(entry.cFileName);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            take(entry.dwFileAttributes, name);
    } while (::FindNextFileW(find.get(), &entry));
}

// Links and junctions to folders carry this bit too, so they count as folders.
bool isFolder(DWORD attributes)
{
    return attributes & FILE_ATTRIBUTE_DIRECTORY;
}

} // namespace

namespace FileSystem {

int attributes(const QString& path)
{
    // An empty path is reported as not found through the same error mapping.
    if (path.isEmpty()) {
        ::SetLastError(ERROR_PATH_NOT_FOUND);
        throwLastError();
    }
    const DWORD value = ::GetFileAttributesW(wide(path).c_str());
    if (value == INVALID_FILE_ATTRIBUTES)
        throwLastError();
    // The raw Win32 bits pass through unchanged; the Attribute values match them.
    return int(value);
}

// Asks for no access right and shares all three ways, so only whether the path opens is tested,
// not permission to read or write.
bool openWithoutAccess(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open, which is the answer wanted.
    const HANDLE handle =
        ::CreateFileW(wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(handle);
    return true;
}

bool lastChangeReadable(const QString& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    // True when the attribute block, which holds the last-write time, can be fetched; the data
    // itself is discarded.
    return !path.isEmpty() &&
           ::GetFileAttributesExW(wide(path).c_str(), GetFileExInfoStandard, &data);
}

QStringList fileNames(const QString& folder)
{
    QStringList names;
    // Everything that is not a folder counts as a file here.
    readFolder(folder, [&](DWORD attributes, const QString& name) {
        if (!isFolder(attributes))
            names << name;
    });
    return names;
}

bool folderSearchable(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    WIN32_FIND_DATAW entry;
    FindHandle find(findFirst(folder, entry));
    // A search that opens, or that finds no entry at all, shows the folder can be listed; any
    // other failure, such as access denied or a missing path, answers false.
    return find.get() != INVALID_HANDLE_VALUE || ::GetLastError() == ERROR_FILE_NOT_FOUND;
}

FolderListing listFolder(const QString& folder)
{
    FolderListing listing;
    // Each entry lands in one of the two lists, so `others` stays empty on this platform.
    readFolder(folder, [&](DWORD attributes, const QString& name) {
        (isFolder(attributes) ? listing.folders : listing.files) << name;
    });
    return listing;
}

QList<OtherEntry> entriesBeyondPaths(const QString&)
{
    // Windows hands every name over as text, and its long paths are reached by their prefix.
    return {};
}

std::optional<FolderInfo> folderInfo(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    const std::wstring name = wide(path);
    const DWORD value = ::GetFileAttributesW(name.c_str());
    // A file or a missing path gives nothing before any handle is opened.
    if (value == INVALID_FILE_ATTRIBUTES || !isFolder(value))
        return std::nullopt;
    // The volume and the file index name a folder however it is reached, junctions included.
    const HANDLE handle =
        ::CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileW open a folder; an access of 0 asks for
    // no rights beyond reading its information.
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info;
    const bool ok = ::GetFileInformationByHandle(handle, &info);
    ::CloseHandle(handle);
    if (!ok)
        return std::nullopt;
    // The index joins its halves as high<<32 | low: high 1 and low 5 give 4294967301. The
    // attributes are the ones read before opening.
    return FolderInfo{{quint64(info.dwVolumeSerialNumber),
                       (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow},
                      int(value)};
}

std::filesystem::path nativePath(const QString& path)
{
    // Takes the text as UTF-16 as it is, with no separator conversion.
    return std::filesystem::path(path.toStdWString());
}

bool sameFile(const QString& a, const QString& b)
{
    std::error_code error;
    // An error from either path, such as a missing file, reads as not the same.
    return std::filesystem::equivalent(nativePath(a), nativePath(b), error) && !error;
}

bool removeFile(const QString& path)
{
    // Fails on a read-only file; removeFileEvenReadOnly clears the mark and tries again.
    return !path.isEmpty() && ::DeleteFileW(wide(path).c_str());
}

bool makeWritable(const QString& path)
{
    const std::wstring name = wide(path);
    const DWORD value = ::GetFileAttributesW(name.c_str());
    if (path.isEmpty() || value == INVALID_FILE_ATTRIBUTES)
        return false;
    // Only the read-only bit is cleared; hidden, system and the other bits keep their values.
    return ::SetFileAttributesW(name.c_str(), value & ~DWORD(FILE_ATTRIBUTE_READONLY));
}

} // namespace FileSystem
