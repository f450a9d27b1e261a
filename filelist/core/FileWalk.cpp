#include "FileWalk.h"

#include "FileSystem.h"
#include "NumberedSteps.h"

FileWalk::FileWalk(const DiskAccess& disk, PathRoutines paths) : m_disk(disk), m_paths(paths) {}

QStringList FileWalk::collect(const QStringList& folders, const QString& pattern,
                              NumberedSteps& steps) const
{
    QStringList all;
    run(folders, pattern, steps, [&all](const QStringList& files) { all += files; });
    return all;
}

void FileWalk::run(const QStringList& folders, const QString& pattern, NumberedSteps& steps,
                   const Sink& sink) const
{
    const QChar separator = m_paths.separator();
    for (const QString& entry : folders) {
        steps.reach(118);
        if (entry.isEmpty())
            continue;
        const QString folder = entry.left(entry.size() - 1);
        QStringList names;
        steps.step(122, [&] { names = m_disk.listFiles(folder, pattern); });

        // One folder's files go together: a list view takes one insertion far faster than a
        // hundred.
        QStringList found;
        found.reserve(names.size());
        const bool systemFiles = m_disk.hasSystemAttribute();
        for (const QString& name : std::as_const(names)) {
            steps.reach(126);
            if (name.startsWith(QLatin1Char('~')))
                continue;
            const QString path = folder + separator + name;
            // The listing has just put every one of its files through the open test; a second
            // open a moment later would double the cost of a large scan and tell nothing new.
            // A file that is "system" and nothing else stays out.
            if (systemFiles &&
                !steps.test(10, [&] { return m_disk.attributes(path) != FileSystem::System; }))
                continue;
            steps.step(10, [&] { found << m_paths.CollapseBackslashes(path); });
        }
        steps.step(12, [&] { sink(found); });
    }
}
