#include "BatchLeftOut.h"

#include "FileRoutines.h"
#include "FolderScan.h"
#include "PlatformError.h"
#include <QDir>
#include <QFileInfo>

BatchLeftOut::BatchLeftOut(Filter isOurs) : m_isOurs(std::move(isOurs)) {}

Reason BatchLeftOut::why(const FileSystem::OtherEntry& entry)
{
    using Kind = FileSystem::EntryKind;
    const QString what = entry.kind == Kind::NamedPipe ? QStringLiteral("named-pipe")
                         : entry.kind == Kind::Device  ? QStringLiteral("device")
                         : entry.kind == Kind::Socket  ? QStringLiteral("socket")
                                                       : QString();
    if (!what.isEmpty())
        return {entry.throughLink ? Reason::Code::LinkToOther : Reason::Code::NotRegular, what};
    switch (entry.kind) {
    case Kind::DanglingLink:
        return Reason::Code::LinkNowhere;
    case Kind::NameNotText:
        return Reason::Code::FolderNameNotText;
    case Kind::PathTooLong:
        return {Reason::Code::PathTooLong, QString::number(FolderScan::PathLimit)};
    default:
        return Reason::Code::NotLookedAt;
    }
}

QList<BatchLeftOut::Entry> BatchLeftOut::find(const QString& folder, const QString& pattern) const
{
    FileSystem::FolderListing listing;
    try {
        listing = FileSystem::listFolder(folder);
    } catch (const PlatformError&) {
        return {}; // the scan has said why already
    }
    QList<Entry> found;
    const auto ours = [this](const QString& path) { return !m_isOurs || m_isOurs(path); };
    for (const QString& name : std::as_const(listing.files)) {
        const QString path = QDir(folder).filePath(name);
        if (!FileRoutines::matchesPattern(name, pattern) || !ours(path))
            continue;
        if (name.startsWith(QLatin1Char('~')))
            found << Entry{path, Reason::Code::TildeName, false};
        else if (name.contains(QChar::ReplacementCharacter))
            found << Entry{path, Reason::Code::NameNotText, true};
    }
    // The scan walks below the folder only by paths; what lies beyond them is named here.
    listing.others += FileSystem::entriesBeyondPaths(folder);
    for (const FileSystem::OtherEntry& entry : std::as_const(listing.others)) {
        const QString path = QDir(folder).filePath(entry.name);
        if (FileRoutines::matchesPattern(QFileInfo(entry.name).fileName(), pattern) && ours(path))
            found << Entry{path, why(entry), true};
    }
    return found;
}
