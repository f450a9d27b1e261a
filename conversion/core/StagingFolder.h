#pragma once

#include "CheckedFolder.h"
#include "FileLock.h"
#include "PathRoutines.h"
#include "Reason.h"
#include <memory>
#include <QByteArray>
#include <QString>
#include <QStringList>

class Environment;
class QTemporaryDir;

// The run's own folder, readable only by the user. The converter that the run wrote itself and
// the staging files live there and nowhere else, so nothing another user left in a shared folder
// is ever run or read. The run holds a lock on a file in it for as long as it lives, and keeps a
// list of the hidden files it makes beside its results: a later start, of this copy or another,
// can then tell a dead run's folder by its free lock and clear what it left.
class StagingFolder
{
public:
    static inline const QString namePrefix = QStringLiteral("quillmere-");
    static inline const QString journalName = QStringLiteral("outside-files.list");
    static inline const QString lockName = QStringLiteral("run.lock");

    explicit StagingFolder(PathRoutines paths = PathRoutines());
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Where a run may make its folder: the temporary folder, and for a temporary folder whose
    // file system forbids running programs, the user's runtime and cache folders.
    static QStringList places(const QString& tempFolder, const Environment& environment);
    // Makes a new folder in the first of `places` that takes one, lets programs run and lets no
    // other user replace what it holds, and writes the converter into it with its run bit. The
    // folder is opened and checked to be the user's own once made, and stays open until removed:
    // the converter is written, and started, through it. When none does: why not, naming the
    // first place, and nothing is left behind; None when the folder is made.
    Reason create(const QStringList& places, const QByteArray& converter,
                  const QString& converterName);
    // True from a successful create until remove: the converter in it is the one written here.
    bool ready() const { return m_ready; }

    QString path() const { return m_path; }
    // The open folder, for the converter's start (ProcessStarter's `programFolder`); -1 where the
    // system has no folder descriptors, or before create.
    int descriptor() const { return m_folder.descriptor(); }
    // What the run should tell the person of where it works; None when the folder is where it
    // is expected. Told when the temporary folder was left for another place because other users
    // may replace what it holds.
    const Reason& note() const { return m_note; }
    QString converterPath() const;
    // The converter's input, output, progress report and error log for one of the files in work;
    // the first keeps the classic names.
    QString inputPath(int slot = 0) const;
    QString outputPath(int slot = 0) const;
    QString progressPath(int slot = 0) const;
    // What the converter says on its error output, for the reason of a failure.
    QString errorLogPath(int slot = 0) const;

    // A fresh name for a hidden file beside `target`, short enough for any file system, noted
    // in the folder's list before it is made; `failure` says why it could not be noted.
    QString noteHiddenFileBeside(const QString& target, Reason& failure);

    // Removes the folder with everything in it; true when it is gone (or was never made).
    bool remove();

    // Takes away what runs that no longer live left in `places`: the converters still running
    // from their folders, the folders, and the hidden files they noted. A run lives exactly as
    // long as someone holds its folder's lock. Nothing of another user's or of a running copy's
    // is touched.
    static void clearLeftovers(const QStringList& places);

private:
    QString inside(const QString& name) const;
    QString slotName(const QString& name, int slot) const;

    PathRoutines m_paths;
    std::unique_ptr<QTemporaryDir> m_dir;
    CheckedFolder m_folder;
    FileLock m_lock;
    QString m_path;
    QString m_converterName;
    Reason m_note;
    int m_hiddenFiles = 0;
    bool m_ready = false;
};
