#pragma once

#include "Environment.h"

class SystemEnvironment : public Environment
{
public:
    QString variable(const QString& name) const override;
    QString programFolder() const override;
    QString desktopFolder() const override;
    QString systemTempFolder() const override;
};
