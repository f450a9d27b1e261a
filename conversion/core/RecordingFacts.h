#pragma once

#include "RecordingKind.h"
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// What a recording says about itself before it is decoded, read from its headers without a
// second process: its sample rate and length, its sound tracks, and what its container keeps of
// when it was made and what it is. AMR files keep only the rate (their band; their length is in
// their frames, AmrLength); 3GP, MP4 and M4A files (ISO media) keep the rest in their "moov" box;
// Ogg files in their first pages (the codec's header and comments) and last page; WAV files in
// their chunks.
struct RecordingFacts
{
    RecordingKind kind = RecordingKind::of({}); // what its first bytes tell
    int sampleRate = 0;                         // of the sound to convert; 0 when it cannot be told
    int channels = 0;                           // of the sound to convert; 0 when it cannot be told
    bool floatSamples = false; // a WAV of float samples, which may hold values that are no number
    // How long the sound that is there lasts, which the bar weighs the file by; 0 when it cannot
    // be told.
    double seconds = 0;
    // How long the file's own headers say its sound is, whether or not all of it is there: an
    // MP4 file's sound track (or its movie), an Ogg stream's last page, a WAV file's "data"
    // size. A converted file that holds clearly less was converted only in part. 0 where the
    // headers promise nothing (AMR files, a WAV size left unset).
    double promisedSeconds = 0;
    // The file ends before a part its headers announce (a WAV "data" chunk, an MP4 box): what is
    // missing was cut off, not damaged.
    bool cutShort = false;
    // ISO media: the codec of each sound track, in track order, as its first sample entry
    // names it ("mp4a" for AAC, "samr" and "sawb" for AMR, ...), and the one to convert: the
    // first the converter decodes (-1: none).
    QList<QByteArray> soundTracks;
    int soundTrack = -1;
    bool hasMovie = false; // ISO media: whether its "moov" box was found and read whole
    QDateTime created;     // the container's creation time as written, 1904 and 1970 included
    QString title;         // the container's tags, empty when it has none
    QString artist;
    QString album;
    QString comment;

    static RecordingFacts read(const QString& path);
    // Whether the converter decodes the codec an ISO media sample entry names.
    static bool decodable(const QByteArray& codec);
    // From the bytes of an ISO media file's "moov" box (its header included). A box cut short
    // is read as far as it goes: its complete children count, and `hasMovie` stays false.
    static RecordingFacts fromMovie(const QByteArray& moov);
};
