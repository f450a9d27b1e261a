#pragma once

#include <optional>
#include <QByteArray>
#include <QList>

// The four-byte header that opens each frame of an MPEG audio layer III ("MP3") stream.
class Mp3FrameHeader
{
public:
    enum class Version { Mpeg1, Mpeg2, Mpeg25 };

    // The header at `at`, when a valid layer III header begins there.
    static std::optional<Mp3FrameHeader> read(const QByteArray& data, qsizetype at);
    // The header of a mono frame without padding or checksum; nothing when the version has no
    // such bitrate or sample rate.
    static std::optional<QByteArray> make(Version version, int kbps, int sampleRate);

    // The bitrates a version offers, in kilobits per second, lowest first.
    static QList<int> bitrates(Version version);
    // The sample rates a version offers, in hertz, in the order the header numbers them.
    static QList<int> sampleRates(Version version);

    // Where the audio of a file that begins with `start` begins: after its ID3v2 tag, if any.
    static qsizetype afterId3v2Tag(const QByteArray& start);

    Version version() const { return m_version; }
    int layer() const { return 3; }
    int kbps() const { return m_kbps; }
    int sampleRate() const { return m_sampleRate; }
    bool padded() const { return m_padded; }
    bool mono() const { return m_mono; }
    // The whole frame, header included, in bytes.
    qsizetype length() const;
    int samples() const { return m_version == Version::Mpeg1 ? 1152 : 576; }
    // Bytes from the header's start to where an information frame ("Xing", "Info") keeps its tag.
    qsizetype informationTagOffset() const;
    // Whether the frame at `at` of `data`, which has this header, is an information frame
    // rather than one with sound.
    bool isInformationFrame(const QByteArray& data, qsizetype at) const;

private:
    Version m_version = Version::Mpeg1;
    int m_kbps = 0;
    int m_sampleRate = 0;
    bool m_padded = false;
    bool m_mono = false;
};
