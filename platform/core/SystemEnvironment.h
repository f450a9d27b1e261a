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

    // The folder a leading "~" of a typed path stands for, in the system's spelling: on Linux
    // HOME, else the home the password database names (whether it is there or not); on Windows
    // USERPROFILE, what PowerShell's "~" stands for, else the profile folder the system keeps for
    // the user.
    static QString tildeFolder();
};
