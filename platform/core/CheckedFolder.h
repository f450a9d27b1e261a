#pragma once

#include <QByteArray>
#include <QString>

// A folder the program has just made for itself, opened once and checked to be its own: owned by
// the user, closed to everyone else, not a link. It stays open while it is used. On Linux what is
// written and started through it reaches that very folder, whatever its path leads to by then;
// on Windows it is given an access list for the user alone and cannot be renamed while open.
class CheckedFolder
{
public:
    CheckedFolder() = default;
    ~CheckedFolder();
    CheckedFolder(const CheckedFolder&) = delete;
    CheckedFolder& operator=(const CheckedFolder&) = delete;

    // Opens and checks the folder at `path` (on Windows, closes it to everyone but the user).
    // False, with the system's reason or what is wrong with it, when it is not the program's own.
    bool open(const QString& path, QString* reason = nullptr);
    void close();
    bool isOpen() const;
    QString path() const { return m_path; }
    // What programs are started from (ProcessStarter's `programFolder`); -1 where the system has
    // no folder descriptors (Windows) or when closed.
    int descriptor() const;

    // Writes the new file `name` into the folder, readable, writable and runnable by the user
    // alone; never over an existing one. The system's reason when it cannot (nothing is left then).
    QString writeProgram(const QString& name, const QByteArray& bytes) const;

private:
    QString m_path;
#ifdef Q_OS_WIN
    void* m_handle = nullptr;
#else
    int m_descriptor = -1;
#endif
};
