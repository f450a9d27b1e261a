#pragma once

#include "ProcessStarter.h"

class QtProcessStarter : public ProcessStarter
{
public:
    std::unique_ptr<ChildProcess> start(const QString& commandLine) override;
};
