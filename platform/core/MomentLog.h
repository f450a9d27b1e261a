#pragma once

#include <QString>

// Notes moments of a run as the program itself lives them, for the benchmark that times the
// real window: an outside poller would add its own delay to every figure. Each note appends
// one line, "<what> <nanoseconds on the monotonic clock>", to the file given.
class MomentLog
{
public:
    explicit MomentLog(const QString& path);

    // The file named by that environment variable of the program's, if any.
    static inline const char* const variable = "QUILLMERE_MOMENT_LOG";

    void note(const QString& what) const;

private:
    QString m_path;
};
