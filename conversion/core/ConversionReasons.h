#pragma once

#include "RecordingFacts.h"
#include "RecordingKind.h"
#include <QByteArray>
#include <QString>

// Why a file did not convert, in words for the person who added it: told from what the file
// holds where it can be, and from what the converter said where it cannot.
namespace ConversionReasons {

// Why a file is not worth giving the converter (empty, SILK, a picture...), or why an MP4 file's
// sound tracks give nothing to convert; empty when it is to be converted.
QString refusal(const RecordingFacts& facts);

// Why the converter failed on a file of this kind, from what it wrote on its error output.
// `input` is the path it was given, which its messages repeat and the person never saw.
QString failure(const RecordingKind& kind, const QByteArray& converterLog, const QString& input);

// A converter that ended well but made no sound of it.
QString noSound();

// A converter that did not end by itself; `how` is what ended it in the system's words (a signal:
// "File too large" for the file size limit), empty when nothing tells.
QString stopped(const QString& how);

} // namespace ConversionReasons
