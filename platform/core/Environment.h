#pragma once

#include <QString>

class Environment
{
public:
    virtual ~Environment() = default;
    // The value of an environment variable; empty when unset.
    virtual QString variable(const QString& name) const = 0;
    // The folder of the running executable, without a trailing separator.
    virtual QString programFolder() const = 0;
    // The user's desktop folder (or home when there is none); empty when it cannot be determined.
    virtual QString desktopFolder() const = 0;
    // The platform's own temporary folder, for when TEMP is unset.
    virtual QString systemTempFolder() const = 0;
};
