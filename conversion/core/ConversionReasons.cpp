#include "ConversionReasons.h"

#include "SafeFiles.h"
#include <cerrno>
#include <QStringList>

namespace {

// Where the damage lies, told from the converter's log in terms a person can act on: its own
// words ("Codec not found", "Number of bands (33) exceeds limit (19)") name its insides.
QString damageOf(const QByteArray& log)
{
    if (log.trimmed().isEmpty())
        return {};
    // An MP4 or 3GP file without the index of its sound: a recording that was never finished.
    if (log.contains("moov atom not found"))
        return QString::fromLatin1(Reason::damagedIndex);
    // Only the end of the log is kept: what tells that converting had begun is a decoder's
    // complaint about the sound, or the converter's own account of what it wrote.
    if (log.contains("Error while decoding") || log.contains("Stream mapping:") ||
        log.contains("audio:"))
        return QString::fromLatin1(Reason::damagedSound);
    // It stopped before it began converting: the header that says how the sound is stored.
    return QString::fromLatin1(Reason::damagedHeader);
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

} // namespace

namespace ConversionReasons {

Reason refusal(const RecordingFacts& facts)
{
    const RecordingKind& kind = facts.kind;
    switch (kind.kind()) {
    case RecordingKind::Kind::Empty:
        return Reason::Code::Empty;
    case RecordingKind::Kind::Silk:
        return Reason::Code::Silk;
    case RecordingKind::Kind::Other:
        return {Reason::Code::NotRecording, kind.description()};
    case RecordingKind::Kind::Mp4:
        // Without its movie box nothing is known of its tracks: the converter will say more.
        if (!facts.hasMovie)
            return {};
        if (facts.soundTracks.isEmpty())
            return Reason::Code::NoSound;
        if (facts.soundTrack >= 0)
            return {};
        return {Reason::Code::UnsupportedSound,
                QString::fromLatin1(facts.soundTracks.first()).trimmed()};
    default:
        return {};
    }
}

Reason failure(const RecordingKind& kind, const QByteArray& converterLog)
{
    if (converterLog.contains("does not contain any stream") ||
        converterLog.contains("matches no streams") ||
        converterLog.contains("Output file is empty"))
        return Reason::Code::NoSound;
    if (kind.kind() == RecordingKind::Kind::Unknown)
        return Reason::Code::UnknownKind;
    return {Reason::Code::Damaged, damageOf(converterLog)};
}

Reason writeFailure(const QByteArray& converterLog, const QString& input)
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
                return {Reason::Code::CopyUnreadable, SafeFiles::reasonText(error.code)};
            return {Reason::Code::WriteFailed, SafeFiles::reasonText(error.code)};
        }
    }
    return {};
}

Reason privateFolderFull()
{
    return {Reason::Code::WriteFailed, SafeFiles::reasonText(ENOSPC)};
}

} // namespace ConversionReasons
