/*
 * Sends each message to standard error as one line, "title: text", with the title in lower case;
 * nothing is read back, so askYesNo always answers no.
 */
#include "ConsoleMessages.h"

#include <cstdio>
#include <unistd.h>

namespace {

void print(const QString& title, const QString& text)
{
    QString line = text;
    // CR LF pairs are replaced before lone CR and LF, so each pair becomes one space rather than
    // two.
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

void ConsoleMessages::informWithDetails(const QString& title, const QString& text, const QString&)
{
    print(title, text);
}

bool ConsoleMessages::askYesNo(const QString& title, const QString& text)
{
    print(title, text);
    return false;
}

bool ConsoleMessages::errorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}
