#include "StagingFolder.h"

#include "Environment.h"
#include "FileRoutines.h"
#include "FileSystem.h"
#include "SafeFiles.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// "quillmere-<pid>-<random>" for a run's folder, ".quillmere-<pid>-<random>.part" beside a
// result; both name the process that made them.
const QRegularExpression& runFolderPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^quillmere-(\\d+)-[^/]+$"));
    return pattern;
}

QString hiddenFilePrefix(qint64 pid)
{
    return QStringLiteral(".quillmere-%1-").arg(pid);
}

// Why a place is passed over for the next one, rather than the run refused.
enum class Unfit { No, ForbidsPrograms, OpenToOthers };

bool tryCreate(const QString& place, std::unique_ptr<QTemporaryDir>& dir, CheckedFolder& folder,
               FileLock& lock, Reason& reason, Unfit& unfit)
{
    if (!QFileInfo(place).isDir()) {
        reason = {Reason::Code::System,
                  SafeFiles::reasonText(QFileInfo::exists(place) ? ENOTDIR : ENOENT)};
        return false;
    }
    if (!SafeFiles::programsMayRun(place)) {
        unfit = Unfit::ForbidsPrograms;
        reason = Reason::Code::ProgramsMayNotRun;
        return false;
    }
    if (SafeFiles::othersMayReplaceIn(place)) {
        unfit = Unfit::OpenToOthers;
        reason = Reason::Code::OthersMayReplace;
        return false;
    }
    // Another copy clearing leftovers may take a folder between its making and its locking, as a
    // dead run's: then it is that copy's to remove, and a fresh one is made.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // mkdtemp underneath: a fresh name, made by this call, with rights for the user only.
        dir = std::make_unique<QTemporaryDir>(QDir(place).filePath(
            StagingFolder::namePrefix + QString::number(QCoreApplication::applicationPid()) +
            QStringLiteral("-XXXXXX")));
        if (!dir->isValid()) {
            reason = {Reason::Code::System, dir->errorString()};
            dir.reset();
            return false;
        }
        // Whatever now stands at that name is left alone unless it is the folder just made.
        QString wrong;
        if (!folder.open(dir->path(), &wrong)) {
            dir->setAutoRemove(false);
            dir.reset();
            unfit = Unfit::OpenToOthers;
            reason = {Reason::Code::FolderReplaced, wrong};
            return false;
        }
        QString why;
        if (lock.take(QDir(dir->path()).filePath(StagingFolder::lockName), true, &why) ==
            FileLock::Outcome::Taken)
            return true;
        reason = {Reason::Code::System, why};
        folder.close();
        dir->setAutoRemove(false);
        dir.reset();
    }
    return false;
}

} // namespace

StagingFolder::StagingFolder(PathRoutines paths) : m_paths(paths) {}

StagingFolder::~StagingFolder()
{
    remove();
}

QString StagingFolder::inside(const QString& name) const
{
    return m_path + m_paths.separator() + name;
}

QString StagingFolder::slotName(const QString& name, int slot) const
{
    if (slot == 0)
        return inside(name);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return inside(name.left(dot) + QLatin1Char('-') + QString::number(slot) + name.mid(dot));
}

