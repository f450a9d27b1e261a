#pragma once

#include <QByteArray>
#include <QString>

// The whole converter executable as built into the program. The array refers to the program's
// own read-only data where the embedding allows it, so taking it costs no copy.
QByteArray embeddedConverterBytes();

// The name the converter is written out under: "ffmpeg", "ffmpeg.exe" on Windows.
QString embeddedConverterFileName();
