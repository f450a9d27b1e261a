#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

struct RecordingFacts;

// What the MP3's ID3v2 tag says of the recording: its date, its title, and the artist, album and
// comment its container kept. Nothing else of the container (brands, versions, encoders) is
// copied.
struct Mp3Tags
{
    QDateTime date; // invalid: none
    QString title;
    QString artist;
    QString album;
    QString comment;
    QString origin; // how the MP3 was made, for a later run to tell it done (Mp3Origin)

    // The tags for a recording from its container's facts, its file name and its modification
    // time; `now` tells which creation times are still to come.
    static Mp3Tags of(const RecordingFacts& facts, const QString& source, const QDateTime& modified,
                      const QDateTime& now);
    // Whether a container's creation time can be when the recording was made: after 1995 (1904
    // and 1970 are what a clock that was never set writes) and not after `now`.
    static bool plausible(const QDateTime& created, const QDateTime& now);

    // The converter's options that write exactly these tags (ID3v2.4, the date in a TDRC frame
    // as the local time), each value one argument of its own.
    QStringList converterArguments() const;
};
