#include "RecordingFacts.h"

#include "AmrFrames.h"
#include "ByteFields.h"
#include "OggWavHeaders.h"
#include "RecordingKind.h"
#include "SafeFiles.h"
#include <optional>
#include <QFile>
#include <QStringDecoder>
#include <QTimeZone>

namespace {

using ByteFields::bigEndian;

// A movie header is small; a "moov" larger than this is not read.
constexpr qint64 largestMovie = 64 << 20;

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

// A full box's 32- or 64-bit field (by the box's version) at `at32` or `at64` of its content;
// nothing when the box is too short for it.
std::optional<quint64> versionedField(const QByteArray& data, const Box& box, qsizetype at32,
                                      qsizetype at64)
{
    if (box.end - box.content < 4)
        return std::nullopt;
    const bool wide = data.at(box.content) == 1;
    const qsizetype at = wide ? at64 : at32;
    const int bytes = wide ? 8 : 4;
    if (box.end - box.content < at + bytes)
        return std::nullopt;
    return bigEndian(data, box.content + at, bytes);
}

// How long a track plays: its header's duration, in the movie's timescale, is what its edit
// list presents (an AAC encoder's priming left out); else its media header's, in its own.
double trackSeconds(const QByteArray& data, const QList<Box>& trakBoxes,
                    const QList<Box>& mdiaBoxes, quint64 movieScale)
{
    if (const Box* tkhd = find(trakBoxes, "tkhd"); tkhd && movieScale > 0) {
        const auto duration = versionedField(data, *tkhd, 20, 28);
        // All ones: not known.
        if (duration && *duration > 0 && *duration != 0xFFFFFFFFu && *duration != ~quint64(0))
            return double(*duration) / double(movieScale);
    }
    const Box* mdhd = find(mdiaBoxes, "mdhd");
    const auto duration = mdhd ? versionedField(data, *mdhd, 16, 24) : std::nullopt;
    if (!duration)
        return 0;
    // The timescale just before the duration.
    const quint64 scale =
        bigEndian(data, mdhd->content + (data.at(mdhd->content) == 1 ? 20 : 12), 4);
    return scale ? double(*duration) / double(scale) : 0;
}

// The channels an AAC track's decoder configuration names, in the "esds" box of its sample entry
// (whose own channel count may say 2 whatever the sound); 0 when it does not tell.
int aacChannels(const QByteArray& data, const Box& entry)
{
    // The audio sample entry's 28 bytes, then its boxes.
    const Box* esds = find(boxesIn(data, entry.content + 28, entry.end), "esds");
    if (!esds)
        return 0;
    qsizetype at = esds->content + 4;
    // A descriptor: its tag, then its size in up to four bytes of seven bits.
    const auto descriptor = [&](int tag) {
        if (at >= esds->end || uchar(data.at(at)) != tag)
            return false;
        ++at;
        for (int i = 0; i < 4 && at < esds->end && (uchar(data.at(at++)) & 0x80); ++i) {
        }
        return at < esds->end;
    };
    if (!descriptor(0x03) || at + 3 > esds->end)
        return 0;
    const int flags = uchar(data.at(at + 2));
    at += 3;
    if (flags & 0x80)
        at += 2;
    if ((flags & 0x40) && at < esds->end)
        at += 1 + uchar(data.at(at));
    if (flags & 0x20)
        at += 2;
    if (!descriptor(0x04))
        return 0;
    at += 13;
    if (!descriptor(0x05) || at + 2 > esds->end)
        return 0;
    // The audio object type (5 bits), the rate's index (4; 15: 24 bits of rate follow), then the
    // channel configuration (4).
    const quint64 bits = bigEndian(data, at, int(std::min<qsizetype>(6, esds->end - at)))
                         << (8 * (6 - std::min<qsizetype>(6, esds->end - at)));
    int used = 5;
    if (((bits >> (48 - 5)) & 0x1f) == 31)
        used += 6;
    const int rateIndex = int((bits >> (48 - used - 4)) & 0xf);
    used += 4 + (rateIndex == 15 ? 24 : 0);
    const int configuration = int((bits >> (48 - used - 4)) & 0xf);
    if (configuration >= 1 && configuration <= 6)
        return configuration;
    return configuration == 7 ? 8 : 0;
}

// Each sound track's codec, and the rate and length of the first one the converter decodes.
void readSoundTracks(const QByteArray& data, const QList<Box>& moovBoxes, quint64 movieScale,
                     RecordingFacts& facts)
{
    for (const Box& trak : moovBoxes) {
        if (trak.type != "trak")
            continue;
        const QList<Box> trakBoxes = childrenOf(data, trak);
        const Box* mdia = find(trakBoxes, "mdia");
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
        const QByteArray codec = entries.isEmpty() ? QByteArray() : entries.constFirst().type;
        facts.soundTracks << codec;
        if (facts.soundTrack >= 0 || !RecordingFacts::decodable(codec))
            continue;
        facts.soundTrack = int(facts.soundTracks.size() - 1);
        facts.promisedSeconds = trackSeconds(data, trakBoxes, mdiaBoxes, movieScale);
        const Box& entry = entries.constFirst();
        // An audio sample entry keeps its channels after eight reserved bytes of its own.
        if (entry.end - entry.content >= 18)
            facts.channels = int(bigEndian(data, entry.content + 16, 2));
        if (codec == "samr" || codec == "sawb")
            facts.channels = 1;
        if (codec == "mp4a")
            facts.channels = aacChannels(data, entry) ? aacChannels(data, entry) : facts.channels;
        if (codec == "samr")
            facts.sampleRate = 8000;
        else if (codec == "sawb")
            facts.sampleRate = 16000;
        // An audio sample entry keeps its rate as a 16.16 fixed-point number.
        else if (entry.end - entry.content >= 28)
            facts.sampleRate = int(bigEndian(data, entry.content + 24, 4) >> 16);
    }
}

// The top-level boxes, read header by header: the movie box may follow all the media, and a
// box that runs past the end shows the file was cut short.
void readIsoMedia(QFile& file, RecordingFacts& facts)
{
    bool cut = false;
    bool movieRead = false;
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
        cut = cut || size > quint64(file.size() - at);
        if (header.mid(4, 4) == "moov" && !movieRead && size <= quint64(largestMovie) &&
            file.seek(at)) {
            facts = RecordingFacts::fromMovie(file.read(qint64(size)));
            movieRead = true;
        }
        if (size > quint64(file.size() - at))
            break;
        at += qint64(size);
    }
    facts.cutShort = cut;
}

} // namespace

