#pragma once

#include "ConversionQueue.h"
#include "MessageReport.h"
#include "RunSummary.h"
#include <functional>
#include <QCoreApplication>
#include <QList>
#include <QSet>

// The box at the end of a run in the window: the counts, then each file that did not convert by
// its name and the program's reason, with its folder after; files saved under another name and
// bitrates the encoder could not give as notes; every such file again for "Show Details...".
// "Done." alone when every file converted at the bitrate asked. When some failed, the box offers
// to convert them again; "Open Folder" opens the results' folder and leaves the box open.
class RunReport
{
    Q_DECLARE_TR_FUNCTIONS(RunReport)

public:
    static QString openFolderCaption();
    static QString retryCaption();

    void add(const ConversionQueue::Outcome& outcome);
    void setStopped() { m_summary.setStopped(); }
    void setTypedBitrate(const QString& text) { m_summary.setTypedBitrate(text); }
    // Why the run's private folder is not in the temporary folder; None when it is.
    void setStagingNote(const Reason& note) { m_stagingNote = note; }

    // The one folder every converted file went to; empty when none converted or they went to
    // several.
    QString resultFolder() const;
    // With `openFolder`, "Open Folder" beside OK, when the results went into one folder. The
    // only action that closes the box is "Convert Failed Files Again", offered when some failed.
    MessageReport report(const std::function<void()>& openFolder = {}) const;

private:
    static MessageReport::Entry entryOf(const QString& path, const QString& reason);

    // The counts and the bitrate notes.
    RunSummary m_summary;
    QList<MessageReport::Entry> m_failures;
    QList<MessageReport::Entry> m_renamed;
    QSet<QString> m_resultFolders;
    Reason m_stagingNote;
};
