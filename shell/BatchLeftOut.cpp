#include "BatchLeftOut.h"

#include "ConsoleNames.h"
#include "FileRoutines.h"
#include "FolderScan.h"
#include "PlatformError.h"
#include <QDir>
#include <QFileInfo>

BatchLeftOut::BatchLeftOut(QTextStream& err, Filter isOurs)
    : m_err(err), m_isOurs(std::move(isOurs))
{}

QString BatchLeftOut::why(const FileSystem::OtherEntry& entry)
{
    using Kind = FileSystem::EntryKind;
    const QString what = entry.kind == Kind::NamedPipe ? QStringLiteral("a named pipe")
                         : entry.kind == Kind::Device  ? QStringLiteral("a device")
                         : entry.kind == Kind::Socket  ? QStringLiteral("a socket")
                                                       : QString();
    if (!what.isEmpty())
        return entry.throughLink ? QStringLiteral("it is a link to %1, not to a file").arg(what)
                                 : QStringLiteral("it is %1, not a file").arg(what);
    switch (entry.kind) {
    case Kind::DanglingLink:
        return QStringLiteral("it is a link that leads nowhere");
    case Kind::NameNotText:
        return QStringLiteral("the name of a folder above it is not valid text, so it cannot be "
                              "opened by that name");
    case Kind::PathTooLong:
        return QStringLiteral("its path is longer than the system takes (%1 bytes)")
            .arg(FolderScan::PathLimit);
    default:
        return QStringLiteral("it cannot be looked at");
    }
}

void BatchLeftOut::say(const QString& path, const QString& why)
{
    m_err << "quillmere: left out " << ConsoleNames::shown(path) << ": " << why << '\n';
}

int BatchLeftOut::name(const QString& folder, const QString& pattern)
{
    FileSystem::FolderListing listing;
    try {
        listing = FileSystem::listFolder(folder);
    } catch (const PlatformError&) {
        return 0; // the scan has said why already
    }
    int failed = 0;
    const auto ours = [this](const QString& path) { return !m_isOurs || m_isOurs(path); };
    for (const QString& name : std::as_const(listing.files)) {
        if (!FileRoutines::matchesPattern(name, pattern) || !ours(QDir(folder).filePath(name)))
            continue;
        if (name.startsWith(QLatin1Char('~'))) {
            say(QDir(folder).filePath(name),
                QStringLiteral("a name starting with \"~\" is a temporary or lock file's, "
                               "left out as the window's folder command leaves it"));
        } else if (name.contains(QChar::ReplacementCharacter)) {
            say(QDir(folder).filePath(name),
                QStringLiteral("its name is not valid text, so it cannot be opened by that name"));
            ++failed;
        }
    }
    // The scan walks below the folder only by paths; what lies beyond them is named here.
    listing.others += FileSystem::entriesBeyondPaths(folder);
    for (const FileSystem::OtherEntry& entry : std::as_const(listing.others)) {
        if (!FileRoutines::matchesPattern(QFileInfo(entry.name).fileName(), pattern) ||
            !ours(QDir(folder).filePath(entry.name)))
            continue;
        say(QDir(folder).filePath(entry.name), why(entry));
        ++failed;
    }
    m_err.flush();
    return failed;
}
