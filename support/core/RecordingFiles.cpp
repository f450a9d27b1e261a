#include "RecordingFiles.h"

namespace RecordingFiles {

QStringList extensions()
{
    // AMR (Android recorders, call recorders), 3GPP and MPEG-4 (AMR or AAC inside; ".qta" is
    // the iPhone's Voice Memos from iOS 18), Ogg (WhatsApp's and Telegram's Opus voice notes,
    // Vorbis), WAV (dictaphones).
    return {QStringLiteral("amr"), QStringLiteral("awb"),  QStringLiteral("3gp"),
            QStringLiteral("3ga"), QStringLiteral("3gpp"), QStringLiteral("m4a"),
            QStringLiteral("mp4"), QStringLiteral("qta"),  QStringLiteral("opus"),
            QStringLiteral("oga"), QStringLiteral("ogg"),  QStringLiteral("wav")};
}

QStringList patterns()
{
    QStringList result;
    for (const QString& extension : extensions())
        result << QStringLiteral("*.") + extension;
    return result;
}

} // namespace RecordingFiles
