#pragma once

#include <QByteArray>
#include <QString>

// What a file holds, told from its first bytes whatever its name says: phones and messengers
// give recordings names that do not match (wide-band AMR under ".amr", SILK under ".amr", AAC
// under ".3gp"), and people add pictures and documents by mistake.
class RecordingKind
{
public:
    enum class Kind {
        Empty,
        Amr,     // the AMR storage format, narrow- or wide-band
        Mp4,     // the ISO family: MP4, M4A, 3GP, 3GA, QuickTime
        Ogg,     // Opus or Vorbis
        Wav,     // RIFF WAVE (or its 64-bit form RF64)
        Silk,    // Skype's SILK, which messengers write under ".amr"
        Other,   // known, and no voice recording: a picture, a document, an archive...
        Unknown, // nothing this program knows; the converter may still read it
    };

    // Bytes enough to tell every kind apart.
    static constexpr int headBytes = 64;

    static RecordingKind of(const QByteArray& head);
    // Reads the head of the file at `path`; Unknown when it cannot be read.
    static RecordingKind ofFile(const QString& path);
    // What a file that cannot be read is: Unknown.
    static RecordingKind unreadable() { return {Kind::Unknown}; }

    Kind kind() const { return m_kind; }
    // For Other: what it is, as a person would name it ("a JPEG picture"), in English: the
    // source text of its translation in the context "RecordingKind".
    QString description() const { return m_description; }
    // Whether the converter should be given the file at all.
    bool worthConverting() const;

private:
    RecordingKind(Kind kind, QString description = {})
        : m_kind(kind), m_description(std::move(description))
    {}

    Kind m_kind;
    QString m_description;
};
