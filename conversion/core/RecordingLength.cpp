#include "RecordingLength.h"

#include "AmrFrames.h"
#include "RecordingFacts.h"
#include <QFile>

namespace RecordingLength {

namespace {
constexpr double wideBandWork = 1.6;
} // namespace

Estimate estimate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(16);
    const auto band = AmrFrames::bandOf(head);
    if (!band)
        return {RecordingFacts::read(path).seconds};
    const qsizetype magic = AmrFrames::magic(*band).size();
    if (head.size() <= magic)
        return {};
    const int bytes = AmrFrames::frameBytes(*band, AmrFrames::frameType(head[magic]));
    const double seconds =
        bytes ? double(file.size() - magic) / bytes * AmrFrames::secondsPerFrame : 0;
    return {seconds, *band == AmrFrames::Band::Wide ? wideBandWork : 1};
}

} // namespace RecordingLength
