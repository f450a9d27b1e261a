#pragma once

#include "AmrFrames.h"
#include <optional>
#include <QByteArray>
#include <QString>

// How long an AMR recording lasts, from its frames: every frame, silence included, is 20 ms.
// It is fed the file in pieces, as they are copied, and keeps none of them but the first few
// bytes: a recording of any size takes no more memory than the smallest.
class AmrLength
{
public:
    // The next piece of the file.
    void feed(const char* data, qint64 size);
    // Seconds so far, or 0 when the file is no AMR recording in the storage format (".amr",
    // ".awb").
    double seconds() const;

    // The length of a whole file, read a piece at a time.
    static double seconds(const QString& path);

private:
    static constexpr int longestMagic = 9; // "#!AMR-WB\n"

    void walk(const char* data, qint64 size);

    QByteArray m_start; // until the band is known
    std::optional<AmrFrames::Band> m_band;
    bool m_ended = false; // no recording, or past a frame of a reserved type
    qint64 m_rest = 0;    // bytes of the current frame still to come
    qint64 m_frames = 0;
};
