#include "AmrLength.h"

#include "AmrFrames.h"
#include <QFile>

namespace AmrLength {

double seconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray data = file.readAll();
    const auto band = AmrFrames::bandOf(data);
    if (!band)
        return 0;
    qint64 frames = 0;
    for (qsizetype at = AmrFrames::magic(*band).size(); at < data.size(); ++frames) {
        const int bytes = AmrFrames::frameBytes(*band, AmrFrames::frameType(data[at]));
        // Past a frame of a reserved type nobody knows where the next one starts.
        if (bytes == 0)
            break;
        at += bytes;
    }
    return double(frames) * AmrFrames::secondsPerFrame;
}

} // namespace AmrLength
