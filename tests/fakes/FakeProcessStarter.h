/*
 * FakeProcessStarter records each command line and can throw to mimic a failed start. It writes
 * scripted error output to the requested error file, then returns a FakeChildProcess. That child
 * reports running until its single-shot timer fires on the event loop, then stops and emits ended.
 * kill stops the timer first, so a killed child never emits ended and keeps its set exit code.
 */
#pragma once

#include "PlatformError.h"
#include "ProcessStarter.h"
#include <functional>
#include <QFile>
#include <QStringList>
#include <QTimer>

// A child that "runs" for a set time on the event loop and then ends with a set exit code.
class FakeChildProcess : public ChildProcess
{
public:
    FakeChildProcess(int runMilliseconds, int exitCode) : m_exitCode(exitCode)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            m_running = false;
            emit ended();
        });
        // Even at 0 ms the timeout waits for the event loop, so callers can connect to ended after
        // start returns.
        m_timer.start(runMilliseconds);
    }
    bool isRunning() const override { return m_running; }
    int exitCode() const override { return m_exitCode; }
    void kill() override
    {
        m_timer.stop();
        m_running = false;
        killed = true;
    }

    bool killed = false;

private:
    QTimer m_timer;
    int m_exitCode;
    bool m_running = true;
};

class FakeProcessStarter : public ProcessStarter
{
public:
    std::unique_ptr<ChildProcess> start(const QString& program, const QStringList& arguments,
                                        const QString& errorFile = {},
                                        int /*programFolder*/ = -1) override
    {
        const QStringList command = QStringList{program} + arguments;
        // Recording and onStart come before the failure check, so a start that throws still
        // appears in commands.
        commands << command;
        if (onStart)
            onStart(command);
        if (failStart)
            throw PlatformError(QStringLiteral("File not found"), 53);
        // Writes only when both the error file and errorOutput are non-empty; a file that cannot
        // be opened is skipped without error.
        if (!errorFile.isEmpty() && !errorOutput.isEmpty()) {
            QFile file(errorFile);
            if (file.open(QIODevice::WriteOnly))
                file.write(errorOutput);
        }
        return std::make_unique<FakeChildProcess>(runMilliseconds, exitCode);
    }

    QList<QStringList> commands; // each the program, then its arguments
    std::function<void(const QStringList& command)> onStart;
    bool failStart = false;
    QByteArray errorOutput; // what the program says on its error output
    int runMilliseconds = 0;
    int exitCode = 0;
};
