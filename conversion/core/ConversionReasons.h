#pragma once

#include "Reason.h"
#include "RecordingFacts.h"
#include "RecordingKind.h"
#include <QByteArray>
#include <QString>

// Why a file did not convert, as far as the file and the converter tell it: from what the file
// holds where it can be, and from what the converter said where it cannot.
namespace ConversionReasons {

// Why a file is not worth giving the converter (empty, SILK, a picture...), or why an MP4 file's
// sound tracks give nothing to convert; None when it is to be converted.
Reason refusal(const RecordingFacts& facts);

// Why the converter failed on a file of this kind, from what it wrote on its error output.
Reason failure(const RecordingKind& kind, const QByteArray& converterLog);

// Why the converter's MP3 is not whole when its error output tells of a write that the system
// refused in the private folder (a full disk, a quota, a file too large, a read-only or failing
// disk), with the system's words; None when it tells of none. `input` is the path it was given:
// such words said of that copy tell of a read that failed, which is told as such.
Reason writeFailure(const QByteArray& converterLog, const QString& input);

// The converter's MP3 could not be written for want of room in the private folder.
Reason privateFolderFull();

} // namespace ConversionReasons
