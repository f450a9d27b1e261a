// quillmere.com: the console's way into quillmere.exe. Windows' shells do not wait for a
// windowed program, so typing "quillmere" in a console runs this one first (.com before .exe):
// it starts quillmere.exe from its own folder with the arguments as they were typed, lends it
// its standard handles, waits, and ends with its exit status.
#include "CommandLineTail.h"

#include <atomic>
#include <string>
#include <windows.h>

namespace {

constexpr DWORD InterruptedStatus = 130; // as a shell reports a program that SIGINT ended
constexpr DWORD CannotStartStatus = 126; // as a shell reports a program it cannot run
// Time for an interrupted run to end its converters and clear its private folder.
constexpr DWORD WindingDownMs = 5000;

// Set once the program runs; read by the console's handler, on a thread of its own.
std::atomic<HANDLE> child = nullptr;

// Ctrl+C and Ctrl+Break reach every program on the console, the program too when it converts
// or answers there: it ends its run by itself, and its status is this one's. The window is on
// no console; if the program has not ended after a while, it is ended from here, as the
// terminal's Ctrl+C ends it on Linux. The system calls this on a thread of its own.
BOOL WINAPI onConsoleEvent(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    const HANDLE running = child.load();
    if (running && ::WaitForSingleObject(running, WindingDownMs) == WAIT_TIMEOUT)
        ::TerminateProcess(running, InterruptedStatus);
    return TRUE;
}

std::wstring ownFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

void say(const std::wstring& text)
{
    const HANDLE error = ::GetStdHandle(STD_ERROR_HANDLE);
    DWORD written = 0;
    DWORD mode = 0;
    if (::GetConsoleMode(error, &mode)) {
        ::WriteConsoleW(error, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          size, nullptr, nullptr);
    ::WriteFile(error, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

// The standard handles go to the program as they are; a handle the system made not to be
// inherited is made so, since the program could not write to it otherwise.
HANDLE lent(DWORD which)
{
    const HANDLE handle = ::GetStdHandle(which);
    if (handle && handle != INVALID_HANDLE_VALUE)
        ::SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    return handle;
}

// A program just written to disk may be held by a virus scanner for a moment, and a busy
// machine fails a start now and then: a start is tried again a few times, a moment apart, before
// it counts as failed. A program that is not there is said at once. GetLastError() tells why the
// last try failed.
bool startProgram(const std::wstring& program, std::wstring& commandLine, STARTUPINFOW& startup,
                  PROCESS_INFORMATION& started)
{
    constexpr int tries = 4;
    constexpr DWORD pauseMs = 250;
    for (int attempt = 1;; ++attempt) {
        if (::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                             nullptr, nullptr, &startup, &started))
            return true;
        const DWORD error = ::GetLastError();
        if (attempt == tries || error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return false;
        ::Sleep(pauseMs);
        ::SetLastError(error);
    }
}

} // namespace

int main()
{
    const std::wstring program = ownFolder() + L"quillmere.exe";
    // The arguments are handed on as typed: split and quoted again, a backslash before a quote
    // or a quote inside an argument could come out meaning something else.
    std::wstring commandLine = L"\"" + program + L"\"";
    const std::wstring_view arguments = CommandLineTail::afterProgramName(::GetCommandLineW());
    if (!arguments.empty())
        commandLine += L" " + std::wstring(arguments);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = lent(STD_INPUT_HANDLE);
    startup.hStdOutput = lent(STD_OUTPUT_HANDLE);
    startup.hStdError = lent(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    // Set before the start, so that a Ctrl+C while it starts does not end this one alone.
    ::SetConsoleCtrlHandler(onConsoleEvent, TRUE);
    if (!startProgram(program, commandLine, startup, started)) {
        const DWORD error = ::GetLastError();
        wchar_t* reason = nullptr;
        ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                             FORMAT_MESSAGE_IGNORE_INSERTS,
                         nullptr, error, 0, reinterpret_cast<wchar_t*>(&reason), 0, nullptr);
        std::wstring why = reason ? std::wstring(reason) : std::to_wstring(error);
        while (!why.empty() && (why.back() == L'\n' || why.back() == L'\r'))
            why.pop_back();
        say(L"quillmere: cannot start " + program + L": " + why + L"\n");
        ::LocalFree(reason);
        return CannotStartStatus;
    }
    ::CloseHandle(started.hThread);
    child = started.hProcess;
    ::WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = 1;
    ::GetExitCodeProcess(started.hProcess, &status);
    return static_cast<int>(status);
}
