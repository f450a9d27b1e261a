#pragma once

#include "PathRoutines.h"
#include <memory>
#include <QByteArray>
#include <QString>

class QTemporaryDir;

// The run's own folder inside the temporary folder, readable only by the user. The converter
// that the run wrote itself and the two staging files live there and nowhere else, so nothing
// another user left in a shared folder is ever run or read.
class StagingFolder
{
public:
    static inline const QString inputName = QStringLiteral("tempAMR.amr");
    static inline const QString outputName = QStringLiteral("tempMP3.mp3");

    explicit StagingFolder(PathRoutines paths = PathRoutines());
    ~StagingFolder();
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    // Makes a new folder in `tempFolder` and writes the converter into it with its run bit.
    // Throws PlatformError when either fails; nothing is left behind then.
    void create(const QString& tempFolder, const QByteArray& converter,
                const QString& converterName);
    // True from a successful create until remove: the converter in it is the one written here.
    bool ready() const { return m_ready; }

    QString path() const { return m_path; }
    QString converterPath() const;
    QString inputPath() const;
    QString outputPath() const;

    // Removes the folder with everything in it; true when it is gone (or was never made).
    bool remove();

    // Copies a source to the converter's input; false (and no copy) for anything but a file
    // that can be reached.
    bool takeInput(const QString& source) const;
    // Puts the converter's output at `target`: written beside it under a temporary name and
    // renamed over it only once complete, so an older file there survives any failure.
    bool deliverOutput(const QString& target) const;

private:
    QString inside(const QString& name) const;

    PathRoutines m_paths;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    QString m_converterName;
    bool m_ready = false;
};
