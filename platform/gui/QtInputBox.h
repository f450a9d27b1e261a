/*
 * An InputBox whose questions are asked with Qt's input dialog.
 */
#pragma once

#include "InputBox.h"

class QtInputBox : public InputBox
{
public:
    QString ask(const QString& title, const QString& prompt, const QString& proposed) override;
};
