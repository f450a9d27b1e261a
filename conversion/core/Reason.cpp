/*
 * Builds reasons with their extra facts, gives each code the stable name scripts read, and
 * compares reasons. A cause is held through a shared pointer to a const copy, so copies of a
 * reason share one cause that none of them can change. `cause()` hands back a shared None reason
 * when there is no cause, so callers can walk down one level without checking for null.
 */
#include "Reason.h"

#include <utility>

namespace {

using Code = Reason::Code;

// Scripts key on these: a code, once given, keeps its name.
const std::pair<Code, const char*> codeNames[] = {
    {Code::None, "none"},
    {Code::System, "system"},
    {Code::Missing, "missing"},
    {Code::Absent, "does-not-exist"},
    {Code::LinkGone, "link-gone"},
    {Code::LinkNowhere, "link-leads-nowhere"},
    {Code::Folder, "is-folder"},
    {Code::NotRegular, "not-regular-file"},
    {Code::LinkToOther, "link-to-non-file"},
    {Code::Unreadable, "unreadable"},
    {Code::NameNotText, "name-not-text"},
    {Code::NameUnusable, "name-unusable"},
    {Code::FolderNameNotText, "folder-name-not-text"},
    {Code::PathTooLong, "path-too-long"},
    {Code::NotLookedAt, "not-looked-at"},
    {Code::TildeName, "temporary-name"},
    {Code::Empty, "empty"},
    {Code::Silk, "silk"},
    {Code::NotRecording, "not-a-recording"},
    {Code::UnknownKind, "unknown-kind"},
    {Code::UnsupportedSound, "unsupported-sound"},
    {Code::NoSound, "no-sound"},
    {Code::Damaged, "damaged"},
    {Code::Partial, "partial"},
    {Code::ConverterNotStarted, "converter-not-started"},
    {Code::ConverterStopped, "converter-stopped"},
    {Code::ConverterDidNotRun, "converter-did-not-run"},
    {Code::ConverterNotWritten, "converter-not-written"},
    {Code::CheckFailed, "check-failed"},
    {Code::NoPrivateFolder, "no-private-folder"},
    {Code::PrivateFolderNotMade, "private-folder-not-made"},
    {Code::NoTemporaryFolder, "no-temporary-folder"},
    {Code::QuoteInPath, "quote-in-path"},
    {Code::ProgramsMayNotRun, "programs-may-not-run"},
    {Code::OthersMayReplace, "others-may-replace"},
    {Code::FolderReplaced, "folder-replaced"},
    {Code::PrivateFolderUnwritable, "private-folder-unwritable"},
    {Code::CopyFailed, "copy-failed"},
    {Code::CopyUnreadable, "copy-unreadable"},
    {Code::WriteFailed, "write-failed"},
    {Code::PrivateFolderElsewhere, "private-folder-elsewhere"},
    {Code::NoOutputFolder, "no-output-folder"},
    {Code::ReplacesItself, "would-replace-itself"},
    {Code::ReplacesListed, "would-replace-listed"},
    {Code::FolderNotMade, "folder-not-made"},
    {Code::ConvertedMissing, "converted-missing"},
    {Code::Mp3NotWritten, "mp3-not-written"},
    {Code::NotPutInPlace, "not-put-in-place"},
    {Code::FolderHasName, "folder-has-name"},
    {Code::FileHasName, "file-has-name"},
};

} // namespace

Reason Reason::partial(double made, double promised, bool cutShort)
{
    // Only the code and the three lengths are set; detail and path stay empty.
    Reason reason(Code::Partial);
    reason.m_made = made;
    reason.m_promised = promised;
    reason.m_cutShort = cutShort;
    return reason;
}

// The detail goes through the constructor, and the path is set on the result.
Reason Reason::withPath(Code code, QString path, QString detail)
{
    Reason reason(code, std::move(detail));
    reason.m_path = std::move(path);
    return reason;
}

Reason Reason::because(Code code, QString path, const Reason& cause)
{
    // A reason made here has a path and a cause but no detail of its own.
    Reason reason = withPath(code, std::move(path));
    // The cause is copied, so a later change to the caller's reason does not reach this one.
    reason.m_cause = std::make_shared<const Reason>(cause);
    return reason;
}

const Reason& Reason::cause() const
{
    // One static None reason, returned by reference, so the reference stays valid however long the
    // caller keeps it.
    static const Reason none;
    return m_cause ? *m_cause : none;
}

QString Reason::codeName(Code code)
{
    // A linear search of the table, in table order; a code missing from the table gives "unknown".
    for (const auto& [known, name] : codeNames) {
        if (known == code)
            return QString::fromLatin1(name);
    }
    return QStringLiteral("unknown");
}

bool operator==(const Reason& a, const Reason& b)
{
    // Causes are compared only by code and detail, so two reasons whose causes differ only in path
    // or in a deeper cause compare equal. The lengths are compared as exact doubles.
    return a.m_code == b.m_code && a.m_detail == b.m_detail && a.m_path == b.m_path &&
           a.m_made == b.m_made && a.m_promised == b.m_promised && a.m_cutShort == b.m_cutShort &&
           a.cause().code() == b.cause().code() && a.cause().detail() == b.cause().detail();
}
