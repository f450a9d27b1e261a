#pragma once

#include "ProcessStarter.h"

class QtProcessStarter : public ProcessStarter
{
public:
    std::unique_ptr<ChildProcess> start(const QString& program, const QStringList& arguments,
                                        const QString& errorFile = {}) override;
};
