#include "RecordingFacts.h"

#include "AmrFrames.h"
#include <QFile>
#include <QStringDecoder>
#include <QTimeZone>

namespace {

// A movie header is small; a "moov" larger than this is not read.
constexpr qint64 largestMovie = 64 << 20;

quint64 bigEndian(const QByteArray& data, qsizetype at, int bytes)
{
    quint64 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | static_cast<uchar>(data.at(at + i));
    return value;
}

// One box within `data`: its type and where its content lies.
struct Box
{
    QByteArray type;
    qsizetype content = 0;
    qsizetype end = 0;
};

// The boxes that follow each other from `from` to `to`; a box whose size runs past the end
// ends the walk.
QList<Box> boxesIn(const QByteArray& data, qsizetype from, qsizetype to)
{
    QList<Box> boxes;
    to = std::min(to, data.size());
    while (from + 8 <= to) {
        quint64 size = bigEndian(data, from, 4);
        qsizetype header = 8;
        if (size == 1 && from + 16 <= to) {
            size = bigEndian(data, from + 8, 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(to - from);
        }
        if (size < quint64(header) || size > quint64(to - from))
            break;
        boxes << Box{data.mid(from + 4, 4), from + header, from + qsizetype(size)};
        from += qsizetype(size);
    }
    return boxes;
}

QList<Box> childrenOf(const QByteArray& data, const Box& box, qsizetype skip = 0)
{
    return boxesIn(data, box.content + skip, box.end);
}

const Box* find(const QList<Box>& boxes, const char* type)
{
    for (const Box& box : boxes) {
        if (box.type == type)
            return &box;
    }
    return nullptr;
}

QString cleaned(QString text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text.trimmed();
}

// A 3GPP text box ("titl", "perf", ...): version and flags, a language, then the text in UTF-8,
// or in UTF-16 after its byte-order mark.
QString threeGppText(const QByteArray& data, const Box& box)
{
    const QByteArray text = data.mid(box.content + 6, box.end - box.content - 6);
    if (text.startsWith("\xfe\xff") || text.startsWith("\xff\xfe")) {
        auto decode = QStringDecoder(QStringDecoder::Utf16);
        return cleaned(decode(text));
    }
    return cleaned(QString::fromUtf8(text));
}

// A QuickTime text box ("©nam", ...): the text's length, a language, then the text.
QString quickTimeText(const QByteArray& data, const Box& box)
{
    const qsizetype length = qsizetype(bigEndian(data, box.content, 2));
    return cleaned(QString::fromUtf8(data.mid(box.content + 4, length)));
}

// An iTunes-style item: its "data" box holds a type, a locale and the text.
QString itemText(const QByteArray& data, const Box& item)
{
    const QList<Box> inside = childrenOf(data, item);
    const Box* value = find(inside, "data");
    if (!value || value->end - value->content < 8)
        return {};
    return cleaned(
        QString::fromUtf8(data.mid(value->content + 8, value->end - value->content - 8)));
}

struct TagNames
{
    const char* threeGpp;
    const char* quickTime;
    QString RecordingFacts::*field;
};

const TagNames tagNames[] = {
    {"titl", "\xa9nam", &RecordingFacts::title},
    {"perf",
     "\xa9"
     "ART",
     &RecordingFacts::artist},
    {"albm",
     "\xa9"
     "alb",
     &RecordingFacts::album},
    {"dscp",
     "\xa9"
     "cmt",
     &RecordingFacts::comment},
};

void readUserData(const QByteArray& data, const Box& udta, RecordingFacts& facts)
{
    const QList<Box> boxes = childrenOf(data, udta);
    QList<Box> items;
    if (const Box* meta = find(boxes, "meta")) {
        // MP4's "meta" is a full box (four bytes of version and flags); QuickTime's is not.
        const qsizetype skip = bigEndian(data, meta->content, 4) == 0 ? 4 : 0;
        if (const Box* ilst = find(childrenOf(data, *meta, skip), "ilst"))
            items = childrenOf(data, *ilst);
    }
    for (const TagNames& names : tagNames) {
        QString& field = facts.*names.field;
        if (const Box* box = find(boxes, names.threeGpp))
            field = threeGppText(data, *box);
        if (const Box* box = find(items, names.quickTime); box && field.isEmpty())
            field = itemText(data, *box);
        if (const Box* box = find(boxes, names.quickTime); box && field.isEmpty())
            field = quickTimeText(data, *box);
    }
}

// The sample rate of the first sound track's first sample description.
int soundRate(const QByteArray& data, const QList<Box>& moovBoxes)
{
    for (const Box& trak : moovBoxes) {
        if (trak.type != "trak")
            continue;
        const Box* mdia = find(childrenOf(data, trak), "mdia");
        if (!mdia)
            continue;
        const QList<Box> mdiaBoxes = childrenOf(data, *mdia);
        const Box* hdlr = find(mdiaBoxes, "hdlr");
        if (!hdlr || data.mid(hdlr->content + 8, 4) != "soun")
            continue;
        const Box* minf = find(mdiaBoxes, "minf");
        const Box* stbl = minf ? find(childrenOf(data, *minf), "stbl") : nullptr;
        const Box* stsd = stbl ? find(childrenOf(data, *stbl), "stsd") : nullptr;
        // A full box with the number of entries, then the entries.
        const QList<Box> entries = stsd ? childrenOf(data, *stsd, 8) : QList<Box>();
        if (entries.isEmpty())
            continue;
        const Box& entry = entries.constFirst();
        if (entry.type == "samr")
            return 8000;
        if (entry.type == "sawb")
            return 16000;
        // An audio sample entry keeps its rate as a 16.16 fixed-point number.
        if (entry.end - entry.content >= 28)
            return int(bigEndian(data, entry.content + 24, 4) >> 16);
    }
    return 0;
}

} // namespace

RecordingFacts RecordingFacts::fromMovie(const QByteArray& moov)
{
    RecordingFacts facts;
    const QList<Box> top = boxesIn(moov, 0, moov.size());
    if (top.isEmpty() || top.constFirst().type != "moov")
        return facts;
    const QList<Box> boxes = childrenOf(moov, top.constFirst());
    if (const Box* mvhd = find(boxes, "mvhd"); mvhd && mvhd->end - mvhd->content >= 12) {
        const bool wide = moov.at(mvhd->content) == 1;
        const quint64 seconds = bigEndian(moov, mvhd->content + 4, wide ? 8 : 4);
        // Seconds since the start of 1904, in UTC.
        facts.created = QDateTime(QDate(1904, 1, 1), QTime(0, 0), QTimeZone::utc())
                            .addSecs(qint64(std::min<quint64>(seconds, quint64(1) << 40)));
    }
    if (const Box* udta = find(boxes, "udta"))
        readUserData(moov, *udta, facts);
    facts.sampleRate = soundRate(moov, boxes);
    return facts;
}

RecordingFacts RecordingFacts::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray start = file.peek(16);
    if (const auto band = AmrFrames::bandOf(start)) {
        RecordingFacts facts;
        facts.sampleRate = *band == AmrFrames::Band::Wide ? 16000 : 8000;
        return facts;
    }
    // The top-level boxes, read header by header: the movie box may follow all the media.
    for (qint64 at = 0; at + 8 <= file.size();) {
        if (!file.seek(at))
            break;
        const QByteArray header = file.read(16);
        if (header.size() < 8)
            break;
        quint64 size = bigEndian(header, 0, 4);
        if (size == 1 && header.size() == 16)
            size = bigEndian(header, 8, 8);
        else if (size == 0)
            size = quint64(file.size() - at);
        if (size < 8)
            break;
        const QByteArray type = header.mid(4, 4);
        if (at == 0 && type != "ftyp")
            break;
        if (type == "moov") {
            if (size > quint64(largestMovie) || !file.seek(at))
                break;
            return fromMovie(file.read(qint64(size)));
        }
        at += qint64(size);
    }
    return {};
}