RecordingFacts RecordingFacts::fromMovie(const QByteArray& moov)
{
    RecordingFacts facts;
    if (moov.size() < 8 || moov.mid(4, 4) != "moov")
        return facts;
    // Its own header says how long it should be; what is there of it is read.
    quint64 size = bigEndian(moov, 0, 4);
    qsizetype header = 8;
    if (size == 1 && moov.size() >= 16) {
        size = bigEndian(moov, 8, 8);
        header = 16;
    } else if (size == 0) {
        size = quint64(moov.size());
    }
    if (size < quint64(header))
        return facts;
    facts.hasMovie = size <= quint64(moov.size());
    const Box movie{"moov", header, qsizetype(std::min<quint64>(size, quint64(moov.size())))};
    const QList<Box> boxes = childrenOf(moov, movie);
    if (const Box* mvhd = find(boxes, "mvhd"); mvhd && mvhd->end - mvhd->content >= 12) {
        const bool wide = moov.at(mvhd->content) == 1;
        const quint64 seconds = bigEndian(moov, mvhd->content + 4, wide ? 8 : 4);
        // Seconds since the start of 1904, in UTC.
        facts.created = QDateTime(QDate(1904, 1, 1), QTime(0, 0), QTimeZone::utc())
                            .addSecs(qint64(std::min<quint64>(seconds, quint64(1) << 40)));
    }
    quint64 scale = 0;
    if (const Box* mvhd = find(boxes, "mvhd"); mvhd && mvhd->end - mvhd->content >= 32) {
        // Version 0 keeps its times in 32 bits, version 1 in 64; the timescale sits between.
        const bool wide = moov.at(mvhd->content) == 1;
        scale = bigEndian(moov, mvhd->content + (wide ? 20 : 12), 4);
        const quint64 duration = bigEndian(moov, mvhd->content + (wide ? 24 : 16), wide ? 8 : 4);
        facts.seconds = scale ? double(duration) / double(scale) : 0;
    }
    if (const Box* udta = find(boxes, "udta"))
        readUserData(moov, *udta, facts);
    readSoundTracks(moov, boxes, scale, facts);
    // The movie lasts as long as its longest track, a picture track's included: the sound's own
    // length is the promise where its track tells it.
    if (facts.promisedSeconds <= 0)
        facts.promisedSeconds = facts.seconds;
    return facts;
}

bool RecordingFacts::decodable(const QByteArray& codec)
{
    // AAC, AMR, Opus, and PCM as QuickTime stores it (16-bit little-endian, A-law, µ-law).
    static const QList<QByteArray> codecs{"mp4a", "samr", "sawb", "Opus", "sowt", "alaw", "ulaw"};
    return codecs.contains(codec);
}

RecordingFacts RecordingFacts::read(const QString& path)
{
    QFile file;
    QString why;
    RecordingFacts facts;
    // Never waits on what the name holds by now: a pipe put there tells nothing, and opened as a
    // file it would hold the run up for good.
    if (SafeFiles::openSource(file, path, why) != SafeFiles::SourceOpening::Opened) {
        facts.kind = RecordingKind::unreadable();
        return facts;
    }
    const RecordingKind kind = RecordingKind::of(file.peek(RecordingKind::headBytes));
    switch (kind.kind()) {
    case RecordingKind::Kind::Amr:
        facts.sampleRate = AmrFrames::bandOf(file.peek(16)) == AmrFrames::Band::Wide ? 16000 : 8000;
        break;
    case RecordingKind::Kind::Ogg:
        OggWavHeaders::readOgg(file, facts);
        break;
    case RecordingKind::Kind::Wav:
        OggWavHeaders::readWav(file, facts);
        break;
    case RecordingKind::Kind::Mp4:
        readIsoMedia(file, facts);
        break;
    default:
        break;
    }
    facts.kind = kind;
    return facts;
}
