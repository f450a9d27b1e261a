#pragma once

#include <optional>
#include <QString>

// What the converter's output holds. A source with a header and no frames makes the converter
// end as if all went well, leaving an MP3 with its information frame and no sound in it.
namespace Mp3Audio {

// The bitrate, in kilobits per second, of the first frame with sound when the file starts
// (after an ID3v2 tag) with one: an audio frame, or an information frame ("Xing"/"Info") that
// an audio frame follows. Nothing otherwise.
std::optional<int> audioKbps(const QString& path);

} // namespace Mp3Audio
