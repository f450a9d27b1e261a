#include "Mp3Origin.h"

#include "ByteFields.h"
#include "Mp3Encoding.h"
#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray notWhole = QByteArrayLiteral(" whole=0");
const QByteArray whole = QByteArrayLiteral(" whole=1");
// An ID3v2 tag written by the converter before the sound is far smaller than this.
constexpr qint64 tagBytesRead = 64 * 1024;

using ByteFields::synchsafe;

qsizetype sizeAt(const QByteArray& data, qsizetype at, int version)
{
    // Version 2.4 keeps its frames' sizes synchsafe, 2.3 as plain numbers.
    return version >= 4 ? synchsafe(data, at) : qsizetype(ByteFields::bigEndian(data, at, 4));
}

// Where the frame's text lies in `data` (from, length), or {-1, 0} when there is no such frame.
std::pair<qsizetype, qsizetype> framePlace(const QByteArray& data)
{
    if (data.size() < 10 || !data.startsWith("ID3"))
        return {-1, 0};
    const int version = uchar(data.at(3));
    const bool extendedHeader = uchar(data.at(5)) & 0x40;
    const qsizetype end = std::min<qsizetype>(data.size(), 10 + synchsafe(data, 6));
    qsizetype at = 10;
    if (extendedHeader && at + 4 <= end)
        at += sizeAt(data, at, version) + (version >= 4 ? 0 : 4);
    const QByteArray name = Mp3Origin::frameName.toLatin1();
    while (at + 10 <= end && data.at(at) != '\0') {
        const qsizetype size = sizeAt(data, at + 4, version);
        const qsizetype content = at + 10;
        if (size <= 0 || content + size > end)
            break;
        // A user text frame: an encoding byte, its description ending in NUL, then its text. The
        // converter writes ASCII text as ISO 8859-1 or UTF-8, the same bytes either way.
        if (data.mid(at, 4) == "TXXX" && size > name.size() + 2 &&
            (data.at(content) == 0 || data.at(content) == 3) &&
            data.mid(content + 1, name.size() + 1) == name + '\0') {
            const qsizetype text = content + 1 + name.size() + 1;
            qsizetype length = content + size - text;
            while (length > 0 && data.at(text + length - 1) == '\0')
                --length;
            return {text, length};
        }
        at = content + size;
    }
    return {-1, 0};
}

} // namespace

Mp3Origin::Mp3Origin(qint64 bytes, const QDateTime& modified, const Mp3Encoding& encoding)
    : m_bytes(bytes), m_modifiedMs(modified.isValid() ? modified.toMSecsSinceEpoch() : 0),
      m_kbps(encoding.kbps()), m_sampleRate(encoding.sampleRate()),
      m_evenLoudness(encoding.evenLoudness())
{}

Mp3Origin Mp3Origin::of(const QString& source, const Mp3Encoding& encoding)
{
    const QFileInfo info(source);
    return Mp3Origin(info.size(), info.lastModified(), encoding);
}

QString Mp3Origin::describe(bool isWhole) const
{
    // The whole-mark comes last, so that turning it changes no length in the tag.
    return QStringLiteral("v1 bytes=%1 modified=%2 kbps=%3 rate=%4")
               .arg(m_bytes)
               .arg(m_modifiedMs)
               .arg(m_kbps)
               .arg(m_sampleRate) +
           // Said only when on, so that MP3s made before there was a choice still count.
           (m_evenLoudness ? QStringLiteral(" loudness=even") : QString()) +
           QString::fromLatin1(isWhole ? whole : notWhole);
}

QString Mp3Origin::readFrame(const QByteArray& data)
{
    const auto [from, length] = framePlace(data);
    return from < 0 ? QString() : QString::fromUtf8(data.mid(from, length));
}

bool Mp3Origin::isDoneIn(const QString& mp3) const
{
    QFile file(mp3);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return readFrame(file.read(tagBytesRead)) == describe(true);
}

bool Mp3Origin::markWhole(const QString& mp3)
{
    QFile file(mp3);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray data = file.read(tagBytesRead);
    const auto [from, length] = framePlace(data);
    if (from < 0 || !data.mid(from, length).endsWith(notWhole))
        return false;
    const qsizetype mark = from + length - notWhole.size();
    return file.seek(mark) && file.write(whole) == whole.size() && file.flush();
}
