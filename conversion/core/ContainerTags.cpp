/*
 * Reads three tag layouts into RecordingFacts by walking length-prefixed records: Vorbis and Opus
 * comment lists, RIFF INFO subchunks and ID3v2 frames. Each walk stops at the first record whose
 * stated length runs past the data. Values go through setOnce and setDate, which fill only an
 * empty or invalid field, so the first value met for a field wins. A year kept apart from the rest
 * of a date is applied only after its loop, so a full date in the same tag comes first.
 */
#include "ContainerTags.h"

#include "ByteFields.h"
#include "RecordingFacts.h"
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

using ByteFields::bigEndian;
using ByteFields::littleEndian;
using ByteFields::synchsafe;

// The text is cut at its first NUL and trimmed before the empty check, so a value of only NULs or
// blanks leaves the field open for a later tag.
void setOnce(QString& field, const QString& value)
{
    const qsizetype nul = value.indexOf(QChar(0));
    const QString text = (nul >= 0 ? value.left(nul) : value).trimmed();
    if (field.isEmpty())
        field = text;
}

// A date that does not parse is dropped, and the field stays open for the next one.
void setDate(RecordingFacts& facts, const QString& text)
{
    const QDateTime date = ContainerTags::dateOf(text.trimmed());
    if (!facts.created.isValid() && date.isValid())
        facts.created = date;
}

// Text that may be UTF-8 or, from older tools, Latin-1.
QString looseText(const QByteArray& bytes)
{
    // One undecodable byte sends the whole value to Latin-1, not only that byte.
    auto decode = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    return decode.hasError() ? QString::fromLatin1(bytes) : text;
}

// An ID3v2 text in the encoding its first byte names; `skipDescription` passes over a comment's
// language and description first.
QString id3Text(const QByteArray& frame, bool skipDescription)
{
    if (frame.isEmpty())
        return {};
    // Encodings 1 and 2 are two bytes per character; 0 and any unknown value fall to Latin-1
    // below.
    const int encoding = uchar(frame.at(0));
    const bool wide = encoding == 1 || encoding == 2;
    QByteArray text = frame.mid(1);
    if (skipDescription) {
        // Three language bytes follow the encoding byte.
        text = text.mid(3);
        // The description ends in one NUL, or two on a two-byte boundary.
        qsizetype end = -1;
        // Wide text is searched in steps of two: in "a\0\0\0" the pair at 0 is not both zero, the
        // pair at 2 is, so end is 4. Without a terminator the comment gives no text.
        for (qsizetype at = 0; at + (wide ? 1 : 0) < text.size(); at += wide ? 2 : 1) {
            if (text.at(at) == 0 && (!wide || text.at(at + 1) == 0)) {
                end = at + (wide ? 2 : 1);
                break;
            }
        }
        if (end < 0)
            return {};
        text = text.mid(end);
    }
    switch (encoding) {
    case 1: {
        auto decode = QStringDecoder(QStringDecoder::Utf16);
        return decode(text);
    }
    case 2: {
        auto decode = QStringDecoder(QStringDecoder::Utf16BE);
        return decode(text);
    }
    case 3:
        return QString::fromUtf8(text);
    default:
        return QString::fromLatin1(text);
    }
}

} // namespace

