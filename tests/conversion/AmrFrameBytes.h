#pragma once

#include "AmrFrames.h"
#include <QByteArray>

// One AMR frame of the storage format as a test writes it: the header byte (its type, with the
// quality bit set) and a payload of zeros, as long as the type's frame is.
inline QByteArray amrFrameBytes(AmrFrames::Band band, int type)
{
    QByteArray bytes(AmrFrames::frameBytes(band, type), '\0');
    bytes[0] = char(type << 3 | 0x04);
    return bytes;
}
