/*
 * Turns a Reason into translated words. reason() picks a clause for each code and fills it with
 * the reason's detail, path or nested cause. of() adds what happened to an outcome's MP3,
 * sentence() makes a reason into a sentence of its own, and notBegun() and stageFailure() wrap
 * text for a run that did not start and for error reports. length() formats the durations used in
 * the messages about partial reads.
 */
#include "OutcomeWords.h"

#include <cmath>
#include <QDir>

using Code = Reason::Code;

// Turns a kind word carried in the detail into a translated noun; any other word gives an empty
// string.
QString OutcomeWords::notAFile(const QString& what)
{
    if (what == QLatin1String("named-pipe"))
        return tr("a named pipe");
    if (what == QLatin1String("device"))
        return tr("a device");
    if (what == QLatin1String("socket"))
        return tr("a socket");
    return {};
}

QString OutcomeWords::reason(const Reason& reason)
{
    const QString& detail = reason.detail();
    // Paths are always shown with the platform's native separators.
    const QString path = QDir::toNativeSeparators(reason.path());
    // Said with the system's or the converter's words after a colon, when there are any.
    const auto withDetail = [&detail](const QString& bare, const QString& told) {
        return detail.isEmpty() ? bare : told.arg(detail);
    };
    switch (reason.code()) {
    case Code::None:
        return {};
    case Code::System:
        // System errors pass through as the system's own text.
        return detail;
    case Code::Missing:
        return tr("it no longer exists");
    case Code::Absent:
        return tr("it does not exist");
    case Code::LinkGone:
        return tr("it no longer exists (a link that leads nowhere)");
    case Code::LinkNowhere:
        return tr("it is a link that leads nowhere");
    case Code::Folder:
        return tr("it is a folder");
    case Code::NotRegular:
        // With no detail, NotRegular falls back to the general clause instead of naming a kind.
        return detail.isEmpty() ? tr("it is not a regular file")
                                : tr("it is %1, not a file").arg(notAFile(detail));
    case Code::LinkToOther:
        return tr("it is a link to %1, not to a file").arg(notAFile(detail));
    case Code::Unreadable:
        return tr("it cannot be read: %1").arg(detail);
    case Code::NameNotText:
        return tr("its name is not valid text, so it cannot be opened by that name");
    case Code::NameUnusable:
        return tr("its name has characters the system cannot use");
    case Code::FolderNameNotText:
        return tr("the name of a folder above it is not valid text, so it cannot be opened by "
                  "that name");
    case Code::PathTooLong:
        return tr("its path is longer than the system takes (%1 bytes)").arg(detail);
    case Code::NotLookedAt:
        return tr("it cannot be looked at");
    case Code::TildeName:
        return tr("a name starting with \"~\" is a temporary or lock file's, left out as the "
                  "window's folder command leaves it");
    case Code::Empty:
        return tr("it is empty");
    case Code::Silk:
        return tr("it is a SILK voice message, which is not AMR; this program cannot convert it");
    case Code::NotRecording:
        return tr("it is not a voice recording: %1")
            .arg(QCoreApplication::translate("RecordingKind", detail.toUtf8().constData()));
    case Code::UnknownKind:
        return tr("it is not a voice recording: the converter does not know its kind");
    case Code::UnsupportedSound:
        return tr("its sound is stored in a form this program cannot read (%1)").arg(detail);
    case Code::NoSound:
        return tr("it holds no sound");
    case Code::Damaged:
        // The detail is matched against the fixed markers from Reason; any other detail gives the
        // plain "it is damaged".
        if (detail == QLatin1String(Reason::damagedHeader))
            return tr("it is damaged: its start, which says how its sound is stored, cannot be "
                      "read");
        if (detail == QLatin1String(Reason::damagedIndex))
            return tr("it is damaged: the index of its sound is missing, as when a recording was "
                      "not finished");
        if (detail == QLatin1String(Reason::damagedSound))
            return tr("it is damaged: its sound cannot be decoded");
        return tr("it is damaged");
    case Code::Partial:
        // Both lengths go through length(): 3.4 s made of 125 s promised reads "only 3.4 s of 2
        // min 5 s could be read".
        return reason.cutShort()
                   ? tr("only %1 of %2 could be read; the rest is missing: the file is cut short")
                         .arg(length(reason.made()), length(reason.promised()))
                   : tr("only %1 of %2 could be read; the rest is damaged")
                         .arg(length(reason.made()), length(reason.promised()));
    case Code::ConverterNotStarted:
        return withDetail(tr("the converter could not be started"),
                          tr("the converter could not be started: %1"));
    case Code::ConverterStopped:
        return withDetail(tr("the converter stopped before the end"),
                          tr("the converter stopped: %1"));
    case Code::ConverterDidNotRun:
        return tr("the converter did not run");
    case Code::ConverterNotWritten:
        return tr("Cannot write the converter in the private folder %1: %2").arg(path, detail);
    case Code::CheckFailed:
        return tr("what the converter made could not be checked");
    case Code::NoPrivateFolder:
        return tr("there is no private folder to convert it in");
    case Code::PrivateFolderNotMade:
        return tr("Cannot make a private folder in %1: %2")
            .arg(path, reason.cause() ? OutcomeWords::reason(reason.cause()) : detail);
    case Code::NoTemporaryFolder:
        return tr("There is no temporary folder to work in");
    case Code::QuoteInPath:
        return tr("The temporary folder %1 has a double quote in its path").arg(path);
    case Code::ProgramsMayNotRun:
        return tr("programs may not run from there");
    case Code::OthersMayReplace:
        return tr("other users may replace what it holds");
    case Code::FolderReplaced:
        return tr("the folder made there was replaced: %1").arg(detail);
    case Code::PrivateFolderUnwritable:
        // Without a path, the text names the folder only as "the private folder".
        return path.isEmpty() ? tr("the private folder cannot be written: %1").arg(detail)
                              : tr("Cannot write in the private folder %1: %2").arg(path, detail);
    case Code::CopyFailed:
        return withDetail(tr("it could not be copied to the private folder"),
                          tr("it could not be copied to the private folder: %1"));
    case Code::CopyUnreadable:
        return tr("the converter could not read the recording's copy in the private folder: %1")
            .arg(detail);
    case Code::WriteFailed:
        return tr("the converter could not write its MP3 in the private folder: %1").arg(detail);
    case Code::PrivateFolderElsewhere:
        return tr("other users may replace what %1 holds, so the private folder is in %2 instead")
            .arg(path, QDir::toNativeSeparators(detail));
    case Code::NoOutputFolder:
        return tr("there is no folder to save its MP3 in");
    case Code::ReplacesItself:
        return tr("its MP3 would replace the file itself");
    case Code::ReplacesListed:
        return tr("its MP3 would replace %1, which is itself on the list").arg(path);
    case Code::FolderNotMade:
        return tr("the folder %1 cannot be made: %2").arg(path, detail);
    case Code::ConvertedMissing:
        return tr("the converted file is missing: %1").arg(detail);
    case Code::Mp3NotWritten:
        return tr("the MP3 cannot be written: %1").arg(detail);
    case Code::NotPutInPlace:
        return withDetail(tr("the MP3 could not be put in place"),
                          tr("the MP3 could not be put in place: %1"));
    case Code::FolderHasName:
        return tr("a folder has its name");
    case Code::FileHasName:
        return tr("another file has its name");
    }
    // A code not listed in the switch shows its detail as it is.
    return detail;
}

