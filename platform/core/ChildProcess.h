#pragma once

#include <QObject>

// A started child process. `ended` fires once, when the process has ended.
class ChildProcess : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~ChildProcess() override = default;
    virtual bool isRunning() const = 0;
    virtual int exitCode() const = 0;
    virtual void kill() = 0;

signals:
    void ended();
};
