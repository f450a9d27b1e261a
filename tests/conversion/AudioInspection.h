#pragma once

#include "AmrFrames.h"
#include "Mp3Audio.h"
#include "Mp3FrameHeader.h"
#include <QSet>
#include <QString>

// What a test can tell about an AMR recording and an MP3 file by reading them itself.
namespace AudioInspection {

struct AmrFacts
{
    bool valid = false;
    bool wideband = false;
    int frames = 0; // every frame, the silent ones included: 20 ms each
    // Frames that silence compression (DTX) writes instead of speech: comfort noise (SID) and
    // no data at all (NO_DATA).
    int silenceFrames = 0;
    int trailingSilence = 0; // of those, the ones after the last speech frame
    double seconds() const { return frames * AmrFrames::secondsPerFrame; }
};

// Read by the program's own frame reader, which checks the converter's output with it.
using Mp3Facts = Mp3Audio;

AmrFacts inspectAmr(const QString& path);
Mp3Facts inspectMp3(const QString& path);

// Checks, as a test's step, that `mp3` holds valid MPEG audio at `kbps` in the form every player
// plays: phone speech, narrow- or wide-band, becomes MPEG-2 at 16 kHz up to 160 kbps and MPEG-1
// at 32 kHz above. As long as the AMR `recording`, silent stretches included.
void checkSpeechMp3(const QString& mp3, const QString& recording, int kbps);

} // namespace AudioInspection
