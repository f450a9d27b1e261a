#include "QtProcessStarter.h"

#include "PlatformError.h"
#include "QtChildProcess.h"

std::unique_ptr<ChildProcess> QtProcessStarter::start(const QString& program,
                                                      const QStringList& arguments,
                                                      const QString& errorFile)
{
    if (program.isEmpty())
        throw PlatformError(QStringLiteral("File not found"), 53);
    auto process = std::make_unique<QtChildProcess>();
    process->start(program, arguments, errorFile);
    return process;
}
