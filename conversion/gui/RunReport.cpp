/*
 * Gathers the outcomes of a run and turns them into the end box. add() passes every outcome to a
 * RunSummary for the counts, and also keeps entries for files that failed, entries for files saved
 * under another name, and the set of folders that received results. report() is called after all
 * the outcomes and flags are in, and builds the lead, a capped list of names, the notes, the full
 * details and the actions.
 */
#include "RunReport.h"

#include "OutcomeWords.h"
#include <QDir>
#include <QFileInfo>

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

QString RunReport::openFolderCaption()
{
    return tr("Open Folder");
}

QString RunReport::retryCaption()
{
    return tr("Convert Failed Files Again");
}

// For "/a/b/x.amr" the entry holds "x.amr", then "/a/b" in native separators, then the reason.
MessageReport::Entry RunReport::entryOf(const QString& path, const QString& reason)
{
    const QFileInfo file(path);
    return {file.fileName(), QDir::toNativeSeparators(file.path()), reason};
}

void RunReport::add(const ConversionQueue::Outcome& outcome)
{
    using Kind = ConversionQueue::Outcome::Kind;
    // The summary sees every kind, including those the lists here leave out.
    m_summary.add(outcome);
    switch (outcome.kind) {
    case Kind::Skipped:
    case Kind::AlreadyDone: // the window never skips what is done
        return;
    // A partial result counts as a failure; its folder joins the result folders only when the part
    // was actually saved.
    case Kind::Partial:
        // A part that was saved went where the MP3s go.
        if (outcome.partSaved)
            m_resultFolders << QDir::toNativeSeparators(QFileInfo(outcome.result).absolutePath());
        m_failures << entryOf(outcome.source, OutcomeWords::of(outcome));
        return;
    case Kind::NameNotHandled:
    case Kind::Failed:
        m_failures << entryOf(outcome.source, OutcomeWords::of(outcome));
        return;
    case Kind::Converted:
        // The folders form a set, so ten results saved in one folder still count as one folder.
        m_resultFolders << QDir::toNativeSeparators(QFileInfo(outcome.result).absolutePath());
        if (outcome.renamed)
            //: Followed by the name the MP3 was saved under.
            m_renamed << entryOf(outcome.source,
                                 tr("saved as ") + QFileInfo(outcome.result).fileName());
        return;
    }
}

QString RunReport::resultFolder() const
{
    // Exactly one distinct folder is needed; none or several give an empty string.
    return m_resultFolders.size() == 1 ? *m_resultFolders.cbegin() : QString();
}

MessageReport RunReport::report(const std::function<void()>& openFolder) const
{
    MessageReport report;
    report.lead = m_summary.lead();
    // With 13 failures the box names the first 10, and "more" says 3 more.
    const int named = RunSummary::namedFailures;
    if (!m_failures.isEmpty()) {
        report.heading = m_failures.size() == 1
                             ? tr("Not converted:")
                             : tr("Not converted (%n):", nullptr, int(m_failures.size()));
        report.named = m_failures.mid(0, named);
        if (m_failures.size() > named)
            report.more = tr("... and %n more (Show Details... lists them all).", nullptr,
                             int(m_failures.size() - named));
    }
    QStringList notes;
    if (!m_renamed.isEmpty()) {
        QString renamed =
            tr("Saved under another name, since an earlier file of this run had taken the name:");
        // Renamed files are capped at the same count as failures, each taking one line for its
        // name and one for its folder.
        for (qsizetype i = 0; i < m_renamed.size() && i < named; ++i)
            renamed += crlf + MessageReport::entryLine(m_renamed[i]) + crlf +
                       MessageReport::folderLine(m_renamed[i]);
        if (m_renamed.size() > named)
            renamed += crlf + tr("... and %n more.", nullptr, int(m_renamed.size() - named));
        notes << renamed;
    }
    // The notes come in this order: renamed files, then bitrate notes, then the staging note, with
    // a blank line between each.
    notes << m_summary.bitrateNotes();
    if (m_stagingNote)
        notes << OutcomeWords::sentence(m_stagingNote);
    report.notes = notes.join(crlf + crlf);
    // The details hold every failure and then every renamed file, with no cap, for "Show
    // Details...".
    report.details = m_failures + m_renamed;
    if (!m_failures.isEmpty())
        report.actions << MessageReport::Action{retryCaption(), {}};
    // "Open Folder" needs both a callable openFolder and a single result folder.
    if (openFolder && !resultFolder().isEmpty())
        report.actions << MessageReport::Action{openFolderCaption(), openFolder};
    return report;
}
