#pragma once

#include "ChildProcess.h"
#include <memory>
#include <QString>

class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;
    // Starts one command line (program first, quotes respected, no shell). Throws PlatformError
    // when the program cannot be started.
    virtual std::unique_ptr<ChildProcess> start(const QString& commandLine) = 0;
};
