#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct RecordingFacts;

// The tags that Ogg and WAV files keep of what a recording is, read into its facts as those of
// ISO media are: its title, artist, album, comment and the date it was made. Ogg keeps them as
// comments of its codec (Vorbis and Opus alike); WAV in a LIST chunk of type INFO, or in an ID3v2
// tag of its own chunk. A field that is already set is left as it is.
namespace ContainerTags {

// The comment packet of Vorbis ("\x03vorbis") or Opus ("OpusTags"), whole.
void readCodecComments(const QByteArray& packet, RecordingFacts& facts);
// The content of a LIST chunk (its type "INFO" first).
void readRiffInfo(const QByteArray& list, RecordingFacts& facts);
// An ID3v2 tag (versions 2.2 to 2.4), from its "ID3" on.
void readId3(const QByteArray& tag, RecordingFacts& facts);
// A date as tags write it: a year, a year and month, a day, or a day and a time; the time
// without a zone is the local time. Invalid when it is none of those.
QDateTime dateOf(const QString& text);

} // namespace ContainerTags
