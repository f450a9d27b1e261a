#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class Mp3Encoding;

// What an MP3 of this program's keeps in its tag about how it was made: the recording's size
// and modification time, the settings that shape the sound, and whether it holds the whole
// recording. A run that is told to skip what is done reads it back, so that a job started again
// after a kill converts only what is missing: an MP3 is done for a recording when it was made
// whole from the same recording with the same settings.
//
// The converter writes it as a user text frame (TXXX) named `frameName`, in ASCII, the last item
// first marking the MP3 as not whole; once the program has found the MP3 whole it turns that
// one byte in the private folder's copy, before the MP3 is put in place.
class Mp3Origin
{
public:
    static inline const QString frameName = QStringLiteral("quillmere_source");

    Mp3Origin(qint64 bytes, const QDateTime& modified, const Mp3Encoding& encoding);
    // Of the recording at `source` as it is now, for MP3s made with `encoding`.
    static Mp3Origin of(const QString& source, const Mp3Encoding& encoding);

    // The tag text, as written before the MP3 is known to be whole.
    QString text() const { return describe(false); }
    // Whether the MP3 at `mp3` carries this origin and was found whole.
    bool isDoneIn(const QString& mp3) const;

    // Turns the mark of the MP3 at `mp3` (the converter's output) to whole; false when it
    // carries no mark to turn.
    static bool markWhole(const QString& mp3);
    // The text of the frame named `frameName` in the ID3v2 tag at the start of `data`; empty
    // when there is none.
    static QString readFrame(const QByteArray& data);

private:
    QString describe(bool whole) const;

    qint64 m_bytes = 0;
    qint64 m_modifiedMs = 0;
    int m_kbps = 0;
    int m_sampleRate = 0;
    bool m_evenLoudness = false;
};
