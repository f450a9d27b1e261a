#pragma once

#include <QStringList>

// The endings of the files that phones, recorders and messengers keep voice recordings in. The
// program reads a file by what it holds, not by its name; these only decide what is looked for
// where the user has not said (the file dialog's second entry, a folder given to --convert).
namespace RecordingFiles {

// Without the dot, lower case: "amr", "awb", "3gp", ...
QStringList extensions();

// "*.amr", "*.awb", ...
QStringList patterns();

} // namespace RecordingFiles
