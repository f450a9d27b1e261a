/*
 * Records each URL it is asked to open and returns the settable succeed flag.
 */
#pragma once

#include "Desktop.h"
#include <QList>

class FakeDesktop : public Desktop
{
public:
    bool openUrl(const QUrl& url) override
    {
        opened << url;
        return succeed;
    }

    QList<QUrl> opened;
    bool succeed = true;
};
