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

// Why the converter's MP3 is not whole when its error output tells of a write that the system
// refused in the private folder (a full disk, a quota, a file too large, a read-only or failing
// disk), in the system's words; empty when it tells of none. `input` as for failure(): such
// words said of that copy tell of a read that failed, which is said as such.
QString writeFailure(const QByteArray& converterLog, const QString& input);

// The converter's MP3 could not be written for want of room in the private folder.
QString privateFolderFull();

// A recording the converter read only in part: `made` seconds of the `promised` ones. `cutShort`:
// the file ends before what its headers announce, rather than being damaged on the way.
QString partial(double made, double promised, bool cutShort);

// A partial recording's `reason`, with why the MP3 of what could be read was not saved.
QString partNotSaved(const QString& reason, const QString& why);

// A length as the reasons give it: "3.4 s", "12 min 5 s".
QString lengthText(double seconds);

} // namespace ConversionReasons
