#include "QtChildProcess.h"

#include "PlatformError.h"
#ifdef Q_OS_WIN
#include <windows.h>
#endif

QtChildProcess::QtChildProcess()
{
    // The converter talks a lot on its console; nobody reads it, so it must not pile up here.
    // Its error output goes to a file where it is asked for.
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
#ifdef Q_OS_WIN
    // The converter is a console program: without this, each one would flash a console window.
    m_process.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* arguments) { arguments->flags |= CREATE_NO_WINDOW; });
#endif
    connect(&m_process, &QProcess::finished, this, &ChildProcess::ended);
}

QtChildProcess::~QtChildProcess() = default;

void QtChildProcess::start(const QString& program, const QStringList& arguments,
                           const QString& errorFile)
{
    if (!errorFile.isEmpty())
        m_process.setStandardErrorFile(errorFile);
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(-1))
        throw PlatformError(m_process.errorString(), 53);
}

bool QtChildProcess::isRunning() const
{
    return m_process.state() != QProcess::NotRunning;
}

int QtChildProcess::exitCode() const
{
    return m_process.exitStatus() == QProcess::CrashExit ? -1 : m_process.exitCode();
}

void QtChildProcess::kill()
{
    m_process.kill();
    m_process.waitForFinished(2000);
}
