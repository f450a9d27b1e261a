#pragma once

#include <QString>

// How the command line writes names and what it says of them: in the system's separators, and
// with every control character written out ("\n", "\t", "\x1b", "\u009b"), so that no name starts
// a line of its own or moves a terminal's cursor. A text that needs that has its backslashes
// doubled too, so that the written form reads back one way only; any other text is written as
// it is.
class ConsoleNames
{
public:
    // A path, in the system's separators.
    static QString shown(const QString& path);
    // Any text that may hold a name: a reason that names a file, say.
    static QString escaped(const QString& text);
    // Whether the character is written out: C0 and C1 controls and DEL.
    static bool isControl(QChar c);
};
