#include "FileWalk.h"

#include "FileListModel.h"
#include "FileSystem.h"
#include "NumberedSteps.h"
#include <QLoggingCategory>

namespace {

template <typename Action> bool attempt(NumberedSteps* steps, int line, Action&& action)
{
    if (steps)
        return steps->step(line, std::forward<Action>(action));
    try {
        std::forward<Action>(action)();
        return true;
    } catch (const std::exception& e) {
        qWarning("Skipped while adding dropped files: %s", e.what());
        return false;
    }
}

// As with the numbered steps, a condition that cannot be evaluated lets its action run.
template <typename Condition> bool holds(NumberedSteps* steps, int line, Condition&& condition)
{
    bool answer = true;
    attempt(steps, line, [&] { answer = std::forward<Condition>(condition)(); });
    return answer;
}

} // namespace

FileWalk::FileWalk(FileListModel& list, const DiskAccess& disk, PathRoutines paths)
    : m_list(list), m_disk(disk), m_paths(paths)
{}

void FileWalk::run(const QStringList& folders, const QString& pattern, NumberedSteps* steps) const
{
    const QChar separator = m_paths.separator();
    for (const QString& entry : folders) {
        if (steps)
            steps->reach(118);
        if (entry.isEmpty())
            continue;
        const QString folder = entry.left(entry.size() - 1);
        QStringList names;
        attempt(steps, 122, [&] { names = m_disk.listFiles(folder, pattern); });

        // One folder's files reach the list together: nothing can run in between, and the view
        // takes one insertion far faster than a hundred.
        QStringList found;
        found.reserve(names.size());
        const bool systemFiles = m_disk.hasSystemAttribute();
        for (const QString& name : std::as_const(names)) {
            if (steps)
                steps->reach(126);
            if (name.startsWith(QLatin1Char('~')))
                continue;
            const QString path = folder + separator + name;
            // The listing has just put every one of its files through the open test; a second
            // open a moment later would double the cost of a large scan and tell nothing new.
            // A file that is "system" and nothing else stays out.
            if (systemFiles &&
                !holds(steps, 10, [&] { return m_disk.attributes(path) != FileSystem::System; }))
                continue;
            attempt(steps, 10, [&] { found << m_paths.CollapseBackslashes(path); });
        }
        attempt(steps, 12, [&] { m_list.appendMany(found); });
    }
}