namespace ContainerTags {

void readCodecComments(const QByteArray& packet, RecordingFacts& facts)
{
    qsizetype at = 0;
    // at is set past the packet type, which is 7 bytes for Vorbis and 8 for Opus.
    if (packet.startsWith("\x03vorbis"))
        at = 7;
    else if (packet.startsWith("OpusTags"))
        at = 8;
    else
        return;
    if (at + 4 > packet.size())
        return;
    // An encoder name longer than the packet puts at past the end, and the check below stops
    // reading.
    at += 4 + qsizetype(littleEndian(packet, at, 4)); // the encoder's name
    if (at + 4 > packet.size())
        return;
    const quint64 count = littleEndian(packet, at, 4);
    at += 4;
    QString year;
    // The stated count is also bounded by the bytes left, so a huge count cannot run past the
    // packet.
    for (quint64 i = 0; i < count && at + 4 <= packet.size(); ++i) {
        const auto length = qsizetype(littleEndian(packet, at, 4));
        at += 4;
        if (length < 0 || length > packet.size() - at)
            break;
        const QString comment = QString::fromUtf8(packet.mid(at, length));
        at += length;
        const qsizetype equals = comment.indexOf(QLatin1Char('='));
        // Comments without '=' or with an empty key are passed over.
        if (equals <= 0)
            continue;
        // Keys are upper-cased, so "Title" and "title" both match.
        const QString key = comment.left(equals).toUpper();
        const QString value = comment.mid(equals + 1);
        if (key == QLatin1String("TITLE"))
            setOnce(facts.title, value);
        else if (key == QLatin1String("ARTIST"))
            setOnce(facts.artist, value);
        else if (key == QLatin1String("ALBUM"))
            setOnce(facts.album, value);
        else if (key == QLatin1String("COMMENT") || key == QLatin1String("DESCRIPTION"))
            setOnce(facts.comment, value);
        else if (key == QLatin1String("DATE"))
            setDate(facts, value);
        else if (key == QLatin1String("YEAR"))
            year = value;
    }
    if (!year.isEmpty())
        setDate(facts, year);
}

void readRiffInfo(const QByteArray& list, RecordingFacts& facts)
{
    if (!list.startsWith("INFO"))
        return;
    for (qsizetype at = 4; at + 8 <= list.size();) {
        const QByteArray id = list.mid(at, 4);
        const auto size = qsizetype(littleEndian(list, at + 4, 4));
        if (size < 0 || size > list.size() - at - 8)
            break;
        const QString text = looseText(list.mid(at + 8, size));
        if (id == "INAM")
            setOnce(facts.title, text);
        else if (id == "IART")
            setOnce(facts.artist, text);
        else if (id == "IPRD")
            setOnce(facts.album, text);
        else if (id == "ICMT")
            setOnce(facts.comment, text);
        else if (id == "ICRD")
            setDate(facts, text.left(text.indexOf(QChar(0))));
        // Subchunks are padded to an even size: a 5-byte text advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
}

void readId3(const QByteArray& tag, RecordingFacts& facts)
{
    if (tag.size() < 10 || !tag.startsWith("ID3"))
        return;
    const int version = uchar(tag.at(3));
    if (version < 2 || version > 4)
        return;
    // The tag's synchsafe size excludes its 10-byte header; the end is clamped to the bytes
    // actually given.
    const qsizetype end = std::min<qsizetype>(tag.size(), 10 + synchsafe(tag, 6));
    qsizetype at = 10;
    // When flag 0x40 marks an extended header, it is skipped: version 2.4's size is added as it
    // stands, version 2.3's after its own four size bytes.
    if (version >= 3 && (uchar(tag.at(5)) & 0x40) && at + 4 <= end)
        at += version == 4 ? synchsafe(tag, at) : 4 + qsizetype(bigEndian(tag, at, 4));
    // Version 2.2 frames have a 3-byte id and 3-byte size; later versions have a 4-byte id, 4-byte
    // size and 2 flag bytes.
    const int idBytes = version == 2 ? 3 : 4;
    const int headerBytes = version == 2 ? 6 : 10;
    QString year;
    QString dayMonth;
    // A zero byte where a frame id should start means padding, which ends the frames.
    while (at + headerBytes <= end && tag.at(at) != '\0') {
        const QByteArray id = tag.mid(at, idBytes);
        qsizetype size = 0;
        if (version == 2)
            size = qsizetype(bigEndian(tag, at + 3, 3));
        else if (version == 4)
            size = synchsafe(tag, at + 4);
        else
            size = qsizetype(bigEndian(tag, at + 4, 4));
        const qsizetype content = at + headerBytes;
        // A frame of size zero or one that runs past the tag ends the walk, keeping what was read
        // before.
        if (size <= 0 || content + size > end)
            break;
        const QByteArray frame = tag.mid(content, size);
        if (id == "TIT2" || id == "TT2")
            setOnce(facts.title, id3Text(frame, false));
        else if (id == "TPE1" || id == "TP1")
            setOnce(facts.artist, id3Text(frame, false));
        else if (id == "TALB" || id == "TAL")
            setOnce(facts.album, id3Text(frame, false));
        else if (id == "COMM" || id == "COM")
            setOnce(facts.comment, id3Text(frame, true));
        else if (id == "TDRC" || id == "TDOR")
            setDate(facts, id3Text(frame, false));
        else if (id == "TYER" || id == "TYE")
            year = id3Text(frame, false);
        else if (id == "TDAT" || id == "TDA")
            dayMonth = id3Text(frame, false);
        at = content + size;
    }
    // Version 2.3 keeps the year, and the day and month as DDMM, apart.
    if (!year.isEmpty()) {
        // A TYER of "2004" with a TDAT of "1503" becomes "2004-03-15"; without a DDMM day, the
        // year alone gives the first of January.
        static const QRegularExpression ddmm(QStringLiteral("^(\\d\\d)(\\d\\d)$"));
        const auto match = ddmm.match(dayMonth.trimmed());
        setDate(facts, match.hasMatch()
                           ? QStringLiteral("%1-%2-%3")
                                 .arg(year.trimmed(), match.captured(2), match.captured(1))
                           : year);
    }
}

QDateTime dateOf(const QString& text)
{
    // Only the start is anchored, so trailing text is ignored: "2004-03-15T10:20:30Z" reads as
    // local time with the Z dropped.
    static const QRegularExpression date(QStringLiteral(
        "^(\\d{4})(?:-(\\d\\d)(?:-(\\d\\d)(?:[T ](\\d\\d):(\\d\\d)(?::(\\d\\d))?)?)?)?"));
    const auto match = date.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    const auto number = [&match](int group, int otherwise) {
        return match.captured(group).isEmpty() ? otherwise : match.captured(group).toInt();
    };
    // Missing parts default to month 1, day 1 and midnight, so "2004" gives 2004-01-01 00:00;
    // "2004-13" fails as an invalid date.
    const QDate day(number(1, 0), number(2, 1), number(3, 1));
    const QTime time(number(4, 0), number(5, 0), number(6, 0));
    if (!day.isValid() || !time.isValid())
        return {};
    return QDateTime(day, time);
}

} // namespace ContainerTags
