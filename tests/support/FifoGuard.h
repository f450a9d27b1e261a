#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <QFile>
#include <QString>
#include <thread>
#ifndef Q_OS_WIN
#include <unistd.h>
#endif

// Watches over a call that must not block on a FIFO (Windows has none; there the guard only
// tells whether the call outlasted its patience). Should the call still run after a few
// seconds, the guard opens the FIFO from its own end again and again, so a call stuck waiting
// for a writer or a reader comes back and the test fails instead of hanging.
class FifoGuard
{
public:
    explicit FifoGuard(const QString& fifoPath,
                       std::chrono::milliseconds patience = std::chrono::seconds(3))
        : m_path(QFile::encodeName(fifoPath)), m_thread([this, patience] { watch(patience); })
    {}

    ~FifoGuard() { finish(); }

    // Ends the watch; true when the guarded call had to be freed.
    bool finish()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_rescued;
    }

private:
    void watch(std::chrono::milliseconds patience)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, patience, [this] { return m_done; }))
            return;
        m_rescued = true;
#ifndef Q_OS_WIN
        while (!m_done) {
            // Read and write at once: frees an opener of either end, then shows it the end.
            const int fd = ::open(m_path.constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_done; });
        }
#endif
    }

    QByteArray m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_rescued{false};
    std::thread m_thread;
};
