#pragma once

#include "ChildProcess.h"
#include <memory>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/types.h>

class QSocketNotifier;
class QTimer;

// A converter started by the program's own fork and exec, since only that can start it from the
// descriptor of a folder the program checked (QProcess starts by path). The child gets nothing of
// the program's but its standard descriptors: its input and output are /dev/null, its error
// output a pipe of which the end is kept; it is killed when the program ends, and runs with the
// signals as a freshly started program has them.
class PosixChildProcess : public ChildProcess
{
    Q_OBJECT
public:
    PosixChildProcess();
    ~PosixChildProcess() override;

    // Starts `program` from `folder` (a descriptor; -1: by its path). Once it has ended, the end
    // of its error output goes to `errorFile` (when not empty). Throws PlatformError with the
    // system's reason when the program cannot be started.
    void start(const QString& program, const QStringList& arguments, const QString& errorFile,
               int folder = -1);

    bool isRunning() const override { return m_running; }
    int exitCode() const override;
    int endSignal() const override;
    void kill() override;

private:
    void readErrors();
    // Collects the child's end when it has come (or waits up to `waitMilliseconds` for it);
    // true once it has been collected.
    bool collect(int waitMilliseconds);
    void checkEnd();
    void finish();
    void closeAll();

    pid_t m_pid = -1;
    int m_pidFd = -1;     // tells the end as soon as it comes, where the kernel has it
    int m_errorPipe = -1; // the reading end of the child's error output
    int m_status = 0;     // as waitpid gave it
    bool m_running = false;
    bool m_endTold = false;
    QString m_errorFile;
    QByteArray m_errorTail;
    std::unique_ptr<QSocketNotifier> m_endNotifier;
    std::unique_ptr<QSocketNotifier> m_errorNotifier;
    std::unique_ptr<QTimer> m_recheck; // without a process descriptor, once the pipe closed
};
