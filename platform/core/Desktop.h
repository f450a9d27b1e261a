#pragma once

#include <QUrl>

class Desktop
{
public:
    virtual ~Desktop() = default;
    // Hands the address to the desktop (browser, file manager); does not wait.
    virtual bool openUrl(const QUrl& url) = 0;
};
