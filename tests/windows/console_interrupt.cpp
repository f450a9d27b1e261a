// A console's Ctrl+C for the tests under wine, where no Linux signal becomes one.
// Usage: console_interrupt TRIGGER-FILE PROGRAM [ARGUMENT...]
// Runs the command line that follows TRIGGER-FILE on its own console; once TRIGGER-FILE exists,
// presses Ctrl+C on that console, as a user does, and ends with the program's exit status.
#include "CommandLineTail.h"

#include <string>
#include <windows.h>

namespace {

// This one stays, to report the status of the program it started.
BOOL WINAPI staysOnCtrlC(DWORD event)
{
    return event == CTRL_C_EVENT ? TRUE : FALSE;
}

} // namespace

int main()
{
    const std::wstring_view arguments = CommandLineTail::afterProgramName(::GetCommandLineW());
    std::wstring command(CommandLineTail::afterProgramName(arguments));
    std::wstring trigger(arguments.substr(0, arguments.size() - command.size()));
    while (!trigger.empty() && (trigger.back() == L' ' || trigger.back() == L'\t'))
        trigger.pop_back();
    if (trigger.size() >= 2 && trigger.front() == L'"')
        trigger = trigger.substr(1, trigger.size() - 2);
    if (command.empty())
        return 2;
    ::SetConsoleCtrlHandler(staysOnCtrlC, TRUE);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                          &startup, &started))
        return 3;
    ::CloseHandle(started.hThread);
    while (::GetFileAttributesW(trigger.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (::WaitForSingleObject(started.hProcess, 50) == WAIT_OBJECT_0)
            break;
    }
    if (!::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0))
        return 4;
    ::WaitForSingleObject(started.hProcess, INFINITE);
    DWORD status = 5;
    ::GetExitCodeProcess(started.hProcess, &status);
    return static_cast<int>(status);
}
