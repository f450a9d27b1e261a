#pragma once

#include <Qt>

// What the file list shows beside an entry once a run has dealt with it. The run sets it on the
// list's model with setData: the mark under `markRole`, and what the mark says under `noteRole`
// (the MP3's name, or why the file did not convert). The entry's text stays its path.
enum class ResultMark { None, Converted, Failed, NotReached };

namespace ResultMarkRoles {
inline constexpr int markRole = Qt::UserRole + 1;
inline constexpr int noteRole = Qt::UserRole + 2;
} // namespace ResultMarkRoles
