#include "QtProcessStarter.h"

#include "PlatformError.h"
#ifdef Q_OS_WIN
#include "QtChildProcess.h"
#else
#include "PosixChildProcess.h"
#endif

std::unique_ptr<ChildProcess> QtProcessStarter::start(const QString& program,
                                                      const QStringList& arguments,
                                                      const QString& errorFile, int programFolder)
{
    if (program.isEmpty())
        throw PlatformError(QStringLiteral("File not found"), 53);
#ifdef Q_OS_WIN
    // Windows has no folder descriptors: the private folder's access list keeps others out, and
    // the converter's file is held against changes while it starts.
    Q_UNUSED(programFolder);
    auto process = std::make_unique<QtChildProcess>();
    process->start(program, arguments, errorFile);
#else
    auto process = std::make_unique<PosixChildProcess>();
    process->start(program, arguments, errorFile, programFolder);
#endif
    return process;
}
