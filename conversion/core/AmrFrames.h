#pragma once

#include <optional>
#include <QByteArray>

// The AMR storage format of ".amr" and ".awb" files: a magic line, then frames of 20 ms each.
// A frame is one header byte, whose frame type tells how many speech bits follow, and those
// bits padded to whole bytes. Silence compression (DTX) writes comfort noise (SID) and "no data"
// frames in place of speech, so they last 20 ms too.
class AmrFrames
{
public:
    enum class Band { Narrow, Wide }; // AMR (8 kHz) and AMR-WB (16 kHz)
    enum class Kind { Speech, ComfortNoise, SpeechLost, NoData, Reserved };

    static constexpr int frameTypes = 16;
    static constexpr double secondsPerFrame = 0.02;

    // "#!AMR\n" or "#!AMR-WB\n".
    static QByteArray magic(Band band);
    // The band of a file that begins with `start`; nothing when it is no AMR storage file.
    static std::optional<Band> bandOf(const QByteArray& start);

    // The frame type a frame's header byte gives.
    static int frameType(char header) { return (static_cast<uchar>(header) >> 3) & 0x0f; }
    static Kind kind(Band band, int frameType);
    // Speech bits of a frame type; -1 for the reserved types, whose length nobody knows.
    static int speechBits(Band band, int frameType);
    // The bytes a frame of this type takes in a file, its header byte included; 0 for the
    // reserved types.
    static int frameBytes(Band band, int frameType);
};
