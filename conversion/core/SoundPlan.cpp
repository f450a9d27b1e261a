#include "SoundPlan.h"

#include <algorithm>
#include <cmath>
#include <QRegularExpression>

namespace {

// A channel this far below the loudest, or below this at all, holds no sound worth keeping: a
// microphone that was off, or only its hiss.
constexpr double quietChannelBelow = -60;
constexpr double quietChannelUnder = 40;
// What speech loses of its loudness when its highest peak is held down by the limiter by D dB:
// about a D + b D², measured on speech from 2 to 9 dB; never more than the last figure.
constexpr double limiterLoss = 0.2;
constexpr double limiterLossGrowth = 0.03;
constexpr double largestLimiterLoss = 6;
// The ceiling of an evened-out MP3: its true peak at or below -1.5 dBTP.
constexpr double evenCeiling = -3;
// Never more than this is added: what lies further below is no speech.
constexpr double largestGain = 40;

QString measurement(const QString& name)
{
    // Its loudness over the whole recording and its sample peak in the log, once, at the end.
    return QStringLiteral("ebur128@%1=peak=sample:framelog=verbose").arg(name);
}

QString number(double value)
{
    return QString::number(value, 'f', 6);
}

double linear(double dB)
{
    return std::pow(10.0, dB / 20);
}

} // namespace

SoundPlan::SoundPlan(int channels, bool floatSamples, int kbps, bool evenLoudness)
    : m_channels(std::max(channels, 0)), m_float(floatSamples), m_kbps(kbps), m_even(evenLoudness)
{
    const bool mono = m_kbps <= highestMonoKbps;
    if (m_channels == 1) {
        m_outputChannels = 1;
    } else if (m_channels == 0) {
        if (mono) {
            m_outputChannels = 1;
            m_pan = QStringLiteral("aformat=channel_layouts=mono");
        }
    } else if (mono) {
        m_outputChannels = 1;
        m_pan = foldDown(1);
    } else {
        m_outputChannels = 2;
        if (m_channels > 2)
            m_pan = foldDown(2);
    }
}

bool SoundPlan::needsMeasuring() const
{
    return m_even || m_channels >= 2;
}

SoundPlan::Role SoundPlan::role(int channel) const
{
    // The usual order of each number of channels (WAV's, and what the decoders give): front
    // left and right first, then the centre, the low frequencies from six on, then pairs around.
    if (channel < 2)
        return channel == 0 ? Role::Left : Role::Right;
    const bool hasCentre = m_channels != 4;
    if (hasCentre && channel == 2)
        return Role::Centre;
    if (m_channels >= 6 && channel == 3)
        return Role::LowFrequency;
    if (m_channels == 7 && channel == 4)
        return Role::Centre; // the back centre of 6.1
    const int firstPair = m_channels == 7 ? 5 : m_channels >= 6 ? 4 : hasCentre ? 3 : 2;
    return (channel - firstPair) % 2 == 0 ? Role::Left : Role::Right;
}

QString SoundPlan::foldDown(int outputs, const QList<int>& only) const
{
    // The centre at full level into every output; a side at full level into its own side of
    // two, at half into one, where it meets its other side.
    QStringList sums(outputs);
    for (int channel = 0; channel < m_channels; ++channel) {
        const Role r = role(channel);
        if (only.isEmpty() ? r == Role::LowFrequency : !only.contains(channel))
            continue;
        for (int out = 0; out < outputs; ++out) {
            double gain = 1;
            if (r == Role::Left || r == Role::Right) {
                if (outputs == 1)
                    gain = 0.5;
                else if ((r == Role::Left) != (out == 0))
                    continue;
            }
            if (!sums[out].isEmpty())
                sums[out] += QLatin1Char('+');
            sums[out] += QStringLiteral("%1*c%2").arg(gain).arg(channel);
        }
    }
    QString pan = outputs == 1 ? QStringLiteral("pan=mono") : QStringLiteral("pan=stereo");
    for (int out = 0; out < outputs; ++out)
        pan += QStringLiteral("|c%1=%2").arg(out).arg(sums[out].isEmpty() ? "0*c0" : sums[out]);
    return pan;
}

QString SoundPlan::scrubbed() const
{
    // A float sample may be no number at all, or infinite: silence instead, so that the
    // encoder, which stops at such a sample, never sees one.
    return m_float ? QStringLiteral("aeval=exprs=if(isnan(val(ch))+isinf(val(ch))\\,0\\,val(ch))"
                                    ":channel_layout=same,")
                   : QString();
}

