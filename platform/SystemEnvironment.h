#pragma once

#include "Environment.h"

class SystemEnvironment : public Environment
{
public:
    QString variable(const QString& name) const override;
    QString programFolder() const override;
    QString desktopFolder() const override;
    QString systemTempFolder() const override;

    // The user's home folder: HOME, else the user's entry in the password database; empty when
    // neither names a folder that is there.
    static QString homeFolder();
};
