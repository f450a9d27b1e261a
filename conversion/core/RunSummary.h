#pragma once

#include "ConversionQueue.h"
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What the box at the end of a run says: "Done." when every file converted, else how many did
// and did not, and one line per file that did not, with its reason. Files saved under another
// name and bitrates the encoder could not give are said too.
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
    int failed() const { return int(m_failures.size()); }

    QString text() const;
    // What the encoder did otherwise than asked: one line per bitrate it could not give.
    QStringList bitrateNotes() const;
    // Every failure, for the box's details; empty when the text names them all.
    QString details() const;

    // Why an item did not convert, as the user reads it.
    static QString reasonOf(const ConversionQueue::Outcome& outcome);
    // One line of a file that did not convert.
    static QString failureLine(const QString& source, const QString& reason);

private:
    int m_converted = 0;
    bool m_stopped = false;
    QStringList m_failures;
    QStringList m_renamed;
    // bitrate asked -> bitrate made -> files
    QMap<QString, QMap<int, int>> m_otherBitrates;
};
