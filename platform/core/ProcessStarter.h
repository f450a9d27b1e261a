#pragma once

#include "ChildProcess.h"
#include <memory>
#include <QString>
#include <QStringList>

class ProcessStarter
{
public:
    virtual ~ProcessStarter() = default;
    // Starts `program` with `arguments`, each handed over as it is (no shell, nothing split or
    // quoted again by the caller); once it has ended, the file `errorFile` holds the end of what
    // it wrote on its error output, its last words (nothing is kept when empty). Throws
    // PlatformError when the program cannot be started.
    // Where the system has them (Linux), `programFolder` may be a descriptor of the folder that
    // `program` lies in, opened and checked by the caller: the program is then started from that
    // very folder by its name, whatever its path leads to by then, and never through a link.
    virtual std::unique_ptr<ChildProcess> start(const QString& program,
                                                const QStringList& arguments,
                                                const QString& errorFile = {},
                                                int programFolder = -1) = 0;
};
