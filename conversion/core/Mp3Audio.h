#pragma once

#include "Mp3FrameHeader.h"
#include <QSet>
#include <QString>

// What an MP3 file holds, read frame by frame: the converter's output is checked with it (a
// source with a header and no frames makes the converter end as if all went well, leaving an
// MP3 with its information frame and no sound in it; a damaged one leaves a shorter MP3), and
// the tests read their MP3s with it too.
struct Mp3Audio
{
    QString problem; // empty for a well-formed MPEG audio layer III file
    QSet<Mp3FrameHeader::Version> versions;
    int sampleRate = 0;
    int audioFrames = 0; // the information frame not counted
    int firstKbps = 0;   // of the first frame with sound; 0 when there is none
    QSet<int> audioKbps;
    bool hasInformationFrame = false;
    int encoderDelay = 0; // samples, as the encoder's tag in the information frame says
    int padding = 0;
    double seconds = 0; // what a player plays: frames less the encoder's delay and padding

    // Reads the file a block at a time, however long it is. The frames up to a problem count.
    static Mp3Audio read(const QString& path);
};
