#pragma once

#include <string_view>

// A Windows command line is one string that each program splits for itself. A program that
// hands its arguments on to another must hand them on as they were typed: splitting and quoting
// them again would change what a backslash or a quote means to the other program.
namespace CommandLineTail {

// What follows the program's name in `commandLine`, from its first argument on, exactly as
// written. The name ends as CommandLineToArgvW ends it: at the next quote when it starts with
// one, else at the first space or tab; quotes and backslashes inside it have no other meaning.
std::wstring_view afterProgramName(std::wstring_view commandLine);

} // namespace CommandLineTail
