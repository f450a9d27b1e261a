#include "Mp4Boxes.h"

#include <QFile>
#include <QtEndian>

namespace {

quint32 be32(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

quint64 be64(const QByteArray& data, qsizetype at)
{
    return qFromBigEndian<quint64>(data.constData() + at);
}

} // namespace

QByteArray Mp4Boxes::read(qint64 at, qint64 bytes) const
{
    return m_file.seek(at) ? m_file.read(bytes) : QByteArray();
}

QList<Mp4Boxes::Box> Mp4Boxes::all(qint64 from, qint64 to, const QByteArray& type) const
{
    QList<Box> found;
    for (qint64 at = from; at + 8 <= to;) {
        const QByteArray header = read(at, 16);
        if (header.size() < 8)
            break;
        qint64 size = be32(header, 0);
        qint64 headerSize = 8;
        if (size == 1 && header.size() == 16) {
            size = qint64(be64(header, 8));
            headerSize = 16;
        } else if (size == 0) { // runs to the end
            size = to - at;
        }
        // A box that claims more than its parent holds ends the search: past it, nothing
        // would be a box header but by chance.
        if (size < headerSize || size > to - at)
            break;
        if (header.mid(4, 4) == type)
            found << Box{at + headerSize, size - headerSize};
        at += size;
    }
    return found;
}

std::optional<Mp4Boxes::Box> Mp4Boxes::first(qint64 from, qint64 to, const QByteArray& type) const
{
    const QList<Box> found = all(from, to, type);
    if (found.isEmpty())
        return std::nullopt;
    return found.first();
}

std::optional<Mp4Boxes::Box> Mp4Boxes::path(const QList<QByteArray>& types) const
{
    return pathIn(Box{0, m_file.size()}, types);
}

std::optional<Mp4Boxes::Box> Mp4Boxes::pathIn(const Box& box, const QList<QByteArray>& types) const
{
    std::optional<Box> at = box;
    for (const QByteArray& type : types) {
        at = first(at->start, at->start + at->size, type);
        if (!at)
            return std::nullopt;
    }
    return at;
}

double Mp4Boxes::movieSeconds() const
{
    const auto mvhd = path({"moov", "mvhd"});
    if (!mvhd)
        return 0;
    const QByteArray header = read(mvhd->start, 32);
    // Version 0 keeps its times in 32 bits, version 1 in 64; the timescale sits between them.
    if (header.size() >= 20 && header[0] == 0) {
        const quint32 scale = be32(header, 12);
        return scale ? double(be32(header, 16)) / scale : 0;
    }
    if (header.size() >= 32 && header[0] == 1) {
        const quint32 scale = be32(header, 20);
        return scale ? double(be64(header, 24)) / scale : 0;
    }
    return 0;
}

QList<QByteArray> Mp4Boxes::soundTrackCodecs() const
{
    QList<QByteArray> codecs;
    const auto moov = path({"moov"});
    if (!moov)
        return codecs;
    for (const Box& trak : all(moov->start, moov->start + moov->size, "trak")) {
        const auto mdia = pathIn(trak, {"mdia"});
        const auto hdlr = mdia ? pathIn(*mdia, {"hdlr"}) : std::nullopt;
        // Version and flags, the QuickTime component type, then the handler type.
        if (!hdlr || read(hdlr->start + 8, 4) != "soun")
            continue;
        const auto stsd = pathIn(*mdia, {"minf", "stbl", "stsd"});
        // Version and flags, the entry count, then the first entry's size and type.
        codecs << (stsd ? read(stsd->start + 12, 4) : QByteArray());
    }
    return codecs;
}
