#pragma once

#include "ProcessStarter.h"

// Starts programs as the system allows best: on Linux by the program's own fork and exec (from a
// checked folder's descriptor when one is given), on Windows through QProcess.
class QtProcessStarter : public ProcessStarter
{
public:
    std::unique_ptr<ChildProcess> start(const QString& program, const QStringList& arguments,
                                        const QString& errorFile = {},
                                        int programFolder = -1) override;
};