QStringList SoundPlan::measuringArguments(int soundTrack, const QString& progress,
                                          int lowerRate) const
{
    const QString input = QStringLiteral("[0:a:%1]").arg(std::max(soundTrack, 0));
    // Only the loudness needs it; which channels have sound is told as well without.
    const QString resampled =
        m_even && lowerRate > 0 ? QStringLiteral("aresample=%1,").arg(lowerRate) : QString();
    QStringList chains;
    QStringList maps;
    const auto chain = [&](const QString& name, const QString& fold) {
        chains << input + scrubbed() + (fold.isEmpty() ? QString() : fold + QLatin1Char(',')) +
                      resampled + measurement(name) + QStringLiteral("[%1]").arg(name);
        maps << QStringLiteral("-map") << QStringLiteral("[%1]").arg(name);
    };
    if (m_channels >= 2) {
        for (int channel = 0; channel < m_channels; ++channel)
            chain(QStringLiteral("c%1").arg(channel),
                  QStringLiteral("pan=mono|c0=c%1").arg(channel));
        // The loudness of what the MP3 may be made of, only where it is to be evened out: the
        // converter keeps only the end of its log, where every measurement must fit.
        if (m_even) {
            chain(QStringLiteral("mono"), foldDown(1));
            if (m_kbps > highestMonoKbps)
                chain(QStringLiteral("stereo"), m_channels > 2 ? foldDown(2) : QString());
        }
    } else {
        chain(QStringLiteral("mono"), m_pan);
    }
    return QStringList{QStringLiteral("-nostats"), QStringLiteral("-filter_complex_threads"),
                       QStringLiteral("1"), QStringLiteral("-filter_complex"),
                       chains.join(QLatin1Char(';'))} +
           maps +
           QStringList{QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-progress"),
                       progress, QStringLiteral("-")};
}

QMap<QString, SoundPlan::Level> SoundPlan::levels(const QByteArray& log)
{
    static const QRegularExpression summary(
        QStringLiteral("\\[ebur128@(\\w+) @ [^\\]]*\\] Summary:.*?\\bI:\\s*(-?[\\d.]+|-?inf) "
                       "LUFS.*?\\bPeak:\\s*(-?[\\d.]+|-?inf) dBFS"),
        QRegularExpression::DotMatchesEverythingOption);
    QMap<QString, Level> found;
    const auto value = [](const QString& text) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok ? std::max(v, silence) : silence;
    };
    for (auto match = summary.globalMatch(QString::fromUtf8(log)); match.hasNext();) {
        const auto m = match.next();
        found.insert(m.captured(1), Level{value(m.captured(2)), value(m.captured(3))});
    }
    return found;
}

double SoundPlan::ceilingAt(int kbps)
{
    if (kbps <= 8)
        return -6;
    if (kbps <= 16)
        return -5.5;
    if (kbps <= 64)
        return -4.5;
    return -3;
}

double SoundPlan::ceiling() const
{
    // Brought to its level, the sound is speech held down by the limiter alone, with no
    // clipped or rough peaks that the encoding would raise further: the common ceiling serves.
    // The lowest bitrate alone adds enough to such peaks to keep more room.
    const double even = m_kbps <= 8 ? evenCeiling - 1.5 : evenCeiling;
    return m_even ? std::max(ceilingAt(m_kbps), even) : ceilingAt(m_kbps);
}

double SoundPlan::evenedGain(const Level& level, double target) const
{
    if (level.loudness <= quietChannelBelow)
        return 0; // silence, or hiss: never raised into noise
    // The limiter takes the peaks over the ceiling off, and with them a little of the loudness:
    // as much as speech loses, measured, is given back.
    double gain = target - level.loudness;
    for (int round = 0; round < 24; ++round) {
        const double over = std::max(0.0, level.peak + gain - ceiling());
        gain = target - level.loudness +
               std::min(limiterLoss * over + limiterLossGrowth * over * over, largestLimiterLoss);
    }
    return std::min(gain, largestGain);
}

void SoundPlan::measured(const QByteArray& log, double seconds)
{
    const QMap<QString, Level> found = levels(log);
    Level chosen = found.value(QStringLiteral("mono"));
    if (m_channels >= 2) {
        double loudest = silence;
        for (int channel = 0; channel < m_channels; ++channel)
            loudest = std::max(loudest, found.value(QStringLiteral("c%1").arg(channel)).loudness);
        QList<int> sounding;
        for (int channel = 0; channel < m_channels; ++channel) {
            const double loudness = found.value(QStringLiteral("c%1").arg(channel)).loudness;
            if (loudness > quietChannelBelow && loudness > loudest - quietChannelUnder)
                sounding << channel;
        }
        if (sounding.size() == 1) {
            // Speech in one channel only: a mono MP3 of that channel, at its level.
            m_outputChannels = 1;
            m_pan = QStringLiteral("pan=mono|c0=c%1").arg(sounding.constFirst());
            chosen = found.value(QStringLiteral("c%1").arg(sounding.constFirst()));
        } else if (m_outputChannels == 2) {
            chosen = found.value(QStringLiteral("stereo"));
        }
    }
    m_gain = 0;
    if (m_even && seconds >= shortestEvened)
        m_gain = evenedGain(chosen, m_outputChannels == 2 ? stereoTarget : monoTarget);
}

QString SoundPlan::filters(int sampleRate) const
{
    // Resampled before the limiter, so that it sees the sound as the encoder will; with the
    // delay it needs to look ahead taken back out, so that the length stays as it was.
    QString chain = scrubbed();
    if (!m_pan.isEmpty())
        chain += m_pan + QLatin1Char(',');
    chain += QStringLiteral("aresample=%1,").arg(sampleRate);
    if (m_gain != 0)
        chain += QStringLiteral("volume=%1,").arg(number(linear(m_gain)));
    chain += QStringLiteral("alimiter=limit=%1:level=0:latency=1").arg(number(linear(ceiling())));
    return chain;
}
