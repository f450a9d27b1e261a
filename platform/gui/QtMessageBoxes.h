#pragma once

#include "MessageBoxes.h"

class QtMessageBoxes : public MessageBoxes
{
public:
    void inform(const QString& title, const QString& text) override;
    void warn(const QString& title, const QString& text) override;
    void informWithDetails(const QString& title, const QString& text,
                           const QString& details) override;
    bool askYesNo(const QString& title, const QString& text) override;
};
