#pragma once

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
    // OK button, no icon, and "Show Details..." with `details` (text to select and copy) when
    // that is not empty. Lines are never broken inside.
    virtual void informWithDetails(const QString& title, const QString& text,
                                   const QString& details) = 0;
    // Yes and No buttons, no icon; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
};
