#include "AmrFrames.h"

namespace {

// Speech bits by frame type, as 3GPP TS 26.101 (AMR) and TS 26.201 (AMR-WB) count them. AMR's
// types 9 to 11 are the comfort noise of the GSM, TDMA and PDC enhanced full-rate codecs; AMR-WB
// type 14 is a speech frame lost on the way. -1: reserved.
constexpr int narrowBits[AmrFrames::frameTypes] = {95, 103, 118, 134, 148, 159, 204, 244,
                                                   39, 43,  38,  37,  -1,  -1,  -1,  0};
constexpr int wideBits[AmrFrames::frameTypes] = {132, 177, 253, 285, 317, 365, 397, 461,
                                                 477, 40,  -1,  -1,  -1,  -1,  0,   0};

bool known(int frameType)
{
    return frameType >= 0 && frameType < AmrFrames::frameTypes;
}

} // namespace

QByteArray AmrFrames::magic(Band band)
{
    return band == Band::Wide ? QByteArrayLiteral("#!AMR-WB\n") : QByteArrayLiteral("#!AMR\n");
}

std::optional<AmrFrames::Band> AmrFrames::bandOf(const QByteArray& start)
{
    for (const Band band : {Band::Narrow, Band::Wide}) {
        if (start.startsWith(magic(band)))
            return band;
    }
    return std::nullopt;
}

AmrFrames::Kind AmrFrames::kind(Band band, int frameType)
{
    const int comfortNoise = band == Band::Wide ? 9 : 8;
    const int lastComfortNoise = band == Band::Wide ? 9 : 11;
    if (!known(frameType))
        return Kind::Reserved;
    if (frameType < comfortNoise)
        return Kind::Speech;
    if (frameType <= lastComfortNoise)
        return Kind::ComfortNoise;
    if (frameType == 15)
        return Kind::NoData;
    if (frameType == 14 && band == Band::Wide)
        return Kind::SpeechLost;
    return Kind::Reserved;
}

int AmrFrames::speechBits(Band band, int frameType)
{
    if (!known(frameType))
        return -1;
    return (band == Band::Wide ? wideBits : narrowBits)[frameType];
}

int AmrFrames::frameBytes(Band band, int frameType)
{
    const int bits = speechBits(band, frameType);
    return bits < 0 ? 0 : 1 + (bits + 7) / 8;
}
