#include "RecordingLength.h"

#include "AmrFrames.h"
#include "RecordingFacts.h"
#include <QFile>

namespace RecordingLength {

double estimate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = file.read(16);
    const auto band = AmrFrames::bandOf(head);
    if (!band)
        return RecordingFacts::read(path).seconds;
    const qsizetype magic = AmrFrames::magic(*band).size();
    if (head.size() <= magic)
        return 0;
    const int bytes = AmrFrames::frameBytes(*band, AmrFrames::frameType(head[magic]));
    return bytes ? double(file.size() - magic) / bytes * AmrFrames::secondsPerFrame : 0;
}

} // namespace RecordingLength
