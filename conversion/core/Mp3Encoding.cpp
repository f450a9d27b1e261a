/*
 * Chooses the bitrate and sample rate the encoder is asked for, only from the MPEG-1 and MPEG-2
 * tables.
 */
#include "Mp3Encoding.h"

#include "Mp3FrameHeader.h"
#include <algorithm>
#include <cmath>
#include <QList>

namespace {

using Version = Mp3FrameHeader::Version;
constexpr Version playable[] = {Version::Mpeg1, Version::Mpeg2};

} // namespace

int Mp3Encoding::nearestKbps(double kbps)
{
    int nearest = 0;
    for (const Version version : playable) {
        for (const int candidate : Mp3FrameHeader::bitrates(version)) {
            const double distance = std::abs(candidate - kbps);
            const double best = std::abs(nearest - kbps);
            // A tie keeps the lower: 120 lies 8 from both 112 and 128, giving 112.
            if (nearest == 0 || distance < best || (distance == best && candidate < nearest))
                nearest = candidate;
        }
    }
    return nearest;
}

int Mp3Encoding::sampleRate(int kbps, int sourceRate)
{
    QList<int> rates;
    for (const Version version : playable) {
        if (Mp3FrameHeader::bitrates(version).contains(kbps))
            rates += Mp3FrameHeader::sampleRates(version);
    }
    std::sort(rates.begin(), rates.end());
    if (rates.isEmpty())
        return 0;
    // For 128 kbps the sorted rates run 16000 to 48000: a 44100 source keeps 44100, an unknown (0)
    // gets 16000, and 96000 gets 48000.
    const auto keeping = std::lower_bound(rates.cbegin(), rates.cend(), sourceRate);
    return keeping != rates.cend() ? *keeping : rates.constLast();
}
