/*
 * Turns each item's outcome into counts, failure lines and bitrate notes, then words the end of a
 * run from them. add sorts outcomes by kind: skipped ones count nowhere, partial ones count as
 * failures too, and converted ones note any bitrate the encoder changed. lead and bitrateNotes
 * only read that tally, and reasonOf gives the text each failure line carries.
 */
#include "RunSummary.h"

#include <QDir>

namespace {

const QString crlf = QStringLiteral("\r\n");

QString files(int n)
{
    // For example, files(1) gives "1 file" and files(3) gives "3 files".
    return n == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(n);
}

} // namespace

QString RunSummary::reasonOf(const ConversionQueue::Outcome& outcome)
{
    using Kind = ConversionQueue::Outcome::Kind;
    if (outcome.kind == Kind::NameNotHandled)
        return QStringLiteral("its name has characters the system cannot use");
    // partSaved is checked before keptOlder, so a partial item whose part was saved is told with
    // its path even when keptOlder is also set.
    if (outcome.kind == Kind::Partial && outcome.partSaved)
        return outcome.reason + QStringLiteral("; what could be read was saved as ") +
               QDir::toNativeSeparators(outcome.result);
    if (outcome.kind == Kind::Partial && outcome.keptOlder)
        return outcome.reason +
               QStringLiteral("; the earlier MP3 was kept, and what could be read was not saved");
    return outcome.keptOlder ? outcome.reason + QStringLiteral("; the earlier MP3 was kept")
                             : outcome.reason;
}

void RunSummary::addFailure(const QString& source, const QString& reason)
{
    // Each line is the source with native separators, then its reason; failed() counts these
    // lines, so one call stands for one failed item.
    m_failures << QDir::toNativeSeparators(source) + QLatin1String(": ") + reason;
}

void RunSummary::add(const ConversionQueue::Outcome& outcome)
{
    using Kind = ConversionQueue::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::Skipped:
        return;
    // A partial item counts in m_partial and among the failures, so lead tells it as not
    // converted.
    case Kind::Partial:
        ++m_partial;
        addFailure(outcome.source, reasonOf(outcome));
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
        // Noted only when the encoder gave a bitrate whose number differs from the text asked for:
        // asked "24" and made 32 adds one to m_otherBitrates["24"][32].
        if (outcome.kbpsMade > 0 && QString::number(outcome.kbpsMade) != outcome.bitrate)
            ++m_otherBitrates[outcome.bitrate][outcome.kbpsMade];
        return;
    }
}

QString RunSummary::lead() const
{
    const auto failed = m_failures.size();
    // A stop outranks every count, failures included.
    if (m_stopped)
        return QStringLiteral("Stopped. %1 converted before the stop.").arg(files(m_converted));
    if (failed == 0)
        return doneText;
    // A file converted in part is one not converted, said as such.
    const QString inPart =
        m_partial == 0 ? QString() : QStringLiteral(" (%1 of them only in part)").arg(m_partial);
    // A single item that failed: m_partial then tells whether it was converted in part.
    if (m_converted == 0 && failed == 1)
        return m_partial == 1 ? QStringLiteral("The file could be converted only in part.")
                              : QStringLiteral("The file could not be converted.");
    if (m_converted == 0)
        return QStringLiteral("None of the %1 files could be converted%2.").arg(failed).arg(inPart);
    return doneText + crlf + crlf +
           QStringLiteral("%1 converted, %2 not%3.")
               .arg(files(m_converted))
               .arg(failed)
               .arg(inPart);
}

QStringList RunSummary::bitrateNotes() const
{
    QStringList notes;
    // QMap order: notes follow the asked bitrate compared as text, then the bitrate made, compared
    // as a number.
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
