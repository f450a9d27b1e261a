/*
 * Counts the frames of an AMR storage file that arrives in pieces. feed keeps the first bytes
 * until the longest magic line fits, settles the band from them, then passes everything after the
 * magic to walk. walk reads one header byte per frame and skips the bytes that the frame type says
 * follow. m_rest carries a frame's unread bytes from one piece to the next, so frames may straddle
 * pieces.
 */
#include "AmrLength.h"

#include <algorithm>
#include <QFile>

void AmrLength::feed(const char* data, qint64 size)
{
    if (m_ended || size <= 0)
        return;
    if (!m_band) {
        // Only what the longest magic still lacks is kept: with 4 bytes kept and a 100-byte piece,
        // take is 5 and the other 95 go straight to walk.
        const qint64 take = std::min<qint64>(size, longestMagic - m_start.size());
        m_start.append(data, take);
        if (m_start.size() < longestMagic)
            return;
        m_band = AmrFrames::bandOf(m_start);
        if (!m_band) {
            m_ended = true;
            return;
        }
        // What came after the magic line belongs to the frames.
        const QByteArray after = m_start.mid(AmrFrames::magic(*m_band).size());
        // Behind a 6-byte narrowband magic, 3 of the 9 kept bytes already belong to frames, and
        // they must be walked before the rest of this piece.
        walk(after.constData(), after.size());
        walk(data + take, size - take);
        return;
    }
    walk(data, size);
}

void AmrLength::walk(const char* data, qint64 size)
{
    qint64 at = 0;
    while (!m_ended && at < size) {
        if (m_rest > 0) {
            // A frame may run past the end of this piece; what is left of it is skipped at the
            // start of the next.
            const qint64 skipped = std::min(m_rest, size - at);
            at += skipped;
            m_rest -= skipped;
            continue;
        }
        const int bytes = AmrFrames::frameBytes(*m_band, AmrFrames::frameType(data[at]));
        // Past a frame of a reserved type nobody knows where the next one starts.
        if (bytes == 0) {
            m_ended = true;
            break;
        }
        ++m_frames;
        ++at;
        // The header byte is counted here; the frame's other bytes are skipped on the next turns,
        // or in later pieces.
        m_rest = bytes - 1;
    }
}

double AmrLength::seconds() const
{
    // A temporary walker judges the few bytes kept, so this const call leaves the object able to
    // go on being fed.
    if (!m_band && !m_ended) {
        // A file shorter than the longest magic line, judged by what there is.
        AmrLength whole;
        whole.m_band = AmrFrames::bandOf(m_start);
        if (!whole.m_band)
            return 0;
        const QByteArray after = m_start.mid(AmrFrames::magic(*whole.m_band).size());
        whole.walk(after.constData(), after.size());
        return whole.seconds();
    }
    // A walk that ended at a reserved frame type still counts every frame before it.
    return m_band ? double(m_frames) * AmrFrames::secondsPerFrame : 0;
}

double AmrLength::seconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    AmrLength length;
    char buffer[1 << 16];
    qint64 n;
    // A read error returns -1 and ends the loop as the end of the file does.
    while ((n = file.read(buffer, sizeof buffer)) > 0)
        length.feed(buffer, n);
    return length.seconds();
}
