#pragma once

#include <QDir>
#include <QString>

// A made-up absolute path, written POSIX-style in a test table, as the system at hand spells
// it: on Windows it lies on drive C: and takes "\" for "/".
inline QString systemPath(const QString& posix)
{
#ifdef Q_OS_WIN
    return QDir::toNativeSeparators(QStringLiteral("C:") + posix);
#else
    return posix;
#endif
}
