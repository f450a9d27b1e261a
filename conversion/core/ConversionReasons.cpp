#include "ConversionReasons.h"

#include <QStringList>

namespace {

// Long enough for what the converter says of a damaged file, short enough for one line of
// the end box.
constexpr qsizetype longestRemark = 120;

// The converter's last word on the file: its last line, without the path it was given (the
// private copy's) and without the prefix that names its own part ("[mov,mp4,... @ 0x...] ").
QString lastRemark(const QByteArray& log, const QString& input)
{
    QStringList lines = QString::fromUtf8(log).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    while (!lines.isEmpty()) {
        QString line = lines.takeLast().trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.contains(QLatin1String("] ")))
            line = line.mid(line.indexOf(QLatin1String("] ")) + 2);
        if (!input.isEmpty())
            line.replace(input + QLatin1String(": "), QString()).replace(input, QString());
        line = line.trimmed();
        // The closing summary says nothing about the file.
        if (line.isEmpty() || line.startsWith(QLatin1String("Conversion failed")))
            continue;
        if (line.size() > longestRemark)
            line = line.left(longestRemark - 1) + QChar(0x2026);
        return line;
    }
    return {};
}

} // namespace

namespace ConversionReasons {

bool decodable(const QByteArray& mp4Codec)
{
    // AAC, AMR, Opus, and PCM as QuickTime stores it (little-endian 16 bits, A-law, µ-law).
    static const QList<QByteArray> codecs{"mp4a", "samr", "sawb", "Opus", "sowt", "alaw", "ulaw"};
    return codecs.contains(mp4Codec);
}

QString refusal(const RecordingKind& kind, const QList<QByteArray>& soundTracks)
{
    switch (kind.kind()) {
    case RecordingKind::Kind::Empty:
        return QStringLiteral("it is empty");
    case RecordingKind::Kind::Silk:
        return QStringLiteral(
            "it is a SILK voice message, which is not AMR; this program cannot convert it");
    case RecordingKind::Kind::Other:
        return QStringLiteral("it is not a voice recording: ") + kind.description();
    case RecordingKind::Kind::Mp4:
        if (soundTracks.isEmpty())
            return noSound();
        for (const QByteArray& codec : soundTracks) {
            if (decodable(codec))
                return {};
        }
        return QStringLiteral("its sound is stored in a form this program cannot read (%1)")
            .arg(QString::fromLatin1(soundTracks.first()).trimmed());
    default:
        return {};
    }
}

QString failure(const RecordingKind& kind, const QByteArray& converterLog, const QString& input)
{
    const QString remark = lastRemark(converterLog, input);
    if (converterLog.contains("does not contain any stream") ||
        converterLog.contains("matches no streams") ||
        converterLog.contains("Output file is empty"))
        return noSound();
    if (kind.kind() == RecordingKind::Kind::Unknown)
        return QStringLiteral("it is not a voice recording: the converter does not know its kind");
    return remark.isEmpty() ? QStringLiteral("it is damaged")
                            : QStringLiteral("it is damaged: ") + remark;
}

QString noSound()
{
    return QStringLiteral("it holds no sound");
}

} // namespace ConversionReasons
