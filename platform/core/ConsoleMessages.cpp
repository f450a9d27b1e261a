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

bool ConsoleMessages::report(const QString& title, const MessageReport& report)
{
    print(title, report.plainText());
    return false;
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
    // A windowed program has no console of its own; from a command prompt its lines belong in
    // the prompt's window. Output already sent elsewhere (a file, a pipe) stays where it goes.
    if (::GetStdHandle(STD_ERROR_HANDLE) || !::AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    [[maybe_unused]] FILE* out = std::freopen("CONOUT$", "w", stdout);
    [[maybe_unused]] FILE* err = std::freopen("CONOUT$", "w", stderr);
#endif
}
