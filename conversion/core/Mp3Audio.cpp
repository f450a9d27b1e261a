#include "Mp3Audio.h"

#include "Mp3FrameHeader.h"
#include <QByteArray>
#include <QFile>

namespace Mp3Audio {

std::optional<int> audioKbps(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 start = Mp3FrameHeader::afterId3v2Tag(file.read(10));
    // Two frames of the largest kind fit in this.
    if (!file.seek(start))
        return std::nullopt;
    const QByteArray data = file.read(4096);
    const auto first = Mp3FrameHeader::read(data, 0);
    if (!first)
        return std::nullopt;
    if (!first->isInformationFrame(data, 0))
        return first->kbps();
    const auto second = Mp3FrameHeader::read(data, first->length());
    if (!second)
        return std::nullopt;
    return second->kbps();
}

} // namespace Mp3Audio
