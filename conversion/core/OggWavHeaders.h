#pragma once

class QFile;
struct RecordingFacts;

// What Ogg and WAV files say of their sound in their headers, read into a recording's facts.
namespace OggWavHeaders {

// The first page holds the codec's identification header (the rate, the channels), the next
// packet its comments; the last page of that stream tells where the sound ends.
void readOgg(QFile& file, RecordingFacts& facts);
// The "fmt " chunk's rate, channels and sample form, the "data" chunk's size, and the tags of a
// LIST INFO or an ID3 chunk before or after the sound.
void readWav(QFile& file, RecordingFacts& facts);

} // namespace OggWavHeaders
