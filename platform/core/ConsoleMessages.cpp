#include "ConsoleMessages.h"

#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

void print(const QString& title, const QString& text)
{
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    std::fprintf(stderr, "%s: %s\n", title.toLower().toUtf8().constData(),
                 line.toUtf8().constData());
    std::fflush(stderr);
}

} // namespace

void ConsoleMessages::inform(const QString& title, const QString& text)
{
    print(title, text);
}

void ConsoleMessages::warn(const QString& title, const QString& text)
{
    print(title, text);
}

int ConsoleMessages::report(const QString& title, const MessageReport& report)
{
    print(title, report.plainText());
    return -1;
}

bool ConsoleMessages::askYesNo(const QString& title, const QString& text)
{
    print(title, text);
    return false;
}

bool ConsoleMessages::errorIsTerminal()
{
#ifdef Q_OS_WIN
    return ::_isatty(::_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) == 1;
#endif
}

void ConsoleMessages::useStartingConsole()
{
#ifdef Q_OS_WIN
    // A windowed program has no console of its own. Started from a command prompt, or from
    // quillmere.com, it joins the console of the program that started it: the console's Ctrl+C
    // then reaches it as it reaches a console program. Output sent elsewhere (a file, a pipe)
    // keeps going there; what has no place yet, or was the console's own, is the console's.
    const HANDLE givenOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
    const HANDLE givenError = ::GetStdHandle(STD_ERROR_HANDLE);
    if (!::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    const auto console = [](HANDLE given) {
        DWORD mode = 0;
        return !given || given == INVALID_HANDLE_VALUE || ::GetConsoleMode(given, &mode);
    };
    if (console(givenOutput)) {
        [[maybe_unused]] FILE* out = std::freopen("CONOUT$", "w", stdout);
    }
    if (console(givenError)) {
        [[maybe_unused]] FILE* err = std::freopen("CONOUT$", "w", stderr);
    }
#endif
}
