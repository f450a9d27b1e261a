#include "RecordingKind.h"

#include "AmrFrames.h"
#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace {

struct Signature
{
    int offset;
    QByteArray bytes;
    const char* description;
};

// Files people mistake for recordings, by their own signatures. What they are is said in the
// person's language where the reason is worded: marked here for the translators.
const Signature others[] = {
    {0, QByteArrayLiteral("\xFF\xD8\xFF"), QT_TRANSLATE_NOOP("RecordingKind", "a JPEG picture")},
    {0, QByteArrayLiteral("\x89PNG\r\n\x1A\n"),
     QT_TRANSLATE_NOOP("RecordingKind", "a PNG picture")},
    {0, QByteArrayLiteral("GIF8"), QT_TRANSLATE_NOOP("RecordingKind", "a GIF picture")},
    {0, QByteArrayLiteral("%PDF-"), QT_TRANSLATE_NOOP("RecordingKind", "a PDF document")},
    {0, QByteArrayLiteral("PK\x03\x04"),
     QT_TRANSLATE_NOOP("RecordingKind", "a ZIP archive (or an Office document)")},
    {0, QByteArrayLiteral("Rar!\x1A\x07"), QT_TRANSLATE_NOOP("RecordingKind", "a RAR archive")},
    {0, QByteArrayLiteral("7z\xBC\xAF\x27\x1C"),
     QT_TRANSLATE_NOOP("RecordingKind", "a 7-Zip archive")},
    {0, QByteArrayLiteral("\x1F\x8B"), QT_TRANSLATE_NOOP("RecordingKind", "a gzip archive")},
    {0, QByteArrayLiteral("ID3"), QT_TRANSLATE_NOOP("RecordingKind", "an MP3 file")},
    {0, QByteArrayLiteral("fLaC"), QT_TRANSLATE_NOOP("RecordingKind", "a FLAC file")},
    {0, QByteArrayLiteral("\x1A\x45\xDF\xA3"),
     QT_TRANSLATE_NOOP("RecordingKind", "a Matroska or WebM video")},
    {0, QByteArrayLiteral("\x30\x26\xB2\x75\x8E\x66\xCF\x11"),
     QT_TRANSLATE_NOOP("RecordingKind", "a Windows Media file")},
    {0,
     QByteArrayLiteral("\x7F"
                       "ELF"),
     QT_TRANSLATE_NOOP("RecordingKind", "a program")},
    {0, QByteArrayLiteral("MZ"), QT_TRANSLATE_NOOP("RecordingKind", "a Windows program")},
    {0, QByteArrayLiteral("{\\rtf"), QT_TRANSLATE_NOOP("RecordingKind", "an RTF document")},
    {8, QByteArrayLiteral("WEBP"), QT_TRANSLATE_NOOP("RecordingKind", "a WebP picture")},
    {8, QByteArrayLiteral("AVI "), QT_TRANSLATE_NOOP("RecordingKind", "an AVI video")},
};

bool at(const QByteArray& head, int offset, const QByteArray& bytes)
{
    return head.size() >= offset + bytes.size() && head.mid(offset, bytes.size()) == bytes;
}

// An MPEG audio frame header: eleven set sync bits, a layer, a bitrate index that is not "bad".
bool mpegAudio(const QByteArray& head)
{
    if (head.size() < 3)
        return false;
    const auto b1 = uchar(head[1]);
    const auto b2 = uchar(head[2]);
    return uchar(head[0]) == 0xFF && (b1 & 0xE0) == 0xE0 && (b1 & 0x06) != 0 &&
           (b2 & 0xF0) != 0xF0 && (b2 & 0x0C) != 0x0C;
}

// UTF-8 without control characters other than tabs and line ends. The head may end inside a
// character; the decoder keeps such an end for more input rather than calling it an error.
bool looksLikeText(const QByteArray& head)
{
    for (const char c : head) {
        const auto byte = uchar(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r')
            return false;
        if (byte == 0x7F)
            return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(head);
    return !decoder.hasError();
}

} // namespace

RecordingKind RecordingKind::of(const QByteArray& head)
{
    if (head.isEmpty())
        return {Kind::Empty};
    if (AmrFrames::bandOf(head))
        return {Kind::Amr};
    // Messengers put one byte (0x02) before the SILK signature.
    if (at(head, 0, "#!SILK_V3") || at(head, 1, "#!SILK_V3"))
        return {Kind::Silk};
    if (at(head, 4, "ftyp") || at(head, 4, "moov") || at(head, 4, "mdat") || at(head, 4, "wide") ||
        at(head, 4, "free"))
        return {Kind::Mp4};
    if (at(head, 0, "OggS"))
        return {Kind::Ogg};
    if ((at(head, 0, "RIFF") || at(head, 0, "RF64")) && at(head, 8, "WAVE"))
        return {Kind::Wav};
    for (const Signature& other : others) {
        if (at(head, other.offset, other.bytes))
            return {Kind::Other, QString::fromLatin1(other.description)};
    }
    if (mpegAudio(head))
        return {Kind::Other, QStringLiteral(QT_TRANSLATE_NOOP("RecordingKind", "an MP3 file"))};
    const QByteArray start = head.trimmed().left(15).toLower();
    if (start.startsWith("<!doctype html") || start.startsWith("<html"))
        return {Kind::Other, QStringLiteral(QT_TRANSLATE_NOOP("RecordingKind", "a web page"))};
    if (looksLikeText(head))
        return {Kind::Other, QStringLiteral(QT_TRANSLATE_NOOP("RecordingKind", "a text file"))};
    return {Kind::Unknown};
}

RecordingKind RecordingKind::ofFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable();
    return of(file.read(headBytes));
}

bool RecordingKind::worthConverting() const
{
    return m_kind != Kind::Empty && m_kind != Kind::Silk && m_kind != Kind::Other;
}
