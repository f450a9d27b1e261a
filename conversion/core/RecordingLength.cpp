#include "RecordingLength.h"

#include "AmrFrames.h"
#include "RecordingFacts.h"
#include "SafeFiles.h"
#include <QFile>

namespace RecordingLength {

namespace {
constexpr double wideBandWork = 1.6;
} // namespace

Estimate estimate(const QString& path)
{
    // Weighed before the run begins: a pipe put under the name after the look at it must neither
    // block the start nor be read.
    QFile file;
    QString why;
    if (SafeFiles::openSource(file, path, why) != SafeFiles::SourceOpening::Opened)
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
