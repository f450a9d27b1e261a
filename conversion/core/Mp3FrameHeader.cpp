#include "Mp3FrameHeader.h"

#include "ByteFields.h"
namespace {

// By bitrate index; 0 ("free format") and 15 are not bitrates a frame can be read with.
constexpr int mpeg1Kbps[15] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr int lowerKbps[15] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
// By sample rate index; MPEG 2 halves them, MPEG 2.5 quarters them.
constexpr int mpeg1Rates[3] = {44100, 48000, 32000};

// The header's two version bits.
constexpr int versionBits[3] = {3, 2, 0};

int versionIndex(Mp3FrameHeader::Version version)
{
    return static_cast<int>(version);
}

const int* kbpsTable(Mp3FrameHeader::Version version)
{
    return version == Mp3FrameHeader::Version::Mpeg1 ? mpeg1Kbps : lowerKbps;
}

int rateDivisor(Mp3FrameHeader::Version version)
{
    return 1 << versionIndex(version);
}

} // namespace

std::optional<Mp3FrameHeader> Mp3FrameHeader::read(const QByteArray& data, qsizetype at)
{
    if (at < 0 || at + 4 > data.size())
        return std::nullopt;
    const auto byte = [&](int i) { return static_cast<uchar>(data[at + i]); };
    // Eleven set bits of sync, then the version (01 is reserved) and the layer (01 is III).
    if (byte(0) != 0xff || (byte(1) & 0xe0) != 0xe0)
        return std::nullopt;
    const int version = (byte(1) >> 3) & 3;
    const int layer = (byte(1) >> 1) & 3;
    const int bitrateIndex = byte(2) >> 4;
    const int rateIndex = (byte(2) >> 2) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    Mp3FrameHeader header;
    header.m_version = version == 3   ? Version::Mpeg1
                       : version == 2 ? Version::Mpeg2
                                      : Version::Mpeg25;
    header.m_kbps = kbpsTable(header.m_version)[bitrateIndex];
    header.m_sampleRate = mpeg1Rates[rateIndex] / rateDivisor(header.m_version);
    header.m_padded = (byte(2) >> 1) & 1;
    header.m_mono = (byte(3) >> 6) == 3;
    return header;
}

std::optional<QByteArray> Mp3FrameHeader::make(Version version, int kbps, int sampleRate)
{
    const int bitrateIndex = int(bitrates(version).indexOf(kbps)) + 1;
    const int rateIndex = int(sampleRates(version).indexOf(sampleRate));
    if (bitrateIndex == 0 || rateIndex < 0)
        return std::nullopt;
    QByteArray header(4, '\0');
    header[0] = char(0xff);
    // Sync, version, layer III, and no checksum.
    header[1] = char(0xe0 | versionBits[versionIndex(version)] << 3 | 1 << 1 | 1);
    header[2] = char(bitrateIndex << 4 | rateIndex << 2);
    header[3] = char(3 << 6); // mono
    return header;
}

QList<int> Mp3FrameHeader::bitrates(Version version)
{
    const int* table = kbpsTable(version);
    return QList<int>(table + 1, table + 15);
}

QList<int> Mp3FrameHeader::sampleRates(Version version)
{
    QList<int> rates;
    for (const int rate : mpeg1Rates)
        rates << rate / rateDivisor(version);
    return rates;
}

qsizetype Mp3FrameHeader::afterId3v2Tag(const QByteArray& start)
{
    if (start.size() < 10 || !start.startsWith("ID3"))
        return 0;
    // The size is kept in four bytes of seven bits each; a footer adds ten bytes more.
    const qsizetype size = ByteFields::synchsafe(start, 6);
    const bool footer = static_cast<uchar>(start[5]) & 0x10;
    return 10 + size + (footer ? 10 : 0);
}

qsizetype Mp3FrameHeader::length() const
{
    // A layer III frame holds samples() samples: 1152 / 8 bytes a kilobit per second for MPEG 1,
    // half that for the lower versions.
    const qsizetype bytesPerKbps = m_version == Version::Mpeg1 ? 144000 : 72000;
    return bytesPerKbps * m_kbps / m_sampleRate + (m_padded ? 1 : 0);
}

qsizetype Mp3FrameHeader::informationTagOffset() const
{
    // The tag follows the header and the side information, whose size depends on the version
    // and on the number of channels.
    const int sideInfo = m_version == Version::Mpeg1 ? (m_mono ? 17 : 32) : (m_mono ? 9 : 17);
    return 4 + sideInfo;
}

bool Mp3FrameHeader::isInformationFrame(const QByteArray& data, qsizetype at) const
{
    const QByteArray tag = data.mid(at + informationTagOffset(), 4);
    return tag == "Xing" || tag == "Info";
}
