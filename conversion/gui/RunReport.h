#pragma once

#include "ConversionQueue.h"
#include "MessageReport.h"
#include "RunSummary.h"
#include <QCoreApplication>
#include <QList>
#include <QSet>

// The box at the end of a run in the window: the counts, then each file that did not convert by
// its name and the program's reason, with its folder after; files saved under another name and
// bitrates the encoder could not give as notes; every such file again for "Show Details...".
// "Done." alone when every file converted at the bitrate asked.
class RunReport
{
    Q_DECLARE_TR_FUNCTIONS(RunReport)

public:
    static QString openFolderCaption();

    void add(const ConversionQueue::Outcome& outcome);
    void setStopped() { m_summary.setStopped(); }
    void setTypedBitrate(const QString& text) { m_summary.setTypedBitrate(text); }
    // Why the run's private folder is not in the temporary folder; None when it is.
    void setStagingNote(const Reason& note) { m_stagingNote = note; }

    // The one folder every converted file went to; empty when none converted or they went to
    // several.
    QString resultFolder() const;
    // With `offerFolder`, "Open Folder" beside OK.
    MessageReport report(bool offerFolder) const;

private:
    static MessageReport::Entry entryOf(const QString& path, const QString& reason);

    // The counts and the bitrate notes.
    RunSummary m_summary;
    QList<MessageReport::Entry> m_failures;
    QList<MessageReport::Entry> m_renamed;
    QSet<QString> m_resultFolders;
    Reason m_stagingNote;
};
