#include "QtProcessStarter.h"

#include "PlatformError.h"
#include "QtChildProcess.h"

std::unique_ptr<ChildProcess> QtProcessStarter::start(const QString& commandLine)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        throw PlatformError(QStringLiteral("File not found"), 53);
    const QString program = arguments.takeFirst();
    auto process = std::make_unique<QtChildProcess>();
    process->start(program, arguments);
    return process;
}
