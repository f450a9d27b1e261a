#include "ConversionReasons.h"

#include "SafeFiles.h"
#include <cerrno>
#include <cmath>
#include <QStringList>

namespace {

// Long enough for what the converter says of a damaged file, short enough for one line of
// the end box.
constexpr qsizetype longestRemark = 120;

// The converter's last word on the file, without the path it was given (the private copy's,
// which the person never saw). What one of its parts said ("[mov,mp4,... @ 0x...] moov atom not
// found") tells more than its closing words ("Invalid data found when processing input").
QString lastRemark(const QByteArray& log, const QString& input)
{
    const QStringList lines = QString::fromUtf8(log).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString remark;
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        const QString text = line->trimmed();
        const qsizetype part =
            text.startsWith(QLatin1Char('[')) ? text.indexOf(QLatin1String("] ")) : -1;
        if (part >= 0) {
            remark = text.mid(part + 2);
            break;
        }
        if (remark.isEmpty() && !text.startsWith(QLatin1String("Conversion failed")))
            remark = text;
    }
    if (!input.isEmpty())
        remark.replace(input + QLatin1String(": "), QString()).replace(input, QString());
    remark = remark.trimmed();
    if (remark.size() > longestRemark)
        remark = remark.left(longestRemark - 1) + QChar(0x2026);
    return remark;
}

// What the system says when it refuses a write for want of room or a working disk. The
// converter words them as the C library of its own build does (in English, whatever the
// language of the person), or, without a text for the number, as "Error number N occurred".
struct WriteError
{
    int code;
    const char* words;
};

const WriteError writeErrors[] = {
    {ENOSPC, "No space left on device"}, {EFBIG, "File too large"},
#ifdef EDQUOT
    {EDQUOT, "Disk quota exceeded"},
#endif
    {EIO, "Input/output error"},         {EROFS, "Read-only file system"},
};

QString writeFailedText(const QString& why)
{
    return QStringLiteral("the converter could not write its MP3 in the private folder: ") + why;
}

} // namespace

namespace ConversionReasons {

QString refusal(const RecordingFacts& facts)
{
    const RecordingKind& kind = facts.kind;
    switch (kind.kind()) {
    case RecordingKind::Kind::Empty:
        return QStringLiteral("it is empty");
    case RecordingKind::Kind::Silk:
        return QStringLiteral(
            "it is a SILK voice message, which is not AMR; this program cannot convert it");
    case RecordingKind::Kind::Other:
        return QStringLiteral("it is not a voice recording: ") + kind.description();
    case RecordingKind::Kind::Mp4:
        // Without its movie box nothing is known of its tracks: the converter will say more.
        if (!facts.hasMovie)
            return {};
        if (facts.soundTracks.isEmpty())
            return noSound();
        if (facts.soundTrack >= 0)
            return {};
        return QStringLiteral("its sound is stored in a form this program cannot read (%1)")
            .arg(QString::fromLatin1(facts.soundTracks.first()).trimmed());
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

QString stopped(const QString& how)
{
    if (how.isEmpty())
        return QStringLiteral("the converter stopped before the end");
    return QStringLiteral("the converter stopped: ") + how;
}

QString writeFailure(const QByteArray& converterLog, const QString& input)
{
    const QStringList lines =
        QString::fromUtf8(converterLog).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        for (const WriteError& error : writeErrors) {
            if (!line.contains(QLatin1String(error.words)) &&
                !line.contains(SafeFiles::reasonText(error.code)) &&
                !line.contains(QStringLiteral("Error number %1 occurred").arg(error.code)))
                continue;
            // Said of the copy it reads (a failing disk), it is no write; nor is the recording
            // damaged.
            if (!input.isEmpty() && line.contains(input))
                return QStringLiteral(
                           "the converter could not read the recording's copy in the private "
                           "folder: ") +
                       SafeFiles::reasonText(error.code);
            return writeFailedText(SafeFiles::reasonText(error.code));
        }
    }
    return {};
}

QString privateFolderFull()
{
    return writeFailedText(SafeFiles::reasonText(ENOSPC));
}

QString partial(double made, double promised, bool cutShort)
{
    return QStringLiteral("only %1 of %2 could be read; %3")
        .arg(lengthText(made), lengthText(promised),
             cutShort ? QStringLiteral("the rest is missing: the file is cut short")
                      : QStringLiteral("the rest is damaged"));
}

QString partNotSaved(const QString& reason, const QString& why)
{
    return reason + QStringLiteral("; what could be read was not saved: ") + why;
}

QString lengthText(double seconds)
{
    if (seconds < 59.95)
        return QStringLiteral("%1 s").arg(seconds, 0, 'f', 1);
    const auto whole = qint64(std::llround(seconds));
    return QStringLiteral("%1 min %2 s").arg(whole / 60).arg(whole % 60);
}

} // namespace ConversionReasons
