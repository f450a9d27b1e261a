#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What is done to a recording's sound on its way into the MP3, so that speech comes out clear
// and at its level: channels folded down for speech, no sample over full scale, and, when asked,
// an even loudness. Where that depends on the sound itself (which channels hold any, how loud the
// recording is), the converter measures it first in a pass of its own that writes nothing; the
// MP3 is then made in a second pass with what was measured.
class SoundPlan
{
public:
    // A measured loudness (LUFS) and sample peak (dBFS).
    struct Level
    {
        double loudness = silence;
        double peak = silence;
    };
    // What the measurement says of a recording without sound.
    static constexpr double silence = -70;
    // The level an evened-out MP3 is brought to: speech in mono and in stereo.
    static constexpr double monoTarget = -19;
    static constexpr double stereoTarget = -16;
    // Shorter recordings are left at their level: too little to measure.
    static constexpr double shortestEvened = 1.0;
    // Up to this bitrate every MP3 is mono: a second channel only takes bits from the speech.
    static constexpr int highestMonoKbps = 32;

    // `channels` as the recording's headers tell them (0: unknown); `floatSamples` for a WAV of
    // float samples.
    SoundPlan(int channels, bool floatSamples, int kbps, bool evenLoudness);

    bool needsMeasuring() const;
    // The converter's arguments for the measuring pass after its input: the sound track to read
    // (-1: the first), where its progress report goes, and the MP3's sample rate when it is
    // lower than the recording's (0 otherwise): what lies above it is measured no more than it
    // is heard.
    QStringList measuringArguments(int soundTrack, const QString& progress,
                                   int lowerRate = 0) const;
    // Takes what the measuring pass said in its log; `seconds`: how long the sound it read lasts.
    void measured(const QByteArray& log, double seconds);
    // The filters of the pass that makes the MP3, at `sampleRate`.
    QString filters(int sampleRate) const;

    // What was decided: the MP3's channels (0: as the recording has them), the gain it gets in
    // dB, and the level over which no sample goes before encoding, in dBFS.
    int outputChannels() const { return m_outputChannels; }
    double gain() const { return m_gain; }
    double ceiling() const;

    // The level of each measurement a log tells, by name.
    static QMap<QString, Level> levels(const QByteArray& log);
    // The highest sample before encoding at `kbps`: low bitrates leave more noise on a loud
    // sound, and the room above it keeps the decoded MP3 under full scale.
    static double ceilingAt(int kbps);

private:
    enum class Role { Left, Right, Centre, LowFrequency };
    Role role(int channel) const;
    // A pan filter that folds the channels (those in `only`, or all but low frequency when empty)
    // down to one or two.
    QString foldDown(int outputs, const QList<int>& only = {}) const;
    QString scrubbed() const;
    double evenedGain(const Level& level, double target) const;

    int m_channels;
    bool m_float;
    int m_kbps;
    bool m_even;
    int m_outputChannels = 0;
    QString m_pan; // empty: the channels go on as they are
    double m_gain = 0;
};
