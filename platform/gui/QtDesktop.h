#pragma once

#include "Desktop.h"

class QtDesktop : public Desktop
{
public:
    bool openUrl(const QUrl& url) override;
};
