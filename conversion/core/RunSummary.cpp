#include "RunSummary.h"

#include <QDir>

namespace {

const QString crlf = QStringLiteral("\r\n");

QString files(int n)
{
    return n == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(n);
}

} // namespace

QString RunSummary::reasonOf(const ConversionQueue::Outcome& outcome)
{
    if (outcome.kind == ConversionQueue::Outcome::Kind::NameNotHandled)
        return QStringLiteral("its name has characters the system cannot use");
    return outcome.keptOlder ? outcome.reason + QStringLiteral("; the earlier MP3 was kept")
                             : outcome.reason;
}

void RunSummary::addFailure(const QString& source, const QString& reason)
{
    m_failures << QDir::toNativeSeparators(source) + QLatin1String(": ") + reason;
}

void RunSummary::add(const ConversionQueue::Outcome& outcome)
{
    using Kind = ConversionQueue::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::Skipped:
        return;
    case Kind::AlreadyDone:
        ++m_alreadyDone;
        return;
    case Kind::NameNotHandled:
    case Kind::Failed:
        addFailure(outcome.source, reasonOf(outcome));
        return;
    case Kind::Converted:
        ++m_converted;
        if (outcome.kbpsMade > 0 && QString::number(outcome.kbpsMade) != outcome.bitrate)
            ++m_otherBitrates[outcome.bitrate][outcome.kbpsMade];
        return;
    }
}

QString RunSummary::lead() const
{
    const auto failed = m_failures.size();
    if (m_stopped)
        return QStringLiteral("Stopped. %1 converted before the stop.").arg(files(m_converted));
    if (failed == 0)
        return doneText;
    if (m_converted == 0)
        return failed == 1 ? QStringLiteral("The file could not be converted.")
                           : QStringLiteral("None of the %1 files could be converted.").arg(failed);
    return doneText + crlf + crlf +
           QStringLiteral("%1 converted, %2 not.").arg(files(m_converted)).arg(failed);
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
