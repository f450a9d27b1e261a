#pragma once

#include "MessageReport.h"
#include <QString>

// Modal message boxes. Carriage returns stay in the text; the display turns them into breaks.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    // OK button, no icon.
    virtual void inform(const QString& title, const QString& text) = 0;
    // OK button, exclamation-mark icon.
    virtual void warn(const QString& title, const QString& text) = 0;
    // OK button (the default), no icon; "Show Details..." with the report's details as a table
    // to select and copy, and its actions beside OK, when it has them. The index of the action
    // that closed the box, or -1 when OK (or the window's close) did.
    virtual int report(const QString& title, const MessageReport& report) = 0;
    // Yes and No buttons, no icon; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
};
