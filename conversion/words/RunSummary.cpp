#include "RunSummary.h"

namespace {

const QString crlf = QStringLiteral("\r\n");

} // namespace

void RunSummary::add(const ConversionQueue::Outcome& outcome)
{
    using Kind = ConversionQueue::Outcome::Kind;
    switch (outcome.kind) {
    case Kind::Skipped:
        return;
    case Kind::Partial:
        ++m_partial;
        ++m_failed;
        return;
    case Kind::AlreadyDone:
        ++m_alreadyDone;
        return;
    case Kind::NameNotHandled:
    case Kind::Failed:
        ++m_failed;
        return;
    case Kind::Converted:
        ++m_converted;
        if (outcome.kbpsMade > 0 && QString::number(outcome.kbpsMade) != outcome.bitrate)
            ++m_otherBitrates[outcome.bitrate][outcome.kbpsMade];
        return;
    }
}

// Each count is told as "1 ..." or through a text with %n: English needs no translation of its
// own for its plurals, and every other language gets all the forms its numbers take from the %n
// text.
QString RunSummary::lead() const
{
    // What the bitrate box held, said once after the counts.
    const QString typed =
        !m_typedBitrate
            ? QString()
            : crlf + crlf +
                  tr("The bitrate box held \"%1\" without \"kbps\", so the MP3s were made at "
                     "128 kbps.")
                      .arg(*m_typedBitrate);
    return counts() + typed;
}

QString RunSummary::counts() const
{
    const int failed = m_failed;
    const int converted = m_converted;
    if (m_stopped)
        return converted == 1
                   ? tr("Stopped. 1 file converted before the stop.")
                   : tr("Stopped. %n files converted before the stop.", nullptr, converted);
    if (failed == 0)
        return tr("Done.");
    // A file converted in part is one not converted, said as such.
    if (converted == 0 && failed == 1)
        return m_partial == 1 ? tr("The file could be converted only in part.")
                              : tr("The file could not be converted.");
    if (converted == 0)
        return m_partial == 0
                   ? tr("None of the %n files could be converted.", nullptr, failed)
                   : tr("None of the %n files could be converted (%1 of them only in part).",
                        nullptr, failed)
                         .arg(m_partial);
    // Some did and some did not: how many did not comes first.
    const int files = converted + failed;
    return m_partial == 0
               ? tr("%1 of %n files did not convert.", nullptr, files).arg(failed)
               : tr("%1 of %n files did not convert (%2 of them only in part).", nullptr, files)
                     .arg(failed)
                     .arg(m_partial);
}

QStringList RunSummary::bitrateNotes() const
{
    QStringList notes;
    for (auto asked = m_otherBitrates.cbegin(); asked != m_otherBitrates.cend(); ++asked) {
        for (auto made = asked->cbegin(); made != asked->cend(); ++made) {
            const int files = made.value();
            const QString note =
                files == 1 ? tr("%1 kbps is not available for 1 recording, so %2 kbps was used.")
                           : tr("%1 kbps is not available for %n recordings, so %2 kbps was used.",
                                nullptr, files);
            notes << note.arg(asked.key()).arg(made.key());
        }
    }
    return notes;
}
