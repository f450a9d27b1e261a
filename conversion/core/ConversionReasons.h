#pragma once

#include "RecordingKind.h"
#include <QByteArray>
#include <QList>
#include <QString>

// Why a file did not convert, in words for the person who added it: told from what the file
// holds where it can be, and from what the converter said where it cannot.
namespace ConversionReasons {

// The codecs the converter decodes, as MP4 sample entries name them.
bool decodable(const QByteArray& mp4Codec);

// Why a file of this kind is not worth giving the converter (empty, SILK, a picture...), or
// why an MP4 file's sound tracks (`soundTracks`, their codecs) give nothing to convert; empty
// when it is to be converted.
QString refusal(const RecordingKind& kind, const QList<QByteArray>& soundTracks = {});

// Why the converter failed on a file of this kind, from what it wrote on its error output.
// `input` is the path it was given, which its messages repeat and the person never saw.
QString failure(const RecordingKind& kind, const QByteArray& converterLog, const QString& input);

// A converter that ended well but made no sound of it.
QString noSound();

} // namespace ConversionReasons
