#pragma once

#include <QString>

// How long a recording lasts, told cheaply, so that weighing a long list of large files before
// a run reads a few bytes of each: for AMR from the file's size and its first frame, as if every
// frame were alike; for the other kinds from their headers (RecordingFacts). 0 when unknown.
namespace RecordingLength {

double estimate(const QString& path);

} // namespace RecordingLength
