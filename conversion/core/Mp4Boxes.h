#pragma once

#include <optional>
#include <QByteArray>
#include <QList>

class QFile;

// The boxes of the ISO media file family (MP4, M4A, 3GP, QuickTime): a size and a type, then the
// body, which may hold boxes of its own. Found by seeking from header to header, so the sound
// data between them is never read, wherever the recorder put the movie box.
class Mp4Boxes
{
public:
    struct Box
    {
        qint64 start; // of the body
        qint64 size;  // of the body
    };

    explicit Mp4Boxes(QFile& file) : m_file(file) {}

    // The boxes of this type among those from `from` to `to`, in file order.
    QList<Box> all(qint64 from, qint64 to, const QByteArray& type) const;
    std::optional<Box> first(qint64 from, qint64 to, const QByteArray& type) const;
    // Down a path of nested types from the top of the file ("moov", "mvhd").
    std::optional<Box> path(const QList<QByteArray>& types) const;
    // The same below another box.
    std::optional<Box> pathIn(const Box& box, const QList<QByteArray>& types) const;

    // The movie header's duration; 0 when there is none.
    double movieSeconds() const;
    // The codec of each sound track, in the order the tracks stand (their first sample entry's
    // type: "mp4a" for AAC, "samr" and "sawb" for AMR, ...).
    QList<QByteArray> soundTrackCodecs() const;

private:
    QByteArray read(qint64 at, qint64 bytes) const;

    QFile& m_file;
};
