#pragma once

// What the encoder is asked for: a bitrate that an MP3 has, at a sample rate of MPEG-1 or
// MPEG-2 that carries it. MPEG-2.5 (8, 11.025 and 12 kHz) is never chosen: some players and
// libraries refuse it, and it stops at 64 kbps.
class Mp3Encoding
{
public:
    // The bitrate, of those an MP3 can have, nearest to `kbps` (the lower one of two as near).
    static int nearestKbps(double kbps);
    // The sample rate for `kbps` from a recording sampled at `sourceRate` (0 when unknown): of
    // the rates that have this bitrate, the lowest that keeps all of the source's rate, or the
    // highest when none does.
    static int sampleRate(int kbps, int sourceRate);

    Mp3Encoding(double askedKbps, int sourceRate)
        : m_kbps(nearestKbps(askedKbps)), m_sampleRate(sampleRate(m_kbps, sourceRate))
    {}
    int kbps() const { return m_kbps; }
    int sampleRate() const { return m_sampleRate; }
    // Whether the sound is brought to an even loudness on the way (SoundPlan).
    bool evenLoudness() const { return m_evenLoudness; }
    void setEvenLoudness(bool even) { m_evenLoudness = even; }

private:
    int m_kbps;
    int m_sampleRate;
    bool m_evenLoudness = false;
};
