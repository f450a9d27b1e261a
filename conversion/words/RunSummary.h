#pragma once

#include "ConversionQueue.h"
#include <optional>
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The tally of a run, for what its end says: "Done." when every file converted, else how many
// did and did not (one converted only in part did not); the bitrates the encoder could not give.
class RunSummary
{
    Q_DECLARE_TR_FUNCTIONS(RunSummary)

public:
    // In English; lead() says it in the person's language.
    static inline const QString doneText = QStringLiteral("Done.");
    // More failures than this go behind "Show Details...".
    static constexpr int namedFailures = 10;

    void add(const ConversionQueue::Outcome& outcome);
    void setStopped() { m_stopped = true; }
    // The bitrate box held `text`, without "kbps": its MP3s were made at 128 kbps.
    void setTypedBitrate(const QString& text)
    {
        if (!m_typedBitrate)
            m_typedBitrate = text;
    }

    int converted() const { return m_converted; }
    // Items whose MP3 an earlier run had made, left as they were.
    int alreadyDone() const { return m_alreadyDone; }
    int failed() const { return m_failed; }
    int partial() const { return m_partial; } // of the failed ones, those converted in part

    // "Done.", "Stopped. ...", or the counts of what did not convert; then what the bitrate box
    // held, when it had no "kbps".
    QString lead() const;
    // What the encoder did otherwise than asked: one line per bitrate it could not give.
    QStringList bitrateNotes() const;

private:
    QString counts() const;

    int m_converted = 0;
    int m_partial = 0;
    int m_alreadyDone = 0;
    bool m_stopped = false;
    int m_failed = 0;
    std::optional<QString> m_typedBitrate; // the first text without "kbps" the box held
    // bitrate asked -> bitrate made -> files
    QMap<QString, QMap<int, int>> m_otherBitrates;
};
