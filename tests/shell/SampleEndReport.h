#pragma once

#include "ConversionQueue.h"
#include "OutcomeWords.h"
#include "RunReport.h"
#include "RunSummary.h"
#include <QDir>
#include <QRegularExpression>

// A run's end as the window shows it: `failures` files that did not convert (more than the box
// names, so that "Show Details..." is there) and one saved under another name. The words of the
// conversion core (the lead, the reasons) are given by `coreTexts` to the callers that must tell
// them from the window's own.
class SampleEndReport
{
public:
    SampleEndReport(const QString& folder, int failures)
    {
        using Kind = ConversionQueue::Outcome::Kind;
        RunSummary summary;
        for (int i = 1; i <= failures; ++i) {
            ConversionQueue::Outcome outcome;
            outcome.kind = Kind::Failed;
            outcome.source = QDir(folder).filePath(QStringLiteral("memo %1.amr").arg(i));
            outcome.reason = Reason::Code::Empty;
            add(outcome, summary);
            coreTexts << OutcomeWords::of(outcome);
        }
        ConversionQueue::Outcome renamed;
        renamed.kind = Kind::Converted;
        renamed.source = QDir(folder).filePath(QStringLiteral("memo.amr"));
        renamed.result = QDir(folder).filePath(QStringLiteral("memo (2).mp3"));
        renamed.renamed = true;
        renamed.bitrate = QStringLiteral("128");
        renamed.kbpsMade = 128;
        add(renamed, summary);
        // The box shows the lead paragraph by paragraph.
        coreTexts << summary.lead().split(QRegularExpression(QStringLiteral("[\r\n]+")),
                                          Qt::SkipEmptyParts);
    }

    MessageReport report() const { return m_report.report(true); }

    // The lead and the reasons: the conversion core's words.
    QStringList coreTexts;

private:
    void add(const ConversionQueue::Outcome& outcome, RunSummary& summary)
    {
        m_report.add(outcome);
        summary.add(outcome);
    }

    RunReport m_report;
};
