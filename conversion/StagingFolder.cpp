#include "StagingFolder.h"

#include "FileRoutines.h"
#include "FileSystem.h"
#include "PlatformError.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif
#include <QTemporaryDir>

namespace {

bool syncToDisk(QFile& file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

bool copyAll(QFile& in, QFile& out)
{
    char buffer[1 << 16];
    qint64 n;
    while ((n = in.read(buffer, sizeof buffer)) > 0) {
        if (out.write(buffer, n) != n)
            return false;
    }
    return n == 0 && out.flush();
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

QString StagingFolder::converterPath() const
{
    return inside(m_converterName);
}

QString StagingFolder::inputPath() const
{
    return inside(inputName);
}

QString StagingFolder::outputPath() const
{
    return inside(outputName);
}

void StagingFolder::create(const QString& tempFolder, const QByteArray& converter,
                           const QString& converterName)
{
    remove();
    // mkdtemp underneath: a fresh name, made by this call, with rights for the user only.
    auto dir = std::make_unique<QTemporaryDir>(
        QDir(tempFolder).filePath(QStringLiteral("quillmere-XXXXXX")));
    if (!dir->isValid())
        throw PlatformError(QStringLiteral("Cannot make a private folder in %1: %2")
                                .arg(tempFolder, dir->errorString()),
                            PlatformError::PathNotFound);
    const QString path = QDir::toNativeSeparators(dir->path());
    // The command line quotes every path; a quote inside one would split it elsewhere.
    if (path.contains(QLatin1Char('"')))
        throw PlatformError(
            QStringLiteral("The temporary folder %1 has a double quote in its path").arg(path));
    m_dir = std::move(dir);
    m_path = path;
    m_converterName = converterName;

    try {
        FileRoutines::WriteBytesIfAbsent(converter, converterPath());
        QFile written(converterPath());
        if (!written.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ExeOwner))
            throw PlatformError(written.errorString(), PlatformError::PermissionDenied);
    } catch (...) {
        remove();
        throw;
    }
    m_ready = true;
}

bool StagingFolder::remove()
{
    m_ready = false;
    if (!m_dir)
        return true;
    const bool removed = m_dir->remove();
    m_dir.reset();
    return removed;
}

bool StagingFolder::takeInput(const QString& source) const
{
    // The same check as any safe copy: an existing file that can be reached, and no folder.
    if (!FileRoutines::FileExistsOpen(source) || !QFileInfo(source).isFile())
        return false;
    // A plain copy: the folder is private and the copy short-lived, so it needs no safe replace
    // (and QFile::copy costs more here than converting a short memo does).
    QFile in(source);
    QFile out(inputPath());
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    return copyAll(in, out);
}

bool StagingFolder::deliverOutput(const QString& target) const
{
    QFile in(outputPath());
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QFileInfo targetInfo(target);
    const bool replacing = targetInfo.exists();
    const QString prefix = targetInfo.absolutePath() + QLatin1String("/.") + targetInfo.fileName() +
                           QLatin1String(".part-");
    QFile part;
    for (int attempt = 0; !part.isOpen() && attempt < 100; ++attempt) {
        part.setFileName(prefix + QString::number(QRandomGenerator::global()->generate(), 36));
        if (!part.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
            part.error() != QFileDevice::OpenError)
            return false;
    }
    if (!part.isOpen())
        return false;
    auto discard = qScopeGuard([&] { part.remove(); });

    if (!copyAll(in, part))
        return false;
    if (replacing) {
        // The old file goes only once the new one is on disk, and keeps its rights.
        if (!syncToDisk(part))
            return false;
        part.setPermissions(QFile::permissions(target));
    }
    part.close();
    std::error_code error;
    std::filesystem::rename(FileSystem::nativePath(part.fileName()), FileSystem::nativePath(target),
                            error);
    if (error)
        return false;
    discard.dismiss();
    return true;
}
