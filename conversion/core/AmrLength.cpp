#include "AmrLength.h"

#include <QFile>

namespace AmrLength {

namespace {

// Bytes that follow each frame's header byte, by frame type.
constexpr int narrowBand[16] = {12, 13, 15, 17, 19, 20, 26, 31, 5, 6, 5, 5, 0, 0, 0, 0};
constexpr int wideBand[16] = {17, 23, 32, 36, 40, 46, 50, 58, 60, 5, 0, 0, 0, 0, 0, 0};

} // namespace

double seconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray magic = file.read(9);
    const int* sizes = nullptr;
    qint64 at = 0;
    if (magic.startsWith("#!AMR-WB\n")) {
        sizes = wideBand;
        at = 9;
    } else if (magic.startsWith("#!AMR\n")) {
        sizes = narrowBand;
        at = 6;
    } else {
        return 0;
    }
    const QByteArray data = file.readAll().prepend(magic.mid(int(at)));
    qint64 frames = 0;
    for (qint64 i = 0; i < data.size(); ++frames)
        i += 1 + sizes[(static_cast<uchar>(data[i]) >> 3) & 0x0f];
    return double(frames) * 0.02;
}

} // namespace AmrLength
