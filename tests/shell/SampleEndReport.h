#pragma once

#include "ConversionQueue.h"
#include "RunReport.h"
#include <QDir>

// A run's end as the window shows it: `failures` files that did not convert (more than the box
// names, so that "Show Details..." is there) and one saved under another name.
class SampleEndReport
{
public:
    SampleEndReport(const QString& folder, int failures)
    {
        using Kind = ConversionQueue::Outcome::Kind;
        for (int i = 1; i <= failures; ++i) {
            ConversionQueue::Outcome outcome;
            outcome.kind = Kind::Failed;
            outcome.source = QDir(folder).filePath(QStringLiteral("memo %1.amr").arg(i));
            outcome.reason = Reason::Code::Empty;
            m_report.add(outcome);
        }
        ConversionQueue::Outcome renamed;
        renamed.kind = Kind::Converted;
        renamed.source = QDir(folder).filePath(QStringLiteral("memo.amr"));
        renamed.result = QDir(folder).filePath(QStringLiteral("memo (2).mp3"));
        renamed.renamed = true;
        renamed.bitrate = QStringLiteral("128");
        renamed.kbpsMade = 128;
        m_report.add(renamed);
    }

    // Every button the box can have.
    MessageReport report() const
    {
        return m_report.report([] {});
    }

private:
    RunReport m_report;
};
