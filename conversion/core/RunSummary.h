#pragma once

#include "ConversionQueue.h"
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The tally of a run, for what its end says: "Done." when every file converted, else how many
// did and did not (one converted only in part did not); the reason of each file that did not; the
// bitrates the encoder could not give.
class RunSummary
{
public:
    static inline const QString doneText = QStringLiteral("Done.");
    // More failures than this go behind "Show Details...".
    static constexpr int namedFailures = 10;

    void add(const ConversionQueue::Outcome& outcome);
    void addFailure(const QString& source, const QString& reason);
    void setStopped() { m_stopped = true; }

    int converted() const { return m_converted; }
    // Items whose MP3 an earlier run had made, left as they were.
    int alreadyDone() const { return m_alreadyDone; }
    int failed() const { return int(m_failures.size()); }
    int partial() const { return m_partial; } // of the failed ones, those converted in part

    // "Done.", "Stopped. ...", or the counts of what did and did not convert.
    QString lead() const;
    // What the encoder did otherwise than asked: one line per bitrate it could not give.
    QStringList bitrateNotes() const;

    // Why an item did not convert, as the user reads it.
    static QString reasonOf(const ConversionQueue::Outcome& outcome);

private:
    int m_converted = 0;
    int m_partial = 0;
    int m_alreadyDone = 0;
    bool m_stopped = false;
    QStringList m_failures;
    // bitrate asked -> bitrate made -> files
    QMap<QString, QMap<int, int>> m_otherBitrates;
};