QStringList StagingFolder::places(const QString& tempFolder, const Environment& environment)
{
    QStringList places{tempFolder};
    const QString runtime = environment.variable(QStringLiteral("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty())
        places << runtime;
    QString cache = environment.variable(QStringLiteral("XDG_CACHE_HOME"));
    const QString home = environment.variable(QStringLiteral("HOME"));
    if (cache.isEmpty() && !home.isEmpty())
        cache = home + QStringLiteral("/.cache");
    if (!cache.isEmpty())
        places << QDir(cache).filePath(QStringLiteral("quillmere"));
    return places;
}

QString StagingFolder::converterPath() const
{
    return inside(m_converterName);
}

QString StagingFolder::inputPath(int slot) const
{
    return slotName(QStringLiteral("tempAMR.amr"), slot);
}

QString StagingFolder::outputPath(int slot) const
{
    return slotName(QStringLiteral("tempMP3.mp3"), slot);
}

QString StagingFolder::progressPath(int slot) const
{
    return slotName(QStringLiteral("progress.txt"), slot);
}

QString StagingFolder::errorLogPath(int slot) const
{
    return slotName(QStringLiteral("errors.txt"), slot);
}

Reason StagingFolder::create(const QStringList& places, const QByteArray& converter,
                             const QString& converterName)
{
    remove();
    m_note = {};
    Reason firstReason;
    bool openToOthers = false;
    std::unique_ptr<QTemporaryDir> dir;
    for (const QString& place : places) {
        if (place.isEmpty())
            continue;
        // The fallbacks are the program's own and may be made; the temporary folder may not.
        if (place != places.first())
            QDir().mkpath(place);
        Reason reason;
        Unfit unfit = Unfit::No;
        if (tryCreate(place, dir, m_folder, m_lock, reason, unfit)) {
            if (openToOthers)
                m_note = Reason::withPath(Reason::Code::PrivateFolderElsewhere,
                                          QDir::toNativeSeparators(places.first()),
                                          QDir::toNativeSeparators(place));
            break;
        }
        if (!firstReason)
            firstReason = Reason::because(Reason::Code::PrivateFolderNotMade, place, reason);
        openToOthers = openToOthers || unfit == Unfit::OpenToOthers;
        // Only a place unfit for the converter sends the run elsewhere; a temporary folder that
        // is missing or closed is the user's to mend, and is said as it is.
        if (unfit == Unfit::No)
            break;
    }
    if (!dir)
        return firstReason ? firstReason : Reason(Reason::Code::NoTemporaryFolder);

    const QString path = QDir::toNativeSeparators(dir->path());
    // The command line quotes every path; a quote inside one would split it elsewhere.
    if (path.contains(QLatin1Char('"'))) {
        m_lock.release();
        m_folder.close();
        return Reason::withPath(Reason::Code::QuoteInPath, path);
    }
    m_dir = std::move(dir);
    m_path = path;
    m_converterName = converterName;
    m_hiddenFiles = 0;

    // Through the folder that was checked, never by a path that may lead elsewhere by now.
    const QString failure = m_folder.writeProgram(converterName, converter);
    if (!failure.isEmpty()) {
        remove();
        return Reason::withPath(Reason::Code::ConverterNotWritten, path, failure);
    }
    m_ready = true;
    return {};
}

QString StagingFolder::noteHiddenFileBeside(const QString& target, Reason& failure)
{
    const QFileInfo info(target);
    const QString name = info.absolutePath() + QLatin1Char('/') +
                         hiddenFilePrefix(QCoreApplication::applicationPid()) +
                         QString::number(++m_hiddenFiles) + QLatin1Char('-') +
                         QString::number(QRandomGenerator::global()->generate(), 36) +
                         QStringLiteral(".part");
    QFile journal(inside(journalName));
    // Noted before the file exists, so a kill at any moment leaves it findable. In UTF-8, which
    // keeps every name: Windows' 8-bit code page would lose what it has no letter for.
    // Handed to the system, not forced to the disk: what a killed process wrote stays readable.
    // A sync here waits for the file system's journal, 3 ms on average and up to 30 ms while
    // other programs write, a tenth of a short memo's whole conversion, and the run waits
    // meanwhile. All it would add is a listing for a hidden file that outlives a crash of the whole
    // machine; such a file replaces no result, and an older MP3's replacement is still synced
    // before its rename.
    failure = {};
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Append) ||
        journal.write(name.toUtf8().toPercentEncoding("/") + '\n') < 0 || !journal.flush())
        failure =
            Reason::withPath(Reason::Code::PrivateFolderUnwritable, m_path, journal.errorString());
    return name;
}

bool StagingFolder::remove()
{
    m_ready = false;
    // Let go first: Windows deletes no file that is open. Another copy may then find the folder
    // unlocked and clear it too, which is as good.
    m_lock.release();
    m_folder.close();
    if (!m_dir)
        return true;
    const QString path = m_dir->path();
    const bool removed = m_dir->remove() || !QFileInfo::exists(path);
    m_dir.reset();
    return removed;
}

void StagingFolder::clearLeftovers(const QStringList& places)
{
    for (const QString& place : places) {
        if (place.isEmpty())
            continue;
        const QDir folder(place);
        const QStringList names =
            folder.entryList({namePrefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden);
        for (const QString& name : names) {
            const auto match = runFolderPattern().match(name);
            const QString path = folder.filePath(name);
            if (!match.hasMatch() || !SafeFiles::ownedByCurrentUser(path))
                continue;
            // Held while the folder is cleared, so that no other copy clears it at once; a run
            // that is still being set up cannot then take it and makes a fresh folder.
            FileLock lock;
            if (lock.take(QDir(path).filePath(lockName), false) != FileLock::Outcome::Taken)
                continue;
            SafeFiles::endProgramsRunFrom(path);
            QFile journal(QDir(path).filePath(journalName));
            if (journal.open(QIODevice::ReadOnly)) {
                const QString prefix = hiddenFilePrefix(match.captured(1).toLongLong());
                while (!journal.atEnd()) {
                    QByteArray line = journal.readLine();
                    if (line.endsWith('\n'))
                        line.chop(1);
                    // One line a path, encoded: a folder's name may hold a line break.
                    const QString hidden = QString::fromUtf8(QByteArray::fromPercentEncoding(line));
                    const QFileInfo info(hidden);
                    // Only what this run itself named: a hidden file of the dead process's own.
                    if (!info.fileName().startsWith(prefix) || !info.fileName().endsWith(".part") ||
                        info.isSymLink() || !info.isFile() ||
                        !SafeFiles::ownedByCurrentUser(hidden))
                        continue;
                    // It may have taken the rights of a read-only result.
                    FileSystem::removeFileEvenReadOnly(hidden);
                }
                // Closed before its folder goes: Windows removes no file that is still open.
                journal.close();
            }
            lock.release();
            QDir(path).removeRecursively();
        }
    }
}
