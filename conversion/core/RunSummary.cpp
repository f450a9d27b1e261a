#include "RunSummary.h"

#include <QDir>

namespace {

const QString crlf = QStringLiteral("\r\n");

QString files(int n)
{
    return n == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(n);
}

} // namespace

QString RunSummary::failureLine(const QString& source, const QString& reason)
{
    return QDir::toNativeSeparators(source) + QLatin1String(": ") + reason;
}

QString RunSummary::reasonOf(const ConversionQueue::Outcome& outcome)
{
    if (outcome.kind == ConversionQueue::Outcome::Kind::NameNotHandled)
        return QStringLiteral("its name has characters the system cannot use");
    return outcome.keptOlder ? outcome.reason + QStringLiteral("; the earlier MP3 was kept")
                             : outcome.reason;
}

void RunSummary::addFailure(const QString& source, const QString& reason)
{
    m_failures << failureLine(source, reason);
}

void RunSummary::add(const ConversionQueue::Outcome& outcome)
{
    using Kind = ConversionQueue::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::Skipped:
        return;
    case Kind::NameNotHandled:
    case Kind::Failed:
        addFailure(outcome.source, reasonOf(outcome));
        return;
    case Kind::Converted:
        ++m_converted;
        if (outcome.renamed)
            m_renamed << QDir::toNativeSeparators(outcome.source) + QLatin1String(" -> ") +
                             QDir::toNativeSeparators(outcome.result);
        if (outcome.kbpsMade > 0 && QString::number(outcome.kbpsMade) != outcome.bitrate)
            ++m_otherBitrates[outcome.bitrate][outcome.kbpsMade];
        return;
    }
}

QString RunSummary::text() const
{
    QString text;
    if (m_stopped)
        text = QStringLiteral("Stopped. %1 converted before the stop.").arg(files(m_converted));
    else if (m_failures.isEmpty())
        text = doneText;
    else if (m_converted == 0)
        text =
            m_failures.size() == 1
                ? QStringLiteral("The file could not be converted.")
                : QStringLiteral("None of the %1 files could be converted.").arg(m_failures.size());
    else
        text =
            doneText + crlf + crlf +
            QStringLiteral("%1 converted, %2 not.").arg(files(m_converted)).arg(m_failures.size());

    if (!m_failures.isEmpty()) {
        text +=
            crlf + crlf +
            (m_failures.size() == 1 ? QStringLiteral("Not converted:")
                                    : QStringLiteral("Not converted (%1):").arg(m_failures.size()));
        for (qsizetype i = 0; i < m_failures.size() && i < namedFailures; ++i)
            text += crlf + m_failures[i];
        if (m_failures.size() > namedFailures)
            text += crlf + QStringLiteral("... and %1 more (Show Details... lists them all).")
                               .arg(m_failures.size() - namedFailures);
    }
    if (!m_renamed.isEmpty()) {
        text += crlf + crlf +
                QStringLiteral("Saved under another name, since an earlier file of this run "
                               "had taken the name:");
        for (qsizetype i = 0; i < m_renamed.size() && i < namedFailures; ++i)
            text += crlf + m_renamed[i];
        if (m_renamed.size() > namedFailures)
            text += crlf + QStringLiteral("... and %1 more.").arg(m_renamed.size() - namedFailures);
    }
    for (const QString& note : bitrateNotes())
        text += crlf + crlf + note;
    return text;
}

QStringList RunSummary::bitrateNotes() const
{
    QStringList notes;
    for (auto asked = m_otherBitrates.cbegin(); asked != m_otherBitrates.cend(); ++asked) {
        for (auto made = asked->cbegin(); made != asked->cend(); ++made)
            notes << QStringLiteral("%1 kbps is not available for %2, so %3 kbps was used.")
                         .arg(asked.key(), made.value() == 1
                                               ? QStringLiteral("1 recording")
                                               : QStringLiteral("%1 recordings").arg(made.value()))
                         .arg(made.key());
    }
    return notes;
}

QString RunSummary::details() const
{
    if (m_failures.size() <= namedFailures && m_renamed.size() <= namedFailures)
        return {};
    QString details = m_failures.join(QLatin1Char('\n'));
    if (!m_renamed.isEmpty())
        details += QLatin1String(details.isEmpty() ? "" : "\n\n") +
                   QStringLiteral("Saved under another name:\n") +
                   m_renamed.join(QLatin1Char('\n'));
    return details;
}