QString OutcomeWords::of(const ConversionQueue::Outcome& outcome)
{
    using Kind = ConversionQueue::Outcome::Kind;
    // The clause about a hidden file that could not be removed is added before the Partial
    // clauses, so it comes right after the reason.
    QString text = reason(outcome.reason);
    if (!outcome.leftBehind.isEmpty())
        text = tr("%1; the hidden file %2 could not be removed")
                   .arg(text, QDir::toNativeSeparators(outcome.leftBehind));
    // For a partial outcome only one clause is added, chosen in this order: part saved, then
    // earlier MP3 kept, then part not saved.
    if (outcome.kind == Kind::Partial) {
        if (outcome.partSaved)
            return tr("%1; what could be read was saved as %2")
                .arg(text, QDir::toNativeSeparators(outcome.result));
        if (outcome.keptOlder)
            return tr("%1; the earlier MP3 was kept, and what could be read was not saved")
                .arg(text);
        if (outcome.partNotSaved)
            return tr("%1; what could be read was not saved: %2")
                .arg(text, reason(outcome.partNotSaved));
        return text;
    }
    // Every other kind adds only the note that the earlier MP3 was kept.
    return outcome.keptOlder ? tr("%1; the earlier MP3 was kept").arg(text) : text;
}

QString OutcomeWords::alreadyDone()
{
    return tr("its MP3 was made whole from it by an earlier run");
}

QString OutcomeWords::notBegun(const Reason& reason)
{
    // For example: "There is no temporary folder to work in. Nothing was converted."
    return tr("%1. Nothing was converted.").arg(OutcomeWords::reason(reason));
}

QString OutcomeWords::sentence(const Reason& reason)
{
    QString text = OutcomeWords::reason(reason);
    // An empty reason, such as Code::None, returns at once, so text[0] is never read from an empty
    // string.
    if (text.isEmpty())
        return text;
    // "programs may not run from there" becomes "Programs may not run from there."; text that
    // already ends in a period gets no second one.
    text[0] = text[0].toUpper();
    return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
}

QString OutcomeWords::stageFailure(ConversionStage stage, const QString& description)
{
    // Only RemovePrivateFolder is wrapped; every other stage returns the description unchanged.
    if (stage == ConversionStage::RemovePrivateFolder)
        return tr("Cannot remove the private folder %1").arg(description);
    return description;
}

QString OutcomeWords::length(double seconds)
{
    // 59.94 gives "59.9 s". From 59.95 up, one decimal would show "60.0 s", so the minutes form
    // takes over and gives "1 min 0 s".
    if (seconds < 59.95)
        return tr("%1 s").arg(seconds, 0, 'f', 1);
    // The time is rounded to whole seconds first: 125.4 gives 125, shown as "2 min 5 s".
    const auto whole = qint64(std::llround(seconds));
    return tr("%1 min %2 s").arg(whole / 60).arg(whole % 60);
}
