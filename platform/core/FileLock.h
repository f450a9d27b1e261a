#pragma once

#include <QString>
#include <QtGlobal>

// A lock on one file, held while the object lives. The system lets go of it when the process
// ends, however it ends: whether a lock is held tells a live run from a dead one in any process
// namespace, where a process number can name another process or none.
class FileLock
{
public:
    enum class Outcome {
        Taken,      // held by this object now
        HeldByLive, // another holder has it
        Failed,     // the file could not be made or opened, or went away meanwhile
    };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Takes the lock on `path` without waiting, making the file when it is missing. With
    // `mustBeNew` a file that already exists is not taken. `reason` gets the system's words for
    // a failure.
    Outcome take(const QString& path, bool mustBeNew, QString* reason = nullptr);
    void release();
    bool held() const { return m_handle != invalid; }

private:
    static constexpr qintptr invalid = -1;
    qintptr m_handle = invalid;
};
