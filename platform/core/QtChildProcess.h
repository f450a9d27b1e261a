/*
 * Runs one converter through QProcess, discarding its console output and keeping the end of its
 * error output.
 */
#pragma once

#include "ChildProcess.h"
#include <QProcess>

class QtChildProcess : public ChildProcess
{
    Q_OBJECT
public:
    QtChildProcess();
    ~QtChildProcess() override;

    // Throws PlatformError when the program cannot be started.
    void start(const QString& program, const QStringList& arguments, const QString& errorFile);

    bool isRunning() const override;
    int exitCode() const override;
    void kill() override;

private:
    QProcess m_process;
    QString m_errorFile;
    // Last errorTailBytes of error output, written to m_errorFile on finish.
    QByteArray m_errorTail;
};
