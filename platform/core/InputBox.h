#pragma once

#include <QString>

class InputBox
{
public:
    virtual ~InputBox() = default;
    // The typed text, or the empty text when the user cancelled.
    virtual QString ask(const QString& title, const QString& prompt, const QString& proposed) = 0;
};
