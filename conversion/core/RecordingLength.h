#pragma once

#include <QString>

// How long a recording lasts, from its own headers, without a second process per file: the
// progress bar weighs the files of a run by it and follows each converter along it.
namespace RecordingLength {

// Seconds, or 0 when the file's kind or headers tell nothing: for AMR by its frames, for MP4 by
// the movie header's duration, for Ogg by the last page's granule position, for WAV by the data
// size over the byte rate.
double seconds(const QString& path);

// As `seconds`, but for AMR from the file's size and its first frame only, so that weighing a
// long list of large files before a run reads a few bytes of each.
double estimate(const QString& path);

} // namespace RecordingLength
