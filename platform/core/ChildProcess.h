#pragma once

#include <QObject>

// A started child process. `ended` fires once, from the event loop, when the process has ended
// (or within kill(), when that ends it).
class ChildProcess : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~ChildProcess() override = default;
    virtual bool isRunning() const = 0;
    // Its exit code; -1 when it did not end by itself (a crash, a signal, a kill).
    virtual int exitCode() const = 0;
    // The signal that ended it, where the system has signals; 0 when none did (or nothing tells).
    virtual int endSignal() const { return 0; }
    virtual void kill() = 0;

    // How much of the end of the error output is kept for the file asked for.
    static constexpr qsizetype errorTailBytes = 4096;

signals:
    void ended();
};
