#include "FolderScan.h"

#include "EventPacer.h"
#include "FileSystem.h"
#include "NumberedSteps.h"
#include "PlatformError.h"
#include "ProcedurePaths.h"
#include <vector>

namespace {

// Hidden + system + directory, with or without the link bit: the folders the system keeps to
// itself (volume information, compatibility junctions).
constexpr int HiddenSystemFolder = FileSystem::Hidden | FileSystem::System | FileSystem::Directory;
constexpr int HiddenSystemLink = HiddenSystemFolder | FileSystem::ReparsePoint;

} // namespace

FolderScan::FolderScan(const DiskAccess& disk, ErrorReport& report, PathRoutines paths,
                       std::chrono::nanoseconds eventInterval)
    : m_disk(disk), m_report(report), m_paths(paths), m_eventInterval(eventInterval)
{}

bool FolderScan::HasUnsafeCharacters(const QString& name)
{
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code < 32 || (code >= 127 && code <= 159) || code == u'?' ||
            code == QChar::ReplacementCharacter)
            return true;
    }
    return false;
}

bool FolderScan::mayEnter(const QString& folder, int attributes) const
{
    return m_disk.isRootFolder(folder) ||
           (attributes != HiddenSystemFolder && attributes != HiddenSystemLink);
}

void FolderScan::GetSubDirectories2016(QStringList& folders, bool wholeDepth) const
{
    NumberedSteps steps(m_report, ProcedurePaths::FolderWalk);
    EventPacer events(m_eventInterval);
    Pass pass{steps, events, {}};
    m_disk.beginScan();
    // Every folder met so far, by identity: a link back up the tree (or a second link to the
    // same place) must not make the scan go round or list one folder twice.
    for (const QString& seed : std::as_const(folders)) {
        if (const auto identity = m_disk.folderIdentity(seed))
            pass.known.insert(*identity);
    }
    // /proc or /dev chosen itself gives no files either: what lies there are kernel tables and
    // device nodes, not recordings.
    folders.removeIf([&](const QString& seed) { return m_disk.onSystemFileSystem(seed); });

    // The levels below the seeds, each found by entering the one before it.
    std::vector<QStringList> levels;
    QStringList found = enterLevel(folders, pass);
    steps.reach(150);
    while (!found.isEmpty()) {
        levels.push_back(std::move(found));
        found = wholeDepth ? enterLevel(levels.back(), pass) : QStringList();
    }

    for (const QStringList& level : levels) {
        for (const QString& folder : level) {
            steps.reach(152);
            // One read answers both whether it is a folder and what kind of folder it is.
            std::optional<int> attributes;
            if (!steps.test(154, [&] {
                    attributes = m_disk.folderAttributes(folder);
                    return attributes.has_value();
                }))
                continue;
            steps.step(156, [&] { events.letEventsRun(); });
            if (steps.test(158, [&] { return mayEnter(folder, attributes.value_or(0)); }))
                steps.step(158, [&] { folders.append(folder); });
        }
    }
}

QStringList FolderScan::enterLevel(QStringList& level, Pass& pass) const
{
    NumberedSteps& steps = pass.steps;
    QStringList found;
    for (qsizetype i = 0; i < level.size(); ++i) {
        const QString folder = level.at(i);
        steps.reach(106);
        std::optional<int> attributes;
        if (!steps.test(108, [&] {
                attributes = m_disk.folderAttributes(folder);
                return attributes.has_value();
            }))
            continue;
        if (!steps.test(110, [&] { return folder.size() < PathLimit; }))
            continue;
        steps.step(114, [&] { pass.events.letEventsRun(); });
        if (!steps.test(116, [&] { return mayEnter(folder, attributes.value_or(0)); }))
            continue;
        if (!listSubfolders(folder, found, pass)) {
            const qsizetype at = level.indexOf(folder);
            if (at >= 0) {
                level.removeAt(at);
                if (at <= i)
                    --i;
            }
        }
    }
    return found;
}

// Lists one folder's subfolders into `found`. A failure ends the listing silently, keeping what
// was found; false when the folder is unreadable or gone and must leave the collection.
bool FolderScan::listSubfolders(const QString& folder, QStringList& found, Pass& pass) const
{
    try {
        const QStringList names = m_disk.subfolderNames(folder);
        for (const QString& name : names) {
            pass.events.letEventsRun();
            const bool unsafe = m_everyTextName ? name.contains(QChar::ReplacementCharacter)
                                                : HasUnsafeCharacters(name);
            if (name.size() >= PathLimit || unsafe || name == QLatin1String(".") ||
                name == QLatin1String(".."))
                continue;
            const QString path = folder + name + m_paths.separator();
            const auto identity = m_disk.folderIdentity(path);
            if (identity && !pass.known.insert(*identity).second)
                continue;
            if (m_disk.onSystemFileSystem(path))
                continue;
            found << path;
        }
    } catch (const PlatformError& e) {
        return e.number() != PlatformError::PermissionDenied &&
               e.number() != PlatformError::PathNotFound;
    } catch (const std::exception&) {
        // Whatever else stopped the listing leaves the folder with the subfolders found so far.
    }
    return true;
}
