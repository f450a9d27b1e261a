#pragma once

#include "ConversionQueue.h"
#include "Reason.h"
#include <QString>
#include <QTextStream>

class QJsonObject;

// What "quillmere --convert" writes on standard output of each file and of the whole run: lines
// that people and scripts read ("converted A -> B", "failed A: why", the count line), or with
// --json one JSON object per file and a last one with the counts. The words scripts key on, the
// JSON field names and the reason codes are the same in every language; the reasons' texts are
// the person's.
class BatchResults
{
public:
    explicit BatchResults(QTextStream& out) : m_out(out) {}
    // JSON lines in place of the lines for people.
    void setJson(bool json) { m_json = json; }

    void outcome(const ConversionQueue::Outcome& outcome);
    // An entry of a folder given that is left out and counts as a file that failed. Said on
    // standard error in any case; in JSON it is a file of the run like the others.
    void leftOut(const QString& path, const Reason& reason);
    struct Counts
    {
        int converted = 0;
        int partial = 0; // of the failed ones
        int failed = 0;
        int skipped = 0;
        bool withSkipped = false; // the count line names the skipped ones
    };
    void counts(const Counts& counts);

    // The status scripts read for an outcome: converted, partial, failed or skipped; empty for an
    // item taken off the run, which is no file of it.
    static QString status(const ConversionQueue::Outcome& outcome);

private:
    void write(const QJsonObject& object);

    QTextStream& m_out;
    bool m_json = false;
};
