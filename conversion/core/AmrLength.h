#pragma once

#include <QString>

// How long an AMR recording lasts, from its frames: every frame, silence included, is 20 ms.
namespace AmrLength {

// Seconds, or 0 when the file is no AMR recording in the storage format (".amr", ".awb").
double seconds(const QString& path);

} // namespace AmrLength
