#include "RecordingLength.h"

#include "AmrFrames.h"
#include "AmrLength.h"
#include "RecordingFacts.h"
#include <QFile>

namespace {

// From the file's size and the type of its first frame, as if every frame were alike.
double amrEstimate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(16);
    const auto band = AmrFrames::bandOf(head);
    if (!band)
        return 0;
    const qsizetype magic = AmrFrames::magic(*band).size();
    if (head.size() <= magic)
        return 0;
    const int bytes = AmrFrames::frameBytes(*band, AmrFrames::frameType(head[magic]));
    return bytes ? double(file.size() - magic) / bytes * AmrFrames::secondsPerFrame : 0;
}

bool isAmr(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && AmrFrames::bandOf(file.read(16)).has_value();
}

} // namespace

namespace RecordingLength {

double seconds(const QString& path)
{
    return isAmr(path) ? AmrLength::seconds(path) : RecordingFacts::read(path).seconds;
}

double estimate(const QString& path)
{
    return isAmr(path) ? amrEstimate(path) : RecordingFacts::read(path).seconds;
}

} // namespace RecordingLength
