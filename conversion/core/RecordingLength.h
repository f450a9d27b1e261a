#pragma once

#include <QString>

// How long a recording lasts, told cheaply, so that weighing a long list of large files before
// a run reads a few bytes of each: for AMR from the file's size and its first frame, as if every
// frame were alike; for the other kinds from their headers (RecordingFacts).
namespace RecordingLength {

struct Estimate
{
    double seconds = 0; // 0 when unknown
    // The converter's work for a second of it, in seconds of narrow-band speech: a second of
    // wide-band speech takes the decoder about 1.6 times as long (0.81 s against 0.49 s of
    // processor time for 3 minutes, whatever the mode).
    double workPerSecond = 1;

    double work() const { return seconds * workPerSecond; }
};

Estimate estimate(const QString& path);

} // namespace RecordingLength
