#include "QtDesktop.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

QList<QStringList> QtDesktop::folderOpeners()
{
#ifdef Q_OS_WIN
    return {{QStringLiteral("explorer.exe")}};
#else
    // The desktops' own openers first, then the file managers they are usually set to.
    return {{QStringLiteral("xdg-open")}, {QStringLiteral("gio"), QStringLiteral("open")},
            {QStringLiteral("kde-open")}, {QStringLiteral("kde-open5")},
            {QStringLiteral("exo-open")}, {QStringLiteral("gnome-open")},
            {QStringLiteral("nautilus")}, {QStringLiteral("dolphin")},
            {QStringLiteral("nemo")},     {QStringLiteral("caja")},
            {QStringLiteral("thunar")},   {QStringLiteral("pcmanfm-qt")},
            {QStringLiteral("pcmanfm")}};
#endif
}

bool QtDesktop::openUrl(const QUrl& url)
{
    if (QDesktopServices::openUrl(url))
        return true;
    if (!url.isLocalFile() || !QFileInfo(url.toLocalFile()).isDir())
        return false;
    // An absolute path: nothing in it can be taken for an option.
    const QString folder =
        QDir::toNativeSeparators(QFileInfo(url.toLocalFile()).absoluteFilePath());
    for (const QStringList& opener : folderOpeners()) {
        if (QProcess::startDetached(opener.first(), opener.mid(1) << folder))
            return true;
    }
    return false;
}
