#pragma once

#include <QStringList>

// The program's own arguments (without its name), read before any application object exists.
namespace ProgramArguments {

// On Windows `argv` holds the arguments in the ANSI code page, which loses every letter outside
// it; the wide command line of the process has them all.
QStringList of(int argc, char* argv[]);

} // namespace ProgramArguments
