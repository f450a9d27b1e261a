#pragma once

#include "Desktop.h"
#include <QList>
#include <QStringList>

class QtDesktop : public Desktop
{
public:
    // A folder the desktop's own opener cannot show (none installed, say) goes to the first of
    // the platform's other openers and file managers that starts.
    bool openUrl(const QUrl& url) override;

    // Each a program and the arguments that come before the folder.
    static QList<QStringList> folderOpeners();
};
