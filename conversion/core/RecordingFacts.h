#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// What a recording says about itself before it is decoded: its sample rate, and what its
// container keeps of when it was made and what it is. AMR files keep only the rate (their band);
// 3GP, MP4 and M4A files (ISO media) keep the rest in their "moov" box.
struct RecordingFacts
{
    int sampleRate = 0; // 0 when it cannot be told
    QDateTime created;  // the container's creation time as written, 1904 and 1970 included
    QString title;      // the container's tags, empty when it has none
    QString artist;
    QString album;
    QString comment;

    static RecordingFacts read(const QString& path);
    // From the bytes of an ISO media file's "moov" box (its header included).
    static RecordingFacts fromMovie(const QByteArray& moov);
};
