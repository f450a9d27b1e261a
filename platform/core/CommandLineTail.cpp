/*
 * Skips the program name at the front of a raw Windows command line and returns the rest
 * unchanged, with leading spaces and tabs dropped.
 */
#include "CommandLineTail.h"

namespace CommandLineTail {

std::wstring_view afterProgramName(std::wstring_view commandLine)
{
    std::size_t end = 0;
    if (!commandLine.empty() && commandLine.front() == L'"') {
        const std::size_t quote = commandLine.find(L'"', 1);
        // An unclosed quote makes the whole line the name, so the tail is empty.
        end = quote == std::wstring_view::npos ? commandLine.size() : quote + 1;
    } else {
        end = commandLine.find_first_of(L" \t");
        if (end == std::wstring_view::npos)
            end = commandLine.size();
    }
    // Given `"a b" -x`, the closing quote sits at 4, so the name ends at 5 and the tail starts at
    // `-x`.
    const std::size_t start = commandLine.find_first_not_of(L" \t", end);
    return start == std::wstring_view::npos ? std::wstring_view() : commandLine.substr(start);
}

} // namespace CommandLineTail
