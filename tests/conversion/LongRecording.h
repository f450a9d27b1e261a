#pragma once

#include "AmrFrames.h"
#include "RunFixture.h"
#include <QString>

// A long recording for what only a conversion of some seconds shows: the frames of a shared
// 20-second wide-band recording, over and over (30 times make ten minutes).
inline QString makeLongRecording(const QString& path, int repeats)
{
    const QByteArray recording = RunFixture::readFile(RunFixture::realAmr("wb_test.amr"));
    const QByteArray header = AmrFrames::magic(AmrFrames::Band::Wide);
    if (!recording.startsWith(header))
        return {};
    RunFixture::writeFile(path, header + recording.mid(header.size()).repeated(repeats));
    return path;
}
